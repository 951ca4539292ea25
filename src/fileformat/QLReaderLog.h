#pragma once

// The one way the package reader and its handlers report: a line in the system log
// (qWarning), the text unchanged.
void logReaderMessage(const char* text);
