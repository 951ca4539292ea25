#pragma once

#include <string>

namespace testsupport {

// Canonical XML (C14N 1.0, no comments) of a document; empty when it does not parse.
std::string canonicalXml(const std::string& xml);

// True when both texts are well-formed and canonically equal.
bool xmlEquivalent(const std::string& a, const std::string& b);

bool isWellFormedXml(const std::string& xml);

}  // namespace testsupport
