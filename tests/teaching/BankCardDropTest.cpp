// Bank cards dragged from a bank panel onto a page, made by the teaching tools' maker.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDragPropertyLists.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLSelectionLists.h"
#include "platform/ArchiveRegistry.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"
#include "teaching/QLBankShape.h"
#include "teaching/QLTeachingObjects.h"

#include <gtest/gtest.h>

namespace {

TEST(BankCardDrop, TheRegisteredMakerPutsTheCardsTopLeftAtTheDropPointUnselected)
{
    platform::ArchiveRegistry registry;
    registerTeachingSubsystem(registry);
    // Checks that registering installed the shared maker, so that the drop below exercises the
    // teaching tools' own cards.
    ASSERT_NE(dynamic_cast<QLTeachingObjects*>(QLBankCardMaker::shared()), nullptr);

    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    page->setUndoManager(std::make_shared<platform::UndoManager>());
    auto layer = page->addNewLayer<QLElementDrawingToolLayer>();
    platform::Pasteboard drag;
    drag.declareTypes({QLDragPropertyLists::kBankBoardType});
    // The card data holds type 1, subtype 2 and the text, the three values checked on the card
    // after the drop.
    drag.setData(QLDragPropertyLists::bankCardData({1, 2, QStringLiteral("ing")}), QLDragPropertyLists::kBankBoardType);
    EXPECT_TRUE(layer->concludeDragOperation(drag, QPointF(200, 150), false));

    // Exactly one object may result; stopping here keeps the checks below from looking at a wrong
    // or absent one.
    ASSERT_EQ(layer->countObjects(), 1);
    const auto card = std::dynamic_pointer_cast<QLBankShape>(layer->topObject());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->data(), QStringLiteral("ing"));
    EXPECT_EQ(card->bankType(), 1);
    EXPECT_EQ(card->bankSubType(), 2);
    // The location is the card's centre, so the drop point is moved by half the size: a 60 x 40
    // card would be expected at (230, 170).
    EXPECT_EQ(card->location(), QPointF(200, 150) + QPointF(card->size().width() / 2, card->size().height() / 2));
    EXPECT_TRUE(layer->selectionLists().selectedObjects().isEmpty());
}

}  // namespace
