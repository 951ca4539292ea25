/*
 * Checks the reader at its limits: a very long run of text, the highest number of pages and one
 * element too many. One test drives the content source by hand and measures how much the parser
 * holds; the others pack the content into a container and load it as a user's file would be. A
 * refused document must leave the working folder empty.
 */
#include "IWBContentFixture.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBContentReader.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBReadContext.h"
#include "iwb/IWBText.h"
#include "iwb/IWBXmlOwners.h"
#include "support/ZipBuilder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

std::string textAreaOf(const std::string& text)
{
    // CDATA lets the angle brackets stand as they are, without escaping; the text must not contain
    // the closing mark of CDATA itself.
    return contentXml("<svg:textarea x=\"0\" y=\"0\" width=\"100\" height=\"50\"><![CDATA[" + text
                      + "]]></svg:textarea>");
}

std::string pages(int count, const std::string& element = "")
{
    std::string drawing = "<svg:pageset>";
    for (int page = 0; page < count; ++page)
        drawing += "<svg:page>" + element + "</svg:page>";
    return contentXml(drawing + "</svg:pageset>");
}

// Hands out the content in pieces of 4 KiB, noting before each how much the parser holds
// unparsed: each push into libxml2's parser may pass over all it holds once, so that
// amount bounds the steps of every push.
struct MeasuredContent {
    // Read callback for the content source: fills the buffer and returns the number of bytes, with
    // 0 at the end of the content.
    static int read(void* context, char* bytes, int size)
    {
        auto* measured = static_cast<MeasuredContent*>(context);
        // The reader is known only after newReader returns, so reads made while it is being
        // created go unmeasured.
        if (measured->reader) {
            auto consumed = std::size_t(xmlTextReaderByteConsumed(measured->reader));
            // Bytes delivered by the source less bytes consumed by the parser are what it still
            // holds; the highest value is kept.
            measured->mostHeld = std::max(measured->mostHeld, measured->source->delivered() - consumed);
        }
        std::size_t count = std::min({std::size_t(size), std::size_t(4096), measured->content.size() - measured->at});
        std::memcpy(bytes, measured->content.data() + measured->at, count);
        measured->at += count;
        return int(count);
    }

    std::string content;
    std::size_t at = 0;
    // Both pointers are borrowed from the test, which sets them once the objects exist.
    IWBContentSource* source = nullptr;
    xmlTextReader* reader = nullptr;
    std::size_t mostHeld = 0;
};

}  // namespace

class ReaderLimitsTest : public IWBContentTest {
protected:
    // Writes the content into a container outside the working folder and returns the code of the
    // load.
    int loadZipped(const std::string& content)
    {
        std::string path = (mInput / "container.iwb").string();
        EXPECT_TRUE(testsupport::ZipBuilder().add("images/a.png", "png").add("content.xml", content, true).write(path));
        return IWB_DocumentLoad(IWB_StringFromUTF8(path.c_str()));
    }
    bool workingFolderIsEmpty() const { return std::filesystem::is_empty(mWorkingFolder.path()); }
};

TEST_F(ReaderLimitsTest, ATextOfAnglesInCDataKeepsTheParsersStepsBounded)
{
    MeasuredContent measured;
    measured.content = textAreaOf(std::string(8 * kMegabyte, '>'));
    // Declared after the measurement and before the reader, so the reader is destroyed first and
    // the data it reads from last.
    IWBContentSource source(MeasuredContent::read, &measured);
    measured.source = &source;
    IWBXmlTextReaderOwner reader(source.newReader());
    measured.reader = reader.get();
    std::size_t text = 0;
    int status;
    // A read gives 1 for each node, 0 at the end and a negative value on an error, so the loop
    // ends either way and the status tells which.
    while ((status = xmlTextReaderRead(reader.get())) == 1)
        if (xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_CDATA)
            text += std::strlen(reinterpret_cast<const char*>(xmlTextReaderConstValue(reader.get())));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, 8 * kMegabyte);
    // 128 KiB is 32 pieces of 4 KiB, far below the 8 MiB of text.
    EXPECT_LE(measured.mostHeld, 128 * 1024);
}

TEST_F(ReaderLimitsTest, AFewKilobytesUnpackingIntoMegabytesOfAnglesLoadWhole)
{
    std::string content = textAreaOf(std::string(8 * kMegabyte, '>'));
    ASSERT_EQ(loadZipped(content), 0);
    // Shows that the size of the container says little about the content: under 64 KiB unpack into
    // 8 MiB.
    EXPECT_LT(std::filesystem::file_size(mInput / "container.iwb"), 64 * 1024);
    IWBHandle page = IWB_ArrayGetAtIndex(IWB_GetPages(), 0);
    IWBHandle text = IWB_ArrayGetAtIndex(IWB_ContainerGetChildren(page), 0);
    EXPECT_EQ(std::strlen(IWB_StringGetUTF8(IWB_TextGetString(text))), 8 * kMegabyte);
}

TEST_F(ReaderLimitsTest, TheMostPagesLoadAndOneMoreIsRefusedLeavingNothingBehind)
{
    ASSERT_EQ(loadZipped(pages(kIWBMostPages)), 0);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_GetPages()), kIWBMostPages);
    IWB_LibraryTerminate();
    // Starts a fresh session on the same fixture, so the pages of the first document do not count
    // towards the second.
    SetUp();
    EXPECT_EQ(loadZipped(pages(kIWBMostPages + 1)), IWBErrorOutOfBounds);
    EXPECT_TRUE(workingFolderIsEmpty());
}

// The elements lie in groups of a thousand (each group an element too): a million children
// of one container would spend minutes of a sanitizer run growing its child array.
TEST_F(ReaderLimitsTest, OneElementOverTheMostIsRefusedLeavingNothingBehind)
{
    constexpr int kGroup = 1000;
    // Whole groups must reach the limit exactly, or the single element added below would not be
    // the first one over it.
    static_assert(kIWBMostElements % kGroup == 0);
    std::string group = "<svg:g>";
    // Counts from 1 because the enclosing group is itself an element: 1 + 999 make the thousand.
    for (int element = 1; element < kGroup; ++element)
        group += "<svg:g/>";
    group += "</svg:g>";
    std::string drawing = "<svg:pageset><svg:page>";
    for (int counted = 0; counted < kIWBMostElements; counted += kGroup)
        drawing += group;
    drawing += "<svg:g/>";
    EXPECT_EQ(loadZipped(contentXml(drawing + "</svg:page></svg:pageset>")), IWBErrorOutOfBounds);
    EXPECT_TRUE(workingFolderIsEmpty());
}
