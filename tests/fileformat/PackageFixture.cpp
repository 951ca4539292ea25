/*
 * Lays out on disk and in the model what a save needs. The constructor makes the folders, and the
 * other methods add media files, pages and pictures. A page and its thumbnail are tied together
 * only by the page id, which is also the file's name.
 */
#include "PackageFixture.h"

#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSource.h"

#include <filesystem>

namespace fileformattest {

PackageFixture::PackageFixture()
{
    std::filesystem::create_directories(mFolder / "work" / "thumbnails");
    // Saving does not create the package's folder, so it must exist beforehand.
    std::filesystem::create_directories(mFolder / "out");
}

std::string PackageFixture::mediaFile(const std::string& name, const std::string& bytes) const
{
    std::filesystem::path path = mFolder / "media" / name;
    testsupport::writeFile(path, bytes);
    return path.string();
}

QLPage* PackageFixture::addPage(QLDocument& document, const std::string& id, bool thumbnail,
                                const std::string& name) const
{
    auto* page = new QLPage(name);
    page->idElement()->setValue(id);
    document.getQuillora()->pageset()->getPageList()->AddElement(page);
    // The id goes into the path as it is: "../../evil" puts the file at evil.jpg directly under
    // the fixture's folder.
    if (thumbnail)
        testsupport::writeFile(mFolder / "work" / "thumbnails" / (id + ".jpg"), "thumbnail of " + id);
    return page;
}

QLElement* PackageFixture::addPicture(QLPage* page, const std::string& path)
{
    auto* image = new QLImage;
    // The path is only recorded, so a test may name a file that does not exist.
    image->source()->setPath(path);
    page->addElement(image);
    return image;
}

}  // namespace fileformattest
