#pragma once
// The helper's whole run: take the hand-over list, scan once, post the finished files, quit.
#include <QString>

#include <cstdio>

class ScanRelayAppDelegate {
public:
    // The hand-over list: "TwainScanData.plist" in the user's private temporary folder.
    static QString handOverListPath();
    // $XDG_STATE_HOME/Quillora/ImageImport.log (~/.local/state when unset).
    static QString logPath();

    // Reads and deletes the list, scans, posts "QLTwainScanComplete".
    void applicationDidFinishLaunching();
    // Writes the product name of every data source, one a line; false when none could be listed.
    static bool listSources(std::FILE* out);
};
