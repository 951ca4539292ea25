// Filling all three pages of a media strip (21 items with 400 x 400 PNG thumbnails)
// beside decoding those files at the thumbnails' size with QImageReader alone.

#include "uicontrols/QLMultimediaAnimationController.h"
#include "uicontrols/QLMultimediaBrowserView.h"
#include "uicontrols/QLMultimediaItemView.h"
#include "uicontrols/QLTexturedImageView.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// Times the refilling of a media strip's pages and, for comparison, the plain decoding of the same
// pictures. Thumbnails writes the PNG files to a temporary folder and also acts as the strip's
// data source, handing out paths and titles by index. One static instance serves both benchmarks,
// so the files are written once and last until the program exits.
constexpr int kItems = 21;

// 21 pictures of 400 x 400 with some detail, written once.
class Thumbnails : public QLMultimediaAnimationProtocol {
public:
    Thumbnails()
    {
        for (int i = 0; i < kItems; ++i) {
            QImage image(400, 400, QImage::Format_RGB32);
            QPainter painter(&image);
            QLinearGradient shade(0, 0, 400, 400);
            // The hue moves 17 degrees per picture and the far corner lies 120 degrees further on:
            // picture 3 runs from hue 51 to 171, and picture 20 from 340 to 100 after wrapping.
            shade.setColorAt(0, QColor::fromHsv(i * 17 % 360, 160, 230));
            shade.setColorAt(1, QColor::fromHsv((i * 17 + 120) % 360, 200, 90));
            painter.fillRect(image.rect(), shade);
            for (int ring = 0; ring < 12; ++ring)
                painter.drawEllipse(QPointF(200, 200), 15 * ring + i, 12 * ring);
            // Painting has to be finished before the image is saved.
            painter.end();
            image.save(path(i));
        }
    }
    QString path(int i) const { return mFolder.filePath(QStringLiteral("%1.png").arg(i)); }
    int numberOfMediaItems() const override { return kItems; }
    QVariantMap propertiesOfItemAtIndex(int index) override
    {
        return {{keyImagePath, path(index)},
                {keyImageTitle, QStringLiteral("Picture %1").arg(index)},
                {keyCanRemove, true},
                {keyMediaIdentifier, QStringLiteral("picture-%1").arg(index)},
                {keyMediaIIndex, index}};
    }

private:
    QTemporaryDir mFolder;
};

Thumbnails& thumbnails()
{
    static Thumbnails files;
    return files;
}

void BM_DisplayAllViews(benchmark::State& state)
{
    QLMultimediaAnimationController strip;
    // The data source is static and so outlives the strip that uses it.
    strip.setDataSource(&thumbnails());
    QWidget host;
    host.resize(768, 120);
    strip.view()->setParent(&host);
    strip.view()->setGeometry(host.rect());
    host.show();
    strip.displayView();
    // The centre page's first item is 7: the three pages hold all 21 items.
    strip.setCurrentItemIndex(7);
    for (auto _ : state)
        strip.browserView()->displayAllViews();
    state.counters["browser_width"] = strip.browserView()->width();
}
BENCHMARK(BM_DisplayAllViews)->Unit(benchmark::kMillisecond);

void BM_DecodeAtThumbnailSize(benchmark::State& state)
{
    // Takes the frame that the item view computes for a 100 x 120 item, so the bare decode aims at
    // the view's own thumbnail size.
    const QSize frame = QLMultimediaItemView::thumbnailFrame(QSize(100, 120)).size();
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            QImageReader reader(thumbnails().path(i));
            // The scaled size must be set before read(). Here reader.size() gives the picture's
            // full size without decoding it, and the fit into the frame keeps the proportions.
            reader.setScaledSize(
                QLTexturedImageView::aspectRatioForImage(reader.size(), QRectF(QPointF(0, 0), frame)).size().toSize());
            benchmark::DoNotOptimize(reader.read());
        }
    }
}
BENCHMARK(BM_DecodeAtThumbnailSize)->Unit(benchmark::kMillisecond);

}  // namespace
