// The actions controller and the action dialogs, answered through the modal seam on real
// widgets over an offscreen canvas view.

#include "ActionFixtures.h"
#include "canvas/CanvasFakes.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLSelectionArrangement.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLAlertPresenter.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLQuestionPresenter.h"
#include "drawables/QLShapeGroup.h"
#include "effects/QLActionTypes.h"
#include "effects/QLBehaviorController.h"
#include "effects/QLEffectsSelectionRules.h"
#include "effects/QLLinkAction.h"
#include "effects/QLLinkActionDialogs.h"
#include "effects/QLObjectPickerView.h"
#include "effects/QLPickerActionDialogs.h"
#include "effects/QLTargetedActions.h"
#include "effects/QLToolAction.h"
#include "effects/QLToolModeActionVC.h"
#include "platform/LocalizedString.h"
#include "platform/gui/FilePanel.h"
#include "platform/gui/Modal.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLPopUpButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records the alerts and answers the questions.
class Presenters : public QLAlertPresenter, public QLQuestionPresenter {
public:
    // Registering in the constructor makes this object the receiver of both alerts and questions
    // while the fixture lives, so a test neither shows nor waits for a real message box.
    Presenters()
    {
        QLAlertPresenter::setShared(this);
        QLQuestionPresenter::setShared(this);
    }
    // Both shared pointers are reset because they would otherwise keep pointing at a destroyed
    // fixture member when the next test starts.
    ~Presenters() override
    {
        QLAlertPresenter::setShared(nullptr);
        QLQuestionPresenter::setShared(nullptr);
    }
    void runAlert(const QString& description) override { alerts << description; }
    bool runQuestion(const QString& question) override
    {
        questions << question;
        return answer;
    }
    QStringList alerts;
    QStringList questions;
    // Returned for whatever question comes next. A test that needs a refusal sets it to false
    // before making the call.
    bool answer = true;
};

// Clicks a radio cell on its indicator.
void choose(QRadioButton* cell)
{
    // A radio button reacts to clicks on its indicator and label, not on empty space to their
    // right. The point 8 pixels in from the left edge at half height hits the indicator however
    // wide the layout stretches the cell.
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(8, cell->height() / 2));
}

// Ten pages, the first in an offscreen canvas view at 100 %, with rectangles A, B and C on it.
class ActionDialogs : public testing::Test {
protected:
    // The order matters: the pages must be in the renderer before one can be made active, and the
    // view and the layer pointer are both taken from page 0. The rectangles come next because they
    // go through that layer, and A is selected last. Each test therefore starts with A as the sole
    // selected object and without an action on it.
    void SetUp() override
    {
        for (int index = 0; index < 10; ++index) {
            auto page = QLCanvasDrawing::create(QSizeF(1000, 750));
            page->setUndoManager(undo);
            page->setDocument(&canvasDocument);
            // The ids run from page-0 to page-9, so the number in an id equals the page's index in
            // the renderer. The page dialog test relies on that when it expects index 2 to give
            // page-2.
            page->setPageID(QStringLiteral("page-%1").arg(index));
            page->addNewLayer<QLElementDrawingToolLayer>();
            renderer.addCanvasPage(page);
        }
        renderer.setActiveCanvasPage(renderer.pageAtIndex(0));
        layer = renderer.pageAtIndex(0)->activeLayerOfClass<QLElementDrawingToolLayer>();
        holder.resize(1000, 750);
        view = new QLCanvasView(renderer.pageAtIndex(0).get(), &holder);
        holder.show();
        // The three frames leave gaps between them, and the drags below depend on it. A covers x
        // 50 to 150 and y 50 to 150, B covers x 400 to 600 and y 300 to 400, C covers x 700 to 800
        // and y 500 to 600. So (500, 350) is the middle of B, (750, 550) the middle of C, and
        // (300, 600) lies on none of them.
        a = addRectangle(QStringLiteral("AAAA-1"), QRectF(50, 50, 100, 100));
        b = addRectangle(QStringLiteral("BBBB-2"), QRectF(400, 300, 200, 100));
        c = addRectangle(QStringLiteral("CCCC-3"), QRectF(700, 500, 100, 100));
        document.renderer = &renderer;
        document.view = view;
        // The provider captures this fixture, which is why TearDown replaces it with an empty one
        // before the document member goes away.
        QLActionDocument::setCurrentDocumentProvider([this] { return &document; });
        // OK in a dialog puts the action on the selection, so with A selected the tests can read
        // the outcome from a->behavior().
        layer->addToSelection(a);
        undo->closeEventGroup();
    }
    void TearDown() override { QLActionDocument::setCurrentDocumentProvider({}); }

    std::shared_ptr<QLDrawableShape> addRectangle(const QString& id, const QRectF& frame)
    {
        auto shape = std::make_shared<QLDrawableShape>();
        shape->setElementType(15);
        shape->initWithRect(frame);
        shape->setCanFillPath(true);
        shape->setFillColor(platform::Color(0.2, 0.4, 0.8));
        shape->setElementID(id);
        layer->addObject(shape);
        return shape;
    }

    // Opens the kind's dialog for the selection; the step runs inside it with the dialog.
    template <class Dialog>
    void open(int type, std::function<void(Dialog&, QWidget*)> step)
    {
        steps.step = [this, step](QWidget* window) {
            // The cast also checks that the kind led to the expected dialog class. A failed ASSERT
            // leaves just this lambda, so the modal run is still stopped and the test goes on to
            // its later checks.
            auto* dialog = dynamic_cast<Dialog*>(controller.actionsViewController());
            ASSERT_NE(dialog, nullptr);
            step(*dialog, window);
        };
        controller.showViewControllerForBehaviorType(type, dialogWindow);
    }

    // Drags the picker from its middle to the screen point of each page point in turn and
    // releases it over the last.
    void dragPicker(QLObjectPickerView* picker, const QList<QPointF>& pagePoints, bool release = true)
    {
        QTest::mousePress(picker, Qt::LeftButton, {}, picker->rect().center());
        QPoint local;
        for (const QPointF& point : pagePoints) {
            // Page points go through three spaces: page to view, view to screen, screen to picker.
            // mapFromBounds takes a rectangle, so the point travels as one of zero size and is
            // read back from its top left corner.
            const QPointF global = view->mapToGlobal(view->mapFromBounds(QRectF(point, QSizeF())).topLeft());
            local = picker->mapFromGlobal(global).toPoint();
            QTest::mouseMove(picker, local);
        }
        if (release)
            QTest::mouseRelease(picker, Qt::LeftButton, {}, local);
    }

    // Gives null both for an object without an action and for one whose action has no target, such
    // as a link. Tests assert on the result before they read through it.
    QLTargetedAction* targetedActionOf(const std::shared_ptr<QLDrawableShape>& object) const
    {
        return dynamic_cast<QLTargetedAction*>(object->behavior());
    }

    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    // Members are destroyed in reverse order, so the order here is a rule. The pages hold a
    // pointer to canvasDocument and the controller holds one to document, hence both are declared
    // before the renderer and the controller that lead to them.
    FakeDocument canvasDocument;
    FakeActionDocument document;
    QLDocumentRenderer renderer;
    QLElementDrawingToolLayer* layer = nullptr;
    QLCanvasHolderView holder;
    QLCanvasView* view = nullptr;
    std::shared_ptr<QLDrawableShape> a, b, c;
    Presenters presenters;
    ModalSteps steps;
    QLEffectsSelectionRules rules;
    // Must stay below rules: it is then destroyed first and unregisters the rules while they still
    // exist.
    RulesRegistration registration{&rules};
    QLDialogController dialogWindow;
    QLBehaviorController controller{&document};
};

// Goes through kinds 1 to 9 and finds out which layout came up by the object name of a widget in
// the window. Kinds 5 and 6 share one layout, as do 8 and 9, so for those pairs the title is what
// tells them apart.
TEST_F(ActionDialogs, EachKindOpensItsDialogTitledWithTheKind)
{
    const struct {
        int type;
        const char* layout;
    } kinds[] = {{1, "QLEnableDisableEffect"}, {2, "QLHideRevealObject"}, {3, "QLLinkToPageAction"},
                 {4, "QLLinkToWebsiteAction"}, {5, "QLLinkToQuillfolioExternalFileAction"},
                 {6, "QLLinkToQuillfolioExternalFileAction"}, {7, "QLQuilloraToolModeAction"},
                 {8, "QLSendBackwardForwardAction"}, {9, "QLSendBackwardForwardAction"}};
    for (const auto& kind : kinds) {
        QString shown;
        // Takes the first visible child whose object name starts with QL. The object picker's name
        // has the same prefix, so it is skipped by name; otherwise it could be mistaken for the
        // layout that contains it.
        steps.step = [&shown](QWidget* window) {
            for (QWidget* child : window->findChildren<QWidget*>())
                if (child->isVisible() && child->objectName().startsWith(QLatin1String("QL")) && shown.isEmpty()
                    && child->objectName() != QLatin1String("QLObjectPickerView"))
                    shown = child->objectName();
        };
        controller.showViewControllerForBehaviorType(kind.type, dialogWindow);
        EXPECT_EQ(shown, QString::fromLatin1(kind.layout)) << kind.type;
        // The titles are indexed by kind, so title 3 belongs to kind 3. The dialog controller
        // still has its view controller after the run, which is why the title can be read here.
        EXPECT_EQ(dialogWindow.dialogViewController()->title(), controller.behaviorTitles().at(kind.type));
    }
    // Nine runs for nine table rows, while the title list has ten entries because kind 0, which
    // removes actions, has a title as well.
    EXPECT_EQ(steps.runs, 9);
    EXPECT_EQ(a->behavior(), nullptr) << "every run was cancelled";
    EXPECT_EQ(controller.behaviorTitles().size(), 10);
}

// Entries are numbered from 1 for the reader but addressed from 0. Picking index 2 must store both
// the id of that page, page-2, and the index itself as the text 2, not the number shown in the
// list.
TEST_F(ActionDialogs, ThePageDialogListsThePagesAndStoresTheChosenOne)
{
    open<QLLinkToPageActionVC>(3, [](QLLinkToPageActionVC& dialog, QWidget* window) {
        QLPopUpButton* pages = dialog.pagePopUp();
        ASSERT_EQ(pages->popUpButtonDataSource().size(), 10);
        EXPECT_EQ(pages->entryText(0), QStringLiteral("1"));
        EXPECT_EQ(pages->entryText(9), QStringLiteral("10"));
        EXPECT_EQ(pages->currentSelectedDataSourceIndex(), 0) << "the active page";
        pages->popButtonSelectionDidChange(2);
        press(window, "okButton");
    });
    auto* link = dynamic_cast<QLLinkAction*>(a->behavior());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->linkedPageId(), QStringLiteral("page-2"));
    EXPECT_EQ(link->actionTarget(), QStringLiteral("2"));

    // Reopened, it shows the linked page; a page deleted since shows the active one.
    open<QLLinkToPageActionVC>(3, [](QLLinkToPageActionVC& dialog, QWidget*) {
        EXPECT_EQ(dialog.pagePopUp()->currentSelectedDataSourceIndex(), 2);
    });
    // No page has this id, which is the state a link is left in once its page is deleted. The
    // dialog then falls back to the active page, index 0, rather than to an empty choice.
    link->setLinkedPageId(QStringLiteral("gone"));
    open<QLLinkToPageActionVC>(3, [](QLLinkToPageActionVC& dialog, QWidget*) {
        EXPECT_EQ(dialog.pagePopUp()->currentSelectedDataSourceIndex(), 0);
    });
}

// Entry 0 has an empty title and stands for no tool, so OK is off while it is chosen. For the
// entry checked here the position equals the stored type: index 6 carries type 6, and that is what
// the action receives.
TEST_F(ActionDialogs, TheToolDialogsOkNeedsATool)
{
    open<QLQuilloraToolModeActionVC>(7, [](QLQuilloraToolModeActionVC& dialog, QWidget* window) {
        ASSERT_EQ(dialog.toolModeActions().size(), 17);
        EXPECT_EQ(dialog.toolModeActionTitles().first(), QString());
        EXPECT_EQ(dialog.toolModeActions().at(6).value(QStringLiteral("ToolModeActionType")).toInt(), 6);
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        dialog.toolPopUp()->popButtonSelectionDidChange(6);
        EXPECT_TRUE(dialog.okButton()->isEnabled());
        // Going back to entry 0 proves that OK follows the present choice and does not stay on
        // after the first valid one. Entry 6 is then chosen again so that the dialog can be
        // accepted.
        dialog.toolPopUp()->popButtonSelectionDidChange(0);
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        dialog.toolPopUp()->popButtonSelectionDidChange(6);
        press(window, "okButton");
    });
    auto* tool = dynamic_cast<QLToolAction*>(a->behavior());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->toolModeActionType(), 6);
    open<QLQuilloraToolModeActionVC>(7, [](QLQuilloraToolModeActionVC& dialog, QWidget*) {
        EXPECT_EQ(dialog.toolPopUp()->currentSelectedDataSourceIndex(), 6);
        EXPECT_TRUE(dialog.okButton()->isEnabled());
    });
}

TEST_F(ActionDialogs, TheWebsiteDialogStoresAnHttpAddress)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"www.example.org/maths", "http://www.example.org/maths"},
                 {"example.org", "http://example.org/"},
                 {"https://a.example/x", "https://a.example/x"}};
    for (const auto& entry : cases) {
        open<QLLinkToWebsiteActionVC>(4, [&entry](QLLinkToWebsiteActionVC& dialog, QWidget* window) {
            // From the second case on, the field opens with the address stored by the case before.
            // The check therefore rules out just the bad pairing, OK enabled over an empty field,
            // and the field is cleared before typing.
            EXPECT_FALSE(dialog.okButton()->isEnabled() && dialog.urlText()->text().isEmpty());
            dialog.urlText()->clear();
            QTest::keyClicks(dialog.urlText(), QString::fromLatin1(entry.typed));
            EXPECT_TRUE(dialog.okButton()->isEnabled());
            press(window, "okButton");
        });
        auto* link = dynamic_cast<QLLinkAction*>(a->behavior());
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->actionTarget(), QString::fromLatin1(entry.stored)) << entry.typed;
    }
    open<QLLinkToWebsiteActionVC>(4, [](QLLinkToWebsiteActionVC& dialog, QWidget*) {
        EXPECT_EQ(dialog.urlText()->text(), QStringLiteral("https://a.example/x"));
        EXPECT_TRUE(dialog.okButton()->isEnabled());
        dialog.urlText()->clear();
        // One letter typed and deleted empties the field through real key events, the way a user
        // would, so OK has to be switched off by the edit itself.
        QTest::keyClick(dialog.urlText(), Qt::Key_A);
        QTest::keyClick(dialog.urlText(), Qt::Key_Backspace);
        EXPECT_FALSE(dialog.okButton()->isEnabled());
    });
}

// Kind 5 accepts lesson files and kind 6 accepts other files too, so notes.txt is refused by the
// first and taken by the second. A bare name is looked up in the folder of the document's own
// file. A folder and a missing file leave OK off even for kind 6.
TEST_F(ActionDialogs, TheFileDialogsOkFollowsTheKindAndTheFile)
{
    QTemporaryDir folder;
    const auto write = [&folder](const QString& name) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("text");
        return file.fileName();
    };
    const QString text = write(QStringLiteral("notes.txt"));
    const QString lesson = write(QStringLiteral("b.qlbk"));
    // This file is not written to disk. Its path serves to give the folder in which the relative
    // names b.qlbk and notes.txt are found.
    document.file = folder.filePath(QStringLiteral("a.qlbk"));
    const struct {
        int type;
        QString path;
        bool ok;
    } cases[] = {{5, text, false},
                 {6, text, true},
                 {5, lesson, true},
                 {5, QStringLiteral("b.qlbk"), true},
                 {6, QStringLiteral("notes.txt"), true},
                 {6, folder.path(), false},
                 {6, folder.filePath(QStringLiteral("missing.pdf")), false}};
    for (const auto& entry : cases) {
        open<QLLinkToQuillfolioExternalFileActionVC>(
            entry.type, [&entry](QLLinkToQuillfolioExternalFileActionVC& dialog, QWidget* window) {
                EXPECT_EQ(dialog.openFileStaticText(),
                          platform::localizedString(entry.type == 5 ? QStringLiteral("OPENQUILLFOLIO")
                                                                    : QStringLiteral("OPENFILE")));
                EXPECT_FALSE(dialog.okButton()->isEnabled());
                QTest::keyClicks(dialog.filePath(), entry.path);
                EXPECT_EQ(dialog.okButton()->isEnabled(), entry.ok) << entry.type << " " << entry.path.toStdString();
                // In the rows where OK is off the click has no effect, and ModalSteps ends the run
                // as a cancel.
                press(window, "okButton");
            });
        if (entry.ok) {
            auto* link = dynamic_cast<QLLinkAction*>(a->behavior());
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->actionTarget(), entry.path) << "kept as typed";
        }
        // Without this the next case would open pre-filled from the link just stored, and the
        // check that OK starts disabled would fail.
        a->setBehavior(nullptr);
    }
}

// Calls the open panel's two filter functions directly, without a modal run. Entry 0 of the type
// list takes both kinds of lesson file, entry 1 takes qlbk but not iwb, and entry 2 takes iwb but
// not qlbt. The match is case-sensitive, so a.QLBK is refused.
TEST_F(ActionDialogs, TheOpenPanelOffersLessonFilesAndFolders)
{
    QTemporaryDir folder;
    // The folder has to exist, since sub has no suffix that could match and is offered because it
    // is a directory. The a.* names are not created: they are judged by name alone.
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    QLLinkToQuillfolioExternalFileActionVC dialog(&document, &dialogWindow);
    EXPECT_EQ(QLOpenPanelAccessoryViewController::listedTypeNames(dialog.supportedFileTypes()),
              (QStringList{QStringLiteral("Quillfolio"), QStringLiteral("CFF")}));
    QComboBox* types = dialog.openPanelAccessory().filesTypesPopup();
    ASSERT_EQ(types->count(), 3);
    const struct {
        int entry;
        const char* name;
        bool offered;
    } cases[] = {{0, "a.qlbk", true}, {0, "a.qlbt", true}, {0, "a.iwb", true},  {0, "a.txt", false},
                 {0, "a.QLBK", false}, {0, "sub", true},   {1, "a.qlbk", true}, {1, "a.iwb", false},
                 {2, "a.iwb", true},  {2, "a.qlbt", false}, {2, "sub", true}};
    for (const auto& entry : cases) {
        types->setCurrentIndex(entry.entry);
        const QString path = folder.filePath(QString::fromLatin1(entry.name));
        EXPECT_EQ(dialog.panelShouldEnableURL(nullptr, QUrl::fromLocalFile(path)), entry.offered)
            << entry.entry << " " << entry.name;
        EXPECT_EQ(dialog.panelShouldShowFilename(nullptr, path), entry.offered);
    }
}

// Walks through a whole pick: picker off, picker on, hovering, dropped, stored. The dialog opens
// on choice 0, this object, and choice 1 switches the picker on but takes OK away until an object
// has been picked.
TEST_F(ActionDialogs, ThePickerAimsTheActionAtTheObjectDroppedOn)
{
    open<QLHideRevealObjectVC>(2, [this](QLHideRevealObjectVC& dialog, QWidget* window) {
        QLObjectPickerView* picker = dialog.picker();
        EXPECT_EQ(dialog.choiceMatrix()->objectName(), QStringLiteral("mHideRevealObject"));
        EXPECT_EQ(picker->objectName(), QStringLiteral("mHideRevealPicker"));
        EXPECT_EQ(dialog.choiceMatrix()->checkedId(), 0);
        EXPECT_FALSE(picker->isAcceptingMouseEvents());
        // Grabbing renders the widget at once. The inactive image is filled in during painting, so
        // it can be checked only after a paint has surely taken place.
        picker->grab();
        EXPECT_EQ(picker->pickerImage(), QLObjectPickerView::kInactiveImage) << "drawn when no image was set";
        dragPicker(picker, {QPointF(500, 350)});
        EXPECT_FALSE(b->objectPickingMode()) << "a switched-off picker picks nothing";

        choose(dialog.choiceCell(1));
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        EXPECT_EQ(picker->pickerImage(), QLObjectPickerView::kActiveImage);
        EXPECT_EQ(dialog.pickerText()->palette().color(QPalette::WindowText), QColor(Qt::white));

        // The drag crosses C and stops on B with the button still down. The highlight must move
        // with the pointer, so C loses it when B gains it, and the hover image shows while the
        // drag lasts.
        dragPicker(picker, {QPointF(750, 550), QPointF(500, 350)}, false);
        EXPECT_FALSE(c->objectPickingMode()) << "left behind";
        EXPECT_TRUE(b->objectPickingMode());
        EXPECT_EQ(picker->pickerImage(), QLObjectPickerView::kHoverImage);
        // This drag starts with a press of its own and does release over B. The release is what
        // sets targetElement, enables OK and turns the hover image back into the active one.
        dragPicker(picker, {QPointF(500, 350)});
        EXPECT_TRUE(dialog.okButton()->isEnabled());
        EXPECT_EQ(picker->targetElement(), b);
        EXPECT_EQ(picker->pickerImage(), QLObjectPickerView::kActiveImage);
        press(window, "okButton");
    });
    ASSERT_NE(targetedActionOf(a), nullptr);
    EXPECT_EQ(targetedActionOf(a)->targetElementId(), QStringLiteral("BBBB-2"));
    EXPECT_FALSE(b->objectPickingMode()) << "OK clears the highlight";
}

// The drag passes over B, then ends at (300, 600) where there is no object. B's highlight has to
// go and no target may be left from passing over it, so OK stays off and the run ends without an
// action on A.
TEST_F(ActionDialogs, ReleasingOverNoObjectPicksNothing)
{
    open<QLEnableDisableEffectVC>(1, [this](QLEnableDisableEffectVC& dialog, QWidget*) {
        choose(dialog.choiceCell(1));
        dragPicker(dialog.picker(), {QPointF(500, 350), QPointF(300, 600)});
        EXPECT_FALSE(b->objectPickingMode());
        EXPECT_EQ(dialog.picker()->targetElement(), nullptr);
        EXPECT_FALSE(dialog.okButton()->isEnabled());
    });
    EXPECT_EQ(a->behavior(), nullptr);
}

// Going back to choice 0 must forget the pick: the highlight is cleared, the target is dropped and
// OK comes on, because this object needs no pick. Accepting then stores the self id and not B's
// id.
TEST_F(ActionDialogs, ThisObjectAfterAPickStoresTheAllZeroId)
{
    open<QLEnableDisableEffectVC>(1, [this](QLEnableDisableEffectVC& dialog, QWidget* window) {
        choose(dialog.choiceCell(1));
        dragPicker(dialog.picker(), {QPointF(500, 350)});
        choose(dialog.choiceCell(0));
        EXPECT_FALSE(b->objectPickingMode());
        EXPECT_EQ(dialog.picker()->targetElement(), nullptr);
        EXPECT_TRUE(dialog.okButton()->isEnabled());
        EXPECT_EQ(dialog.picker()->pickerImage(), QLObjectPickerView::kInactiveImage);
        press(window, "okButton");
    });
    ASSERT_NE(targetedActionOf(a), nullptr);
    EXPECT_EQ(targetedActionOf(a)->actionType(), kQLActionEnableDisableEffect);
    EXPECT_EQ(targetedActionOf(a)->targetElementId(), QLTargetedAction::kSelfTargetId);
}

// The action aims at cccc-3 in lower case, while the shape's id is CCCC-3. An exact match after
// cancelling, and again after a plain OK, shows that the target text is carried over and not
// rewritten from the shape.
TEST_F(ActionDialogs, CancelAfterAPickClearsTheHighlightAndKeepsTheAction)
{
    auto kept = std::make_shared<QLShowHideAction>();
    kept->setTargetElementId(QStringLiteral("cccc-3"));
    a->setBehavior(kept);
    open<QLHideRevealObjectVC>(2, [this](QLHideRevealObjectVC& dialog, QWidget* window) {
        EXPECT_EQ(dialog.choiceMatrix()->checkedId(), 1) << "pre-filled from the action";
        EXPECT_TRUE(dialog.picker()->isAcceptingMouseEvents());
        dragPicker(dialog.picker(), {QPointF(500, 350)});
        EXPECT_TRUE(b->objectPickingMode());
        press(window, "cancelButton");
    });
    EXPECT_FALSE(b->objectPickingMode());
    // Compares pointers, so cancelling has to leave the very same action object in place, not an
    // equal copy.
    EXPECT_EQ(a->behavior(), kept.get());
    EXPECT_EQ(kept->targetElementId(), QStringLiteral("cccc-3"));

    // OK without a new pick keeps the former target.
    open<QLHideRevealObjectVC>(2, [](QLHideRevealObjectVC&, QWidget* window) { press(window, "okButton"); });
    ASSERT_NE(targetedActionOf(a), nullptr);
    EXPECT_EQ(targetedActionOf(a)->targetElementId(), QStringLiteral("cccc-3"));
}

// Kinds 8 and 9 share one dialog class, and the texts are what depends on the kind: 8 is backward
// and 9 is forward. No button is pressed, so both runs end as a cancel.
TEST_F(ActionDialogs, TheOrderDialogSaysWhichWay)
{
    for (const int type : {8, 9}) {
        open<QLSendBackwardForwardActionVC>(type, [type](QLSendBackwardForwardActionVC& dialog, QWidget*) {
            const bool back = type == 8;
            EXPECT_EQ(dialog.sendBackForwardStaticText(),
                      platform::localizedString(back ? QStringLiteral("SENDBACKWARD") : QStringLiteral("SENDFORWARD")));
            EXPECT_EQ(dialog.sendBackForwardPickerText(),
                      platform::localizedString(back ? QStringLiteral("SENDBACKWARDPICKERTEXT")
                                                     : QStringLiteral("SENDFORWARDPICKERTEXT")));
        });
    }
}

// A and B carry the same hide or reveal target, so the dialog of that kind opens with it and with
// choice 1. Opening the page link dialog on the same selection must not pick up the foreign
// action; it starts from a new link whose page id is empty.
TEST_F(ActionDialogs, ASharedHideRevealPreFillsItsKindOnly)
{
    for (const auto& object : {a, b}) {
        auto action = std::make_shared<QLShowHideAction>();
        action->setTargetElementId(QStringLiteral("CCCC-3"));
        object->setBehavior(action);
    }
    layer->addToSelection(b);
    open<QLHideRevealObjectVC>(2, [](QLHideRevealObjectVC& dialog, QWidget*) {
        ASSERT_NE(dialog.selectedAction(), nullptr);
        EXPECT_EQ(dynamic_cast<QLTargetedAction*>(dialog.selectedAction())->targetElementId(), QStringLiteral("CCCC-3"));
        EXPECT_EQ(dialog.choiceMatrix()->checkedId(), 1);
    });
    open<QLLinkToPageActionVC>(3, [](QLLinkToPageActionVC& dialog, QWidget*) {
        auto* link = dynamic_cast<QLLinkAction*>(dialog.selectedAction());
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->linkedPageId().isEmpty()) << "a fresh page link";
    });
    // Nothing was accepted in either run, so building the dialogs and their pre-filled actions
    // must not have written to the selection.
    EXPECT_EQ(document.actionsSet, 0);
}

// OK without touching the choice stores the self id on both objects. The pointers must differ,
// since a shared action would let a later change to one object's action alter the other's.
TEST_F(ActionDialogs, OkGivesEverySelectedObjectItsOwnCopy)
{
    layer->addToSelection(b);
    open<QLHideRevealObjectVC>(2, [](QLHideRevealObjectVC&, QWidget* window) { press(window, "okButton"); });
    ASSERT_NE(targetedActionOf(a), nullptr);
    ASSERT_NE(targetedActionOf(b), nullptr);
    EXPECT_NE(a->behavior(), b->behavior());
    EXPECT_EQ(targetedActionOf(b)->targetElementId(), QLTargetedAction::kSelfTargetId);
}

// Opacity 0 is the state in which a hide action leaves its object. Taking the action away without
// restoring the opacity would leave A invisible with nothing left to reveal it, so kind 0 sets it
// back to 1.
TEST_F(ActionDialogs, KindZeroRemovesTheActionsAndRevealsHiddenObjects)
{
    auto hiding = std::make_shared<QLShowHideAction>();
    hiding->setTargetElementId(QLTargetedAction::kSelfTargetId);
    a->setBehavior(hiding);
    a->setOpacityValue(0.0);
    controller.showViewControllerForBehaviorType(0, dialogWindow);
    EXPECT_EQ(steps.runs, 0) << "no dialog";
    EXPECT_EQ(a->behavior(), nullptr);
    EXPECT_EQ(a->opacity(), 1.0);
}

TEST_F(ActionDialogs, AGroupInTheSelectionIsToldOfOncePerOpening)
{
    layer->addToSelection(b);
    // Grouping is done in two calls, in this order, on the selection of A and B. The ASSERT that
    // follows makes sure a real group is selected, without which no alert would be due.
    layer->arrangement().groupObjectsTemporarly();
    layer->arrangement().groupObjects();
    ASSERT_TRUE(layer->selectionLists().selectionContainsObjectOfClass<QLShapeGroup>());
    open<QLHideRevealObjectVC>(2, [this](QLHideRevealObjectVC&, QWidget*) {
        // Checked inside the step, when the dialog is already up, so the alert must have been
        // raised before the modal run began.
        EXPECT_EQ(presenters.alerts.size(), 1) << "before the dialog";
    });
    // The second opening has to raise the alert again. Two openings give two equal entries, which
    // is what the expected list of size 2 spells out.
    open<QLHideRevealObjectVC>(2, [](QLHideRevealObjectVC&, QWidget*) {});
    EXPECT_EQ(presenters.alerts,
              QStringList(2, platform::localizedString(QStringLiteral("APPLY_ACTION_TO_GROUPED_OBJECTS"))));
}

// The argument picks the question, true for grouping and false for ungrouping, and the return
// value is the user's answer passed through unchanged.
TEST_F(ActionDialogs, TheGroupingQuestionsAreAskedAndAnswered)
{
    presenters.answer = false;
    EXPECT_FALSE(controller.isApplyActionsToGroupedObjects(true));
    presenters.answer = true;
    EXPECT_TRUE(controller.isApplyActionsToGroupedObjects(false));
    EXPECT_EQ(presenters.questions, (QStringList{platform::localizedString(QStringLiteral("GROUP_OBJECTS")),
                                                 platform::localizedString(QStringLiteral("UNGROUP_OBJECTS"))}));
    // The arguments are the kind and the result of a run. Kind 6 with result 3 reports an
    // unavailable application, kind 5 with 0 a missing file, and kind 2 a missing page or element.
    controller.errorMessage(6, 3);
    controller.errorMessage(5, 0);
    controller.errorMessage(2, 1);
    EXPECT_EQ(presenters.alerts,
              (QStringList{platform::localizedString(QStringLiteral("APPLICATION_UNAVAILABLE")),
                           platform::localizedString(QStringLiteral("FILE_NOT_FOUND_ERROR_IN_ACTION")),
                           platform::localizedString(QStringLiteral("LINKED_PAGE_ELEMENT_NOT_FOUND"))}));
}

}  // namespace
