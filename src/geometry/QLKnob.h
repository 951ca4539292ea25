#pragma once

#include "platform/gui/Color.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>

// Draws the handles of selected objects into the current graphics context: knobs (the knob
// image, or filled and hollow ovals and squares), bars between two points, a target cross,
// the square of a hotspot and numbered part-code labels. Each instance keeps its own knob
// size; the class keeps a standard size, a bar width and four colours for all of them.
// Main thread only.
class QLKnob {
public:
    // Knob type bits.
    static constexpr int kOnPathPoint = 2;
    static constexpr int kHollow = 4;
    static constexpr int kSquare = 8;
    static constexpr int kShadowed = 0x10;
    static constexpr int kRotation = 0x20;

    // A knob painter of the standard size.
    QLKnob();
    static std::shared_ptr<QLKnob> standardKnobs();

    // Class-wide values.
    static QSizeF standardKnobSize();
    static void setStandardKnobSize(QSizeF size);
    // 0: the thinnest line the device shows.
    static float controlBarWidth();
    static void setControlBarWidth(float width);
    static platform::Color controlKnobColour();
    static void setControlKnobColour(const platform::Color& colour);
    static platform::Color controlOnPathPointColour();
    static void setControlOnPathPointColour(const platform::Color& colour);
    static platform::Color rotationKnobColour();
    static void setRotationKnobColour(const platform::Color& colour);
    static platform::Color controlBarColour();
    static void setControlBarColour(const platform::Color& colour);
    // A rectangle of the standard size centred on the point.
    static QRectF standardKnobRectAtPoint(QPointF point);
    // The "Select-knob.png" resource at the standard size; loaded once.
    static QImage controlKnobImage();

    QSizeF controlKnobSize() const { return mKnobSize; }
    void setControlKnobSize(QSizeF size);
    // The standard size divided by (scale - 1) * 0.33 + 1.
    void setControlKnobSizeForViewScale(double scale);
    QRectF controlKnobRectAtPoint(QPointF point) const;
    // The image at this knob size; a null image stays null.
    QImage controlKnobImageWithImage(const QImage& image) const;

    // One knob of the type; the image, at this knob size, goes on top at the knob rect's
    // origin.
    void drawControlKnobAtPoint(QPointF point, int type, const QImage& image) const;
    // The same with the image centred on the knob at its own size on the device, whatever
    // the view's zoom scale.
    void drawControlKnobAtPoint(QPointF point, int type, const QImage& image, double scaleFactor) const;
    void drawControlBarFromPoint(QPointF from, QPointF to) const;
    void drawControlBarWithKnobsFromPoint(QPointF from, int fromType, QPointF to, int toType) const;
    void drawControlBarWithKnobsFromPoint(QPointF from, QPointF to) const;
    // Draws nothing.
    void drawRotationBarWithKnobsFromCentre(QPointF, QPointF) const {}
    // A grey 6 x 6 frame centred on the point, in every state.
    void drawHotspotKnobAtPoint(QPointF point, int state) const;
    // A cross of the size and an oval of half the size, in the knob colour.
    void drawTargetAtPoint(QPointF point, QSizeF size, double lineWidth) const;
    void drawTargetAtPoint(QPointF point, QSizeF size) const;
    // The number in a white, framed label at the point.
    void drawPartcode(int partcode, QPointF point, double fontSize) const;

private:
    void drawKnobShape(const QRectF& rect, int type) const;

    QSizeF mKnobSize;
};
