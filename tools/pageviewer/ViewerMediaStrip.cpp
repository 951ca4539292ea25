/*
 * Supplies a multimedia strip with generated pictures and shows it in a frameless window. The
 * constructor saves the pictures as files, and propertiesOfItemAtIndex later hands out their
 * paths, so the files exist before the strip asks for them.
 */
#include "ViewerMediaStrip.h"

#include "uicontrols/QLMultimediaAnimationController.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int kStripHeight = 120;

const char* const kTitles[] = {"Sunflower", "River", "Volcano", "Fox", "Planets", "Castle", "Rainbow", "Whale", "Desert", "Forest"};

QImage picture(int index)
{
    QImage image(400, 300, QImage::Format_RGB32);
    // Hues step by 36 degrees, so ten pictures go once round the colour circle, and the disc takes
    // the opposite hue. Index 4 gives a sky of 144, a disc of 324 and a disc centre at x = 190.
    const QColor sky = QColor::fromHsv((index * 36) % 360, 90, 240);
    image.fill(sky);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky.darker(160));
    painter.drawRect(0, 210, 400, 90);
    painter.setBrush(QColor::fromHsv((index * 36 + 180) % 360, 200, 230));
    painter.drawEllipse(QPointF(130 + index * 15, 140), 70, 70);
    return image;
}

}  // namespace

ViewerMediaStrip::ViewerMediaStrip()
{
    for (int i = 0; i < kItems; ++i)
        picture(i).save(mPictures.filePath(QStringLiteral("%1.png").arg(i)));
}

ViewerMediaStrip::~ViewerMediaStrip() = default;

QVariantMap ViewerMediaStrip::propertiesOfItemAtIndex(int index)
{
    // The file name must match the one the constructor saved. There are ten titles, so kItems must
    // not exceed ten.
    return {{keyImagePath, mPictures.filePath(QStringLiteral("%1.png").arg(index))},
            {keyImageTitle, QString::fromLatin1(kTitles[index % kItems])},
            {keyCanRemove, index % 3 == 0},
            {keyMediaIdentifier, QStringLiteral("viewer-media-%1").arg(index)},
            {keyMediaIIndex, index}};
}

void ViewerMediaStrip::open(const QPoint& location, int width)
{
    // Window and strip are made once; later calls only move, resize and show them.
    if (!mWindow) {
        mWindow = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        mStrip = std::make_unique<QLMultimediaAnimationController>();
        mStrip->setDataSource(this);
        mStrip->view()->setParent(mWindow.get());
    }
    mWindow->setGeometry(location.x(), location.y(), width, kStripHeight);
    mStrip->view()->setGeometry(mWindow->rect());
    mWindow->show();
    mStrip->displayView();
}
