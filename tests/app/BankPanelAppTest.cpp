// The word-builder panel opened from the program's text toolbar, a tile dropped onto the
// lesson's page, the lesson saved and opened again.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLTeachingPanels.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/gui/Pasteboard.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLBaseState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/PanelScript.h"
#include "support/TestEnvironment.h"
#include "support/ZipReader.h"
#include "teaching/QLBankPanels.h"
#include "teaching/QLBankShape.h"
#include "teaching/QLTileView.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLSharedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace {

using testsupport::AppHarness;

// Gives the lesson's active layer as an element layer, the one that receives dropped objects.
QLElementDrawingLayer* layerOf(QLUDocument& lesson)
{
    return lesson.lessonWindow().canvasView()->drawing()->activeLayerOfClass<QLElementDrawingLayer>();
}

TEST(BankPanelApp, AWordBuilderCardDroppedOnThePageIsSavedAndComesBack)
{
    AppHarness app;
    testsupport::PanelScript panels;
    ASSERT_TRUE(app.launchToFirstLesson());
    QLUDocument* lesson = app.lessons().first();
    // The panels need their lesson before the tool is chosen, as the tool opens the word builder.
    QLTeachingPanelControllers::shared()->setCurrentDocument(lesson);
    lesson->stateMachine()->currentState()->didSelectTextTool(nullptr, 3055);

    QLWordBuilderViewController& words = QLWordBuilderViewController::sharedManager();
    QWidget* window = QLSharedDialogWindowController::sharedManager().window();
    ASSERT_TRUE(window->isVisible());
    // The dialog window is shared, so being visible does not prove that it holds the word builder;
    // this does.
    EXPECT_TRUE(window->isAncestorOf(words.view()));
    QLTileView* tiles = words.tileView();
    const int index = int(tiles->items().indexOf(QStringLiteral("ch")));
    // indexOf gives -1 when there is no such tile, which would make the index into itemAreas
    // invalid.
    ASSERT_GE(index, 0);
    // The drag is made for the active tile, so the tile is activated first.
    tiles->setActiveIndex(index);
    const QLTileView::Drag drag = tiles->dragOfActiveTile(tiles->itemAreas()[index].center());
    ASSERT_NE(drag.pasteboard, nullptr);
    // The events below hold a bare pointer to this data, so it must outlive both of them.
    const std::unique_ptr<QMimeData> data = drag.pasteboard->mimeDataCopy();
    QLCanvasView* view = lesson->lessonWindow().canvasView();
    const QPoint at = view->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // A drop is preceded by an enter event, as in a real drag. Both are sent synchronously, so the
    // new object can be counted right after the drop.
    QApplication::sendEvent(view, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &dropped);
    ASSERT_EQ(layerOf(*lesson)->countObjects(), 1);
    window->hide();

    const QString file = QString::fromStdString(testsupport::testHome()) + QStringLiteral("/Documents/Cards.qlbk");
    panels.answerWith({file});
    lesson->files().saveDocumentAs();
    ASSERT_TRUE(QFileInfo(file).isFile());
    // The saved lesson is a zip archive, and the card must appear in its content.xml, not just in
    // the lesson in memory.
    const std::string content = testsupport::zipEntryBytes(file.toStdString(), "content.xml");
    EXPECT_NE(content.find("BeginCard"), std::string::npos);

    app.delegate().applicationOpenFiles({file});
    ASSERT_EQ(app.lessons().size(), 2);
    QLUDocument* reopened = app.lessons().last();
    ASSERT_EQ(layerOf(*reopened)->countObjects(), 1);
    // The cast fails if the object came back as some other kind of shape.
    const auto card = std::dynamic_pointer_cast<QLBankShape>(layerOf(*reopened)->topObject());
    ASSERT_NE(card, nullptr);
    // The text and both type numbers must survive the round trip through the file.
    EXPECT_EQ(card->data(), QStringLiteral("ch"));
    EXPECT_EQ(card->bankType(), 1);
    EXPECT_EQ(card->bankSubType(), 1);

    // Closing the lesson the panels hold clears it from them.
    QLTeachingPanelControllers::shared()->setCurrentDocument(reopened);
    reopened->close();
    // The panel's controller outlives the lesson, so a pointer left here would dangle.
    EXPECT_EQ(words.currentDocument(), nullptr);
    // The bank view must still draw a tile with no lesson set, at the default size for its text
    // rounded to whole pixels.
    EXPECT_EQ(words.bankView()->imageForStringData(QStringLiteral("ch")).size(),
              QLBankShape::defaultSizeForString(QStringLiteral("ch")).toSize());
}

}  // namespace
