/*
 * Builds lessons in temporary folders, sends them through the file handler's save and open, and
 * gives tests short ways into the result. A test fills a document with addPage() and add(); save()
 * then writes output(), and open() reads a file into the second lesson folder, with roundTrip()
 * joining the two. openBuilt() makes its file through the library and openContent() from
 * hand-written XML, and both end in the same open(). The fake pictures stay registered from
 * constructor to destructor, so a size that a test needs must be in mPictures before the handler
 * runs.
 */
#include "CFFLessonFixture.h"

#include "cff/QLCFFFileHandler.h"
#include "cff/QLIWBSession.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBString.h"
#include "model/QLElement.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSize.h"
#include "model/QLStringConversion.h"
#include "model/QLXmlOwners.h"

#include <libxml/tree.h>

#include <regex>

using testsupport::writeFile;

bool FakePictures::createPNGFile(const std::string& source, const std::string& target)
{
    // The overload with an error code reports a failed copy as false where the other one would
    // throw, and overwrite_existing lets a later copy replace an earlier one.
    std::error_code error;
    return std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
}

std::unique_ptr<QLRect> FakePictures::sizeForImageFromPath(const std::string& path)
{
    auto found = sizes.find(path);
    // The match is on the exact path text; a path without an entry gives null.
    return found == sizes.end() ? nullptr : std::make_unique<QLRect>(found->second);
}

CFFLessonTest::CFFLessonTest()
{
    for (const char* folder : {"IWB", "thumbnails", "resources"})
        std::filesystem::create_directories(mLesson / folder);
    // No resources folder is made on this side, so a test can tell by its absence that an import
    // copied nothing.
    std::filesystem::create_directories(mOpened / "IWB");
    QLCFFPictures::setShared(&mPictures);
}

// Takes the registration back while mPictures still exists: members are destroyed after this body,
// and the shared pointer would otherwise outlast the object.
CFFLessonTest::~CFFLessonTest()
{
    QLCFFPictures::setShared(nullptr);
}

QLPage* CFFLessonTest::addPage(QLDocument& document, int width, int height)
{
    auto* page = new QLPage;
    page->pageSize()->width()->setCharacters(toString<int>(width));
    page->pageSize()->height()->setCharacters(toString<int>(height));
    QLList<QLPage*>* pages = document.getQuillora()->pageset()->getPageList();
    // Asked before AddElement(), since the count is 1 afterwards. The picture is named after the
    // page's Id at this moment and keeps that name if a test changes the Id later.
    if (pages->Count() == 0)
        writeFile(mLesson / "thumbnails" / (page->idElement()->value() + ".jpg"), "thumbnail picture");
    pages->AddElement(page);
    return page;
}

void CFFLessonTest::place(QLElement* element, double left, double top, double width, double height)
{
    element->leftElement()->setLeft(toString<double>(left));
    element->topElement()->setTop(toString<double>(top));
    element->widthElement()->setWidth(toString<double>(width));
    element->heightElement()->setHeight(toString<double>(height));
}

void CFFLessonTest::addElement(QLPage* page, QLElement* element)
{
    page->elementContainer()->AddElement(element);
}

bool CFFLessonTest::save(QLDocument& document)
{
    return QLCFFFileHandler::saveCFFFile(&document, iwbFolder(), output().string());
}

std::unique_ptr<QLDocument> CFFLessonTest::roundTrip(QLDocument& document)
{
    // A failed save is recorded without stopping, so the caller still gets what open() returns and
    // must check it for null.
    EXPECT_TRUE(save(document));
    return open(output());
}

std::unique_ptr<QLDocument> CFFLessonTest::open(const std::filesystem::path& file)
{
    return std::unique_ptr<QLDocument>(
        QLCFFFileHandler::openCFFFile(file.string(), (mOpened / "IWB").string(), mOpened.str()));
}

std::unique_ptr<QLDocument> CFFLessonTest::openBuilt(const std::function<void()>& build)
{
    {
        // The session lives for this block alone: the file is saved and the session over before
        // open() reads it.
        QLIWBSession session(iwbFolder());
        EXPECT_EQ(session.status(), 0);
        IWB_ViewSetClientBounds(0, 0, 1024, 768);
        build();
        EXPECT_EQ(IWB_DocumentSave(IWB_StringFromUTF8(output().c_str())), 0);
    }
    return open(output());
}

std::unique_ptr<QLDocument> CFFLessonTest::openContent(const std::string& drawing, const std::string& viewbox)
{
    std::string content = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<iwb xmlns:iwb=\"") + kIWBNamespaceName
                          + "\" xmlns:svg=\"" + kIWBSvgNamespaceName + "\" xmlns:xlink=\"" + kIWBXLinkNamespaceName
                          + "\" version=\"1.0\"><svg:svg viewbox=\"" + viewbox + "\">" + drawing + "</svg:svg></iwb>\n";
    writeFile(mOutput / "content.iwb", content);
    return open(mOutput / "content.iwb");
}

void CFFLessonTest::inSavedFile(const std::function<void()>& check)
{
    QLIWBSession session(mChecking.str());
    // A failed load returns from this function alone: check() is skipped and the calling test goes
    // on.
    ASSERT_EQ(IWB_DocumentLoad(IWB_StringFromUTF8(output().c_str())), 0);
    check();
}

void CFFLessonTest::expectGolden(QLDocument& document, const std::string& name)
{
    std::string content = lessonContent(document);
    // Ends because the replacement does not contain the folder's path. Without it the text would
    // depend on where the temporary folder happens to be.
    for (std::size_t at; (at = content.find(mOpened.str())) != std::string::npos;)
        content.replace(at, mOpened.str().size(), "$LESSON");
    static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    // In a replacement format $$ stands for one dollar sign, so the text becomes $UUID.
    content = std::regex_replace(content, uuid, "$$UUID");
    std::filesystem::path golden = std::filesystem::path(QL_TEST_DATA_DIR) / name;
    if (!std::filesystem::exists(golden)) {
        writeFile(golden, content);
        ADD_FAILURE() << "golden file written: " << golden;
        return;
    }
    EXPECT_EQ(content, testsupport::readFile(golden)) << name;
}

std::string CFFLessonTest::mediaFile(const std::string& name, const std::string& bytes)
{
    std::filesystem::path path = mMedia / name;
    std::filesystem::create_directories(path.parent_path());
    writeFile(path, bytes);
    return path.string();
}

QLPage* pageAt(const QLDocument& document, int index)
{
    return document.getQuillora()->pageset()->getPageList()->ElementAtIndex(index);
}

QLElement* elementAt(const QLPage* page, int index)
{
    return page ? page->elementContainer()->ElementAtIndex(index) : nullptr;
}

// A null page gives -1, which no count can equal, so a missing page is not taken for an empty one.
int elementCount(const QLPage* page)
{
    return page ? page->elementContainer()->Count() : -1;
}

std::string lessonContent(QLDocument& document)
{
    QLXmlDocumentOwner tree(document.createXMLDocument());
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpFormatMemory(tree.get(), &bytes, &size, 1);
    // Copied by pointer and size before xmlFree(), since the dump allocates the buffer for its
    // caller to release.
    std::string text(reinterpret_cast<const char*>(bytes), std::size_t(size));
    xmlFree(bytes);
    return text;
}
