#pragma once

#include <QImage>
#include <QWidget>

// A rounded, textured panel with a double outline.
class QLBox : public QWidget {
    Q_OBJECT
public:
    explicit QLBox(QWidget* parent = nullptr);

    QImage backgroundImage() const { return mBackgroundImage; }
    void setBackgroundImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mBackgroundImage;
};
