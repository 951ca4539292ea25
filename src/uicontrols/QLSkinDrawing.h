#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <array>
#include <functional>

class QPainter;

// Drawing rules shared by the skinned controls.
namespace skin {

// Left cap, centre, right cap.
using ThreePartImages = std::array<QImage, 3>;
// Centre, top-left, left, bottom-left, top-right, right, bottom-right, top, bottom.
using NinePartImages = std::array<QImage, 9>;

ThreePartImages loadThreePartImages(const char* left, const char* centre, const char* right);
NinePartImages loadNinePartImages(const std::array<const char*, 9>& names);

// Caps at their own widths (scaled to the height), the centre stretched between them.
void drawThreePartImage(QPainter& painter, const QRectF& frame, const ThreePartImages& parts);
// The same from top to bottom: caps at their own heights (scaled to the width).
void drawVerticalThreePartImage(QPainter& painter, const QRectF& frame, const ThreePartImages& parts);
// Corners at their own sizes, edges and centre stretched; a missing part stays undrawn.
void drawNinePartImage(QPainter& painter, const QRectF& frame, const NinePartImages& parts);
// A picture stretched over the rectangle; nothing for a null picture.
void drawStretched(QPainter& painter, const QRectF& frame, const QImage& image);

// The keyboard focus ring: a dashed (3 on, 3 off) rounded rectangle of radii 4.5 and
// width 2 in blue (0.27, 0.55, 0.94).
void drawFocusRing(QPainter& painter, const QRectF& frame);
QColor focusRingColour();

// The image's size fitted into the rectangle keeping its proportions, never enlarged,
// centred both ways.
QRectF aspectRatioForImage(const QSizeF& image, const QRectF& rect);

// The rounded shape of a window without a compositor to draw its transparent corners.
QRegion roundedMask(const QSize& size, qreal radius);

// The label font at the regular system size.
QFont labelFont();
// A one-line caption vertically centred in the frame, elided at its end when asked.
void drawCaption(QPainter& painter, const QRectF& frame, const QString& text, const QColor& colour,
                 Qt::Alignment alignment, bool elideTail = false);
// White when enabled, light grey when disabled.
QColor captionColour(bool enabled);

// Runs a drawing that may miss a required picture: the failure is reported, not thrown
// through the event loop.
void paintReportingFailures(const char* what, const std::function<void()>& paint);

}  // namespace skin
