/*
 * Paints a toolbar's stretched pattern and, if set to, the faces of its child buttons in the same
 * paint event. The pattern is stretched again only when the size or the pattern changes. Faces
 * that draw the same every time are merged with it into one cached pixmap, and the changing ones
 * are drawn on top; where merging could alter the pixels, every face meeting the dirty area is
 * drawn in place instead.
 */
#include "uicontrols/QLToolbarViews.h"

#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPaintEvent>
#include <QPainter>

QLToolbarPatternView::QLToolbarPatternView(const char* patternName, QWidget* parent, bool drawsButtonFaces)
    : QWidget(parent),
      mBackgroundPattern(QLUIControlsManager::sharedManager().requireImageNamed(
          QString::fromLatin1(patternName), QStringLiteral("tiff"),
          "Could not locate and find the main toolbar background pattern image")),
      mDrawsButtonFaces(drawsButtonFaces)
{
}

void QLToolbarPatternView::setBackgroundPattern(const QImage& pattern)
{
    mBackgroundPattern = pattern;
    // A null pixmap has size 0 x 0, so the next paint of a non-empty view stretches the new
    // pattern. The new pixmap's cache key then outdates the composed one too.
    mStretched = QPixmap();
    update();
}

void QLToolbarPatternView::paintEvent(QPaintEvent* event)
{
    if (mStretched.size() != size()) {
        // An opaque pattern covers the bounds: its picture is opaque too, and draws as a copy.
        const bool opaque = !mBackgroundPattern.hasAlphaChannel();
        QImage stretched(size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        stretched.fill(opaque ? Qt::white : Qt::transparent);
        QPainter stretching(&stretched);
        skin::drawStretched(stretching, rect(), mBackgroundPattern);
        // The painter must be finished before the image it draws on is moved away.
        stretching.end();
        mStretched = QPixmap::fromImage(std::move(stretched));
    }
    QPainter painter(this);
    if (!mDrawsButtonFaces) {
        painter.drawPixmap(0, 0, mStretched);
        return;
    }
    const QList<ShownFace> faces = shownFaces();
    if (!composesFaces(faces, painter.device()->devicePixelRatioF())) {
        painter.drawPixmap(0, 0, mStretched);
        drawButtonFaces(painter, faces, Faces::All, event->rect());
        return;
    }
    // The comparison covers each button's identity, place, picture and focus ring, and their
    // order. When the pointer enters a button its picture key changes, so the pixmap is composed
    // once and then copied until the next change.
    if (faces != mComposedFaces || mStretched.cacheKey() != mComposedPattern)
        composeFaces(faces);
    painter.drawPixmap(0, 0, mComposed);
    drawButtonFaces(painter, faces, Faces::Changing, event->rect());
}

QList<QLToolbarPatternView::ShownFace> QLToolbarPatternView::shownFaces() const
{
    QList<ShownFace> faces;
    for (QObject* child : children()) {
        auto* button = qobject_cast<QLToolbarButton*>(child);
        // Asks whether the button itself was hidden, not whether it is on screen. Children come in
        // stacking order, so overlapping faces are drawn from the bottom up.
        if (button != nullptr && !button->isHidden())
            faces.append({button, button->geometry(), button->face()});
    }
    return faces;
}

// Composing gives the same pixels as drawing in place over an opaque pattern, at the
// pattern's own ratio, while the faces drawn every time meet no other face.
bool QLToolbarPatternView::composesFaces(const QList<ShownFace>& faces, qreal ratio) const
{
    if (mStretched.hasAlphaChannel() || ratio != 1.0)
        return false;
    for (const ShownFace& each : faces) {
        if (each.face)
            continue;
        // Changing faces are drawn after all the merged ones, so an overlap could put a lower
        // button on top of a higher one.
        for (const ShownFace& other : faces)
            if (other.button != each.button && other.geometry.intersects(each.geometry))
                return false;
    }
    return true;
}

void QLToolbarPatternView::composeFaces(const QList<ShownFace>& faces)
{
    // Needs no fill: composesFaces has required an opaque pattern, and it covers the whole size.
    QImage composed(size(), QImage::Format_RGB32);
    QPainter composing(&composed);
    composing.drawPixmap(0, 0, mStretched);
    drawButtonFaces(composing, faces, Faces::Same, rect());
    composing.end();
    mComposed = QPixmap::fromImage(std::move(composed));
    mComposedPattern = mStretched.cacheKey();
    mComposedFaces = faces;
}

void QLToolbarPatternView::drawButtonFaces(QPainter& painter, const QList<ShownFace>& faces, Faces which,
                                           const QRect& dirty)
{
    for (const ShownFace& each : faces) {
        // Same selects the faces that have a value, Changing those that are null.
        const bool drawn = which == Faces::All || (which == Faces::Same) == each.face.has_value();
        if (!drawn || !dirty.intersects(each.geometry))
            continue;
        // Replaces the previous translation rather than adding to it, so a button at (40, 4) draws
        // its own (0, 0) exactly there.
        painter.setTransform(QTransform::fromTranslate(each.geometry.x(), each.geometry.y()));
        each.button->drawFace(painter);
    }
}

QLMainToobarView::QLMainToobarView(QWidget* parent) : QLToolbarPatternView("PrimaryToolbarPattern", parent, true)
{
    // Qt then stops clearing the background before a paint, so paintEvent has to cover the whole
    // view, which the stretched pattern does as long as it is opaque.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QLAuxiliaryToolbarView::QLAuxiliaryToolbarView(QWidget* parent) : QLToolbarPatternView("SecondaryToolbarPattern", parent)
{
}
