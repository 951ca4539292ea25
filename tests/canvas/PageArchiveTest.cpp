/*
 * Checks that a page survives being written to an archive and read back, and that a damaged
 * archive gives null and not a half-built page. SamplePage supplies a page with many settings, and
 * the helpers open its CBOR form, find the body of a class and replace one key, so a test can
 * damage exactly one thing. The archive is a list of object bodies that refer to each other by
 * index, and the damage tests use this to build wrong or circular links. The remaining tests look
 * at the exact keys, defaults for missing keys, the choice of active layer and files.
 */
#include "CanvasFakes.h"
#include "canvas/QLCanvasNotifications.h"
#include "platform/ArchiveFormat.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fmt = platform::archive_format;
using platform::Color;
using testsupport::FakeAction;
using testsupport::FakeEffect;

// A page as the factory would leave it: one object layer with a dozen objects.
struct SamplePage : PageFixture {
    SamplePage()
    {
        page->setPageID("page-7");
        page->setActiveTool(2041);
        page->setPaperColour(Color(1.0f, 1.0f, 0.9f));
        page->setMargins(5, 6, 7, 8);
        page->setBackgroundImagePosition(2);
        page->setImageStretchOptions(3);
        page->setIsPageBackgroundSet(true);
        page->setDrawingUnits("Centimetres", 28.35f);
        page->addToClozeList("apple");
        page->addToClozeList("pear");
        QImage thumbnail(8, 6, QImage::Format_ARGB32);
        thumbnail.fill(Qt::red);
        page->setThumbNailImage(thumbnail);
        // The values vary with the index so that a mix-up of order shows. Element types run from
        // 15 to 23 and start again at index 9, lock states go 0, 1, 2, and the red part grows by a
        // twelfth; object 3 has its frame at (30, 15), type 18 and lock state 0.
        for (int i = 0; i < 12; ++i) {
            const auto element = addElement(QRectF(10 * i, 5 * i, 20, 10), 15 + i % 9);
            element->setLockState(i % 3);
            element->setFillColor(Color(i / 12.0f, 0.5f, 0.25f));
        }
        // Objects 4 to 7 each carry one feature the others lack. The round-trip test looks for
        // them at these indexes, so they cannot be moved on their own.
        layer->objectAtIndex(4)->setVisible(false);
        layer->objectAtIndex(5)->setUserInfo({{"kXtPrivateShapeOriginalText", "hello"}});
        auto action = std::make_shared<FakeAction>();
        action->type = 3;
        layer->objectAtIndex(6)->setBehavior(action);
        auto effect = std::make_shared<FakeEffect>();
        effect->type = 9;
        layer->objectAtIndex(7)->setEffect(effect);
    }
};

QCborMap archiveMap(const QByteArray& data)
{
    return QCborValue::fromCbor(data).toMap();
}

// Gives the first body with that class name, or an empty map when there is none, so a missing
// class shows up as an empty key list.
QCborMap bodyOfClass(const QCborMap& archive, const QString& className)
{
    for (const QCborValue& body : archive.value(fmt::objectsKey()).toArray())
        if (body.toMap().value(fmt::classKey()).toString() == className)
            return body.toMap();
    return {};
}

QStringList keysOf(const QCborMap& body)
{
    QStringList keys;
    for (auto it = body.cbegin(); it != body.cend(); ++it)
        keys.append(it.key().toString());
    // The class name is bookkeeping of the archive and not a property, so it is left out. The
    // other keys stay in archive order, which makes the comparisons sensitive to order as well.
    keys.removeOne(fmt::classKey());
    return keys;
}

TEST(PageArchive, RoundTripKeepsObjectsInOrderWithTheirLockStatesAndOwners)
{
    SamplePage sample;
    const QByteArray data = sample.page->drawingData(canvasRegistry());
    const auto page = QLCanvasDrawing::drawingWithData(data, canvasRegistry());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->countLayers(), 1);
    const auto layer = std::dynamic_pointer_cast<QLElementOwnerLayer>(page->layerAtIndex(0));
    ASSERT_TRUE(layer);
    // The decoded page must point at its own new layer, and the layer back at the new page.
    EXPECT_EQ(page->activeLayer(), layer.get());
    EXPECT_EQ(layer->drawing(), page.get());
    EXPECT_EQ(layer->name(), "untitled");
    EXPECT_TRUE(layer->visible());
    EXPECT_TRUE(layer->allowsEditing());
    ASSERT_EQ(layer->countObjects(), 12);
    for (qsizetype i = 0; i < 12; ++i) {
        const auto& original = sample.layer->objectAtIndex(i);
        const auto& decoded = layer->objectAtIndex(i);
        EXPECT_EQ(decoded->elementID(), original->elementID()) << i;
        EXPECT_EQ(decoded->lockState(), original->lockState()) << i;
        EXPECT_EQ(decoded->elementType(), original->elementType()) << i;
        EXPECT_EQ(decoded->fillColor(), original->fillColor()) << i;
        EXPECT_EQ(decoded->visible(), original->visible()) << i;
        // The layer is seen through a different base class here than in the next line. The casts
        // turn its pointer into the matching base type before comparing.
        EXPECT_EQ(decoded->owner(), static_cast<QLDrawableOwner*>(layer.get())) << i;
        EXPECT_EQ(decoded->parent(), static_cast<QLDrawableParent*>(layer.get())) << i;
    }
    EXPECT_EQ(layer->objectAtIndex(5)->userInfo(), sample.layer->objectAtIndex(5)->userInfo());
    ASSERT_TRUE(layer->objectAtIndex(6)->behavior());
    EXPECT_EQ(layer->objectAtIndex(6)->behavior()->actionType(), 3);
    ASSERT_TRUE(layer->objectAtIndex(7)->effect());
    EXPECT_EQ(layer->objectAtIndex(7)->effect()->effectType(), 9);

    EXPECT_EQ(page->drawingSize(), QSizeF(1024, 768));
    // The margins are left 5, top 6, right 7 and bottom 8, which leaves an area of 1012 by 754.
    EXPECT_EQ(page->interior(), QRectF(5, 6, 1024 - 5 - 7, 768 - 6 - 8));
    EXPECT_EQ(page->pageID(), "page-7");
    EXPECT_EQ(page->activeTool(), 2041u);
    EXPECT_EQ(page->paperColour(), Color(1.0f, 1.0f, 0.9f));
    EXPECT_EQ(page->backgroundImagePosition(), 2);
    EXPECT_EQ(page->imageStretchOptions(), 3);
    EXPECT_TRUE(page->isPageBackgroundSet());
    // The units were set by their full name, Centimetres; the short form is worked out from it.
    EXPECT_EQ(page->abbreviatedDrawingUnits(), "cm");
    EXPECT_EQ(*page->clozeToolItems(), (QStringList{"apple", "pear"}));
    EXPECT_EQ(page->drawingInfo(), sample.page->drawingInfo());
    EXPECT_EQ(page->thumbNailImage().size(), QSize(8, 6));
    // The undo manager is not part of the archive, so a decoded page starts without one.
    EXPECT_EQ(page->undoManager(), nullptr);

    // Archiving the decoded page writes the very same archive.
    EXPECT_EQ(page->drawingData(canvasRegistry()), data);
}

TEST(PageArchive, KeysOfPageLayerAndObject)
{
    SamplePage sample;
    const QCborMap archive = archiveMap(sample.page->drawingData(canvasRegistry()));
    // The lists are compared whole, so a key that is added, dropped, renamed or moved fails the
    // test. Archives already saved depend on these names.
    EXPECT_EQ(keysOf(bodyOfClass(archive, "QLCanvasDrawing")),
              (QStringList{"drawingSize", "leftMargin", "rightMargin", "topMargin", "bottomMargin", "info",
                           "papercolour", "drawing_units", "utp_conv", "layers", "gridsnap", "guidesnap", "clips",
                           "pageid", "activetool", "thumbNailImage", "pageBackground", "pageOrientation",
                           "backgroundImagePosition", "imageStretchOptions", "clozeToolItems"}));
    EXPECT_EQ(keysOf(bodyOfClass(archive, "QLElementOwnerLayer")),
              (QStringList{"locked", "visible", "name", "selcolour", "drawing", "all_styles", "objects", "editable",
                           "snappable"}));
    // Only object 6 was given a behaviour, and this body belongs to an element without one, so the
    // key "action" that the damage cases use is absent here.
    EXPECT_EQ(keysOf(bodyOfClass(archive, "QLDrawableElement")),
              (QStringList{"owner", "parent", "visible", "lockstate", "fillcolor", "strokewidth", "canfill",
                           "groupedtemporarly", "opacity", "elementtype", "elementid", "elementIndex"}));
}

TEST(PageArchive, ObjectsArchivedWithoutTheirLayerHaveNoOwner)
{
    SamplePage sample;
    const auto element = sample.layer->objectAtIndex(0);
    // Only the element is handed over as a root. Its links to the layer are not followed, so they
    // read back as null while its own data survives.
    const QByteArray data = platform::KeyedArchiver::archivedData(canvasRegistry(), QList<const platform::Archivable*>{element.get()});
    const auto decoded = platform::KeyedUnarchiver::unarchiveObjects<QLDrawableElement>(canvasRegistry(), data);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 1);
    EXPECT_EQ(decoded->first()->owner(), nullptr);
    EXPECT_EQ(decoded->first()->parent(), nullptr);
    EXPECT_EQ(decoded->first()->elementID(), element->elementID());
}

TEST(PageArchive, TheTopmostObjectLayerBecomesActive)
{
    PageFixture fixture;
    const auto plain = QLDrawingLayer::create<QLDrawingLayer>(fixture.page.get());
    fixture.page->addLayer(plain);
    // The plain layer lies on top and is active when the page is written, yet the decoded page
    // activates layer 0, which can hold objects. The earlier choice is not restored.
    fixture.page->setActiveLayer(plain.get());
    const auto page = QLCanvasDrawing::drawingWithData(fixture.page->drawingData(canvasRegistry()), canvasRegistry());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->countLayers(), 2);
    EXPECT_EQ(page->activeLayer(), page->layerAtIndex(0).get());
}

// A page archive with one key of one class's body replaced (or removed, for an
// invalid value).
QByteArray editedArchive(const QByteArray& data, const QString& className, const QString& key, const QCborValue& value)
{
    QCborMap archive = archiveMap(data);
    QCborArray objects = archive.value(fmt::objectsKey()).toArray();
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // CBOR containers are values, so this is a copy. The edited body has to be put back into
        // the list, and the list back into the archive, or the edit would be lost.
        QCborMap body = objects.at(i).toMap();
        if (body.value(fmt::classKey()).toString() != className)
            continue;
        if (value.isInvalid())
            body.remove(key);
        else
            body.insert(key, value);
        objects[i] = body;
        // Only the first body of the class is changed; the others stay intact, so a refusal can be
        // traced to one edit.
        break;
    }
    archive.insert(fmt::objectsKey(), objects);
    return QCborValue(archive).toCbor();
}

TEST(PageArchive, MissingKeysGiveTheDefaults)
{
    PageFixture fixture;
    fixture.addElement(QRectF(0, 0, 5, 5));
    const QByteArray data = fixture.page->drawingData(canvasRegistry());
    // An invalid value tells editedArchive to remove the key, which is not the same as storing a
    // CBOR null.
    const QCborValue missing(QCborValue::Invalid);

    const auto hiddenLayer = QLCanvasDrawing::drawingWithData(editedArchive(data, "QLElementOwnerLayer", "visible", missing), canvasRegistry());
    ASSERT_TRUE(hiddenLayer);
    // A missing flag reads as false, so the layer comes back hidden although it was visible when
    // written.
    EXPECT_FALSE(hiddenLayer->layerAtIndex(0)->visible());

    const auto hiddenObject = QLCanvasDrawing::drawingWithData(editedArchive(data, "QLDrawableElement", "visible", missing), canvasRegistry());
    ASSERT_TRUE(hiddenObject);
    const auto layer = std::static_pointer_cast<QLElementOwnerLayer>(hiddenObject->layerAtIndex(0));
    EXPECT_FALSE(layer->objectAtIndex(0)->visible());

    const auto noWidth = QLCanvasDrawing::drawingWithData(editedArchive(data, "QLDrawableElement", "strokewidth", missing), canvasRegistry());
    ASSERT_TRUE(noWidth);
    // The width falls back to zero and not to the value a new element starts with.
    EXPECT_EQ(std::static_pointer_cast<QLElementOwnerLayer>(noWidth->layerAtIndex(0))->objectAtIndex(0)->strokeWidth(), 0);

    const auto noCloze = QLCanvasDrawing::drawingWithData(editedArchive(data, "QLCanvasDrawing", "clozeToolItems", missing), canvasRegistry());
    ASSERT_TRUE(noCloze);
    // The list must exist even without its key, so callers get an empty list and not a null
    // pointer.
    ASSERT_TRUE(noCloze->clozeToolItems());
    EXPECT_TRUE(noCloze->clozeToolItems()->isEmpty());

    const auto noSize = QLCanvasDrawing::drawingWithData(editedArchive(data, "QLCanvasDrawing", "drawingSize", missing), canvasRegistry());
    ASSERT_TRUE(noSize);
    // Without its key the size is empty; the usual 1024 by 768 is not filled in.
    EXPECT_EQ(noSize->drawingSize(), QSizeF(0, 0));
}

TEST(PageArchive, PortraitOrientationTurnsALandscapeSize)
{
    PageFixture fixture;
    // The stored size stays landscape, 1024 by 768, and only the orientation is set to 1. Reading
    // has to swap the sides to 768 by 1024.
    const QByteArray data = editedArchive(fixture.page->drawingData(canvasRegistry()), "QLCanvasDrawing", "pageOrientation", 1);
    const auto page = QLCanvasDrawing::drawingWithData(data, canvasRegistry());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->drawingSize(), QSizeF(768, 1024));
    EXPECT_EQ(page->pageOrientation(), 1);
}

// One edit that must make reading fail: the key in the first body of the class gets this value,
// and the name is printed when the archive is accepted after all.
struct DamagedPage {
    const char* name;
    const char* className;
    const char* key;
    QCborValue value;
};

TEST(PageArchive, DamagedArchivesGiveNull)
{
    SamplePage sample;
    const QByteArray data = sample.page->drawingData(canvasRegistry());
    const QCborMap archive = archiveMap(data);
    const QCborArray objects = archive.value(fmt::objectsKey()).toArray();
    // The positions of the first page, layer and element are looked up because references in the
    // archive are indexes into this list. A fixed number would break as soon as the writing order
    // changed.
    qsizetype pageIndex = -1;
    qsizetype layerIndex = -1;
    qsizetype elementIndex = -1;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QString name = objects.at(i).toMap().value(fmt::classKey()).toString();
        if (name == "QLCanvasDrawing" && pageIndex < 0)
            pageIndex = i;
        if (name == "QLElementOwnerLayer" && layerIndex < 0)
            layerIndex = i;
        if (name == "QLDrawableElement" && elementIndex < 0)
            elementIndex = i;
    }
    const auto ref = [](qsizetype index) { return QCborValue(fmt::kReferenceTag, index); };
    const QCborValue colour = QCborValue(fmt::kValueTag, QCborArray{"color", QCborArray{1, 0, 0}});
    // The links are wrong in type, listed twice, or lead back to an owner; the values have the
    // wrong kind, count or range. A reference to objects.size() is one past the last valid index,
    // and 1 << 33 is 8589934592, too large for 32 bits. The opacity case stores a CBOR null, so
    // the key is still there and the default for a missing key does not apply.
    const DamagedPage cases[] = {
        {"layer list holds an object", "QLCanvasDrawing", "layers", QCborArray{ref(elementIndex)}},
        {"layer list is a number", "QLCanvasDrawing", "layers", 12},
        {"object list holds a layer", "QLElementOwnerLayer", "objects", QCborArray{ref(layerIndex)}},
        {"object listed twice", "QLElementOwnerLayer", "objects", QCborArray{ref(elementIndex), ref(elementIndex)}},
        {"layer owns its page", "QLElementOwnerLayer", "objects", QCborArray{ref(pageIndex)}},
        {"owner is the page", "QLDrawableElement", "owner", ref(pageIndex)},
        {"parent is the page", "QLDrawableElement", "parent", ref(pageIndex)},
        {"element is its own owner", "QLDrawableElement", "owner", ref(elementIndex)},
        {"drawing is the layer", "QLElementOwnerLayer", "drawing", ref(layerIndex)},
        {"colour of three numbers", "QLDrawableElement", "fillcolor", colour},
        {"colour as text", "QLCanvasDrawing", "papercolour", "white"},
        {"thumbnail not an image", "QLCanvasDrawing", "thumbNailImage",
         QCborValue(fmt::kValueTag, QCborArray{"image", QByteArray("not a png")})},
        {"cloze word is a number", "QLCanvasDrawing", "clozeToolItems", QCborArray{"a", 2}},
        {"lock state as text", "QLDrawableElement", "lockstate", "1"},
        {"element type too large", "QLDrawableElement", "elementtype", qint64(1) << 33},
        {"opacity not a number", "QLDrawableElement", "opacity", QCborValue(QCborValue::Null)},
        {"action reference out of range", "QLDrawableElement", "action", ref(objects.size())},
        {"size of one number", "QLCanvasDrawing", "drawingSize", QCborArray{5}},
        {"margin infinite", "QLCanvasDrawing", "leftMargin", qInf()},
        {"page id a map", "QLCanvasDrawing", "pageid", QCborMap{}},
    };
    for (const DamagedPage& damaged : cases) {
        // Each case starts again from the intact data, so damage never adds up from one case to
        // the next.
        const QByteArray edited = editedArchive(data, damaged.className, damaged.key, damaged.value);
        EXPECT_FALSE(QLCanvasDrawing::drawingWithData(edited, canvasRegistry())) << damaged.name;
    }
    // A class outside the registry.
    QCborMap unknown = archive;
    QCborArray renamed = objects;
    QCborMap body = renamed.at(elementIndex).toMap();
    // Only the class name changes; the rest of the body stays a valid element, so the name alone
    // must cause the refusal.
    body.insert(fmt::classKey(), "QLEvilShape");
    renamed[elementIndex] = body;
    unknown.insert(fmt::objectsKey(), renamed);
    EXPECT_FALSE(QLCanvasDrawing::drawingWithData(QCborValue(unknown).toCbor(), canvasRegistry()));
    // With the last three bytes gone the CBOR ends too early, and below it even an empty array
    // must give null.
    EXPECT_FALSE(QLCanvasDrawing::drawingWithData(data.left(data.size() - 3), canvasRegistry()));
    EXPECT_FALSE(QLCanvasDrawing::drawingWithData(QByteArray(), canvasRegistry()));
}

TEST(PageArchive, FlippedBytesNeverCrash)
{
    PageFixture fixture;
    fixture.addElement(QRectF(0, 0, 5, 5))->setFillColor(Color::blueColor());
    const QByteArray data = fixture.page->drawingData(canvasRegistry());
    // The undamaged data has to be readable first, otherwise refusals in the loop would say
    // nothing about the damage.
    ASSERT_TRUE(QLCanvasDrawing::drawingWithData(data, canvasRegistry()));
    qsizetype refused = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        QByteArray damaged = data;
        // An exclusive or with a value other than zero always alters the byte. Just one byte
        // differs per round, and each position has its turn.
        damaged[i] = char(damaged[i] ^ 0x5a);
        if (!QLCanvasDrawing::drawingWithData(damaged, canvasRegistry()))
            ++refused;
    }
    // Damage that leaves no readable archive is refused, not read.
    EXPECT_GT(refused, 0);
}

TEST(PageArchive, FileRoundTrip)
{
    SamplePage sample;
    const QString path = QDir::temp().filePath("page-archive-test.qlpage");
    ASSERT_TRUE(sample.page->writeToFile(path, canvasRegistry()));
    const auto page = QLCanvasDrawing::drawingWithContentsOfFile(path, canvasRegistry());
    ASSERT_TRUE(page);
    // Reading from a file records its name in the drawing info, without the folder.
    EXPECT_EQ(page->drawingInfo().value(kQLDrawingInfoOriginalFilename), "page-archive-test.qlpage");
    // A file that does not exist gives null, just as damaged data does.
    EXPECT_FALSE(QLCanvasDrawing::drawingWithContentsOfFile(QDir::temp().filePath("missing.qlpage"), canvasRegistry()));
    QFile::remove(path);
}

}  // namespace
