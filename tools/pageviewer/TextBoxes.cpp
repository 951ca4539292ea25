/*
 * Adds two formatted text shapes to the active drawing layer of a canvas, then selects the second
 * one and starts editing it in the view. Both get their text first, because the bullets and
 * superscripts are applied to ranges of existing text.
 */
#include "TextBoxes.h"

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLTextMarkers.h"
#include "drawables/QLTextShape.h"

#include <QTextCursor>
#include <QTextDocument>

#include <numbers>

namespace {

QTextCharFormat inkFormat(double size, QColor colour)
{
    QTextCharFormat format;
    QLTextAttributes::setFamily(format, QStringLiteral("Liberation Sans"));
    format.setFontPointSize(size);
    format.setForeground(colour);
    return format;
}

// "x2 + y2" with both 2s raised.
void raiseSquares(QLTextShape& box, int from)
{
    // Only formats change in the loop, so the indexes into this string stay valid.
    const QString text = box.string();
    for (int i = from; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('2'))
            QLTextAttributes::changeRuns(box.text(), {i, 1}, [](QTextCharFormat& format) {
                // Relies on the size inkFormat has set: 24 becomes 12 and 26 becomes 13. A second
                // pass over the same text would halve it again.
                format.setFontPointSize(format.fontPointSize() / 2);
                QLTextAttributes::setSuperscript(format, 2);
            });
    }
}

}  // namespace

void showTextBoxes(QLCanvasView& view)
{
    // Gives null when there is no active layer or it is of another kind; the page is then left
    // untouched.
    auto* layer = dynamic_cast<QLElementDrawingLayer*>(view.activeLayer());
    if (layer == nullptr)
        return;
    auto turned = std::make_shared<QLTextShape>();
    turned->initWithRect(QRectF(560, 440, 340, 170));
    turned->setTextData(QLRichText::fromPlainText(
        QStringLiteral("Shapes\nSquares\nCircles\nArea = a2"), inkFormat(24, QColor(20, 40, 120))));
    turned->setCurrentBullet(QLTextMarkers::kDisc);
    turned->setBulletToParagraphGroup(
        turned->paragraphGroupFromSelectedRange(QLTextAttributes::wholeRange(turned->text())));
    raiseSquares(*turned, 0);
    // The angle is in radians, so -12 degrees is passed as about -0.209.
    turned->rotateToAngle(-12 * std::numbers::pi / 180);
    layer->addObject(turned);

    auto edited = std::make_shared<QLTextShape>();
    edited->initWithRect(QRectF(80, 62, 560, 70));
    edited->setTextData(QLRichText::fromPlainText(QStringLiteral("Pythagoras: a2 + b2 = c2"),
                                                  inkFormat(26, QColor(150, 30, 40))));
    raiseSquares(*edited, 0);
    layer->addObject(edited);
    // The box is on the layer and selected before editing starts, so the editor opens on an object
    // that already belongs to the page.
    layer->replaceSelection(edited);
    edited->startEditingInView(&view, QLTextEditorHost::kClickFocusesEditor);
}
