#pragma once

#include <QWidget>

#include <memory>

class QLCanvasDrawing;

// Shows a page fitted and centred in the view, on the main window's dark background.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(std::shared_ptr<QLCanvasDrawing> page, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<QLCanvasDrawing> mPage;
};
