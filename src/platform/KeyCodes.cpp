/*
 * Translates Qt keys to virtual key codes by looking them up in a hash, built from a constant
 * array on the first call and kept for the rest of the run.
 */
#include "platform/KeyCodes.h"

#include <QHash>

namespace platform {

namespace {

struct KeyCode {
    Qt::Key key;
    int code;
};

// Shift+Tab arrives from Qt as Key_Backtab, so it shares 48 with Key_Tab; Return (36) and Enter
// (76) stay distinct. Shifted symbols such as Key_Exclam have no row and give -1.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_A, 0}, {Qt::Key_S, 1}, {Qt::Key_D, 2}, {Qt::Key_F, 3}, {Qt::Key_H, 4}, {Qt::Key_G, 5},
    {Qt::Key_Z, 6}, {Qt::Key_X, 7}, {Qt::Key_C, 8}, {Qt::Key_V, 9}, {Qt::Key_B, 11}, {Qt::Key_Q, 12},
    {Qt::Key_W, 13}, {Qt::Key_E, 14}, {Qt::Key_R, 15}, {Qt::Key_Y, 16}, {Qt::Key_T, 17}, {Qt::Key_1, 18},
    {Qt::Key_2, 19}, {Qt::Key_3, 20}, {Qt::Key_4, 21}, {Qt::Key_6, 22}, {Qt::Key_5, 23}, {Qt::Key_Equal, 24},
    {Qt::Key_9, 25}, {Qt::Key_7, 26}, {Qt::Key_Minus, 27}, {Qt::Key_8, 28}, {Qt::Key_0, 29},
    {Qt::Key_BracketRight, 30}, {Qt::Key_O, 31}, {Qt::Key_U, 32}, {Qt::Key_BracketLeft, 33}, {Qt::Key_I, 34},
    {Qt::Key_P, 35}, {Qt::Key_Return, 36}, {Qt::Key_L, 37}, {Qt::Key_J, 38}, {Qt::Key_Apostrophe, 39},
    {Qt::Key_K, 40}, {Qt::Key_Semicolon, 41}, {Qt::Key_Backslash, 42}, {Qt::Key_Comma, 43},
    {Qt::Key_Slash, 44}, {Qt::Key_N, 45}, {Qt::Key_M, 46}, {Qt::Key_Period, 47}, {Qt::Key_Tab, 48},
    {Qt::Key_Backtab, 48}, {Qt::Key_Space, 49}, {Qt::Key_QuoteLeft, 50}, {Qt::Key_Backspace, 51},
    {Qt::Key_Escape, 53}, {Qt::Key_Enter, 76}, {Qt::Key_F5, 96}, {Qt::Key_F6, 97}, {Qt::Key_F7, 98},
    {Qt::Key_F3, 99}, {Qt::Key_F8, 100}, {Qt::Key_F9, 101}, {Qt::Key_F11, 103}, {Qt::Key_F10, 109},
    {Qt::Key_F12, 111}, {Qt::Key_Home, 115}, {Qt::Key_PageUp, 116}, {Qt::Key_Delete, 117}, {Qt::Key_F4, 118},
    {Qt::Key_End, 119}, {Qt::Key_F2, 120}, {Qt::Key_PageDown, 121}, {Qt::Key_F1, 122}, {Qt::Key_Left, 123},
    {Qt::Key_Right, 124}, {Qt::Key_Down, 125}, {Qt::Key_Up, 126},
};

const QHash<int, int>& keyCodeTable()
{
    // Initialised once, even if several threads make the first call together, and only read
    // afterwards.
    static const QHash<int, int> table = [] {
        QHash<int, int> codes;
        // A Qt key listed twice would keep its later code, since insert replaces.
        for (const KeyCode& entry : kKeyCodes)
            codes.insert(entry.key, entry.code);
        return codes;
    }();
    return table;
}

}  // namespace

int keyCodeFor(Qt::Key key)
{
    // The explicit -1 matters: value() would otherwise return 0 for an unlisted key, which is the
    // code of Key_A.
    return keyCodeTable().value(key, -1);
}

}  // namespace platform
