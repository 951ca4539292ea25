/*
 * Keeps a live web page over a drawn element and turns the page's picture into that element's
 * image. The constructor picks an address by the kind of element, prepares temporary folders and
 * puts off the load; the end of loading enters the controller in the shared update list, whose
 * ticks run updateUI(). For a web widget a handler carries settings and state between page and
 * element. The list and the handler point to the controller without owning it, which is why
 * remove() saves the state first and then cuts these links.
 */
#include "media/web/QLWebViewContoller.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLLessonServices.h"
#include "drawables/QLInteractiveShape.h"
#include "factory/QLDocumentFactory.h"
#include "media/QLMediaServiceAdopter.h"
#include "media/QLPlayerControls.h"
#include "media/QLSWFFile.h"
#include "media/QLWidgetPackage.h"
#include "media/web/QLWebView.h"
#include "model/QLFileOperations.h"
#include "model/QLUnzip.h"
#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "platform/StandardFolders.h"
#include "platform/StringConvert.h"
#include "platform/gui/CursorStack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

const QString kWrapperName = QStringLiteral("wrapper.html");
const QString kLoadKey = QStringLiteral("load");

// Only the last suffix counts, in either case: "A.FC" is a package, "a.fc.zip" is not.
bool isPackage(const QString& path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("fc");
}

// The text for the inside of a quoted script string, which no "</script>" in it can close.
QString scriptText(const QString& text)
{
    // The compact form of a one-text array is ["..."], so cutting two characters from each end
    // leaves the escaped inside: a"b becomes ["a\"b"] and then a\"b. An empty text gives four
    // characters and so an empty result.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(2, array.size() - 4)).replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
}

}  // namespace

// The order matters: the element gets its size before the view takes its frame from it, and the
// wrapper is written after the view is made, because the view supplies the address of the movie's
// folder.
QLWebViewContoller::QLWebViewContoller(QLInteractiveShape* element)
    : mDrawableElement(element), mTempFolderName(platform::uuidString())
{
    QSize defaultSize;
    QString address;
    const QString resource = element->resourcePath();
    QString identifier;
    if (element->elementType() == kQLElementTypeWebWidget) {
        const QVariantMap info = element->resourceInfo();
        // Without resource info there is no handler and no address, so the view is made but loads
        // nothing.
        if (!info.isEmpty()) {
            mMediaPath = info.value(keyMediaPath).toString();
            identifier = info.value(keyId).toString();
            mConfigurableWidgetHandler = std::make_shared<QLConfigurableWidgetHandler>();
            // Not owning: the controller clears it at removal.
            mConfigurableWidgetHandler->setWidgetDelegate(std::shared_ptr<QLConfigurableWidgetDelegate>(std::shared_ptr<void>(), this));
            // The state is stored just before a file is saved, and only when the sender is the
            // active layer of this element's own page. The callback uses this controller, so
            // remove() drops the token.
            mSaveObserver = platform::NotificationCenter::defaultCenter().addObserver(
                kFileWillSaveNotification, nullptr, [this](const platform::Notification& note) {
                    const auto* page = dynamic_cast<const QLCanvasDrawing*>(mDrawableElement->drawing());
                    if (page != nullptr && note.sender == page->activeLayer())
                        saveWidgetData();
                });
        }
    } else if (isPackage(resource)) {
        QLUtility::CreateDirectory(pathForTempFCFolder().toStdString());
        // A package beyond the bounds is not unpacked: its view then shows nothing.
        if (QLWidgetPackage::isWithinBounds(resource.toStdString()))
            unzipFile(resource.toUtf8().constData(), pathForTempFCFolder().toUtf8().constData());
        address = pathForTempFCFolder() + QStringLiteral("/index.html");
        // A size set here also keeps the package from being read as a movie below.
        defaultSize = QSize(kDefaultSide, kDefaultSide);
    } else {
        // A movie plays in the same wrapper, whose calls then reach no handler.
        mMediaPath = resource;
    }
    // Widgets and movies get a folder named by this controller's own identifier, so two views
    // never write to the same wrapper. For a package mTempFolderPath stays empty, which remove()
    // tests.
    if (!mMediaPath.isEmpty()) {
        mTempFolderPath = tempQuilloraFolderPath() + QLatin1Char('/') + mTempFolderName;
        QDir().mkpath(mTempFolderPath);
        address = mTempFolderPath + QLatin1Char('/') + kWrapperName;
    }
    if (element->size().isNull() || element->size().isEmpty()) {
        if (defaultSize.isEmpty()) {
            const QLSWFFile swf(resource.toStdString(), pathForTempSWFFolder().toStdString());
            // Movie frames are measured in twentieths of a pixel: 11000 by 8000 gives an element
            // of 550 by 400. A movie that cannot be read gets the default square.
            defaultSize = swf.status() ? QSize(int(swf.frameWidth() / 20), int(swf.frameHeight() / 20))
                                       : QSize(kDefaultSide, kDefaultSide);
        }
        element->setSize(QSizeF(defaultSize));
    }
    mBackendView = std::make_shared<QLWebView>(element->frameForContainerView().toRect());
    mBackendView->setDelegate(this);
    element->setImage(QImage());
    if (mConfigurableWidgetHandler)
        mConfigurableWidgetHandler->setWebView(mBackendView);
    // If the wrapper could not be written, the address is dropped and no load is scheduled.
    if (!mMediaPath.isEmpty() && !writeWrapper(mMediaPath, identifier))
        address.clear();
    if (!address.isEmpty())
        platform::performAfter(mBackendView.get(), kLoadKey, kLoadDelaySeconds, [view = mBackendView.get(), address] {
            view->setWebURL(address);
        });
}

// Repeats two steps of remove() for a controller destroyed without it, since neither the list nor
// a view still held elsewhere may keep a pointer to it.
QLWebViewContoller::~QLWebViewContoller()
{
    QLInteractiveElementUIUpdateManager::sharedQLInteractiveElementUIUpdateManager().removeUIUpdater(this);
    if (mBackendView)
        mBackendView->setDelegate(nullptr);
}

// Needs mTempFolderPath and mBackendView to be set already. False means that the resource could
// not be read or the page could not be written.
bool QLWebViewContoller::writeWrapper(const QString& mediaPath, const QString& identifier)
{
    QFile wrapper(platform::pathForResource(QString::fromLatin1(platform::kMainBundle), QStringLiteral("wrapper"), QStringLiteral("html")));
    if (!wrapper.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo movie(mediaPath);
    QUrl movieAddress(mBackendView->addressForFolder(movie.absolutePath(), QStringLiteral("movie")));
    // Only the path is replaced, so the scheme and host that the view gave stay. The name goes in
    // unencoded; wrapperPage() encodes the whole address.
    movieAddress.setPath(QLatin1Char('/') + movie.fileName());
    const QString page = wrapperPage(QString::fromUtf8(wrapper.readAll()), movieAddress, identifier);
    // QSaveFile puts the page in place at commit(), so a failed write leaves no half-written
    // wrapper under that name.
    QSaveFile out(mTempFolderPath + QLatin1Char('/') + kWrapperName);
    return out.open(QIODevice::WriteOnly) && out.write(page.toUtf8()) >= 0 && out.commit();
}

QString QLWebViewContoller::wrapperPage(const QString& wrapper, const QUrl& movie, const QString& identifier)
{
    QString page = wrapper;
    // The address goes in first, so an identifier that itself contains "[MOVIE]" is left as it is.
    page.replace(QStringLiteral("[MOVIE]"), QString::fromLatin1(movie.toEncoded(QUrl::FullyEncoded)));
    page.replace(QStringLiteral("[ID]"), scriptText(identifier));
    return page;
}

void QLWebViewContoller::addToView(QWidget* container)
{
    // Qt hides a widget when its parent changes, so show() has to follow, after the frame is set.
    mBackendView->setParent(container);
    update();
    mBackendView->show();
}

QWidget* QLWebViewContoller::view() const
{
    return mBackendView.get();
}

void QLWebViewContoller::update()
{
    mBackendView->setFrame(mDrawableElement->frameForContainerView().toRect());
}

void QLWebViewContoller::remove()
{
    // Must come first: the handler still has its view and delegate here, and both are taken away
    // below.
    saveWidgetData();
    // A Qt parent deletes its children, so the view leaves the container and belongs to the shared
    // pointer alone.
    mBackendView->setParent(nullptr);
    if (!mTempFolderPath.isEmpty())
        QLUtility::RemoveDirectory(mTempFolderPath.toStdString());
    QLUtility::RemoveDirectory(pathForTempFCFolder().toStdString());
    QLUtility::RemoveDirectory(pathForTempSWFFolder().toStdString());
    QLInteractiveElementUIUpdateManager::sharedQLInteractiveElementUIUpdateManager().removeUIUpdater(this);
    mBackendView->setDelegate(nullptr);
    if (mConfigurableWidgetHandler) {
        mConfigurableWidgetHandler->setWebView(nullptr);
        mConfigurableWidgetHandler->setWidgetDelegate(nullptr);
    }
    mSaveObserver = {};
    // Expires the weak pointers held by answers still on their way, which then return before they
    // touch this controller.
    mAnswersWanted.reset();
}

void QLWebViewContoller::updateUI()
{
    QWidget* container = mBackendView->parentWidget();
    // No picture is made while the page is unchanged, has no area or container, or lies outside
    // the visible part of the container.
    if (!mBackendView->isDirty() || mBackendView->rect().isEmpty() || container == nullptr
        || !mDrawableElement->frameForContainerView().toRect().intersects(QLPlayerControls::visibleRect(*container)))
        return;
    QImage& frame = spareFrame();
    if (!mBackendView->renderBufferInto(frame)) {
        // Without a new picture a web widget keeps the last one, while other elements lose theirs.
        if (mDrawableElement->elementType() != kQLElementTypeWebWidget)
            mDrawableElement->setImage(QImage());
        return;
    }
    if (mDrawableElement->elementType() == kQLElementTypeWebWidget && mMaskingColors)
        maskImage(frame, *mMaskingColors);
    mDrawableElement->setImage(frame);
    if (mDrawableElement->elementType() == kQLElementTypeWebWidget && mDrawableElement->loadData().isEmpty())
        pullStateLater();
}

// A null image does not count as detached, hence the second test. While the element holds the
// first frame the second is drawn, and once it has taken that one the first is free again.
QImage& QLWebViewContoller::spareFrame()
{
    // Its pixels are drawn over only when nothing else holds them any more.
    return mFrames[0].isDetached() || mFrames[0].isNull() ? mFrames[0] : mFrames[1];
}

void QLWebViewContoller::pullStateLater()
{
    // updateUI() may ask on every tick, so the flag holds back further questions until the answer
    // has come.
    if (!mConfigurableWidgetHandler || mStatePulled)
        return;
    mStatePulled = true;
    mConfigurableWidgetHandler->getStateLater([this, wanted = std::weak_ptr<int>(mAnswersWanted)](const QString& state) {
        if (wanted.expired())
            return;
        mStatePulled = false;
        // Tested again because saveData() or saveWidgetData() may have stored a state since the
        // question was asked; that one wins.
        if (mDrawableElement->loadData().isEmpty())
            mDrawableElement->setLoadData(state);
    });
}

// Works in place. A matching pixel becomes 0, which is fully transparent in both formats used
// below.
void QLWebViewContoller::maskImage(QImage& image, const std::array<float, 6>& ranges)
{
    // A component (a whole number) lies within [low, high] when it lies within
    // [ceil(low), floor(high)].
    std::array<int, 6> bounds{};
    for (size_t i = 0; i < bounds.size(); i += 2) {
        // A range of 229.5 to 280.5 becomes 230 to 255, and -25.5 to 25.5 becomes 0 to 25.
        bounds[i] = int(std::max(0.0f, std::ceil(ranges[i])));
        bounds[i + 1] = int(std::min(255.0f, std::floor(ranges[i + 1])));
        // No whole number fits such a range: 10.2 to 10.8 gives 11 and 10. No pixel can match, so
        // the image is left untouched, format included.
        if (bounds[i] > bounds[i + 1])
            return;
    }
    // The loops need 32-bit pixels with alpha in the top byte. Premultiplied images already have
    // that and are not converted.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32);
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    const auto [redLow, redHigh, greenLow, greenHigh, blueLow, blueHigh] = bounds;
    // All ones outside the bounds, 0 within: the sign bit is clear only within all six.
    const auto kept = [=](QRgb pixel) {
        const int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel);
        // With red bounds 230 and 255, red 240 gives 10 and 15, both without a sign bit. Red 200
        // gives -30, whose sign bit the shift spreads over all 32 bits, so the pixel survives the
        // AND.
        return QRgb(((red - redLow) | (redHigh - red) | (green - greenLow) | (greenHigh - green) | (blue - blueLow)
                     | (blueHigh - blue)) >> 31);
    };
    // A premultiplied colour is scaled by its alpha: red 255 at alpha 128 is stored as 128 and
    // would miss its range. Only the comparison uses the restored colour; the stored pixel is what
    // gets masked.
    const auto keptColour = [=](QRgb pixel) { return kept(premultiplied ? qUnpremultiply(pixel) : pixel); };
    // Eight pixels at a time and without branches where all are opaque (a premultiplied pixel
    // then holds its colour as it is), so that the compiler does them together.
    constexpr int kRun = 8;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        QRgb* const end = pixels + width;
        for (; end - pixels >= kRun; pixels += kRun) {
            // ANDing the eight pixels leaves 255 in the top byte only when every one of them is
            // opaque.
            QRgb alpha = 0xff000000u;
            for (int i = 0; i < kRun; ++i)
                alpha &= pixels[i];
            if (qAlpha(alpha) == 255)
                for (int i = 0; i < kRun; ++i)
                    pixels[i] &= kept(pixels[i]);
            else
                for (int i = 0; i < kRun; ++i)
                    pixels[i] &= keptColour(pixels[i]);
        }
        // The pixels left over from the runs of eight: a width of 250 makes 31 runs and leaves 2.
        for (; pixels != end; ++pixels)
            *pixels &= keptColour(*pixels);
    }
}

void QLWebViewContoller::qlWebViewDidEndLoading(QLWebView* view)
{
    if (view != mBackendView.get())
        return;
    auto& manager = QLInteractiveElementUIUpdateManager::sharedQLInteractiveElementUIUpdateManager();
    // Taken out before it is added, so a page that loads again does not enter the controller
    // twice.
    manager.removeUIUpdater(this);
    // Not owning: the controller leaves the list at its removal and at its end.
    manager.addUIUpdater(std::shared_ptr<QLElementViewController>(std::shared_ptr<void>(), this));
    // A package's page is laid out again; the element keeps its size.
    if (isPackage(mDrawableElement->resourcePath()))
        update();
}

void QLWebViewContoller::qlWebViewChangeCursor(QLWebView* view, const std::optional<QCursor>& cursor)
{
    if (view == mBackendView.get() && cursor)
        platform::changeCurrentCursor(*cursor);
}

void QLWebViewContoller::qlWebViewInvokedMethod(QLWebView*, const QString& method, const QString&, const QStringList& args)
{
    // Movies and packages have no handler, so calls from their pages end here.
    if (mConfigurableWidgetHandler)
        mConfigurableWidgetHandler->runPageCallback(method, args);
}

std::optional<QString> QLWebViewContoller::loadData()
{
    return mDrawableElement->loadData();
}

void QLWebViewContoller::saveData(const QString& data)
{
    mDrawableElement->setLoadData(data);
}

void QLWebViewContoller::widgetReady(const QVariantMap& settings)
{
    if (settings.value(keyColourEnabled).toBool()) {
        const auto colour = settings.value(keyBackgroundColour).value<platform::Color>();
        // The tolerance is a share of the full range: 0.1 becomes 25.5, so a red of 1.0 spans
        // 229.5 to 280.5. maskImage() clips what lies beyond 0 to 255.
        const float tolerance = float(settings.value(keyColourTolerance).toDouble() * 255.0);
        const float red = colour.red() * 255.0f, green = colour.green() * 255.0f,
                    blue = colour.blue() * 255.0f;
        mMaskingColors = std::array<float, 6>{red - tolerance,   red + tolerance,  green - tolerance,
                                              green + tolerance, blue - tolerance, blue + tolerance};
    }
    mConfigurableWidgetHandler->applySettings(platform::localizedString(QStringLiteral("LangauageCode")), 0,
                                              QFileInfo(mMediaPath).path(), mDrawableElement->loadData());
    mWidgetIsReay = true;
}

void QLWebViewContoller::saveWidgetData()
{
    // Before widgetReady() has handed the stored data over, the page's state must not replace it.
    if (mWidgetIsReay && mConfigurableWidgetHandler)
        mDrawableElement->setLoadData(mConfigurableWidgetHandler->getState());
}

QString QLWebViewContoller::tempQuilloraFolderPath()
{
    const QString root = platform::processTemporaryFolder() + QStringLiteral("/Widgets");
    QDir().mkpath(root);
    return root;
}

QString QLWebViewContoller::lessonTemporaryFolder() const
{
    const auto* page = dynamic_cast<const QLCanvasDrawing*>(mDrawableElement->drawing());
    const auto* lesson = page != nullptr ? dynamic_cast<const QLLessonServices*>(page->document()) : nullptr;
    const QString folder = lesson != nullptr ? lesson->documentFolderPath() : QString();
    // An element without a page or lesson, or a lesson without a folder, uses the process's
    // temporary folder.
    return folder.isEmpty() ? platform::processTemporaryFolder() : folder;
}

QString QLWebViewContoller::pathForTempFCFolder() const
{
    // Built anew on each call, so unpacking and removal meet at the same place as long as the
    // lesson's folder stays the same.
    return lessonTemporaryFolder() + QLatin1Char('/') + mTempFolderName + QStringLiteral("_FC");
}

QString QLWebViewContoller::pathForTempSWFFolder() const
{
    return lessonTemporaryFolder() + QLatin1Char('/') + mTempFolderName + QStringLiteral("_SWF");
}

std::unique_ptr<QLElementViewController> QLWebWidgetControllers::controllerForElement(QLInteractiveShape* element)
{
    return std::make_unique<QLWebViewContoller>(element);
}

void QLWebWidgetControllers::registerWithMedia()
{
    // Static because setShared() is given its address; calling again registers the same object.
    static QLWebWidgetControllers controllers;
    QLWebWidgetControllerMaker::setShared(&controllers);
}
