// The canvas view as the drop target of its page.

#include "canvas/QLCanvasView.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLClozeDropRules.h"
#include "canvas/QLDragPropertyLists.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLessonServices.h"
#include "platform/gui/Pasteboard.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImageReader>
#include <QMimeData>

#include <algorithm>

namespace {

// The drag's data as a pasteboard; the byte arrays are shared, not copied.
std::unique_ptr<platform::Pasteboard> pasteboardOfDrop(const QMimeData* data)
{
    // A drag without data gives an empty pasteboard, not null, so callers may dereference the
    // result unchecked.
    auto pasteboard = std::make_unique<platform::Pasteboard>();
    if (data == nullptr)
        return pasteboard;
    const QStringList formats = data->formats();
    pasteboard->declareTypes(formats);
    for (const QString& format : formats)
        pasteboard->setData(data->data(format), format);
    return pasteboard;
}

}  // namespace

QStringList QLCanvasView::registeredDragTypes() const
{
    QStringList types;
    // Qt reports these as MIME names such as image/png, the same form in which a drag lists its
    // formats.
    for (const QByteArray& type : QImageReader::supportedMimeTypes())
        types.append(QString::fromLatin1(type));
    if (elementLayer() != nullptr)
        types.append(QLElementOwnerLayer::pasteboardTypes());
    return types;
}

int QLCanvasView::dragOperationForPasteboard(const platform::Pasteboard& pasteboard, QPointF viewPoint) const
{
    // An inactive page takes nothing; a storyboard only symbols.
    if (!mIsPageActive)
        return 0;
    const QString type = pasteboard.availableTypeFromArray(QLElementOwnerLayer::pasteboardTypes());
    // Has to come before the storyboard test, which would otherwise refuse symbols too.
    if (type == QLDragPropertyLists::kSymbolBankDataType)
        return 1;
    const auto* lesson = mDrawing != nullptr ? dynamic_cast<const QLLessonServices*>(mDrawing->document()) : nullptr;
    if (lesson != nullptr && lesson->isStoryBoardState())
        return 0;
    QLElementDrawingLayer* layer = elementLayer();
    if (layer != nullptr && type == platform::kPasteboardTypeString) {
        const QPointF point = mapToBounds(viewPoint);
        // The rules get the point in page coordinates. With no text shape there, or no answer from
        // the rules, control falls through to the copy below.
        if (const QLTextShape* shape = QLClozeDropRules::textShapeAtPoint(layer->availableObjects(), point)) {
            const QString text = QString::fromUtf8(pasteboard.dataForType(type));
            if (const std::optional<int> operation = QLClozeDropRules::dragOperation(*shape, text, point))
                return *operation;
        }
    }
    // Whatever was not ruled out above is a copy, including a picture that matches none of the
    // layer's types.
    return 1;
}

void QLCanvasView::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QStringList accepted = registeredDragTypes();
    const QStringList offered = data != nullptr ? data->formats() : QStringList();
    // One known format is enough, as a drag often offers the same data in several forms.
    const bool known = std::any_of(offered.cbegin(), offered.cend(),
                                   [&accepted](const QString& format) { return accepted.contains(format); });
    // A first gate that looks at the types alone. Where on the page the drag may land is left to
    // dragMoveEvent, which Qt calls only after the enter event was accepted.
    if (mIsPageActive && known)
        event->acceptProposedAction();
    else
        event->ignore();
}

void QLCanvasView::dragMoveEvent(QDragMoveEvent* event)
{
    const std::unique_ptr<platform::Pasteboard> pasteboard = pasteboardOfDrop(event->mimeData());
    if (dragOperationForPasteboard(*pasteboard, event->position()) == 1) {
        // Fixed to copy whatever the source proposed, so a source that also allows moving is not
        // told to remove its data.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void QLCanvasView::dropEvent(QDropEvent* event)
{
    QLElementDrawingLayer* layer = elementLayer();
    // A drop needs an element layer, whereas dragEnterEvent lets pictures in without one; such a
    // drop is turned away here.
    if (!mIsPageActive || layer == nullptr) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const std::unique_ptr<platform::Pasteboard> pasteboard = pasteboardOfDrop(event->mimeData());
    // The last argument is true only for a drag that began in this view; Qt gives a null source
    // for drags from other applications. Focus is taken only if the layer accepted the data, so
    // that the next keys reach this page.
    if (layer->concludeDragOperation(*pasteboard, mapToBounds(event->position()), event->source() == this))
        setFocus(Qt::OtherFocusReason);
}
