/*
 * Turns a virtual key code into one command on a lesson. A table pairs each code with a small
 * function that calls a lesson method, most with a fixed tool tag, and sendHotKey runs the row
 * whose code matches. Modifier keys are not looked at here, so that test belongs to the caller.
 */
#include "shell/QLHotKeyCommands.h"

#include "toolbars/QLToolTags.h"

#include <functional>

namespace {

struct HotKeyRow {
    int keyCode;
    std::function<void(QLHotKeyCommands&)> command;
};

// One row a code: the scan stops at the first match, so a second row with the same code would
// never run.
const HotKeyRow kHotKeys[] = {
    {0, [](QLHotKeyCommands& d) { d.sendPenToolActionWithPenType(kEraserTag); }},           // A
    {1, [](QLHotKeyCommands& d) { d.sendMainToolbarAction(kSelectToolTag); }},              // S
    {11, [](QLHotKeyCommands& d) { d.sendPenToolActionWithPenType(kBlackPenTag); }},        // B
    {14, [](QLHotKeyCommands& d) { d.sendhubMenuButtonActionForDocument(); }},             // E
    {15, [](QLHotKeyCommands& d) { d.sendPenToolActionWithPenType(kRedPenTag); }},          // R
    {16, [](QLHotKeyCommands& d) { d.sendPenToolActionWithPenType(kYellowHighlighterTag); }},  // Y
    {17, [](QLHotKeyCommands& d) { d.didSelectTextToolWithTag(kAutoResizingTextTag); }},    // T
    {32, [](QLHotKeyCommands& d) { d.sendPenToolActionWithPenType(kBluePenTag); }},         // U
    {35, [](QLHotKeyCommands& d) { d.sendPageActionWithPage(kPreviousPageTag); }},          // P
    {37, [](QLHotKeyCommands& d) { d.sendPenToolActionWithPenType(kLineTag); }},            // L
    {45, [](QLHotKeyCommands& d) { d.sendPageActionWithPage(kNextPageTag); }},              // N
};

}  // namespace

// 45 matches the last row and asks for the next page; 2 matches none, so nothing is sent.
bool QLHotKeyCommands::sendHotKey(QLHotKeyCommands& document, int keyCode)
{
    for (const HotKeyRow& row : kHotKeys) {
        if (row.keyCode == keyCode) {
            row.command(document);
            return true;
        }
    }
    return false;
}
