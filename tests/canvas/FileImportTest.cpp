/*
 * Checks what dropping a file or a library item on a layer leaves behind: objects, selection,
 * resource folders, alerts and the document's change count. The FileImport cases hand a path to
 * addFile and read its return value. The MediaItems cases hand addWidgetMedia a map with a path, a
 * number for the kind and an id, or call the layer's fileImport() directly. Both suites own an
 * ImportFixture, so a test starts with an empty lesson, fresh fakes and no recorded alerts.
 * Refusals are judged by what is absent afterwards as well as by the result.
 */
#include "ImportFixture.h"
#include "canvas/QLLayerFileImport.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLInteractiveShape.h"
#include "platform/LocalizedString.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace {

class FileImport : public testing::Test {
protected:
    ImportFixture f;
};

TEST_F(FileImport, APictureIsCopiedIntoItsOwnResourceFolderAndSelected)
{
    // The picture is written beside the lesson, not in its resources, so a folder found there
    // later can only come from the import.
    const QString png = f.pngFile(QStringLiteral("photo.png"));
    ASSERT_TRUE(f.layer->addFile(png, QPointF(200, 150)));
    ASSERT_EQ(f.layer->countObjects(), 1);
    const QLDrawableRef object = f.layer->objectAtIndex(0);
    EXPECT_EQ(object->elementType(), kQLElementTypeImage);
    // The folder bears the object's own element id, which keeps two imports of the same file name
    // apart.
    ASSERT_EQ(f.resourceFolders(), QStringList{object->elementID()});
    const auto* picture = dynamic_cast<QLImageShape*>(object.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->resourcePath(), QDir(f.document.resources).filePath(object->elementID() + QStringLiteral("/photo.png")));
    EXPECT_TRUE(QFile::exists(picture->resourcePath()));
    EXPECT_EQ(object->location(), QPointF(200, 150));
    EXPECT_EQ(f.layer->singleSelection(), object);
    // The fixture empties the undo list after adding its layer, so this name belongs to the
    // import.
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Drag and Drop Image"));
    EXPECT_GT(f.document.changes, 0);
}

TEST_F(FileImport, KindsOfFilesMakeTheirPlaceholders)
{
    struct Case {
        const char* name;
        int elementType;
    };
    // Both files get the same contents below, so the differing element types must follow from the
    // file names.
    const Case cases[] = {{"song.mp3", kQLElementTypeAudio}, {"notes.pdf", kQLElementTypeDocument}};
    for (const Case& c : cases) {
        ASSERT_TRUE(f.layer->addFile(f.outsideFile(QString::fromLatin1(c.name), "data"))) << c.name;
        const QLDrawableRef object = f.layer->topObject();
        EXPECT_EQ(object->elementType(), c.elementType) << c.name;
        // addFile gets no point here, so the object goes to the middle of the 1024 x 768 page,
        // (512, 384).
        EXPECT_EQ(object->location(), f.centre()) << c.name;
    }
    // The top object is now the one from notes.pdf, the last case of the loop.
    const auto* document = dynamic_cast<QLInteractiveShape*>(f.layer->topObject().get());
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->image().isNull());
}

TEST_F(FileImport, AMovieTheDecoderRefusesGivesItsAlertAndLeavesNothing)
{
    // The fake decides whether a movie opens, so the file needs no real video data.
    f.movies.opens = false;
    EXPECT_FALSE(f.layer->addFile(f.outsideFile(QStringLiteral("clip.mp4"), "not a movie")));
    EXPECT_EQ(f.alerts.shown, QStringList{platform::localizedString(QStringLiteral("APPLICATION_UNAVAILABLE"))});
    EXPECT_EQ(f.layer->countObjects(), 0);
    // No folder may stay behind for an object that was never made.
    EXPECT_TRUE(f.resourceFolders().isEmpty());
    EXPECT_EQ(f.document.changes, 0);
    // The same file name now succeeds, which shows that the earlier refusal leaves nothing in the
    // way of a second try.
    f.movies.opens = true;
    EXPECT_TRUE(f.layer->addFile(f.outsideFile(QStringLiteral("clip.mp4"), "a movie")));
    EXPECT_EQ(f.layer->topObject()->elementType(), kQLElementTypeVideo);
}

TEST_F(FileImport, FilesThatMakeNoObjectLeaveNoCopyAndNoChange)
{
    for (const char* name : {"saved.qle", "widget.wdgt", "unknown.xyz"}) {
        EXPECT_FALSE(f.layer->addFile(f.outsideFile(QString::fromLatin1(name), "x"))) << name;
    }
    EXPECT_EQ(f.layer->countObjects(), 0);
    EXPECT_TRUE(f.resourceFolders().isEmpty());
    EXPECT_EQ(f.document.changes, 0);
}

TEST_F(FileImport, BadFilesAndAMissingResourceFolderAreRefusedWithTheAlert)
{
    // The name promises a picture but the contents cannot be decoded, so the extension alone is
    // not enough for an import.
    const QString unreadable = f.outsideFile(QStringLiteral("broken.png"), "not a picture");
    EXPECT_FALSE(f.layer->addFile(unreadable));
    // A folder is refused like a bad file, and so is the path below, where nothing exists.
    EXPECT_FALSE(f.layer->addFile(f.scratch.path()));
    EXPECT_FALSE(f.layer->addFile(QDir(f.scratch.path()).filePath(QStringLiteral("absent.png"))));
    // This case comes last because it takes the resource folder away for good. The picture that
    // follows is a valid one, so only the missing folder can explain its refusal.
    f.document.resources.clear();
    EXPECT_FALSE(f.layer->addFile(f.pngFile(QStringLiteral("fine.png"))));
    // Four refused calls give four alerts, one for each.
    EXPECT_EQ(f.alerts.shown.size(), 4);
    for (const QString& alert : f.alerts.shown)
        EXPECT_EQ(alert, platform::localizedString(QStringLiteral("ERROR_OCCURRED_IN_QUILLORA_ALERT")));
    EXPECT_EQ(f.layer->countObjects(), 0);
    // The lesson's own folder must outlive the refusals: tidying up after a failed import must not
    // reach above the import's own folder.
    EXPECT_TRUE(QDir(f.scratch.path()).entryList({QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot).contains(QStringLiteral("lesson")));
    EXPECT_EQ(f.document.changes, 0);
}

TEST_F(FileImport, ALockedLayerTakesNoFile)
{
    f.layer->setLocked(true);
    // The picture itself is valid, so the refusal can only come from the lock.
    EXPECT_FALSE(f.layer->addFile(f.pngFile(QStringLiteral("photo.png"))));
    EXPECT_TRUE(f.resourceFolders().isEmpty());
}

class MediaItems : public testing::Test {
protected:
    // Builds the map that addWidgetMedia reads. Nothing is checked here, so a test can pass a path
    // where no file exists.
    QVariantMap item(int kind, const QString& path, const QString& identifier = QStringLiteral("id-1")) const
    {
        return {{QStringLiteral("MediaPath"), path},
                {QStringLiteral("MediaTypeValue"), kind},
                {QStringLiteral("Id"), identifier}};
    }
    ImportFixture f;
};

TEST_F(MediaItems, AudioAndVideoPlaceholdersHaveTheirSizes)
{
    // One file serves both kinds, so the kind number and not the file name picks the placeholder:
    // 3 gives the audio size, 4 the video size.
    const QString file = f.outsideFile(QStringLiteral("media.bin"), "x");
    f.layer->addWidgetMedia(item(3, file), QPointF(300, 300));
    EXPECT_EQ(f.layer->topObject()->size(), QSizeF(100, 100));
    EXPECT_EQ(f.layer->topObject()->location(), QPointF(300, 300));
    // A default QPointF counts as no point given, and the object goes to the page's centre.
    f.layer->addWidgetMedia(item(4, file), QPointF());
    EXPECT_EQ(f.layer->topObject()->size(), QSizeF(250, 250));
    EXPECT_EQ(f.layer->topObject()->location(), f.centre());
    const auto* video = dynamic_cast<QLInteractiveShape*>(f.layer->topObject().get());
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->loadData(), QStringLiteral("data"));
    EXPECT_EQ(video->resourceInfo().value(QStringLiteral("Id")).toString(), QStringLiteral("id-1"));
    EXPECT_EQ(f.layer->singleSelection(), f.layer->topObject());
}

TEST_F(MediaItems, AWidgetDroppedWhileThePlayIsOnStaysUnselected)
{
    f.document.mode = 1;
    // With the document in mode 1 the widget is still added, but it is not selected as the
    // placeholders of the test above are.
    f.layer->addWidgetMedia(item(7, f.outsideFile(QStringLiteral("w.wdgt"), "x")), QPointF(100, 100));
    ASSERT_EQ(f.layer->countObjects(), 1);
    EXPECT_FALSE(f.layer->selectionNotEmpty());
}

TEST_F(MediaItems, AMissingFileGivesTheErrorAlertAndNoChange)
{
    f.layer->addWidgetMedia(item(3, QDir(f.scratch.path()).filePath(QStringLiteral("gone.mp3"))), QPointF());
    // An empty map has neither path nor kind and ends in the same alert as a missing file, hence
    // the two equal texts expected below.
    f.layer->addWidgetMedia({}, QPointF());
    EXPECT_EQ(f.alerts.shown, QStringList(2, platform::localizedString(QStringLiteral("ERROR_OCCURRED_IN_QUILLORA_ALERT"))));
    EXPECT_EQ(f.layer->countObjects(), 0);
    EXPECT_EQ(f.document.changes, 0);
}

TEST_F(MediaItems, ANumberLineComesFromItsWizardAfterATenthOfASecond)
{
    const QString file = f.outsideFile(QStringLiteral("numberline"), "x");
    f.layer->addWidgetMedia(item(8, file, QStringLiteral("D093AC3C-F155-4946-846D-0B9DD01C3BFA")), QPointF(400, 300));
    // The wizard is not asked within the call itself. The request is put off, so the test has to
    // wait before it can see one.
    EXPECT_TRUE(f.wizards.asked.isEmpty());
    ASSERT_TRUE(waitFor([this] { return !f.wizards.asked.isEmpty(); }));
    // The type number 4 was not passed in by the test; it is worked out from the identifier.
    EXPECT_EQ(f.wizards.asked, QList<int>{4});
    // The fake wizard makes one widget and two labels. The widget goes in first and its labels lie
    // above it.
    ASSERT_EQ(f.layer->countObjects(), 3);
    const QLDrawableRef widget = f.layer->objectAtIndex(0);
    EXPECT_EQ(widget->elementType(), 31);
    // The fake builds its widget at the page's origin, so this location shows that the import
    // moves it to the drop point.
    EXPECT_EQ(widget->location(), QPointF(400, 300));
    EXPECT_EQ(f.layer->objectAtIndex(1)->elementType(), 33);
    EXPECT_EQ(f.layer->objectAtIndex(2)->elementType(), 33);
    // The labels are added with the widget but stay out of the selection.
    EXPECT_EQ(f.layer->singleSelection(), widget);
    EXPECT_GT(f.document.changes, 0);
}

TEST_F(MediaItems, AWizardCancelledLeavesTheLessonUnchanged)
{
    f.wizards.cancels = true;
    const QString file = f.outsideFile(QStringLiteral("numberline"), "x");
    f.layer->addWidgetMedia(item(8, file, QStringLiteral("D093AC3C-F155-4946-846D-0B9DD01C3BFA")), QPointF(400, 300));
    // The fake notes the request before it cancels, so the wait also ends for a cancelled wizard.
    ASSERT_TRUE(waitFor([this] { return !f.wizards.asked.isEmpty(); }));
    EXPECT_EQ(f.layer->countObjects(), 0);
    EXPECT_EQ(f.document.changes, 0);
}

TEST_F(MediaItems, WidgetIdentifiersAreComparedExactly)
{
    EXPECT_EQ(QLLayerFileImport::nativeWidgetTypeForIdentifier(QStringLiteral("ae8b7941-4198-43f4-a7ef-81c81a4a5847")), 1);
    // The same identifier in capitals gives 0, the answer for an identifier that names no native
    // widget.
    EXPECT_EQ(QLLayerFileImport::nativeWidgetTypeForIdentifier(QStringLiteral("AE8B7941-4198-43F4-A7EF-81C81A4A5847")), 0);
    // Type 0 must stop before a wizard is asked. Called directly like this, the import does not
    // put the request off, as the second call shows by its immediate entry in asked.
    f.layer->fileImport().addNativeWidgetWithInfo(QStringLiteral("AE8B7941-4198-43F4-A7EF-81C81A4A5847"), QPointF(10, 10));
    EXPECT_TRUE(f.wizards.asked.isEmpty());
    f.wizards.cancels = true;
    f.layer->fileImport().addNativeWidgetWithInfo(QStringLiteral("32FC27AB-55EC-434D-B997-6097CBAA4E9C"), QPointF(10, 10));
    EXPECT_EQ(f.wizards.asked, QList<int>{2});
    EXPECT_EQ(f.layer->countObjects(), 0);
}

TEST_F(MediaItems, ANativeWidgetAtAnIndexBeyondTheListIsAppended)
{
    f.layer->addObject(std::make_shared<QLDrawableElement>());
    QLNativeWidgetWizards::Widget made = f.wizards.nativeWidgetOfType(1, QPointF(50, 50), QSizeF(1024, 768));
    // The list holds one object, so index 99 is cut down to 1. The widget lands there and its
    // labels follow, which leaves the last label on top.
    f.layer->fileImport().addNativeWidget(made, QPointF(50, 50), 99);
    EXPECT_EQ(f.layer->objectAtIndex(1), made.widget);
    EXPECT_EQ(f.layer->topObject(), made.labels.last());
}

TEST_F(MediaItems, SavedSelectionObjectsGetNewIdsAndWhatTheyNameOfEachOtherFollows)
{
    auto named = std::make_shared<QLDrawableShape>();
    named->initWithRect(QRectF(0, 0, 20, 20));
    named->setElementID(QStringLiteral("label"));
    auto naming = std::make_shared<NamingShape>();
    naming->initWithRect(QRectF(40, 0, 20, 20));
    naming->setElementID(QStringLiteral("widget"));
    naming->named = QStringLiteral("label");
    // This one names an id that is not among the saved objects, so the renewal must leave the name
    // as it is.
    auto outsider = std::make_shared<NamingShape>();
    outsider->initWithRect(QRectF(80, 0, 20, 20));
    outsider->named = QStringLiteral("elsewhere");
    // The fake hands out these very objects, not copies, so the pointers held here show what the
    // import did to them.
    f.savedSelections.given = {named, naming, outsider};
    f.layer->addWidgetMedia(item(6, f.outsideFile(QStringLiteral("part.qle"), "x")), QPointF(300, 300));
    EXPECT_NE(named->elementID(), QStringLiteral("label"));
    EXPECT_NE(naming->elementID(), QStringLiteral("widget"));
    // The reference follows the new id; had it stayed "label", it would name nothing on the page.
    EXPECT_EQ(naming->named, named->elementID());
    EXPECT_EQ(outsider->named, QStringLiteral("elsewhere"));
}

TEST_F(MediaItems, SavedSelectionsArriveAsOneObjectOrOneTemporaryGroup)
{
    const QString file = f.outsideFile(QStringLiteral("part.qle"), "x");
    f.layer->addWidgetMedia(item(6, file), QPointF(600, 400));
    ASSERT_EQ(f.layer->countObjects(), 1);
    EXPECT_EQ(f.layer->singleSelection(), f.layer->topObject());
    EXPECT_EQ(f.layer->topObject()->location(), QPointF(600, 400));
    // The fake gives its shapes the id "saved", so any other id proves a renewal.
    EXPECT_NE(f.layer->topObject()->elementID(), QStringLiteral("saved"));
    f.layer->deselectAll();
    f.layer->removeAllObjects();
    // Several objects arrive as one temporary group, so that they can be placed and selected as a
    // unit.
    f.savedSelections.count = 3;
    f.layer->addWidgetMedia(item(6, file), QPointF(600, 400));
    const QLDrawableRef selected = f.layer->singleSelection();
    ASSERT_NE(selected, nullptr);
    auto* group = dynamic_cast<QLShapeGroup*>(selected.get());
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->groupedTemporarly());
    EXPECT_EQ(group->groupObjects().size(), 3);
    EXPECT_EQ(group->location(), QPointF(600, 400));
    // A saved selection without objects counts as an error. The list holds just this one alert, so
    // the two imports before it raised none.
    f.savedSelections.count = 0;
    f.layer->addWidgetMedia(item(6, file), QPointF(600, 400));
    EXPECT_EQ(f.alerts.shown, QStringList{platform::localizedString(QStringLiteral("ERROR_OCCURRED_IN_QUILLORA_ALERT"))});
}

}  // namespace
