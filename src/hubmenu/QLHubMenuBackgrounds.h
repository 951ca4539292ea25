#pragma once

#include <QBrush>
#include <QImage>
#include <QWidget>

// The strip above the sub-lists, drawn from the picture "Header".
class QLHubMenuHeader : public QWidget {
    Q_OBJECT
public:
    explicit QLHubMenuHeader(QWidget* parent = nullptr);

    const QImage& backgroundImage() const { return mBackgroundImage; }
    void setBackgroundImage(const QImage& image) { mBackgroundImage = image; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mBackgroundImage;
};

// The panel's own view, filled with the recent documents' background pattern.
class QLHubMenuContentView : public QWidget {
    Q_OBJECT
public:
    explicit QLHubMenuContentView(QWidget* parent = nullptr);

    const QBrush& backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QBrush& colour) { mBackgroundColor = colour; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBrush mBackgroundColor = Qt::black;
};
