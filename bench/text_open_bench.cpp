// Lesson text boxes opened: 1,000 flow documents of 10 runs each read into text box texts by
// the page factory, beside building the same texts directly from formats made beforehand.

#include "drawables/QLTextAttributes.h"
#include "factory/QLPageFactory.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"

#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times the page factory filling 1,000 text documents from flow documents, against a QTextCursor
// writing the same runs. Both sides draw on the kKinds table and on runText: flowDocument turns
// them into model objects, formats() turns the table into Qt formats. The flows and target
// documents are built once and shared, so each benchmark writes into documents that may already
// hold text from an earlier pass.
constexpr int kBoxes = 1000;
constexpr int kRuns = 10;

struct RunKind {
    const char* weight;
    const char* style;
    const char* size;
    const char* colour;
};
// One entry for each run, in order. flowDocument and formats() both read this table, so a changed
// entry reaches both sides of the comparison.
const RunKind kKinds[kRuns] = {
    {"Normal", "Normal", "24", "#FF000000"}, {"Bold", "Normal", "24", "#FF000000"},
    {"Normal", "Italic", "24", "#FF000000"}, {"Bold", "Italic", "18", "#FFCC0000"},
    {"Normal", "Normal", "30", "#FF0000FF"}, {"Normal", "Normal", "24", "#FF000000"},
    {"Bold", "Normal", "12", "#FF000000"},   {"Normal", "Italic", "24", "#FF00AA00"},
    {"Normal", "Normal", "24", "#FF000000"}, {"Bold", "Normal", "24", "#FF000000"},
};

QString runText(int box, int run)
{
    // The space at the end keeps one run apart from the next: box 3, run 2 gives "word3 and more 2
    // ".
    return QStringLiteral("word%1 and more %2 ").arg(box).arg(run);
}

std::unique_ptr<QLFlowDocument> flowDocument(int box)
{
    auto flow = std::make_unique<QLFlowDocument>();
    auto* paragraph = new QLParagraph();
    for (int i = 0; i < kRuns; ++i) {
        auto* run = new QLRun();
        const QLFontFamily family("Arial");
        const QLFontSize size(kKinds[i].size);
        const QLFontWeight weight(kKinds[i].weight);
        const QLFontStyle style(kKinds[i].style);
        const QLForeground colour(kKinds[i].colour);
        run->setFontFamily(&family);
        run->setFontSize(&size);
        run->setFontWeight(&weight);
        run->setFontStyle(&style);
        run->setForeground(&colour);
        run->setCharacters(runText(box, i).toStdString());
        paragraph->addElement(run);
    }
    flow->addElement(paragraph);
    return flow;
}

// Called before the timed loop, so the direct case does not pay for reading the strings of the
// table.
std::vector<QTextCharFormat> formats()
{
    std::vector<QTextCharFormat> result;
    for (const RunKind& kind : kKinds) {
        QTextCharFormat format;
        QLTextAttributes::setFamily(format, QStringLiteral("Arial"));
        format.setFontPointSize(QString(kind.size).toDouble());
        // Just the exact word "Bold" turns bold on, and "Italic" likewise below; other values
        // leave the run plain.
        QLTextAttributes::setBold(format, QString(kind.weight) == QLatin1String("Bold"));
        format.setFontItalic(QString(kind.style) == QLatin1String("Italic"));
        // Drops the "#" and the two alpha digits, then puts the "#" back: "#FFCC0000" becomes
        // "#CC0000". Nothing is lost, as the alpha is FF throughout the table.
        format.setForeground(QColor(QString(kind.colour).mid(3).prepend(QLatin1Char('#'))));
        format.setFontUnderline(false);
        result.push_back(format);
    }
    return result;
}

// The two lists run in parallel: flow i is read into document i.
struct Texts {
    std::vector<std::unique_ptr<QLFlowDocument>> flows;
    std::vector<std::unique_ptr<QTextDocument>> documents;
    Texts()
    {
        for (int i = 0; i < kBoxes; ++i) {
            flows.push_back(flowDocument(i));
            documents.push_back(std::make_unique<QTextDocument>());
        }
    }
};

Texts& texts()
{
    static Texts shared;
    return shared;
}

void BM_TextBoxesThroughTheConverter(benchmark::State& state)
{
    Texts& all = texts();
    for (auto _ : state)
        for (int i = 0; i < kBoxes; ++i)
            QLPageFactory::readTextContent(*all.flows[i], *all.documents[i]);
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void BM_TextBoxesBuiltDirectly(benchmark::State& state)
{
    Texts& all = texts();
    const std::vector<QTextCharFormat> runFormats = formats();
    QTextBlockFormat block;
    // Set up once outside the loop, like the run formats, so that only its use is timed.
    block.setAlignment(QLTextAttributes::alignmentForCode(0));
    for (auto _ : state)
        for (int i = 0; i < kBoxes; ++i) {
            QTextDocument& text = *all.documents[i];
            // The documents are used again in each pass, so without this the text would grow by
            // ten runs every time. The block formats are set after it because clearing removes
            // them too.
            text.clear();
            QTextCursor cursor(&text);
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(runFormats[0]);
            for (int run = 0; run < kRuns; ++run)
                cursor.insertText(runText(i, run), runFormats[std::size_t(run)]);
        }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

}  // namespace

BENCHMARK(BM_TextBoxesThroughTheConverter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextBoxesBuiltDirectly)->Unit(benchmark::kMillisecond);
