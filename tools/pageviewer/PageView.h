#pragma once

#include "ViewerDocument.h"

#include <QWidget>

#include <memory>

class QLCanvasDrawing;
class QLCanvasHolderView;
class QLCanvasView;

// The lesson page on screen: a canvas holder with the page's canvas view, and a second
// view of the next page for the split screen. Keys: + and - zoom, 0 actual size, F fit,
// S select, R rectangle, P pen, D split screen.
class PageView : public QWidget {
    Q_OBJECT
public:
    PageView(std::shared_ptr<QLCanvasDrawing> page, std::shared_ptr<QLCanvasDrawing> secondPage,
             QWidget* parent = nullptr);
    ~PageView() override;

    ViewerDocument& document() { return mDocument; }
    QLCanvasView& canvasView() { return *mView; }
    void setTool(quint32 tool);
    void zoomToPercentage(int percent);
    void setSplitScreen(bool split);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addKey(const QKeySequence& key, std::function<void()> action);
    void refit();

    ViewerDocument mDocument;
    std::shared_ptr<QLCanvasDrawing> mPage;
    std::shared_ptr<QLCanvasDrawing> mSecondPage;
    QLCanvasHolderView* mHolder = nullptr;
    QLCanvasView* mView = nullptr;
    QLCanvasView* mSecondView = nullptr;
};
