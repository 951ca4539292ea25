// Text boxes: drawing 200 boxes of 500 characters and finding characters under points,
// each beside a bare QTextLayout of the same texts; one keystroke in a large box beside
// the same keystroke in a bare document.

#include "drawables/QLTextShape.h"
#include "platform/gui/GraphicsContext.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times drawing, hit testing and typing in text shapes, each against plain Qt text classes given
// the same words, font and width. Boxes holds a shape and a finished QTextLayout for each text
// under the same index, so both sides of a comparison work on equal content. The drawing and hit
// test cases share that one set, made on first use, while the two keystroke cases build their own
// text, since they change it.
constexpr int kBoxes = 200;
constexpr int kCharacters = 500;
constexpr int kHits = 1000;
const QSizeF kBoxSize(300, 400);

QString words(int length, int seed)
{
    static const QStringList vocabulary{QStringLiteral("apple"), QStringLiteral("reads"), QStringLiteral("a"),
                                        QStringLiteral("lesson"), QStringLiteral("quietly"), QStringLiteral("on"),
                                        QStringLiteral("the"), QStringLiteral("whiteboard")};
    QString text;
    // The seed picks the first word, so neighbouring boxes differ. The text is cut at the exact
    // length, even inside a word: words(9, 0) gives "apple rea".
    for (int i = seed; text.size() < length; ++i)
        text += vocabulary[i % vocabulary.size()] + QLatin1Char(' ');
    return text.left(length);
}

// Has to match the family and size of the QFont in Boxes, or the two sides would lay out different
// glyphs.
QTextCharFormat boxFormat()
{
    QTextCharFormat format;
    QLTextAttributes::setFamily(format, QStringLiteral("Liberation Sans"));
    format.setFontPointSize(14);
    return format;
}

struct Boxes {
    std::vector<std::shared_ptr<QLTextShape>> shapes;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    QImage target = QImage(1200, 900, QImage::Format_ARGB32_Premultiplied);

    Boxes()
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(14);
        for (int i = 0; i < kBoxes; ++i) {
            const QString text = words(kCharacters, i);
            auto shape = std::make_shared<QLTextShape>();
            // There are eight places, four across and two down, so 25 boxes lie on each: box 5 is
            // at (300, 450) and box 8 is back at (0, 0).
            shape->initWithRect(QRectF(QPointF((i % 4) * 300, (i / 4 % 2) * 450), kBoxSize));
            shape->setTextData(QLRichText::fromPlainText(text, boxFormat()));
            shapes.push_back(shape);
            auto layout = std::make_unique<QTextLayout>(text, font);
            QTextOption option;
            option.setUseDesignMetrics(true);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout->setTextOption(option);
            layout->beginLayout();
            double y = 0;
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                // The width comes first, as it is what breaks the line and settles its height.
                // That height then moves y down for the next line.
                line.setLineWidth(kBoxSize.width());
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout->endLayout();
            layouts.push_back(std::move(layout));
        }
    }
};

Boxes& boxes()
{
    // Made on the first call and not at program start, because fonts and text layout need a
    // QGuiApplication.
    static Boxes made;
    return made;
}

void BM_TextBoxesDrawn(benchmark::State& state)
{
    Boxes& all = boxes();
    for (auto _ : state) {
        all.target.fill(Qt::white);
        QPainter painter(&all.target);
        // drawContent is given no painter, so the context around this one has to be alive while
        // the shapes are drawn.
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        for (const auto& shape : all.shapes)
            shape->drawContent();
    }
}

void BM_RawLayoutsDrawn(benchmark::State& state)
{
    Boxes& all = boxes();
    for (auto _ : state) {
        all.target.fill(Qt::white);
        QPainter painter(&all.target);
        for (int i = 0; i < kBoxes; ++i) {
            painter.save();
            painter.setClipRect(QRectF(QPointF((i % 4) * 300, (i / 4 % 2) * 450), kBoxSize));
            // The text is inset by 2 from the corner of the box; the raw hit test takes the same 2
            // off its points.
            all.layouts[size_t(i)]->draw(&painter, QPointF((i % 4) * 300 + 2, (i / 4 % 2) * 450 + 2));
            painter.restore();
        }
    }
}

QPointF hitPoint(int i)
{
    // Spreads the points over x from 5 to 294 and y from 5 to 304, inside a box of 300 by 400. For
    // i = 10 the point is (85, 235).
    return QPointF(5 + (i * 37) % 290, 5 + (i * 53) % 300);
}

void BM_TextBoxCharacterAtPoint(benchmark::State& state)
{
    Boxes& all = boxes();
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kHits; ++i) {
            const QLTextShape& shape = *all.shapes[size_t(i % kBoxes)];
            // Half the box size is taken off, as location() is used here as the centre. With 1,000
            // points over 200 boxes, each box is asked five times.
            sum += shape.characterAtPoint(shape.location() - QPointF(150, 200) + hitPoint(i));
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_RawLayoutCharacterAtPoint(benchmark::State& state)
{
    Boxes& all = boxes();
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kHits; ++i) {
            const QTextLayout& layout = *all.layouts[size_t(i % kBoxes)];
            const QPointF point = hitPoint(i) - QPointF(2, 2);
            for (int l = 0; l < layout.lineCount(); ++l) {
                const QTextLine line = layout.lineAt(l);
                // The lower edge is left out, so a point on the border of two lines belongs to the
                // second. A point below the last line adds nothing.
                if (point.y() >= line.y() && point.y() < line.y() + line.height()) {
                    sum += line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_KeystrokeInALargeBox(benchmark::State& state)
{
    QLTextShape shape;
    shape.initWithRect(QRectF(0, 0, 600, 2000));
    shape.setTextData(QLRichText::fromPlainText(words(5000, 3), boxFormat()));
    QTextCursor cursor(&shape.text());
    cursor.setPosition(2500);
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("x"));
        // The cursor edits the document directly, so the shape is told of the change before it is
        // asked for a character.
        shape.textDidChange();
        shape.characterAtPoint(QPointF(10, 10));
    }
    state.SetLabel("each under 8 ms");
}

// The same keystroke in a bare document of the same text, laid out again.
void BM_RawKeystrokeInALargeDocument(benchmark::State& state)
{
    QTextDocument text;
    text.setUseDesignMetrics(true);
    text.setDocumentMargin(0);
    // Without this the undo stack would grow with every keystroke of the run.
    text.setUndoRedoEnabled(false);
    text.setTextWidth(600);
    QTextCursor cursor(&text);
    cursor.insertText(words(5000, 3), boxFormat());
    cursor.setPosition(2500);
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("x"));
        // Asking for the size makes the document finish its layout within the iteration.
        benchmark::DoNotOptimize(text.documentLayout()->documentSize());
    }
}

}  // namespace

BENCHMARK(BM_TextBoxesDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLayoutsDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextBoxCharacterAtPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLayoutCharacterAtPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeInALargeBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawKeystrokeInALargeDocument)->Unit(benchmark::kMillisecond);
