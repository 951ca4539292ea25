#pragma once

class QCursor;

namespace platform {

// The application's cursor stack: the pushed cursor shows until it is popped.
void pushCursor(const QCursor& cursor);
// Nothing when the stack is empty.
void popCursor();
int cursorStackDepth();

}  // namespace platform
