#pragma once

#include <QSizeF>

#include <memory>

class QLCanvasDrawing;

// A page as the factories make them: of the size, margins 5 on every side and one tool
// layer, active, that reverts to the selection tool. No Id, document or undo manager.
std::shared_ptr<QLCanvasDrawing> newCanvasPage(QSizeF size);
