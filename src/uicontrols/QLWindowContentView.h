/*
 * Declares a widget whose corner radius and background picture can be changed while it is shown.
 */
#pragma once

#include <QImage>
#include <QWidget>

// A panel content with rounded corners over the palette pattern.
class QLWindowContentView : public QWidget {
    Q_OBJECT
public:
    explicit QLWindowContentView(QWidget* parent = nullptr);

    qreal borderRadius() const { return mBorderRadius; }
    void setBorderRadius(qreal radius);
    QImage backgroundImage() const { return mBackgroundImage; }
    void setBackgroundImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Serves as both the horizontal and the vertical radius of the clip in paintEvent.
    qreal mBorderRadius = 8.0;
    QImage mBackgroundImage;
};
