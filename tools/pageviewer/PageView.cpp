/*
 * Shows a lesson in two canvas views that share one holder, the second hidden until the split
 * screen is on. The constructor tries the file first, puts a sample page wherever no page came
 * back, builds the views on those pages and then binds the keys. Zoom keys reach the first view as
 * named commands, tool keys reach the document and the first page, and the split changes both
 * views' fit types before fitting them again. The pages are owned here while the views get plain
 * pointers, so teardown removes the views first.
 */
#include "PageView.h"

#include "SamplePage.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLShapeTokenNames.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"

#include <QFileInfo>

#include <QShortcut>

#include <cstdio>
#include <QVBoxLayout>

namespace {

constexpr quint32 kSelectTool = 50;
constexpr quint32 kPenTool = 2002;
constexpr quint32 kEraserTool = 2010;
constexpr quint32 kRectangleTool = 2047;
constexpr quint32 kLineTool = 2061;
constexpr quint32 kArrowAtEndTool = 2063;

// The tools the viewer offers under the names the standard tools are registered by.
class ViewerToolNames : public QLShapeTokenNames {
public:
    QString toolNameForIdentifier(quint32 identifier) const override
    {
        if (identifier == kRectangleTool)
            return QStringLiteral("Rect");
        // Both ends count, so each identifier from 2002 to 2010 is named Freehand, the eraser's
        // 2010 with it.
        if (identifier >= kPenTool && identifier <= kEraserTool)
            return QStringLiteral("Freehand");
        if (identifier == kLineTool)
            return QStringLiteral("Line");
        if (identifier == kArrowAtEndTool)
            return QStringLiteral("ArrowAtEnd");
        // The select tool's 50 ends up here with a null string, as does any identifier not handled
        // above.
        return QString();
    }
};

ViewerToolNames gToolNames;

}  // namespace

PageView::PageView(const QString& lessonPath, QWidget* parent)
    : QWidget(parent)
    , mFactory(std::make_unique<QLDocumentFactory>())
{
    QLShapeTokenNames::setShared(&gToolNames);
    // The factory gets a plain pointer to mDocument. The class declares mDocument ahead of
    // mFactory, so the document is destroyed after it; keep that order.
    mFactory->setCurrentDocument(&mDocument);
    if (!lessonPath.isEmpty())
        openLesson(lessonPath);
    // Each page is replaced on its own: if a file yields a first page but null for the second, the
    // second sample page stands beside the lesson's own.
    if (mPage == nullptr)
        mPage = makeSamplePage();
    if (mSecondPage == nullptr)
        mSecondPage = makeSecondSamplePage();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mHolder = new QLCanvasHolderView(this);
    layout->addWidget(mHolder);
    for (const auto& shown : {mPage, mSecondPage})
        shown->setDocument(&mDocument);
    mView = new QLCanvasView(mPage.get(), mHolder);
    mSecondView = new QLCanvasView(mSecondPage.get(), mHolder);
    mSecondView->setZoomToFitType(QLZoomView::kFitHidden);
    mDocument.setViews({mView, mSecondView});

    addKey(QKeySequence(Qt::Key_Plus), [this] { mView->perform(QStringLiteral("zoomIn:")); });
    // On many keyboards plus is Shift and the equals key, so this lets the same key zoom in
    // without Shift.
    addKey(QKeySequence(Qt::Key_Equal), [this] { mView->perform(QStringLiteral("zoomIn:")); });
    addKey(QKeySequence(Qt::Key_Minus), [this] { mView->perform(QStringLiteral("zoomOut:")); });
    addKey(QKeySequence(Qt::Key_0), [this] { mView->perform(QStringLiteral("zoomToActualSize:")); });
    addKey(QKeySequence(Qt::Key_F), [this] { refit(); });
    addKey(QKeySequence(Qt::Key_S), [this] { setTool(kSelectTool); });
    addKey(QKeySequence(Qt::Key_R), [this] { setTool(kRectangleTool); });
    addKey(QKeySequence(Qt::Key_P), [this] { setTool(kPenTool); });
    addKey(QKeySequence(Qt::Key_E), [this] { setTool(kEraserTool); });
    addKey(QKeySequence(Qt::Key_L), [this] { setTool(kLineTool); });
    addKey(QKeySequence(Qt::Key_A), [this] { setTool(kArrowAtEndTool); });
    addKey(QKeySequence(Qt::Key_D), [this] { setSplitScreen(!mDocument.isSplitScreen()); });
}

// Left to Qt, the holder would go in the QWidget base destructor, which runs only after mPage and
// mSecondPage have been destroyed.
PageView::~PageView()
{
    // The views leave their pages before the pages go.
    delete mHolder;
    QLShapeTokenNames::setShared(nullptr);
}

void PageView::openLesson(const QString& path)
{
    // Lower case first, so "Lesson.IWB" is still taken as an iwb file. Any other ending, or none,
    // is opened as a lesson.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const int type = suffix == QLatin1String("iwb")    ? QLDocumentFactory::kIWBFile
                     : suffix == QLatin1String("qlbt") ? QLDocumentFactory::kTemplate
                                                       : QLDocumentFactory::kLesson;
    mDocument.setFilePath(path);
    mRenderer = mFactory->rendererForFileAtFilepath(path, type);
    // Returning here leaves both pages null, which is what makes the constructor fall back to the
    // samples.
    if (mRenderer == nullptr || mRenderer->pageCount() == 0) {
        std::fprintf(stderr, "%s does not open; showing the sample lesson.\n", qPrintable(path));
        return;
    }
    mPage = mRenderer->pageAtIndex(0);
    mSecondPage = mRenderer->pageAtIndex(1);
}

void PageView::addKey(const QKeySequence& key, std::function<void()> action)
{
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, std::move(action));
}

void PageView::setTool(quint32 tool)
{
    mDocument.setActiveTool(tool);
    mPage->setActiveTool(tool);
}

void PageView::zoomToPercentage(int percent)
{
    platform::MenuItem item;
    item.tag = percent;
    mView->perform(QStringLiteral("zoomToPercentageWithTag:"), &item);
    // The page's middle shows: a page larger than the holder scrolls there, a smaller one
    // is centred.
    mView->scrollPointToCentre(mView->bounds().center());
    // Each axis is handled separately: a frame 500 wide in a room 800 wide moves to left 150,
    // while an axis on which the page fills or exceeds the room keeps the position that scrolling
    // gave it.
    QRectF frame = mView->frame();
    const QSizeF room = mHolder->frame().size();
    if (frame.width() < room.width())
        frame.moveLeft((room.width() - frame.width()) / 2);
    if (frame.height() < room.height())
        frame.moveTop((room.height() - frame.height()) / 2);
    mView->setFrame(frame);
}

// Both fit types are set before the refit, so that it works with the new halves or with the whole
// and hidden pair.
void PageView::setSplitScreen(bool split)
{
    mDocument.setSplitScreen(split);
    mView->setZoomToFitType(split ? QLZoomView::kFitLeftHalf : QLZoomView::kFitWhole);
    mSecondView->setZoomToFitType(split ? QLZoomView::kFitRightHalf : QLZoomView::kFitHidden);
    mView->setIsPageActive(true);
    mSecondView->setIsPageActive(!split);
    refit();
}

void PageView::refit()
{
    for (QLCanvasView* view : {mView, mSecondView})
        view->zoomFitInWindow(true);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resizing the window asks both views to fit again, whatever zoom was chosen before.
    refit();
}
