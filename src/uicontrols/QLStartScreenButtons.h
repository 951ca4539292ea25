#pragma once

#include <QAbstractButton>
#include <QImage>

class QPainter;

// The about window's web link: a borderless light-blue title with a pointing hand.
class QLAboutWebLinkButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit QLAboutWebLinkButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // (49, 209, 247) when enabled, light grey when not.
    static QColor titleColour(bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws a start-screen button: the plate, the hover overlay, the icon 5 points from the
// left edge and the white title after it, and a dotted bracket while focused.
class QLSplashScreenButtonCell {
public:
    static constexpr qreal kIconLeft = 5.0;
    static constexpr qreal kTitleGap = 10.0;

    bool isInTrackingMode() const { return mIsInTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mIsInTrackingMode = tracking; }
    QImage cellImage() const { return mCellImage; }
    void setCellImage(const QImage& image) { mCellImage = image; }

    static QImage activeImage();
    static QImage mouseOverSelectedImage();

    // The icon's rectangle: fitted, never enlarged, x at 5, vertically centred.
    static QRectF aspectRatioForImage(const QSizeF& image, const QRectF& rect);
    // Where the title starts for an icon of that width.
    static qreal titleLeft(qreal iconWidth) { return iconWidth + kTitleGap; }

    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString& title, bool enabled,
                               bool showsFocus) const;

private:
    bool mIsInTrackingMode = false;
    QImage mCellImage;
};

// A start-screen button. A recent-document entry draws only its tail-truncated title,
// and an empty entry shows no hover feedback and the arrow cursor.
class QLSplashScreenButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Style { Plate, RecentEntry };

    explicit QLSplashScreenButton(Style style = Style::Plate, QWidget* parent = nullptr);

    QLSplashScreenButtonCell& cell() { return mCell; }
    bool isInTrackingMode() const { return mCell.isInTrackingMode(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Style mStyle;
    QLSplashScreenButtonCell mCell;
};
