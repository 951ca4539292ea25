// Files and media-bank items placed on the page: pictures, media placeholders, saved
// selections and maths widgets.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerFileImport.h"
#include "canvas/QLLayerSelection.h"
#include "canvas/QLLessonServices.h"
#include "drawables/QLAlertPresenter.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLInteractiveShape.h"
#include "model/QLDefaultThumbnails.h"
#include "model/QLMediaTypes.h"
#include "model/QLUtility.h"
#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "platform/StringConvert.h"
#include "platform/UndoManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Passed through localizedString both when an imported object is placed and when a maths widget is
// added, so the two share one undo name.
const QString kImportUndoName = QStringLiteral("Drag and Drop Image");
constexpr double kNativeWidgetDelay = 0.1;
const QSizeF kAudioPlaceholderSize(100, 100);
const QSizeF kVideoPlaceholderSize(250, 250);

// One row of the table that maps a bank identifier to a wizard type. No row may use type 0,
// because nativeWidgetTypeForIdentifier returns 0 for an identifier it does not find.
struct NativeWidgetIdentifier {
    const char* identifier;
    int type;
};

// Compared exactly, case as written.
constexpr NativeWidgetIdentifier kNativeWidgetIdentifiers[] = {
    {"ae8b7941-4198-43f4-a7ef-81c81a4a5847", 1},
    {"32FC27AB-55EC-434D-B997-6097CBAA4E9C", 2},
    {"e37d9a09-a72a-4c83-8e4c-9bf0993bd335", 3},
    {"D093AC3C-F155-4946-846D-0B9DD01C3BFA", 4},
};

void showAlert(const char* key)
{
    QLAlertPresenter::runSharedAlert(platform::localizedString(QString::fromLatin1(key)));
}

void showErrorAlert()
{
    showAlert("ERROR_OCCURRED_IN_QUILLORA_ALERT");
}

QImage defaultThumbnail(const QString& path)
{
    return QImage(platform::toQString(QLUtility::GetDefaultThumbnailForPath(platform::toStdString(path))));
}

// A picture of the file fitted to the page; null when the file is no readable picture.
std::shared_ptr<QLImageShape> pictureOfFile(const QString& path, QSizeF pageSize)
{
    // An unreadable file shows up only as an empty size after loading, so the size is checked
    // before the object is handed on.
    auto picture = std::make_shared<QLImageShape>();
    picture->initWithContentsOfFile(path, pageSize);
    if (picture->size().isEmpty())
        return nullptr;
    picture->setElementType(kQLElementTypeImage);
    return picture;
}

// The placeholder starts at the origin and the caller moves it into place. The resource path is
// stored for every kind, but only documents get a thumbnail picture here.
std::shared_ptr<QLInteractiveShape> placeholderOfKind(int kind, QSizeF size, const QString& path)
{
    auto placeholder = std::make_shared<QLInteractiveShape>();
    placeholder->initWithRect(QRectF(QPointF(), size), kind);
    placeholder->setResourcePath(path);
    if (kind == kMediaTypeDocuments)
        placeholder->setImage(defaultThumbnail(path));
    return placeholder;
}

// A last path component that names a file inside its folder.
bool isPlainFileName(const QString& name)
{
    // The name is joined to the new resource folder, so it has to stay inside it. A path ending in
    // a slash has an empty file name and is refused here too.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'));
}

}  // namespace

void QLLayerFileImport::addCommands()
{
    mLayer.addSenderlessCommand("addToMediaBankButtonAction:", [this] { addToMediaBankButtonAction(); });
    // The accelerator sends the widgets concerned (const QList<QLDrawableRef>*).
    mLayer.addCommand(QStringLiteral("changeSettingsOfNativeWidget:"), [this](const void* sender) {
        // The sender arrives as an untyped pointer and the cast is unchecked, so whoever sends
        // this command must pass a QList<QLDrawableRef>. A null sender does nothing.
        if (sender != nullptr)
            changeSettingsOfNativeWidget(*static_cast<const QList<QLDrawableRef>*>(sender));
    });
}

void QLLayerFileImport::addToMediaBankButtonAction()
{
    if (QLCanvasDocument* lesson = mLayer.document())
        lesson->addSelectedObjectsToMediaBank(mLayer.selectedAvailableObjectsForGrouping());
}

// On an 800 by 600 page the zero point becomes (400, 300), while (10, 0) is returned as it is.
// Without a page the zero point comes back unchanged.
QPointF QLLayerFileImport::placementPoint(QPointF point) const
{
    const QLCanvasDrawing* page = mLayer.drawing();
    if (point != QPointF() || page == nullptr)
        return point;
    return QPointF(page->drawingSize().width() / 2, page->drawingSize().height() / 2);
}

// The old selection is cleared before the object goes in, so with select set the new object ends
// up as the only selected one, and without it nothing is selected. The undo name is set last,
// after the layer has been changed.
void QLLayerFileImport::placeImportedObject(const QLDrawableRef& object, QPointF point, bool select)
{
    object->setCanFillPath(true);
    object->setFillColor(std::nullopt);
    object->setStrokeColor(std::nullopt);
    object->moveToPoint(point);
    mLayer.deselectAll();
    mLayer.addObject(object);
    if (select)
        mLayer.addToSelection(object);
    if (mLayer.undoManager() != nullptr)
        mLayer.undoManager()->setActionName(platform::localizedString(kImportUndoName));
}

bool QLLayerFileImport::addFile(const QString& path, QPointF point)
{
    QLCanvasDrawing* page = mLayer.drawing();
    QLLessonServices* lesson = mLayer.lessonServices();
    const QString resources = lesson != nullptr ? lesson->resourceFolderPath() : QString();
    const QFileInfo source(path);
    // A missing page or a locked or hidden layer ends the import quietly, before anything touches
    // the disk. The failures further down show an alert.
    if (page == nullptr || mLayer.lockedOrHidden())
        return false;
    if (resources.isEmpty() || !source.isFile() || !isPlainFileName(source.fileName())) {
        qWarning("Not importing %s: %s", qUtf8Printable(path),
                 resources.isEmpty() ? "the lesson has no resource folder" : "it is no file");
        showErrorAlert();
        return false;
    }
    // This one identifier names the resource folder and later becomes the element's ID, which ties
    // the placed object to its files.
    const QString identifier = platform::toQString(QLUtility::CreateNewUUID());
    QDir folder(QDir(resources).filePath(identifier));
    // QFile::copy does not overwrite an existing file, so whatever stands under this name is
    // cleared first.
    folder.removeRecursively();
    const QString copy = folder.filePath(source.fileName());
    // mkpath(".") creates the folder itself. If the folder was made but the copy failed, the
    // removal below takes the empty folder away again.
    if (!folder.mkpath(QStringLiteral(".")) || !QFile::copy(source.filePath(), copy)) {
        qWarning("Cannot copy %s into the lesson's resources", qUtf8Printable(path));
        folder.removeRecursively();
        showErrorAlert();
        return false;
    }
    // The kind is read from the copy and the object is built from it, so the placed object points
    // into the lesson's resources and not at the user's original file.
    const int kind = QLUtility::GetResourceType(platform::toStdString(copy));
    QLDrawableRef object;
    if (kind == kMediaTypePhotos || kind == kMediaTypeIllustrations) {
        object = pictureOfFile(copy, page->drawingSize());
        if (object == nullptr)
            showErrorAlert();
    } else if (kind == kMediaTypeVideo && QLMovieFileCheck::shared() != nullptr
               && !QLMovieFileCheck::shared()->canInitWithFile(copy)) {
        // The object stays null here, so the common exit below deletes the copy. When there is no
        // shared movie check, a video skips this branch and gets a placeholder like the other
        // media.
        showAlert("APPLICATION_UNAVAILABLE");
    } else if (kind == kMediaTypeDocuments || kind == kMediaTypeAudio
               || kind == kMediaTypeVideo || kind == kMediaTypeInteractive) {
        // No size is given for any kind, unlike in addWidgetMedia. A kind named in none of these
        // branches leaves the object null.
        object = placeholderOfKind(kind, QSizeF(), copy);
    }
    // Every branch that made no object ends here, so the copied folder never stays behind without
    // an element using it.
    if (object == nullptr) {
        folder.removeRecursively();
        return false;
    }
    object->setElementID(identifier);
    placeImportedObject(object, placementPoint(point), true);
    mLayer.markDocumentChanged();
    return true;
}

// Works on the bank item's file where it lies; nothing is copied into the lesson's resources as
// addFile does.
void QLLayerFileImport::addWidgetMedia(const QVariantMap& info, QPointF point)
{
    QLCanvasDrawing* page = mLayer.drawing();
    const QString path = info.value(QStringLiteral("MediaPath")).toString();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showErrorAlert();
        return;
    }
    if (page == nullptr)
        return;
    // Resolved once here, before the switch, so the delayed maths widget and the saved selection
    // also receive the real centre and not the zero point.
    point = placementPoint(point);
    bool numeric = false;
    // A missing or non-numeric value makes toInt return 0 and clear the flag. Testing the flag
    // keeps that 0 from being taken for a media kind.
    const int kind = info.value(QStringLiteral("MediaTypeValue")).toInt(&numeric);
    if (!numeric)
        return;
    switch (kind) {
    case kMediaTypePhotos:
    case kMediaTypeIllustrations: {
        const std::shared_ptr<QLImageShape> picture = pictureOfFile(path, page->drawingSize());
        if (picture == nullptr) {
            showErrorAlert();
            return;
        }
        placeImportedObject(picture, point, true);
        break;
    }
    case kMediaTypeDocuments:
    case kMediaTypeAudio:
    case kMediaTypeVideo:
    case kMediaTypeInteractive:
    case kMediaTypeWidgets: {
        // Audio gets 100 by 100 and video 250 by 250; the remaining kinds pass a default QSizeF,
        // which holds no valid size.
        const QSizeF size = kind == kMediaTypeAudio   ? kAudioPlaceholderSize
                            : kind == kMediaTypeVideo ? kVideoPlaceholderSize
                                                                 : QSizeF();
        const std::shared_ptr<QLInteractiveShape> placeholder = placeholderOfKind(kind, size, path);
        placeholder->setResourceInfo(info);
        placeholder->setLoadData(QStringLiteral("data"));
        const QLCanvasDocument* lesson = mLayer.document();
        // Any document mode other than 0 counts as playing. Without a document the mode is taken
        // as not playing.
        const bool playing = lesson != nullptr && lesson->currentDocumentMode() != 0;
        // Only a widget added while playing is left unselected; every other placeholder is
        // selected, whatever the mode.
        placeImportedObject(placeholder, point, !(kind == kMediaTypeWidgets && playing));
        break;
    }
    case kMediaTypeQuilloraContent:
        addSavedSelection(path, point);
        return;
    case kMediaTypeNativeWidgets: {
        // The lesson changes only if the widget's wizard is not cancelled.
        const QString identifier = info.value(QStringLiteral("Id")).toString();
        // The identifier and point are captured by value because the info map belongs to the
        // caller and may be gone when the call runs. Capturing this relies on mDelayedCalls, which
        // this object owns and which ends the pending calls with it.
        platform::performAfter(mDelayedCalls.get(), QStringLiteral("addNativeWidgetWithInfo"), kNativeWidgetDelay,
                               [this, identifier, point] { addNativeWidgetWithInfo(identifier, point); });
        return;
    }
    default:
        return;
    }
    // Reached only by the cases that break, which are the pictures and the placeholders.
    mLayer.markDocumentChanged();
}

void QLLayerFileImport::addSavedSelection(const QString& path, QPointF point)
{
    // A missing reader or missing lesson services gives an empty list, so both end in the same
    // alert as a selection with no objects.
    QLSavedSelectionReader* reader = QLSavedSelectionReader::shared();
    QLLessonServices* lesson = mLayer.lessonServices();
    const QList<QLDrawableRef> objects = reader != nullptr && lesson != nullptr
                                             ? reader->objectsOfSavedSelection(path, lesson->documentFolderPath())
                                             : QList<QLDrawableRef>();
    if (objects.isEmpty()) {
        showErrorAlert();
        return;
    }
    // New ids, and the labels and action targets among the objects follow them.
    QHash<QString, QString> renewedIds;
    // All ids are renewed before any reference is, because an object may refer to one later in the
    // list. If a label comes first and its widget second, a single pass would look up the widget's
    // new id before it was in the map.
    for (const QLDrawableRef& object : objects) {
        const QString renewed = platform::toQString(QLUtility::CreateNewUUID());
        // The old id has to be read as the key before setElementID replaces it on the next line.
        renewedIds.insert(object->elementID(), renewed);
        object->setElementID(renewed);
    }
    for (const QLDrawableRef& object : objects) {
        object->renewElementReferences(renewedIds);
        mLayer.addObject(object);
    }
    // Recorded before deselectAll, while the user's previous selection is still in place.
    mLayer.recordSelectionForUndo();
    mLayer.deselectAll();
    QLDrawableRef target = objects.first();
    // Two or more objects are moved through a temporary group so that they keep their arrangement;
    // a single object is moved directly. The new group is fetched as the top object, so nothing
    // may be added between the two calls.
    if (objects.size() >= 2) {
        mLayer.createAndAddTempGroupWithObjects(objects);
        target = mLayer.topObject();
    }
    mLayer.addToSelection(target);
    target->moveToPoint(point);
    mLayer.layerSelection().scrollToSelection();
}

int QLLayerFileImport::nativeWidgetTypeForIdentifier(const QString& identifier)
{
    for (const NativeWidgetIdentifier& known : kNativeWidgetIdentifiers)
        if (identifier == QLatin1String(known.identifier))
            return known.type;
    return 0;
}

void QLLayerFileImport::addNativeWidgetWithInfo(const QString& identifier, QPointF point)
{
    // This runs after a delay, so the page is fetched again and not carried over from the original
    // request. An unknown identifier gives type 0 and ends here without opening a wizard.
    const int type = nativeWidgetTypeForIdentifier(identifier);
    QLNativeWidgetWizards* wizards = QLNativeWidgetWizards::shared();
    const QLCanvasDrawing* page = mLayer.drawing();
    if (type == 0 || wizards == nullptr || page == nullptr)
        return;
    // The index -1 lies outside the list, so the widget is appended on top.
    addNativeWidget(wizards->nativeWidgetOfType(type, point, page->drawingSize()), point, -1);
}

void QLLayerFileImport::addNativeWidget(const QLNativeWidgetWizards::Widget& made, QPointF point, qsizetype index)
{
    const QLDrawableRef& widget = made.widget;
    // No widget was made, for example after a cancelled wizard. Returning here keeps the present
    // selection and undo name.
    if (widget == nullptr)
        return;
    widget->setCanFillPath(true);
    widget->setFillColor(std::nullopt);
    widget->setStrokeColor(std::nullopt);
    widget->moveToPoint(point);
    mLayer.deselectAll();
    // With five objects, index 2 is kept, while 5, -1 and 9 all become 5, which appends.
    const qsizetype at = index >= 0 && index <= mLayer.countObjects() ? index : mLayer.countObjects();
    if (made.labels.isEmpty()) {
        mLayer.addObjectAtIndex(widget, at);
    } else {
        // The widget comes first so that it lies beneath its labels. At index 5 with two labels
        // the set is 5, 6 and 7: the widget takes 5 and the labels 6 and 7.
        QList<QLDrawableRef> all = {widget};
        all.append(made.labels);
        QLIndexSet indexes;
        for (qsizetype i = 0; i < all.size(); ++i)
            indexes.insert(at + i);
        mLayer.addObjectsAtIndexesInSet(all, indexes);
    }
    // Only the widget is selected, not its labels.
    mLayer.addToSelection(widget);
    if (mLayer.undoManager() != nullptr)
        mLayer.undoManager()->setActionName(platform::localizedString(kImportUndoName));
}
