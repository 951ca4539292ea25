#pragma once

#include <QCursor>
#include <QString>

#include <optional>

// The mouse cursors of the canvas: one per active tool, one per part of a selected object.
// Each cursor is made anew from its picture in :/Quillora/.
class QLCursorManager {
public:
    static QLCursorManager& sharedManager();

    // The tool's cursor; the arrow for a tool without one.
    QCursor cursorForTool(int tool) const;
    // The cursor over a part of a selected object: the knobs', the rotation's, the body's,
    // the pointing hand for the context-menu knob and the select handle; none for the rest.
    std::optional<QCursor> cursorForPartCode(int partcode) const;
    // Whether the part's cursor is the pointing hand, which play mode shows as well.
    static bool isPointingHandPart(int partcode);
    // A cursor from the named picture with its hot spot.
    static QCursor cursorNamed(const QString& name, QPoint hotSpot);

private:
    QLCursorManager();
};
