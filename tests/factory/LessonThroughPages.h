#pragma once

// A lesson through the pages: what the model writer wrote from a fixture, opened and saved
// again, comes back but for the factory's documented rewrites; a second open and save
// repeats the first.

#include <string>
#include <vector>

namespace factorytest {

// One rewrite of the factory: every match in the model writer's file and what the factory's
// file holds in its place.
struct Rewrite {
    std::string pattern;
    std::string replacement;
};

// Opens and saves the fixture of the file format's corpus twice and checks both saves; each
// of the lesson's own rewrites must apply, the common ones apply where they match.
void checkLessonThroughPages(const std::string& fixture, const std::vector<Rewrite>& rewrites);

// content.xml of the fixture opened and saved once, folder ids masked; empty when either fails.
std::string savedThroughPages(const std::string& fixture);

}  // namespace factorytest
