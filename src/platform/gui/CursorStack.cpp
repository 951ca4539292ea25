/*
 * Keeps a cursor stack on top of Qt's override cursors, together with its depth.
 */
#include "platform/gui/CursorStack.h"

#include <QGuiApplication>

namespace platform {

namespace {

// Counts only the pushes made through pushCursor; override cursors set elsewhere are not included.
int gDepth = 0;

}  // namespace

void pushCursor(const QCursor& cursor)
{
    QGuiApplication::setOverrideCursor(cursor);
    ++gDepth;
}

void popCursor()
{
    if (gDepth == 0)
        return;
    QGuiApplication::restoreOverrideCursor();
    --gDepth;
}

void changeCurrentCursor(const QCursor& cursor)
{
    if (gDepth > 0)
        QGuiApplication::changeOverrideCursor(cursor);
}

int cursorStackDepth()
{
    return gDepth;
}

}  // namespace platform
