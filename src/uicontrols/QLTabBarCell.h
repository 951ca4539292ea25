#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;
struct QLTabViewItem;

// One tab of the bar: a background by state (normal, pressed, highlighted under the
// pointer), then its image fitted or its white title, and the focus ring.
class QLTabBarCell {
public:
    bool isInTrackingMode() const { return mTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mTrackingMode = tracking; }
    int state() const { return mState; }
    void setState(int state) { mState = state; }
    QString title() const { return mTitle; }
    void setTitle(const QString& title) { mTitle = title; }
    QImage image() const { return mImage; }
    void setImage(const QImage& image) { mImage = image; }
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    QLTabViewItem* representedObject() const { return mRepresentedObject; }
    void setRepresentedObject(QLTabViewItem* item) { mRepresentedObject = item; }

    static QImage getNormalStateImage();
    static QImage getHilightedStateImage();
    static QImage getPushedStateImage();
    // The background for the state and pointer; null for a state other than off or on.
    QImage backgroundImage() const;

    static QRectF aspectRatioForImage(const QImage& image, const QRectF& rect);
    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool showsFocus) const;

private:
    bool mTrackingMode = false;
    int mState = 0;
    bool mEnabled = true;
    QString mTitle;
    QImage mImage;
    QLTabViewItem* mRepresentedObject = nullptr;
};
