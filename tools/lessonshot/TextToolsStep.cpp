/*
 * Prepares pages that show the word wallet and the read-with-me tool. Both start from a large-type
 * text box added to the active drawing layer and then call the box's own text functions. Words are
 * picked by page point, as a click would do, so a point over the wanted character is searched for
 * first.
 */
#include "TextToolsStep.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLTextShape.h"
#include "shell/QLBaseState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "teaching/QLWordWalletController.h"

#include <QFont>
#include <QTextCursor>

namespace {

std::shared_ptr<QLTextShape> addBox(QLUDocument& lesson, const QString& text, QPointF at)
{
    auto box = QLTextShape::textShapeWithString(text, QRectF(at, QSizeF(700, 130)));
    box->setElementType(kQLElementTypeTextShape);
    QTextCursor all(&box->text());
    all.select(QTextCursor::Document);
    // Only the size is set, and merging leaves the text's other formatting as it is.
    QTextCharFormat large;
    large.setFontPointSize(28);
    all.mergeCharFormat(large);
    lesson.lessonWindow().canvasView()->drawing()->activeLayerOfClass<QLElementDrawingLayer>()->addObject(box);
    return box;
}

// A page point over the character at the index.
QPointF over(const QLTextShape& shape, int index)
{
    const QRectF bounds = shape.logicalBounds();
    // Scans rows from the top, 1 apart, in half-unit steps across, so that narrow letters are not
    // stepped over. Over bounds of 700 by 130 that is up to 182,000 tests. If no point matches,
    // the centre is returned.
    for (double y = bounds.top(); y < bounds.bottom(); y += 1)
        for (double x = bounds.left(); x < bounds.right(); x += 0.5)
            if (shape.characterAtPoint(QPointF(x, y)) == index)
                return QPointF(x, y);
    return bounds.center();
}

}  // namespace

void showWordWallet(QLUDocument& lesson)
{
    const auto box = addBox(lesson, QStringLiteral("The quick brown fox jumps over the lazy dog."), QPointF(120, 120));
    // Adding 1 aims at the word's second letter, inside the word: "quick" starts at 4, so
    // character 5 is used. The text is read afresh for each word, so a change made by an earlier
    // cut does not shift the index.
    for (const char* word : {"quick", "jumps", "dog"})
        box->getWordAtPoint(over(*box, int(box->string().indexOf(QString::fromLatin1(word))) + 1));
    lesson.stateMachine()->currentState()->didSelectTextTool(nullptr, 3052);
    for (const char* word : {"cat", "mouse", "hides", "under", "table"})
        QLWordWalletController::sharedManager().addWord(QString::fromLatin1(word));
    // Updated once, after the five words are in.
    QLWordWalletController::sharedManager().update();
}

void readWithMe(QLUDocument& lesson)
{
    const auto box = addBox(lesson, QStringLiteral("One two three four five"), QPointF(120, 200));
    // Each call moves the reading on, and the third reaches "three".
    for (int click = 0; click < 3; ++click)
        box->readWithMeAllText();
}
