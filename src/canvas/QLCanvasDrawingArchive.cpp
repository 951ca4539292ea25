// Archiving of a page and its files.

#include "canvas/QLCanvasDrawing.h"

#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLElementOwnerLayer.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/StringConvert.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// The three loaders build on each other: the file form passes its bytes and path to the form
// below, which calls this one. A page that cannot be unarchived has to be expected, so the result
// is tested before use.
std::shared_ptr<QLCanvasDrawing> QLCanvasDrawing::drawingWithData(const QByteArray& data,
                                                                  const platform::ArchiveRegistry& registry)
{
    return platform::KeyedUnarchiver::unarchiveObject<QLCanvasDrawing>(registry, data);
}

std::shared_ptr<QLCanvasDrawing> QLCanvasDrawing::drawingWithData(const QByteArray& data, const QString& path,
                                                                  const platform::ArchiveRegistry& registry)
{
    auto page = drawingWithData(data, registry);
    if (page) {
        QVariantMap info = page->drawingInfo();
        // Inserting replaces an entry under the same key, so a filename stored in the archive
        // gives way to the name the page is loaded under now.
        info.insert(kQLDrawingInfoOriginalFilename, platform::lastPathComponent(path));
        page->setDrawingInfo(info);
    }
    return page;
}

std::shared_ptr<QLCanvasDrawing> QLCanvasDrawing::drawingWithContentsOfFile(const QString& path,
                                                                            const platform::ArchiveRegistry& registry)
{
    QFile file(path);
    // The file type is tested before opening, because a pipe or device could block in open() or
    // never reach its end. A missing path and a directory fail the same test and give null.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    return drawingWithData(file.readAll(), path, registry);
}

QByteArray QLCanvasDrawing::drawingData(const platform::ArchiveRegistry& registry) const
{
    return platform::KeyedArchiver::archivedData(registry, *this);
}

bool QLCanvasDrawing::writeToFile(const QString& path, const platform::ArchiveRegistry& registry) const
{
    // QSaveFile collects the bytes in a temporary file, and only commit() puts it in place of the
    // target. After a short write commit() is not reached, so a file already at the path keeps its
    // old contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = drawingData(registry);
    return file.write(data) == data.size() && file.commit();
}

QString QLCanvasDrawing::archiveClassName() const
{
    return QStringLiteral("QLCanvasDrawing");
}

// Each key must be spelled exactly as in initWithCoder, irregular ones like "papercolour" and
// "drawing_units" included. The order may differ, since values are found by key.
void QLCanvasDrawing::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    coder.encodeSize("drawingSize", mSize);
    coder.encodeDouble("leftMargin", mLeftMargin);
    coder.encodeDouble("rightMargin", mRightMargin);
    coder.encodeDouble("topMargin", mTopMargin);
    coder.encodeDouble("bottomMargin", mBottomMargin);
    coder.encodeVariant("info", mMeta);
    coder.encodeVariant("papercolour", QVariant::fromValue(mPaperColour));
    coder.encodeString("drawing_units", mUnits);
    coder.encodeDouble("utp_conv", mUnitConvFactor);
    coder.encodeObjects("layers", mLayers);
    coder.encodeBool("gridsnap", mSnapsToGrid);
    coder.encodeBool("guidesnap", mSnapsToGuides);
    coder.encodeBool("clips", mClipToInterior);
    coder.encodeString("pageid", mPageID);
    coder.encodeInt("activetool", mActiveTool);
    const QImage thumbnail = mThumbnail.imageWithoutKeeping();
    coder.encodeVariant("thumbNailImage", thumbnail.isNull() ? QVariant() : QVariant(thumbnail));
    coder.encodeBool("pageBackground", mIsPageBackgroundSet);
    coder.encodeString("backgroundimagepath", mBackgroundImagePath);
    coder.encodeInt("pageOrientation", mOrientation);
    coder.encodeInt("backgroundImagePosition", mBackgroundImagePosition);
    coder.encodeInt("imageStretchOptions", mBackgroundImageStretchOptions);
    // The list is dereferenced without a test, so the pointer must be set before a page is
    // archived; initWithCoder gives each loaded page a list of its own.
    coder.encodeVariant("clozeToolItems", *mClozeToolItems);
}

// Most values go through their setters, so loading has the setters' effects, such as
// notifications. The margins are assigned directly and post nothing.
void QLCanvasDrawing::initWithCoder(platform::KeyedUnarchiver& coder)
{
    for (const auto& layer : coder.decodeObjects<QLDrawingLayer>("layers"))
        addLayer(layer);
    // The size has to be in place before setPageOrientation below, which compares width and
    // height. An archived size of 0 x 0 is ignored by the setter, and the page keeps the size it
    // had.
    setDrawingSize(coder.decodeSize("drawingSize"));
    mLeftMargin = static_cast<float>(coder.decodeDouble("leftMargin"));
    mRightMargin = static_cast<float>(coder.decodeDouble("rightMargin"));
    mTopMargin = static_cast<float>(coder.decodeDouble("topMargin"));
    mBottomMargin = static_cast<float>(coder.decodeDouble("bottomMargin"));
    setDrawingInfo(coder.decodeVariantMap("info"));
    setPaperColour(coder.decodeValue<platform::Color>("papercolour").value_or(platform::Color()));
    const float pointsPerUnit = static_cast<float>(coder.decodeDouble("utp_conv"));
    // Units and factor are set as a pair. The setter drops both when the name is null or the
    // factor is 0, so such an archive leaves the page's existing units alone.
    setDrawingUnits(coder.decodeString("drawing_units"), pointsPerUnit);
    setSnapsToGrid(coder.decodeBool("gridsnap"));
    setSnapsToGuides(coder.decodeBool("guidesnap"));
    setClipsDrawingToInterior(coder.decodeBool("clips"));
    // This setting is not archived, so it is on for each loaded page whatever it was when saved.
    setKnobsShouldAdjustToViewScale(true);
    setIsPageBackgroundSet(coder.decodeBool("pageBackground"));
    setPageID(coder.decodeString("pageid"));
    setActiveTool(static_cast<quint32>(coder.decodeInt64("activetool")));
    setThumbNailImage(coder.decodeValue<QImage>("thumbNailImage").value_or(QImage()));
    // The topmost object layer becomes the active one.
    const auto objectLayer = firstLayerOfClass<QLElementOwnerLayer>();
    setActiveLayer(objectLayer.get());
    // Only the path is archived, not the picture. The setter reads the image file again, and if
    // that file is gone the page loads with its path but no background.
    setBackgroundImagePath(coder.decodeString("backgroundimagepath"));
    setPageOrientation(coder.decodeInt("pageOrientation"));
    setBackgroundImagePosition(coder.decodeInt("backgroundImagePosition"));
    setImageStretchOptions(coder.decodeInt("imageStretchOptions"));
    setClozeToolItems(std::make_shared<QStringList>(coder.decodeStringList("clozeToolItems")));
}
