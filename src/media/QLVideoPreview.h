#pragma once

#include <QVideoFrame>
#include <QWidget>

class QVideoSink;

// A live picture: shows the last frame its video sink received, scaled into the widget
// with its aspect ratio kept, on black. It paints the frame itself, with no window of its
// own (Qt 6.4's video widget renders through a native window whose software backing store
// is never freed).
class QLVideoPreview : public QWidget {
    Q_OBJECT
public:
    explicit QLVideoPreview(QWidget* parent = nullptr);

    // Found by name by a capture session given the preview as its video output.
    Q_INVOKABLE QVideoSink* videoSink() const { return mSink; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVideoSink* mSink;
    QVideoFrame mFrame;
};
