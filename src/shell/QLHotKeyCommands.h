#pragma once

// The lesson commands that hot keys (Command+Control with a letter) send to the current
// lesson; the numbers are tool tags.
class QLHotKeyCommands {
public:
    virtual ~QLHotKeyCommands() = default;

    virtual void sendPenToolActionWithPenType(int penTag) = 0;
    virtual void sendMainToolbarAction(int toolTag) = 0;
    // Opens the HubMenu.
    virtual void sendhubMenuButtonActionForDocument() = 0;
    virtual void didSelectTextToolWithTag(int textToolTag) = 0;
    // 63 the previous page, 65 the next.
    virtual void sendPageActionWithPage(int pageTag) = 0;

    // Sends the command of the virtual key code; false for a code without one.
    static bool sendHotKey(QLHotKeyCommands& document, int keyCode);
};
