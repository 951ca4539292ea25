// Images, documents, videos, sounds, Flash movies and web widgets.

#include "factory/QLPageFactory.h"

#include "drawables/QLImageFile.h"
#include "drawables/QLInteractiveShape.h"
#include "factory/QLFactoryDocument.h"
#include "model/QLDefaultThumbnails.h"
#include "model/QLMediaElements.h"
#include "model/QLSource.h"
#include "model/QLWidget.h"
#include "platform/StringConvert.h"

#include <QImage>

namespace {

// The info map of a web widget holds its picture under this key. imageFromQLImage takes that value
// as the placeholder's resource path.
const QString kThumbnailPathKey = QStringLiteral("ThumbnailPath");
// The widget's ID in the same map. imageFromShapeImage writes it as the source path, which the
// reader passes to mediaInfoWithUUID.
const QString kIdKey = QStringLiteral("Id");

// Makes the empty model element for one of the six media codes. Another code gives null, on which
// imageFromShapeImage gives up before it allocates anything.
std::unique_ptr<QLElement> mediaElementForCode(int type)
{
    switch (type) {
    case kQLElementTypeImage:
        return std::make_unique<QLImage>();
    case kQLElementTypeDocument:
        return std::make_unique<QLDocumentFile>();
    case kQLElementTypeVideo:
        return std::make_unique<QLVideo>();
    case kQLElementTypeAudio:
        return std::make_unique<QLAudio>();
    case kQLElementTypeFlash:
        return std::make_unique<QLFlash>();
    case kQLElementTypeWebWidget:
        return std::make_unique<QLWidget>();
    default:
        return nullptr;
    }
}

// Asks for the pixel size first, so a file that yields no valid size gives null and no shape is
// built for it.
std::shared_ptr<QLImageShape> pictureForPath(const QString& path)
{
    if (!QLImageFile::pixelSize(path).isValid())
        return nullptr;
    auto image = std::make_shared<QLImageShape>();
    image->initWithContentsOfFile(path);
    image->setElementType(kQLElementTypeImage);
    return image;
}

}  // namespace

// Pictures become image shapes; the other media become interactive placeholders. A picture that
// cannot be read is dropped with a null result, while a document, video, sound or Flash movie with
// a missing file still gets its placeholder.
std::shared_ptr<QLDrawableElement> QLPageFactory::imageFromQLImage(const QLElement& element, const QRectF& rect,
                                                                   int type)
{
    const QLSource* source = element.source();
    QString path = source != nullptr ? platform::toQString(source->path()) : QString();
    std::shared_ptr<QLImageShape> object;
    // Cleared for web widgets and sounds, the same two kinds for which imageFromShapeImage skips
    // writeEffect. Keep both sides in step.
    bool takesEffect = true;
    if (type == kQLElementTypeImage) {
        object = pictureForPath(path);
    } else if (type == kQLElementTypeDocument || (type >= kQLElementTypeVideo && type <= kQLElementTypeWebWidget)) {
        auto placeholder = std::make_shared<QLInteractiveShape>();
        // The rectangle is empty for now; setPropertiesFromElement receives the real one at the
        // end.
        placeholder->initWithRect(QRectF(), type);
        if (type == kQLElementTypeWebWidget) {
            const QLFactoryDocument* document = QLFactoryDocument::currentDocument();
            // For a widget the model's path is a media ID, not a file. With no current document
            // the info stays empty, and so does the path taken from it.
            const QVariantMap info = document != nullptr ? document->mediaInfoWithUUID(path) : QVariantMap();
            placeholder->setResourceInfo(info);
            // From here on path is the thumbnail's, and that is what setResourcePath stores below.
            // The ID survives only in the resource info.
            path = info.value(kThumbnailPathKey).toString();
            if (const auto* widget = dynamic_cast<const QLWidget*>(&element); widget && widget->state())
                placeholder->setLoadData(platform::toQString(widget->state()->state()));
            takesEffect = false;
        } else {
            placeholder->setResourcePath(path);
            // The built-in picture of its kind shows until a live player captures itself, and
            // stays when none can be made (a missing or unreadable file).
            placeholder->setImage(
                QImage(platform::toQString(QLUtility::GetDefaultThumbnailForPath(platform::toStdString(path)))));
            takesEffect = type != kQLElementTypeAudio;
        }
        object = placeholder;
    }
    if (!object)
        return nullptr;
    if (takesEffect)
        readEffect(element, *object);
    readAction(element, *object);
    object->setCanFillPath(true);
    // No colour at all, rather than a transparent one: media is drawn with neither fill nor stroke
    // colour.
    object->setFillColor(std::nullopt);
    object->setStrokeColor(std::nullopt);
    object->setResourcePath(path);
    setPropertiesFromElement(element, *object, rect);
    return object;
}

// Reverse of imageFromQLImage: common properties, behaviours and source are written for each kind,
// the effect for all but widgets and sounds.
std::unique_ptr<QLElement> QLPageFactory::imageFromShapeImage(const QLDrawableElement& object, int type)
{
    std::unique_ptr<QLElement> element = mediaElementForCode(type);
    if (!element)
        return nullptr;
    // Matches placeholders too, since QLInteractiveShape derives from QLImageShape, so videos and
    // documents also get their path from here.
    const auto* image = dynamic_cast<const QLImageShape*>(&object);
    auto* source = new QLSource();
    if (type == kQLElementTypeWebWidget) {
        // A widget gets a state object even if the shape is no placeholder; the text and the ID
        // are then left unset.
        auto* state = new QLState();
        if (const auto* placeholder = dynamic_cast<const QLInteractiveShape*>(&object)) {
            state->setState(platform::toStdString(placeholder->loadData()));
            source->setPath(platform::toStdString(placeholder->resourceInfo().value(kIdKey).toString()));
        }
        static_cast<QLWidget&>(*element).setState(state);
        // Marks the path as an ID. The reader does not look at this flag, as it decides by the
        // element type.
        source->setPathIsID(true);
    } else {
        if (type != kQLElementTypeAudio)
            writeEffect(object, *element);
        if (image != nullptr)
            source->setPath(platform::toStdString(image->resourcePath()));
    }
    setPropertiesToElement(*element, object, nullptr);
    writeBehaviors(object, *element);
    element->setSource(source);
    return element;
}
