/*
 * Tests the byte pipe between two threads, then the loading of zip containers whose content entry
 * lies first or last, is malformed, or is damaged. The pipe tests pair a writer thread with a
 * reader on the test's own thread. The container tests build a zip, load it and check both the
 * result code and what is left in the working folder.
 */
#include "IWBContentFixture.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBBytePipe.h"
#include "iwb/IWBDocument.h"
#include "support/ZipBuilder.h"

#include <minizip/unzip.h>

#include <thread>

using testsupport::readFile;
using testsupport::TempDir;

namespace {

// Content of many pages, far larger than a pipe holds.
std::string manyPages(int pages, const std::string& firstElement = "")
{
    std::string drawing = "<svg:pageset>";
    for (int page = 0; page < pages; ++page)
        drawing += "<svg:page>" + std::string(page == 0 ? firstElement : "")
                   + "<svg:rect x=\"1\" y=\"2\" width=\"30\" height=\"40\" fill=\"#ff8800\"/></svg:page>";
    return contentXml(drawing + "</svg:pageset>");
}

}  // namespace

TEST(BytePipeTest, AReaderGetsEveryByteInThePiecesItAsksFor)
{
    std::string sent(100000, '\0');
    // The pattern repeats every 251 bytes, which divides neither piece size, so a lost or swapped
    // piece changes the text.
    for (std::size_t index = 0; index < sent.size(); ++index)
        sent[index] = char(index * 7 % 251);
    IWBBytePipe pipe(4096);
    std::thread writer([&] {
        for (std::size_t at = 0; at < sent.size(); at += 1500)
            pipe.write(sent.data() + at, std::min<std::size_t>(1500, sent.size() - at));
        pipe.close(false);
    });
    std::string received;
    std::vector<int> counts;
    char piece[3000];
    // A read waits until it can fill the request: 3000 bytes span two writes of 1500. The 100000
    // bytes give 33 full pieces and one of 1000, then 0 ends the loop.
    for (int count; (count = pipe.read(piece, int(sizeof piece))) > 0;) {
        received.append(piece, std::size_t(count));
        counts.push_back(count);
    }
    writer.join();
    EXPECT_EQ(received, sent);
    counts.pop_back();  // only the last piece is short
    EXPECT_EQ(counts, std::vector<int>(counts.size(), 3000));
}

// A failed end outweighs the three bytes already waiting: the read gives -1, not 3. In the second
// half 64 bytes cannot fit into 16, so the writer is still blocked after 8 are read, and only
// stopReading lets it return, with false.
TEST(BytePipeTest, AFailedEndFailsTheReadAndAStoppedReaderFreesTheWriter)
{
    IWBBytePipe failing(16);
    failing.write("abc", 3);
    failing.close(true);
    char piece[8];
    EXPECT_EQ(failing.read(piece, 8), -1);

    IWBBytePipe stopped(16);
    bool written = true;
    std::thread writer([&] { written = stopped.write(std::string(64, 'x').data(), 64); });
    EXPECT_EQ(stopped.read(piece, 8), 8);
    stopped.stopReading();
    // The join must come before the flag is read, as the other thread writes it.
    writer.join();
    EXPECT_FALSE(written);
}

class ContentUnpackingTest : public IWBSessionTest {
protected:
    int load(const testsupport::ZipBuilder& builder)
    {
        std::string path = (mFolder / "container.iwb").string();
        // Not a fatal check, since those can only be used in functions returning void.
        EXPECT_TRUE(builder.write(path));
        return IWB_DocumentLoad(IWB_StringFromUTF8(path.c_str()));
    }

    TempDir mFolder;
};

TEST_F(ContentUnpackingTest, ALastContentEntryLoadsAsOneUnpackedFirst)
{
    std::string content = manyPages(5000);
    ASSERT_EQ(load(testsupport::ZipBuilder().add("images/a.png", "png").add("content.xml", content, true)), 0);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_GetPages()), 5000);
    EXPECT_EQ(readFile(mWorkingFolder / "content.xml"), content);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_DocumentGetFiles(IWBFileKindImages)), 1);
    // Ends the session and starts a new one by hand, so that the second count cannot include pages
    // of the first load.
    IWB_LibraryTerminate();
    SetUp();
    ASSERT_EQ(load(testsupport::ZipBuilder().add("content.xml", content, true).add("images/a.png", "png")), 0);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_GetPages()), 5000);
}

// The unclosed rectangle breaks the XML at the end of the first page, with 4999 pages still to
// come. The file on disk must be complete all the same.
TEST_F(ContentUnpackingTest, ContentThatFailsEarlyLeavesTheWholeFileUnpacked)
{
    std::string content = manyPages(5000, "<svg:rect x=\"1\" y=\"2\" width=\"30\" height=\"40\" fill=\"#ff8800\">");
    EXPECT_EQ(load(testsupport::ZipBuilder().add("content.xml", content, true)), IWBErrorXmlParseFailed);
    EXPECT_EQ(readFile(mWorkingFolder / "content.xml"), content);
}

// The checksum error has to win whichever entry comes last, and the damaged content file must not
// stay behind.
TEST_F(ContentUnpackingTest, ADamagedContentEntryGivesItsUnpackingErrorWhereverItLies)
{
    std::string content = manyPages(5000);
    EXPECT_EQ(load(testsupport::ZipBuilder().add("images/a.png", "png").addMisdeclared("content.xml", content, 200000)),
              UNZ_CRCERROR);
    EXPECT_FALSE(std::filesystem::exists(mWorkingFolder / "content.xml"));
    ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8(mWorkingFolder.str().c_str())), 0);
    EXPECT_EQ(load(testsupport::ZipBuilder().addMisdeclared("content.xml", content, 200000).add("images/a.png", "png")),
              UNZ_CRCERROR);
}
