#pragma once

// A resources folder of media banks and a custom bank folder, for the media service and
// its adapters:
// - "Media" (no "Name": the system media bank), "MediaScience" ("Science"), "media" (not a
//   bank: letter case counts), "MediaEmpty" (no index), "MediaBroken" (does not parse);
// - "Widgets" with a native widget and a web widget;
// - the custom folder, empty until a test adds to it.

#include "media/QLMediaService.h"
#include "media/QLMediaServiceAdopter.h"
#include "support/TempDir.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mediatest {

struct FixtureItem {
    std::string id, type, category, title, keywords;
};

inline std::string resourceElement(const FixtureItem& item)
{
    return "<Resource Id=\"" + item.id + "\" Compressed=\"false\" Type=\"" + item.type + "\" Category=\""
           + item.category + "\"><Title>" + item.title + "</Title><Target>" + item.id + "/file</Target><Thumbnail>"
           + item.id + "/thumbnail.jpg</Thumbnail><Keywords>" + item.keywords + "</Keywords></Resource>";
}

inline std::string indexOf(const std::vector<FixtureItem>& items, const std::string& rootAttributes = {})
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Resources" + rootAttributes + ">";
    for (const FixtureItem& item : items)
        text += resourceElement(item);
    return text + "</Resources>";
}

class MediaBanks : public testing::Test {
protected:
    MediaBanks()
    {
        using testsupport::writeFile;
        writeFile(mResources / "Media/MediaIndex.xml",
                  indexOf({{"m-cat", "Photos", "Animals", "Cat", "pet, animal"},
                           {"m-zebra", "Photos", "Animals", "Zebra", "stripes"},
                           {"m-pie", "Illustrations", "Food", "Apple pie", "dessert"},
                           {"m-bell", "Audio", "Sounds", "Bell", "ring"}}));
        writeFile(mResources / "MediaScience/MediaIndex.xml",
                  indexOf({{"s-atom", "Photos", "animals", "Atom", "science"},
                           {"s-cell", "Photos", "Biology", "cell", "cat, tissue"}},
                          " Name=\"Science\""));
        writeFile(mResources / "media/MediaIndex.xml", indexOf({{"x-lower", "Photos", "Animals", "Lower", ""}}));
        writeFile(mResources / "MediaEmpty/readme.txt", "no index");
        writeFile(mResources / "MediaBroken/MediaIndex.xml", "<Resources><Resource>");
        writeFile(mResources / "Widgets/WidgetIndex.xml",
                  indexOf({{"ae8b7941-4198-43f4-a7ef-81c81a4a5847", "NativeWidgets", "Maths", "Fractions", "parts"},
                           {"w-clock", "Widgets", "Time", "Clock", "hours"}}));
        rebuildService();
    }

    void rebuildService()
    {
        adopters.clear();
        service.reset();
        service = std::make_unique<QLMediaService>(mResources.str(), mCustom.str());
    }

    QLMediaServiceAdopter& newAdopter(int type)
    {
        adopters.push_back(std::make_unique<QLMediaServiceAdopter>(type, *service));
        return *adopters.back();
    }

    // A picture file of the given name in the outside folder.
    QString photoFile(const std::string& name)
    {
        const std::string path = (mOutside / name).string();
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(QString::fromStdString(path), "JPEG");
        return QString::fromStdString(path);
    }

    QString plainFile(const std::string& name, const std::string& bytes = "bytes")
    {
        testsupport::writeFile(mOutside / name, bytes);
        return QString::fromStdString((mOutside / name).string());
    }

    std::string customIndex() const { return (mCustom / "Media/MediaIndex.xml").string(); }

    testsupport::TempDir mResources;
    testsupport::TempDir mCustom;
    testsupport::TempDir mOutside;
    std::unique_ptr<QLMediaService> service;
    std::vector<std::unique_ptr<QLMediaServiceAdopter>> adopters;
};

}  // namespace mediatest
