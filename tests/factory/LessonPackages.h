#pragma once

// Lesson packages for the document factory's tests, written by the model writer from a
// content.xml text: the media that the text names are made in the work folder first.

#include "support/TempDir.h"

#include <string>
#include <utility>
#include <vector>

namespace factorytest {

// The fixture of the file format's corpus.
std::string corpusFixture(const std::string& name);

// A package written by the model writer from the content text, with a small picture for
// every .png it names and a few bytes for every other media file. Its content.xml bytes,
// empty when the text does not read as a lesson.
std::string writeModelPackage(const std::string& content, const std::string& packagePath);

// One page, of the size, with the Id and the given elements.
std::string pageXml(const std::string& id, int width, int height, const std::string& elements = {});
// A lesson of the pages.
std::string lessonXml(const std::string& pages);

// content.xml of a package; empty when it has none.
std::string packagedContent(const std::string& packagePath);
// Every entry of a package, name and bytes, in stored order (entry times left out: they are
// the file times, at two-second steps).
std::vector<std::pair<std::string, std::string>> packagedEntries(const std::string& packagePath);

}  // namespace factorytest
