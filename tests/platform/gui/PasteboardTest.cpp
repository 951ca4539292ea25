/*
 * Checks the pasteboard, the cursor stack and the beep hook. A pasteboard takes data only for
 * types declared before, and a new declaration drops the old contents, so declareTypes has to come
 * ahead of setData. The general pasteboard works on Qt's clipboard, and a drag carries its own
 * copy of the data. The cursor stack and the hook are shared by the whole process, so the tests
 * put them back when done.
 */
#include "platform/gui/Beep.h"
#include "platform/gui/CursorStack.h"
#include "platform/gui/Pasteboard.h"

#include <QClipboard>
#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

// On the clipboard and in drags the same string is the MIME format, so the tests look it up in
// QMimeData unchanged.
const QString kObjects = QStringLiteral("QL_Graphics_Object");

TEST(Pasteboard, HoldsDataOfTheDeclaredTypesOnly)
{
    platform::Pasteboard board;
    EXPECT_TRUE(board.types().isEmpty());
    board.declareTypes({kObjects});
    EXPECT_TRUE(board.setData("abc", kObjects));
    // The string type was not declared, so the data is refused and the list of types stays as it
    // was.
    EXPECT_FALSE(board.setData("text", platform::kPasteboardTypeString));
    EXPECT_EQ(board.types(), QStringList{kObjects});
    EXPECT_EQ(board.dataForType(kObjects), QByteArray("abc"));
    // The string type is asked for first but is not on the board, so the search moves on to
    // kObjects. When nothing matches, the answer is a null string.
    EXPECT_EQ(board.availableTypeFromArray({platform::kPasteboardTypeString, kObjects}), kObjects);
    EXPECT_TRUE(board.availableTypeFromArray({platform::kPasteboardTypeString}).isNull());
    board.declareTypes({platform::kPasteboardTypeString});
    EXPECT_TRUE(board.dataForType(kObjects).isEmpty());
}

TEST(Pasteboard, TheGeneralPasteboardIsTheClipboardWithTheTypeAsItsFormat)
{
    platform::Pasteboard& board = platform::Pasteboard::general();
    board.declareTypes({kObjects, platform::kPasteboardTypeString});
    board.setData("archive", kObjects);
    board.setData("words", platform::kPasteboardTypeString);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data(kObjects), QByteArray("archive"));
    EXPECT_EQ(data->text(), QStringLiteral("words"));
    const auto copy = board.mimeDataCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->data(kObjects), QByteArray("archive"));
}

TEST(Pasteboard, ImagesAreOfferedAsTIFF)
{
    auto* data = new QMimeData();
    data->setImageData(QImage(4, 4, QImage::Format_ARGB32));
    // The clipboard takes ownership of the data, so it is not deleted here. The image gets there
    // without declareTypes, and the general pasteboard must still offer it.
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(platform::Pasteboard::general().availableTypeFromArray({kObjects, platform::kPasteboardTypeTIFF}),
              platform::kPasteboardTypeTIFF);
}

TEST(Pasteboard, ADragCarriesACopyOfTheContentsAndShowsTheImage)
{
    platform::Pasteboard board;
    QObject source;
    QImage image(30, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    // No type has been declared yet, so there is nothing to drag and no QDrag is made.
    EXPECT_EQ(board.drag(&source, image, QPoint(0, 20)), nullptr);
    board.declareTypes({kObjects});
    board.setData("archive", kObjects);
    // With contents on the board, a missing source alone is enough to refuse the drag.
    EXPECT_EQ(board.drag(nullptr, image, QPoint(0, 20)), nullptr);
    const std::unique_ptr<QDrag> drag = board.drag(&source, image, QPoint(0, 20));
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drag->mimeData(), nullptr);
    EXPECT_EQ(drag->mimeData()->data(kObjects), QByteArray("archive"));
    EXPECT_EQ(drag->pixmap().size(), QSize(30, 20));
    // The hot spot is kept as given: (0, 20) is the bottom left corner of the 30 by 20 image.
    EXPECT_EQ(drag->hotSpot(), QPoint(0, 20));
    // Later changes of the pasteboard leave the drag's data alone.
    board.declareTypes({kObjects});
    EXPECT_EQ(drag->mimeData()->data(kObjects), QByteArray("archive"));
}

TEST(CursorStack, PopsWhatWasPushedAndNoMore)
{
    const int depth = platform::cursorStackDepth();
    platform::pushCursor(QCursor(Qt::CrossCursor));
    EXPECT_EQ(platform::cursorStackDepth(), depth + 1);
    platform::popCursor();
    // This pop has no push of its own; on a stack that started empty it must do nothing.
    platform::popCursor();
    EXPECT_EQ(platform::cursorStackDepth(), depth);
}

TEST(CursorStack, AChangeTakesThePlaceOfTheTopCursorAndNeedsOne)
{
    // The checks for a null override cursor below hold only if no cursor was left pushed before
    // this test.
    ASSERT_EQ(platform::cursorStackDepth(), 0);
    platform::changeCurrentCursor(QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(platform::cursorStackDepth(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    platform::pushCursor(QCursor(Qt::CrossCursor));
    platform::changeCurrentCursor(QCursor(Qt::PointingHandCursor));
    // The change replaced the cross instead of adding to it, so a single pop empties the stack.
    EXPECT_EQ(platform::cursorStackDepth(), 1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    platform::popCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Beep, AHookCountsBeeps)
{
    int beeps = 0;
    platform::setBeepHook([&beeps] { ++beeps; });
    platform::beep();
    // The hook refers to a local counter, so it must be removed before the test returns.
    platform::setBeepHook(nullptr);
    EXPECT_EQ(beeps, 1);
}

}  // namespace
