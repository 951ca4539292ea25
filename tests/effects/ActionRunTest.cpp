/*
 * Runs actions as a click in a lesson would and checks their result code along with what they
 * changed or asked for. The fixture puts a recording document and a recording desktop opener
 * behind the actions, and run() ties an action to rectangle A before executing it. Effects show on
 * the shapes and their layer, page changes in the renderer, lesson and tool requests in the fake
 * document, and web or file requests in the list of opened URLs. The last two tests need no
 * fixture, since they check the static tables of kinds and error texts.
 */
#include "ActionFixtures.h"
#include "canvas/CanvasFakes.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLDrawableShape.h"
#include "effects/QLActionDocument.h"
#include "effects/QLActionTypes.h"
#include "effects/QLBehaviorController.h"
#include "effects/QLEffect.h"
#include "effects/QLLinkAction.h"
#include "effects/QLTargetedActions.h"
#include "effects/QLToolAction.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "platform/gui/DesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace {

// A page with two rectangles, A (carrying the actions) below B, in a renderer of two
// pages; the desktop opener records what it is asked and answers `opens`.
class ActionRun : public testing::Test {
protected:
    // The provider and the opener both capture this fixture and are reached through global hooks,
    // so TearDown has to empty both.
    void SetUp() override
    {
        QLActionDocument::setCurrentDocumentProvider([this] { return &document; });
        platform::setFileOpener([this](const QUrl& url) {
            opened << url;
            return opens;
        });
        for (const QString& id : {QStringLiteral("page-one"), QStringLiteral("page-two")}) {
            auto page = QLCanvasDrawing::create(QSizeF(1000, 750));
            page->setUndoManager(undo);
            page->setDocument(&canvasDocument);
            page->setPageID(id);
            page->addNewLayer<QLElementDrawingToolLayer>();
            renderer.addCanvasPage(page);
        }
        renderer.setActiveCanvasPage(renderer.pageAtIndex(0));
        layer = renderer.pageAtIndex(0)->activeLayerOfClass<QLElementDrawingToolLayer>();
        // The order of these two calls sets the stacking: A gets index 0 and B index 1. The order
        // test depends on it, since A then has exactly one step to move up.
        a = addRectangle(QStringLiteral("AAAA-1"));
        b = addRectangle(QStringLiteral("BBBB-2"));
        document.renderer = &renderer;
        undo->closeEventGroup();
    }
    void TearDown() override
    {
        QLActionDocument::setCurrentDocumentProvider({});
        platform::setFileOpener({});
    }

    std::shared_ptr<QLDrawableShape> addRectangle(const QString& id)
    {
        auto shape = std::make_shared<QLDrawableShape>();
        shape->setElementType(15);
        shape->initWithRect(QRectF(100, 100, 200, 100));
        shape->setElementID(id);
        layer->addObject(shape);
        return shape;
    }

    // Runs the action as a click on A does.
    int run(QLBehavior& action)
    {
        action.setCurrentElement(a);
        return action.executeAction();
    }

    template <class T>
    T targeted(int type, const QString& target)
    {
        T action;
        action.setActionType(type);
        action.setTargetElementId(target);
        return action;
    }

    QLLinkAction link(int type, const QString& target)
    {
        QLLinkAction action;
        action.setActionType(type);
        action.setActionTarget(target);
        return action;
    }

    QString writeFile(const QString& name, const QByteArray& content, bool executable = false)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        file.close();
        // Adds the owner's execute bit to the existing permissions, after the content has been
        // written and the file closed.
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    FakeDocument canvasDocument;
    FakeActionDocument document;
    QLDocumentRenderer renderer;
    QLElementDrawingToolLayer* layer = nullptr;
    std::shared_ptr<QLDrawableShape> a;
    std::shared_ptr<QLDrawableShape> b;
    QList<QUrl> opened;
    // What the desktop opener answers. False stands for a desktop that will not open the address;
    // the request is recorded all the same.
    bool opens = true;
    QTemporaryDir folder;
};

// One run switches A's effect from enabled to disabled. An id that belongs to no object gives 0.
TEST_F(ActionRun, AnEffectsActionOnTheAllZeroIdPlaysTheClickedObjectsEffect)
{
    a->setEffect(QLEffect::effectWithType(12));
    auto* effect = dynamic_cast<QLEffect*>(a->effect());
    ASSERT_NE(effect, nullptr);
    auto action = targeted<QLEffectsAction>(kQLActionEnableDisableEffect, QStringLiteral("00000000-0000-0000-0000-000000000000").toLower());
    ASSERT_TRUE(effect->isEnabled());
    EXPECT_EQ(run(action), 1);
    EXPECT_FALSE(effect->isEnabled());
    auto missing = targeted<QLEffectsAction>(kQLActionEnableDisableEffect, QStringLiteral("gone"));
    EXPECT_EQ(run(missing), 0);
}

// The target is written bbbb-2 while the shape's id is BBBB-2, so ids must match regardless of
// case. The fade takes time, which is why the opacity is waited for. The same action then works in
// reverse: 1 to 0 on the first run, 0 to 1 on the second. Once B is removed the run fails.
TEST_F(ActionRun, HideRevealFadesTheOtherObjectOutAndBackIn)
{
    auto action = targeted<QLShowHideAction>(kQLActionHideReveal, QStringLiteral("bbbb-2"));
    EXPECT_EQ(run(action), 1);
    EXPECT_TRUE(waitFor([this] { return b->opacity() == 0.0; }));
    EXPECT_EQ(a->opacity(), 1.0);
    EXPECT_EQ(run(action), 1);
    EXPECT_TRUE(waitFor([this] { return b->opacity() == 1.0; }));
    layer->removeObject(b);
    EXPECT_EQ(run(action), 0);
}

// With two objects on the layer, A goes from index 0 to 1 and back to 0. A target that does not
// exist must fail without disturbing the order.
TEST_F(ActionRun, OrderActionsMoveTheTargetOneStep)
{
    auto forward = targeted<QLObjectOrderAction>(kQLActionSendForward, QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(run(forward), 1);
    EXPECT_EQ(layer->indexOfObject(a.get()), 1);
    auto backward = targeted<QLObjectOrderAction>(kQLActionSendBackward, QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(run(backward), 1);
    EXPECT_EQ(layer->indexOfObject(a.get()), 0);
    auto absent = targeted<QLObjectOrderAction>(kQLActionSendForward, QStringLiteral("gone"));
    EXPECT_EQ(run(absent), 0);
    EXPECT_EQ(layer->indexOfObject(a.get()), 0);
}

// A successful switch makes page-two active, posts a single layer notification with the renderer
// as its sender, and tells the document once. A link to a deleted page fails and leaves page index
// 1 active, and so does a document without a renderer.
TEST_F(ActionRun, APageLinkSwitchesToItsPageOrFailsOnADeletedOne)
{
    renderer.pageAtIndex(1)->setActiveTool(2003);
    int posts = 0;
    const void* sender = nullptr;
    const platform::ObserverToken token = platform::NotificationCenter::defaultCenter().addObserver(
        kQLActiveLayerChanged, nullptr, [&](const platform::Notification& note) {
            ++posts;
            sender = note.sender;
        });
    QLLinkAction action;
    action.setActionType(kQLActionLinkToPage);
    action.setLinkedPageId(QStringLiteral("page-two"));
    EXPECT_EQ(run(action), 1);
    EXPECT_EQ(renderer.indexOfActivePage(), 1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(sender, &renderer);
    EXPECT_EQ(document.calls, QStringList{QStringLiteral("switched")});

    action.setLinkedPageId(QStringLiteral("deleted"));
    EXPECT_EQ(run(action), 0);
    EXPECT_EQ(renderer.indexOfActivePage(), 1);
    document.renderer = nullptr;
    action.setLinkedPageId(QStringLiteral("page-one"));
    EXPECT_EQ(run(action), 0);
}

// A row with no expected address must return 0 and must not reach the desktop opener. Other
// schemes such as file, javascript or smb are refused outright, while a bare host is completed to
// an http address.
TEST_F(ActionRun, AWebsiteLinkOpensOnlyHttpAddresses)
{
    const struct {
        const char* target;
        const char* opens;
    } cases[] = {
        {"example.org", "http://example.org/"},
        {"https://a.example/x", "https://a.example/x"},
        {"www.example.org/maths", "http://www.example.org/maths"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"smb://server/share", ""},
        {"quillora-custom:thing", ""},
        {"", ""},
    };
    for (const auto& entry : cases) {
        opened.clear();
        auto action = link(kQLActionLinkToWebsite, QString::fromUtf8(entry.target));
        const QString expected = QString::fromUtf8(entry.opens);
        EXPECT_EQ(run(action), expected.isEmpty() ? 0 : 1) << entry.target;
        EXPECT_EQ(opened, expected.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(expected)}) << entry.target;
    }
    // The address is fine here but the desktop declines it, and that also counts as a failure with
    // result 0.
    opens = false;
    auto refused = link(kQLActionLinkToWebsite, QStringLiteral("example.org"));
    EXPECT_EQ(run(refused), 0);
}

// A relative target is resolved against the folder of the current lesson, so it fails while
// document.file is still unset. Once a.qlbk is set, b.qlbk is found next to it and passed to the
// document as a canonical path, not to the desktop.
TEST_F(ActionRun, ALessonLinkOpensAnExistingLessonBesideTheSavedOne)
{
    const QString lesson = writeFile(QStringLiteral("b.qlbk"), "lesson");
    writeFile(QStringLiteral("notes.txt"), "text");
    auto relative = link(kQLActionLinkToLessonFile, QStringLiteral("b.qlbk"));
    EXPECT_EQ(run(relative), 0) << "a lesson never saved has no folder";
    document.file = folder.filePath(QStringLiteral("a.qlbk"));
    EXPECT_EQ(run(relative), 1);
    EXPECT_EQ(document.openedLessons, QStringList{QFileInfo(lesson).canonicalFilePath()});
    EXPECT_TRUE(opened.isEmpty()) << "never through the desktop";
    // Three ways to fail: a file that does not exist, one that is not a lesson, and a folder.
    for (const char* target : {"missing.qlbk", "notes.txt", "."}) {
        auto other = link(kQLActionLinkToLessonFile, QString::fromUtf8(target));
        EXPECT_EQ(run(other), 0) << target;
    }
    document.lessonsOpen = false;
    EXPECT_EQ(run(relative), 0);
}

// Tells two failures apart. A missing file or a folder gives 0, while a program or a refusal by
// the desktop gives kOpenRefused, which lets the user be told a different reason.
TEST_F(ActionRun, AnOtherFileLinkOpensDocumentsAndRefusesPrograms)
{
    document.file = folder.filePath(QStringLiteral("a.qlbk"));
    const QString pdf = writeFile(QStringLiteral("sheet.pdf"), "%PDF-1.4\n%%EOF\n");
    writeFile(QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n");
    // Its content is plain data, so the execute bit is what sets it apart from an ordinary file.
    writeFile(QStringLiteral("tool"), "data", true);
    writeFile(QStringLiteral("app.desktop"), "[Desktop Entry]\nType=Application\nExec=x\n");
    for (const QString& target : {QStringLiteral("missing.pdf"), folder.path()}) {
        auto absent = link(kQLActionOpenExternalFile, target);
        EXPECT_EQ(run(absent), 0) << target.toStdString();
    }
    EXPECT_TRUE(opened.isEmpty());
    auto sheet = link(kQLActionOpenExternalFile, QStringLiteral("sheet.pdf"));
    EXPECT_EQ(run(sheet), 1);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(pdf).canonicalFilePath())});
    opened.clear();
    for (const char* target : {"run.sh", "tool", "app.desktop"}) {
        auto program = link(kQLActionOpenExternalFile, QString::fromUtf8(target));
        EXPECT_EQ(run(program), QLLinkAction::kOpenRefused) << target;
    }
    EXPECT_TRUE(opened.isEmpty());
    opens = false;
    EXPECT_EQ(run(sheet), QLLinkAction::kOpenRefused);
}

// Each run makes three calls in a fixed order: document mode 0 first, then the tool, then the
// cursor. The tool tags do not follow the order of the codes, as 6 gives pen 2008 and 7 gives pen
// 2006, so they are listed one by one.
TEST_F(ActionRun, AToolActionLeavesPlayModeAndSelectsItsTool)
{
    const struct {
        int code;
        const char* call;
    } cases[] = {
        {1, "main 50"}, {2, "pen 2002"}, {6, "pen 2008"}, {7, "pen 2006"}, {8, "text"},
        {9, "state 3001"}, {10, "drawing 2061"}, {13, "drawing 2044"}, {14, "text tool 3050"},
        {15, "state 3027"}, {16, "text tool 3054"},
    };
    for (const auto& entry : cases) {
        document.calls.clear();
        QLToolAction action;
        action.setToolModeActionType(entry.code);
        EXPECT_EQ(run(action), 1);
        EXPECT_EQ(document.calls, (QStringList{QStringLiteral("mode 0"), QString::fromUtf8(entry.call), QStringLiteral("cursor")}))
            << entry.code;
    }
    document.calls.clear();
    // A new action has no tool set. It still changes the mode and updates the cursor, and it
    // reports success with the tool call left out.
    QLToolAction none;
    EXPECT_EQ(run(none), 1);
    EXPECT_EQ(document.calls, (QStringList{QStringLiteral("mode 0"), QStringLiteral("cursor")}));
}

}  // namespace

namespace {

// The position in the list must equal the kind stored in the entry, because titles are looked up
// by using the kind as an index.
TEST(BehaviorController, TheTenKindsComeInOrderWithTitles)
{
    const QList<QVariantMap> behaviors = QLBehaviorController::getBehaviors();
    ASSERT_EQ(behaviors.size(), 10);
    for (int type = 0; type < 10; ++type) {
        EXPECT_EQ(behaviors[type].value(QStringLiteral("BehaviorType")).toInt(), type);
        EXPECT_FALSE(behaviors[type].value(QStringLiteral("BehaviorTitle")).toString().isEmpty()) << type;
    }
}

// The text depends on the kind and, for kind 6, on the result too: 3 has a message and 2 has none.
// Kind 2 gives the same text for result 7 as kind 1 does for 0. Kind 7 has no error text, so an
// empty string is expected.
TEST(BehaviorController, AFailedRunTellsWhy)
{
    const struct {
        int type;
        int result;
        const char* key;
    } cases[] = {
        {1, 0, "LINKED_PAGE_ELEMENT_NOT_FOUND"}, {2, 7, "LINKED_PAGE_ELEMENT_NOT_FOUND"},
        {3, 0, "LINKED_PAGE_ELEMENT_NOT_FOUND"}, {9, 0, "LINKED_PAGE_ELEMENT_NOT_FOUND"},
        {5, 0, "FILE_NOT_FOUND_ERROR_IN_ACTION"}, {6, 3, "APPLICATION_UNAVAILABLE"},
        {4, 0, "WEBSITE_LINK_NOT_OPENED"},       {6, 2, nullptr}, {7, 0, nullptr},
    };
    for (const auto& entry : cases) {
        // A lookup without a translation could hand back the key itself, and both sides would then
        // agree. The comparison with the raw key further down catches that.
        const QString expected = entry.key != nullptr ? platform::localizedString(QString::fromLatin1(entry.key)) : QString();
        EXPECT_EQ(QLBehaviorController::errorTextForAction(entry.type, entry.result), expected) << entry.type;
        if (entry.key != nullptr)
            EXPECT_NE(expected, QString::fromLatin1(entry.key)) << "the key has its text";
    }
}

}  // namespace
