#pragma once

#include "ViewerDocument.h"

#include <QWidget>

#include <memory>

class QLCanvasDrawing;
class QLCanvasHolderView;
class QLCanvasView;
class QLDocumentFactory;
class QLDocumentRenderer;

// The lesson on screen: a canvas holder with the first page's canvas view, and a second
// view of the next page for the split screen. The lesson is opened from its file, or is the
// sample lesson built in code. Keys: + and - zoom, 0 actual size, F fit, S select,
// R rectangle, P pen, D split screen.
class PageView : public QWidget {
    Q_OBJECT
public:
    // An empty path, or a file that does not open, shows the sample pages.
    explicit PageView(const QString& lessonPath, QWidget* parent = nullptr);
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
    void openLesson(const QString& path);

    ViewerDocument mDocument;
    std::unique_ptr<QLDocumentFactory> mFactory;
    std::unique_ptr<QLDocumentRenderer> mRenderer;
    std::shared_ptr<QLCanvasDrawing> mPage;
    std::shared_ptr<QLCanvasDrawing> mSecondPage;
    QLCanvasHolderView* mHolder = nullptr;
    QLCanvasView* mView = nullptr;
    QLCanvasView* mSecondView = nullptr;
};
