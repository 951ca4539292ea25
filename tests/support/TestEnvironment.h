#pragma once

#include <string>

namespace testsupport {

// Gives the test process the user's locale and a private HOME, TMPDIR and XDG folders,
// removed at exit.
// Called by the test mains before any test runs.
void setUpPrivateEnvironment();
void tearDownPrivateEnvironment();

// The private HOME of this test process.
std::string testHome();

}  // namespace testsupport
