// What the canvas asks of the lesson when outside content is placed on a page: its folders,
// pictures from image data and the clipboard, and the view-mode questions.

#include "shell/QLUDocument.h"

#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLImageShape.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/StandardFolders.h"
#include "platform/gui/ArchiveValueTypes.h"
#include "platform/gui/Pasteboard.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLEditState.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardState.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPointF>
#include <QTemporaryDir>

namespace {

const QString kImageFileName = QStringLiteral("image.png");

}  // namespace

QString QLUDocument::resourceFolderPath() const
{
    return mDocumentFactory->pathForCurrentDocumentResource();
}

QString QLUDocument::documentFolderPath() const
{
    return mDocumentFactory->pathForCurrentDocument();
}

void QLUDocument::insertImageWithData(const QByteArray& data)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(platform::kImageAllocationLimitMB);
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning("Not inserting the image data: %s", qUtf8Printable(reader.errorString()));
        return;
    }
    insertImage(image);
}

void QLUDocument::insertScreenshot()
{
    const std::shared_ptr<QLImageShape> picture = QLImageShape::imageShapeWithPasteboard(platform::Pasteboard::general());
    if (picture == nullptr) {
        qWarning("The clipboard holds no picture to insert");
        return;
    }
    insertImage(picture->image());
}

void QLUDocument::insertImage(const QImage& image)
{
    QLElementDrawingLayer* layer = activeElementLayer();
    const QString root = platform::privateTemporaryRoot();
    QTemporaryDir folder(QDir(root).filePath(QStringLiteral("image-XXXXXX")));
    const QString path = folder.filePath(kImageFileName);
    if (layer == nullptr || root.isEmpty() || !folder.isValid() || !image.save(path, "PNG")) {
        qWarning("Cannot insert the image: %s", layer == nullptr ? "no active page" : "it cannot be written");
        return;
    }
    layer->addFile(path, QPointF());
}

bool QLUDocument::isStoryBoardState() const
{
    return mStateMachine != nullptr && mStateMachine->currentState() == mStateMachine->storyBoardState();
}

void QLUDocument::reloadSidePanelItemForActivePage()
{
    QLSidePanelState* column = mStateMachine != nullptr ? mStateMachine->sidePanelState() : nullptr;
    if (column == nullptr || !column->isActive() || column->sidePanelController() == nullptr || mCanvasRenderer == nullptr)
        return;
    column->sidePanelController()->reloadDisplayForItemAtIndex(int(mCanvasRenderer->indexOfActivePage()));
}
bool QLUDocument::isSplitScreen() const
{
    return mStateMachine->currentState() == mStateMachine->splitScreenState();
}

void QLUDocument::reloadSidePanelState()
{
    QLSidePanelState* column = mStateMachine->sidePanelState();
    mStateMachine->setCurrentState(column);
    column->reloadSidePanelTable();
    if (QLSidePanelController* controller = column->sidePanelController())
        controller->selectItemAtIndex(int(mCanvasRenderer->indexOfActivePage()));
}

void QLUDocument::showReplacedPages()
{
    if (mStateMachine->sidePanelState()->isActive())
        reloadSidePanelState();
    else
        mStateMachine->setCurrentState(mStateMachine->editState());
}

