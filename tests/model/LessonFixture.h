#pragma once

#include <memory>

class QLQuillora;

namespace modeltest {

// A three-page lesson with fixed ids: every shape kind, every line type, an ink drawing of
// 5,000 points, a group three levels deep, each of the thirteen effects, every kind of
// action and a word-wallet word with an ampersand.
std::unique_ptr<QLQuillora> buildLessonFixture();

// A saved selection of the same objects: a "QuilloraContent" root with one "Elements" page.
std::unique_ptr<QLQuillora> buildSelectionFixture();

}  // namespace modeltest
