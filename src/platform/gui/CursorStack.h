#pragma once

class QCursor;

namespace platform {

// The application's cursor stack: the pushed cursor shows until it is popped.
void pushCursor(const QCursor& cursor);
// Nothing when the stack is empty.
void popCursor();
// The shown cursor becomes this one until the next push, pop or change: it takes the place of
// the one on top. Nothing when the stack is empty (no view of ours has the pointer then).
void changeCurrentCursor(const QCursor& cursor);
int cursorStackDepth();

}  // namespace platform
