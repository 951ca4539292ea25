/*
 * Hands messages to Qt's warning log through a fixed "%s", so percent signs in the text print as
 * they are.
 */
#include "fileformat/QLReaderLog.h"

#include <QtGlobal>

void logReaderMessage(const char* text)
{
    qWarning("%s", text);
}
