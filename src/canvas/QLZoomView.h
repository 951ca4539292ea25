#pragma once

#include "platform/gui/Responder.h"

#include <QRectF>
#include <QString>
#include <QWidget>

// A scroll-wheel or scale notification of the zoom views; the sender is the view.
inline const QString kLFDrawingViewWillChangeScale = QStringLiteral("kLFDrawingViewWillChangeScale");
inline const QString kLFDrawingViewDidChangeScale = QStringLiteral("kLFDrawingViewDidChangeScale");

// User-default keys of the scroll-wheel zoom.
inline const QString kLFDrawingScrollwheelSensePrefsKey = QStringLiteral("kLFDrawingcrollwheelSense");
inline const QString kLFScrollwheelModifierKeyMaskPreferenceKey = QStringLiteral("LF_SCROLLWHEEL_ZOOM_KEY_MASK");
inline const QString kLFDrawingDisableScrollwheelZoomPrefsKey = QStringLiteral("kLFDrawingDisableScrollwheelZoom");

// A widget that shows its bounds (page points) scaled into its frame. The frame is kept in
// fractions of a pixel and placed on the widget rounded; bounds start at the zero point,
// so a bounds point p lies at p * scale in the frame. A view larger than its parent scrolls
// by moving inside the parent, which plays the clip view.
class QLZoomView : public QWidget, public platform::Responder {
public:
    // How zoomFitInWindow places the view in its parent.
    enum FitType { kFitWhole = 0, kFitLeftHalf = 1, kFitRightHalf = 2, kFitHidden = 3 };

    explicit QLZoomView(QWidget* parent = nullptr);
    ~QLZoomView() override;

    double scale() const { return mScale; }
    double zoomScale() const { return mScale; }
    double minimumScale() const { return mMinScale; }
    void setMinimumScale(double scale) { mMinScale = scale; }
    double maximumScale() const { return mMaxScale; }
    void setMaximumScale(double scale) { mMaxScale = scale; }
    bool isChangingScale() const { return mIsChangingScale; }
    void startScaleChange() { mIsChangingScale = true; }
    void stopScaleChange();
    int zoomToFitType() const { return mZoomToFitType; }
    void setZoomToFitType(int type) { mZoomToFitType = type; }
    bool autoUpdateFrame() const { return mAutoUpdateFrame; }
    void setAutoUpdateFrame(bool autoUpdate) { mAutoUpdateFrame = autoUpdate; }
    double zoomFactor() const { return mZoomFactor; }

    // The frame in the parent's coordinates, and the bounds (frame size / scale).
    QRectF frame() const;
    virtual void setFrame(const QRectF& frame);
    virtual void setFrameSize(QSizeF size);
    QRectF bounds() const;
    // The part of the bounds that the parent shows.
    QRectF visibleRect() const;
    // Bounds and frame-local pixels.
    QPointF mapToBounds(QPointF widgetPoint) const;
    QRectF mapFromBounds(const QRectF& rect) const;

    // Clamped to the limits; an equal scale does nothing.
    void setScale(double scale);
    void zoomViewByFactor(double factor, QPointF centre);
    void zoomViewByFactor(double factor) { zoomViewByFactor(factor, centredPointInDocView()); }
    void zoomViewToAbsoluteScale(double scale) { setScale(scale); }
    void zoomViewToRect(const QRectF& rect);
    // Nothing for an empty frame or rectangle.
    void zoomViewToFitRect(const QRectF& rect);
    void zoomFitInWindow(bool centre);
    QPointF centredPointInDocView() const;
    void scrollPoint(QPointF point);
    void scrollPointToCentre(QPointF point);
    // Scrolls the least that shows the bounds rectangle.
    void scrollRectToVisible(const QRectF& rect);
    void zoomWithScrollWheelDelta(double delta, QPointF centre);

    // The scroll-wheel preferences.
    static bool scrollwheelInverted();
    static void setScrollwheelInverted(bool inverted);
    static quint32 scrollwheelModifierKeyMask();
    static void setScrollwheelModiferKeyMask(quint32 mask);
    static bool scrollwheelZoomEnabled();
    static void setScrollwheelZoomEnabled(bool enabled);

protected:
    bool validateMenuItem(platform::MenuItem& item) override;
    // The painter's transform from bounds to widget pixels.
    QTransform boundsTransform() const;

private:
    void placeWidget();

    double mScale = 1.0;
    double mMinScale = 0.025;
    double mMaxScale = 4.0;
    bool mIsChangingScale = false;
    bool mAutoUpdateFrame = false;
    int mZoomToFitType = kFitWhole;
    double mZoomFactor = 1.1;
    QRectF mFrame;
    // Where mFrame put the widget; a widget placed otherwise (by a layout) has its own frame.
    QRect mPlacedGeometry;
};
