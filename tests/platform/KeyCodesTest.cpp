/*
 * Checks platform::keyCodeFor against a table of Qt keys and the codes expected for them, with one
 * test for each row.
 */
#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    Qt::Key key;
    int code;
};

class KeyCodes : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodes, GiveTheVirtualKeyCode)
{
    EXPECT_EQ(platform::keyCodeFor(GetParam().key), GetParam().code);
}

// Code 0 is a real answer, for Key_A, so the result for a key such as Key_VolumeUp has to be -1.
// Tab and Backtab share 48.
INSTANTIATE_TEST_SUITE_P(
    NamedKeys, KeyCodes,
    testing::Values(KeyCase{Qt::Key_Return, 36}, KeyCase{Qt::Key_Tab, 48}, KeyCase{Qt::Key_Backtab, 48},
                    KeyCase{Qt::Key_Space, 49}, KeyCase{Qt::Key_Backspace, 51}, KeyCase{Qt::Key_Escape, 53},
                    KeyCase{Qt::Key_Left, 123}, KeyCase{Qt::Key_Right, 124}, KeyCase{Qt::Key_Down, 125},
                    KeyCase{Qt::Key_Up, 126}, KeyCase{Qt::Key_A, 0}, KeyCase{Qt::Key_B, 11}, KeyCase{Qt::Key_I, 34},
                    KeyCase{Qt::Key_U, 32}, KeyCase{Qt::Key_1, 18}, KeyCase{Qt::Key_0, 29},
                    KeyCase{Qt::Key_VolumeUp, -1}));

}  // namespace
