#pragma once

#include <QImage>
#include <QWidget>

// A picture stretched over the view, opaque and deaf to clicks: the media strip's
// background.
class QLImageView : public QWidget {
    Q_OBJECT
public:
    explicit QLImageView(QWidget* parent = nullptr);

    void setImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage mImage;
};

// The media strip's view: the paging buttons either side of the pages, over the strip's
// background.
class QLAnimatingMultimediaView : public QWidget {
    Q_OBJECT
public:
    explicit QLAnimatingMultimediaView(QWidget* parent = nullptr);

    QLImageView* background() const { return mBackground; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLImageView* mBackground;
};
