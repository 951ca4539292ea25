/*
 * Adds to the image shape what sets media and widget placeholders apart, mostly looked up by
 * element type in a table of flags. The page's container view is told when an object refreshes or
 * the selection changes, so that the native view follows; without a page or container these steps
 * are skipped. Selection changes arrive through an observer registered at construction, and a
 * double click opens documents.
 */
#include "drawables/QLInteractiveShape.h"

#include "drawables/QLAlertPresenter.h"
#include "drawables/QLDrawableNotifications.h"
#include "drawables/QLDrawablePage.h"
#include "drawables/QLElementViewContainer.h"
#include "drawables/QLLessonDocumentOpening.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/LocalizedString.h"

#include <QHash>

namespace {

// What each kind of placeholder answers.
struct Kind {
    bool canApplyEffect;
    bool shouldRenderEffect;
    bool flipsInItsView;
    bool hasSelectionHandle;
};

const Kind* kindOf(int elementType)
{
    static const QHash<int, Kind> kKinds = {
        {kQLElementTypeDocument, {true, true, true, false}},
        {kQLElementTypeVideo, {true, false, true, false}},
        {kQLElementTypeAudio, {false, false, true, false}},
        {kQLElementTypeFlash, {true, true, false, true}},
        {kQLElementTypeWebWidget, {false, false, false, true}},
    };
    const auto found = kKinds.constFind(elementType);
    // The pointer stays valid because the table is static and constant. A type outside it gives
    // null, which answers() turns into false for every flag.
    return found != kKinds.cend() ? &*found : nullptr;
}

bool answers(int elementType, bool Kind::*field)
{
    const Kind* kind = kindOf(elementType);
    return kind != nullptr && kind->*field;
}

QLElementViewContainer* containerOf(const QLDrawableElement& element)
{
    const QLDrawablePage* page = element.drawing();
    return page != nullptr ? page->containerView() : nullptr;
}

}  // namespace

QLInteractiveShape::QLInteractiveShape()
    : mSelectionObserver(platform::NotificationCenter::defaultCenter().addObserver(
          kQLLayerSelectionDidChange, nullptr,
          [this](const platform::Notification& notification) { selectedStateChanged(notification); }))
{
}

int QLInteractiveShape::elementTypeForMediaType(int mediaType)
{
    static const QHash<int, int> kTypes = {
        {kQLMediaTypeDocument, kQLElementTypeDocument}, {kQLMediaTypeAudio, kQLElementTypeAudio},
        {kQLMediaTypeVideo, kQLElementTypeVideo},       {kQLMediaTypeInteractive, kQLElementTypeFlash},
        {kQLMediaTypeWidget, kQLElementTypeWebWidget},
    };
    // A code that is not in the table is returned as it came.
    return kTypes.value(mediaType, mediaType);
}

void QLInteractiveShape::initWithRect(const QRectF& rect, int mediaType)
{
    initWithRect(rect);
    setElementType(elementTypeForMediaType(mediaType));
    // The first initWithRect ran before the type was known. Setting the size again lets setSize
    // see the type, so a document given a 300 x 200 rectangle ends up at 100 x 100.
    setSize(rect.size());
}

std::shared_ptr<QLDrawableElement> QLInteractiveShape::copy() const
{
    return copyAs<QLInteractiveShape>();
}

void QLInteractiveShape::copyInto(QLDrawableElement& target) const
{
    QLImageShape::copyInto(target);
    auto& copied = static_cast<QLInteractiveShape&>(target);
    copied.setResourceInfo(mResourceInfo);
    copied.setResourcePath(resourcePath());
}

QString QLInteractiveShape::archiveClassName() const
{
    return QStringLiteral("QLInteractiveShape");
}

void QLInteractiveShape::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLImageShape::encodeWithCoder(coder);
    if (!mResourceInfo.isEmpty())
        coder.encodeVariant("resourceInfo", mResourceInfo);
    if (!mLoadData.isEmpty())
        coder.encodeString("loadData", mLoadData);
}

void QLInteractiveShape::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLImageShape::initWithCoder(coder);
    setResourceInfo(coder.decodeVariantMap("resourceInfo"));
    setLoadData(coder.decodeString("loadData"));
}

QRectF QLInteractiveShape::frameForContainerView() const
{
    const QRectF frame = visibleFrameWithRespectToLayer();
    const double zoom = scale();
    // Origin and size are both scaled: at a scale of 1.5 the frame (10, 20, 100, 40) becomes (15,
    // 30, 150, 60).
    return QRectF(frame.x() * zoom, frame.y() * zoom, frame.width() * zoom, frame.height() * zoom);
}

void QLInteractiveShape::refresh()
{
    QLImageShape::refresh();
    if (QLElementViewContainer* container = containerOf(*this))
        container->updateElement(this);
}

void QLInteractiveShape::setImage(const QImage& image)
{
    // Calls the base refresh by name to pass by this class's own, so a new image does not make the
    // container place the view again.
    if (replaceImage(image))
        QLDrawableElement::refresh();
}

void QLInteractiveShape::setSize(QSizeF size)
{
    const int type = elementType();
    // The type is read at the time of the call, so a later change of type leaves the size as it is
    // until setSize runs again.
    QLImageShape::setSize(type == kQLElementTypeDocument || type == kQLElementTypeAudio ? QSizeF(100, 100) : size);
}

void QLInteractiveShape::selectedStateChanged(const platform::Notification& notification)
{
    const QLDrawablePage* page = drawing();
    // The observer may hear of other documents' selections, which are dropped here. The null test
    // matters because a null sender would otherwise match a page without a notifying document.
    if (page == nullptr || notification.sender == nullptr || notification.sender != page->notifyingDocument())
        return;
    // Selecting the object switches its view's event handling off, and deselecting it switches the
    // handling on again.
    if (QLElementViewContainer* container = page->containerView())
        container->setActivate(!selected(), this);
}

void QLInteractiveShape::mouseDoubleClickedAtPoint(QPointF, int, const platform::MouseEvent&)
{
    if (elementType() == kQLElementTypeDocument)
        openDocument();
}

void QLInteractiveShape::openDocument() const
{
    const QLDrawablePage* page = drawing();
    // Without a page the lesson folder is passed as an empty string; the alert appears only when
    // opening reports failure.
    if (!openLessonDocument(resourcePath(), page != nullptr ? page->lessonFolder() : QString()))
        QLAlertPresenter::runSharedAlert(platform::localizedString(QStringLiteral("APPLICATION_UNAVAILABLE")));
}

bool QLInteractiveShape::requireRenderingView() const
{
    // Depends on the numeric order of the element type codes, not on the table, so a new code's
    // value decides its answer here.
    return elementType() >= kQLElementTypeVideo;
}

bool QLInteractiveShape::canApplyEffect() const
{
    return answers(elementType(), &Kind::canApplyEffect);
}

bool QLInteractiveShape::shouldRenderEffect() const
{
    return answers(elementType(), &Kind::shouldRenderEffect);
}

bool QLInteractiveShape::supportsFlippingInRederingView() const
{
    return answers(elementType(), &Kind::flipsInItsView);
}

bool QLInteractiveShape::requireSelectionTool() const
{
    // An object without a page counts as not playing. The answer also decides whether
    // enterImageSpace clips and whether shapeSelectHandleAtPoint can hit at all.
    const QLDrawablePage* page = drawing();
    const bool playing = page != nullptr && page->documentMode() == QLDrawablePage::kPlayMode;
    return !playing && answers(elementType(), &Kind::hasSelectionHandle);
}

int QLInteractiveShape::toolBarItemType() const
{
    return elementType() == kQLElementTypeWebWidget ? 4 : 8;
}
