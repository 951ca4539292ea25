#pragma once

#include <QImage>
#include <QWidget>

// The splash image, drawn scaled into the view with an opacity that fades it out.
class QLSplashScreenView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double alphaValue READ alphaValue WRITE setAlphaValue)
public:
    explicit QLSplashScreenView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    QImage image() const { return mImage; }
    double alphaValue() const { return mAlpha; }
    void setAlphaValue(double alpha);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mImage;
    double mAlpha = 1.0;
};
