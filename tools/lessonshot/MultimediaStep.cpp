#include "MultimediaStep.h"

#include "shell/QLUDocument.h"
#include "media/QLMediaServiceAdopter.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Thirty coloured cards with their titles, in two banks; every search finds them all.
class SampleMediaBank : public QLMediaServiceAdopter {
public:
    static constexpr int kItems = 30;

    SampleMediaBank()
    {
        const char* titles[] = {"Frog", "Volcano", "Orchestra", "Desert", "Planets", "Castle"};
        for (int index = 0; index < kItems; ++index) {
            const QString title = QStringLiteral("%1 %2").arg(QLatin1String(titles[index % 6])).arg(index / 6 + 1);
            QImage card(160, 120, QImage::Format_ARGB32);
            card.fill(QColor::fromHsv(index * 37 % 360, 120, 230));
            QPainter painter(&card);
            painter.setPen(QColor(0x2f, 0x45, 0x61));
            painter.setFont(QFont(QStringLiteral("Liberation Sans"), 16, QFont::Bold));
            painter.drawText(card.rect(), Qt::AlignCenter, title);
            painter.end();
            const QString path = QDir(mFolder.path()).filePath(QStringLiteral("%1.png").arg(index));
            card.save(path, "PNG");
            mItems.append({{"ThumbnailPath", path}, {"Title", title}, {"ShowDeleteButton", index % 3 == 0}, {"Id", index}});
        }
    }

    QStringList getCategories() const override { return {"Animals", "Earth", "Music", "Space", "History"}; }
    QStringList getTypes() const override { return {"Audio", "Documents", "Interactive", "Photos", "Video"}; }
    QVariantMap searchParameters() const override { return mParameters; }
    void setSearchParameters(const QVariantMap& parameters) override { mParameters = parameters; }
    void searchWithString(const QString&) override {}
    int numberOfMedias() const override { return kItems; }
    QVariantMap mediaInfoAtIndex(int index) const override { return mItems.value(index); }
    void setDisplayedMediaStartIndex(int) override {}
    QStringList getMediaBankArray() const override { return {"Science", "Geography"}; }

private:
    QTemporaryDir mFolder;
    QList<QVariantMap> mItems;
    QVariantMap mParameters;
};

}  // namespace

void showMultimediaToolbar(QLUDocument& lesson)
{
    static SampleMediaBank bank;
    QLToolbarController* toolbars = lesson.toolbarController();
    toolbars->loadMultimediaToolbarController();
    toolbars->multimediaToolbar()->setMediaServiceAdopter(&bank);
    toolbars->showToolbarFor(toolbars->mainToolbarController().toolbarButtonWithTag(kMultimediaModeTag));
}
