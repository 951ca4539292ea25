// Words cut into gaps on the program's lesson page, one dragged back from the word wallet,
// the lesson saved and opened again.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLTextShape.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLBaseState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/PanelScript.h"
#include "support/TestEnvironment.h"
#include "support/ZipReader.h"
#include "teaching/QLTileView.h"
#include "teaching/QLWordWalletController.h"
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

// The middle of the page points over the character at the index, so that a point of the
// zoomed view still lands on it.
QPointF over(const QLTextShape& shape, int index)
{
    // Each hit adds a cell of 0.5 by 1 to the rectangle. Hits from x 40 to 47.5 in rows 10 to 29
    // span 40 to 48 and 10 to 30, and give the point (44, 20).
    const QRectF bounds = shape.logicalBounds();
    QRectF hits;
    for (double y = bounds.top(); y < bounds.bottom(); y += 1)
        for (double x = bounds.left(); x < bounds.right(); x += 0.5)
            if (shape.characterAtPoint(QPointF(x, y)) == index)
                hits = hits.united(QRectF(x, y, 0.5, 1));
    // A non-fatal check, as GoogleTest's fatal ones can be used only in functions that return
    // void.
    EXPECT_FALSE(hits.isEmpty()) << "no point over character " << index;
    return hits.center();
}

TEST(WordWalletApp, AWordDraggedBackFromTheWalletLeavesTheOtherInTheSavedLesson)
{
    AppHarness app;
    testsupport::PanelScript panels;
    ASSERT_TRUE(app.launchToFirstLesson());
    QLUDocument* lesson = app.lessons().first();
    QLCanvasView* view = lesson->lessonWindow().canvasView();
    QLCanvasDrawing* page = view->drawing();
    auto box = QLTextShape::textShapeWithString(QStringLiteral("the cat sat on the mat"), QRectF(100, 100, 500, 60));
    box->setElementType(kQLElementTypeTextShape);
    page->activeLayerOfClass<QLElementDrawingLayer>()->addObject(box);
    // The call does more than look the word up: it cuts it out of the text and leaves a gap. Index
    // 5 is the "a" of "cat".
    box->getWordAtPoint(over(*box, 5));
    // The index is searched for in the text as it is now. A gap is five characters long whatever
    // the word, so cutting "cat" has moved "mat" from 19 to 21, and the point lies over 22.
    box->getWordAtPoint(over(*box, int(box->string().lastIndexOf(QStringLiteral("mat"))) + 1));
    ASSERT_EQ(box->string(), QStringLiteral("the _____ sat on the _____"));

    lesson->stateMachine()->currentState()->didSelectTextTool(nullptr, 3052);
    QWidget* window = QLSharedWordWalletDialogController::sharedManager().window();
    QLWordWalletController& wallet = QLWordWalletController::sharedManager();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isAncestorOf(wallet.view()));
    QLWordWalletView* tiles = wallet.wordWalletView();
    // The wallet lists the words in the order they were cut, so tile 0 is "cat".
    ASSERT_EQ(tiles->items(), (QStringList{QStringLiteral("cat"), QStringLiteral("mat")}));
    tiles->setActiveIndex(0);
    // The drag is built from the tile without starting a real one, and its data is then carried to
    // the page by hand.
    const QLTileView::Drag drag = tiles->dragOfActiveTile(tiles->itemAreas()[0].center());
    // The drag events only point to this data, so it has to outlive both of them.
    const std::unique_ptr<QMimeData> data = drag.pasteboard->mimeDataCopy();
    // The events need view coordinates, so the page point is mapped first. Index 5 now lies in the
    // first gap, which covers 4 to 8.
    const QPoint at = view->mapFromBounds(QRectF(over(*box, 5), QSizeF())).topLeft().toPoint();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The enter event comes before the drop, as in a real drag.
    QApplication::sendEvent(view, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &dropped);
    EXPECT_EQ(box->string(), QStringLiteral("the cat sat on the _____"));
    // The word has to leave the wallet as it returns to the text, or it could be placed twice.
    EXPECT_EQ(tiles->items(), QStringList{QStringLiteral("mat")});
    window->hide();

    const QString file = QString::fromStdString(testsupport::testHome()) + QStringLiteral("/Documents/Gaps.qlbk");
    panels.answerWith({file});
    lesson->files().saveDocumentAs();
    ASSERT_TRUE(QFileInfo(file).isFile());
    const std::string content = testsupport::zipEntryBytes(file.toStdString(), "content.xml");
    EXPECT_NE(content.find("WordWallet"), std::string::npos);
    app.delegate().applicationOpenFiles({file});
    ASSERT_EQ(app.lessons().size(), 2);
    // The list comes from the file just read, so it shows that the word put back was not saved as
    // still waiting in the wallet.
    EXPECT_EQ(*app.lessons().last()->lessonWindow().canvasView()->drawing()->clozeToolItems(), QStringList{QStringLiteral("mat")});
}

}  // namespace
