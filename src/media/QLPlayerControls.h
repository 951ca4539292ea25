#pragma once

// What the movie and audio players share: their button glyphs and buttons, and where
// their views lie.

#include <QIcon>
#include <QRect>
#include <QString>

class QLInteractiveShape;
class QToolButton;
class QWidget;

namespace QLPlayerControls {

// "Play", "Pause", "Backward" or "Forward", drawn in white.
QIcon glyph(const QString& name);
// A flat button of the glyph with the localised tool tip of the key.
QToolButton* controlButton(QWidget* parent, const QString& name, const QString& tipKey);
// The element's frame in the container while active; parked with one point inside the
// container's far corner while not.
QRect playerFrame(const QLInteractiveShape& element, const QWidget& container, bool active);

}  // namespace QLPlayerControls
