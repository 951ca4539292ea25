#pragma once

// What the movie and audio players share: their button glyphs, buttons and control strips,
// and where their views lie.

#include <QIcon>
#include <QRect>
#include <QString>

class QLInteractiveShape;
class QToolButton;
class QWidget;

namespace QLPlayerControls {

// The built-in picture "Play", "Pause", "Backward" or "Forward".
QIcon glyph(const QString& name);
// The strip of a player's controls, named after its built-in picture ("MovieControlsHolder",
// "AudioControlsHolder") and showing it.
QWidget* controlsHolder(QWidget* parent, const QString& name, int height);
// A flat button of the glyph with the localised tool tip of the key.
QToolButton* controlButton(QWidget* parent, const QString& name, const QString& tipKey);
// The part of the container its parents do not clip away, in its own coordinates.
QRect visibleRect(const QWidget& container);
// The element's frame in the container while active; parked with one point inside the
// far corner of the container's visible part while not.
QRect playerFrame(const QLInteractiveShape& element, const QWidget& container, bool active);

}  // namespace QLPlayerControls
