// The place-value panel's first showing of a 500-card group (the bank file read, the tiles
// laid out and the 600-wide view drawn once), beside the bare work of the same run: the
// file parsed by libxml2, the 500 strings measured and drawn into an image of the view's
// size; and beside an icon-mode QListView of the strings, shown and grabbed.

#include "teaching/QLBankDataSources.h"
#include "teaching/QLTileView.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QTemporaryDir>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCards = 500;
constexpr int kViewWidth = 600;
constexpr int kVisibleHeight = 280;

QStringList cardTexts()
{
    QStringList texts;
    for (int i = 1; i <= kCards; ++i)
        texts.append(QString::number(i));
    return texts;
}

// A resources folder whose place-value bank holds the 500 cards as its whole numbers.
class PlaceValueFixture {
public:
    PlaceValueFixture()
    {
        qputenv("QUILLORA_RESOURCES_DIR", mFolder.path().toUtf8());
        QDir(mFolder.path()).mkpath(QStringLiteral("PlaceValueCardBank"));
        mPath = mFolder.filePath(QStringLiteral("PlaceValueCardBank/placevaluecards.xml"));
        QByteArray xml = "<Bank><Group name=\"Whole Numbers\">";
        for (const QString& text : cardTexts())
            xml += "<Item value=\"" + text.toUtf8() + "\"/>";
        xml += "</Group><Group name=\"Decimals\"><Item value=\"0.1\"/></Group></Bank>";
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(xml);
    }
    QString path() const { return mPath; }

private:
    QTemporaryDir mFolder;
    QString mPath;
};

PlaceValueFixture& fixture()
{
    static PlaceValueFixture made;
    return made;
}

void BM_FirstWholeNumbers(benchmark::State& state)
{
    fixture();
    int height = 0;
    for (auto _ : state) {
        QWidget enclosing;
        enclosing.resize(kViewWidth, kVisibleHeight);
        auto* tiles = new QLBankView(&enclosing);
        tiles->resize(kViewWidth, 20);
        QLPlaceValueCardsDS source;
        tiles->setItems(source.wholeNumbers().value_or(QStringList()));
        benchmark::DoNotOptimize(tiles->grab());
        height = tiles->height();
    }
    state.counters["view_height"] = height;
}
BENCHMARK(BM_FirstWholeNumbers)->Unit(benchmark::kMillisecond);

void BM_BarePass(benchmark::State& state)
{
    const QByteArray path = fixture().path().toUtf8();
    const QStringList texts = cardTexts();
    const QFont font = QLTileView::textFont();
    // The height the tile view takes for these cards.
    QWidget enclosing;
    enclosing.resize(kViewWidth, kVisibleHeight);
    QLBankView measured(&enclosing);
    measured.resize(kViewWidth, 20);
    measured.setItems(texts);
    const QSize size(kViewWidth, measured.height());
    for (auto _ : state) {
        xmlDoc* document = xmlReadFile(path.constData(), nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(document);
        xmlFreeDoc(document);
        const QFontMetricsF metrics(font);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        double x = 6;
        double y = 10;
        for (const QString& text : texts) {
            const QSizeF tile = metrics.size(Qt::TextSingleLine, text);
            if (x + tile.width() > size.width()) {
                x = 6;
                y += tile.height() + 15;
            }
            painter.drawText(QRectF(QPointF(x, y), tile), Qt::AlignLeft | Qt::AlignTop, text);
            x += tile.width() + 20;
        }
        painter.end();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_BarePass)->Unit(benchmark::kMillisecond);

void BM_IconListView(benchmark::State& state)
{
    const QStringList texts = cardTexts();
    for (auto _ : state) {
        QStringListModel model(texts);
        QListView list;
        list.setViewMode(QListView::IconMode);
        list.setFont(QLTileView::textFont());
        list.setModel(&model);
        list.resize(kViewWidth, kVisibleHeight);
        list.show();
        benchmark::DoNotOptimize(list.grab());
    }
}
BENCHMARK(BM_IconListView)->Unit(benchmark::kMillisecond);

}  // namespace
