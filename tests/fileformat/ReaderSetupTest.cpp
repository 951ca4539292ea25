/*
 * Checks how the reader opens a lesson and treats the document as a whole: the outcome codes, the
 * XML declaration and root, values that span several reads, entities, embedded flow documents and
 * unknown elements. Most tests pass a string to parseText; those that need a particular file write
 * it to a temporary folder and call initializeForParsing. The result is then judged by the
 * outcome, by the ids of the pages that were created, or by the text a CapturedLog, set up before
 * the parse, has collected.
 */
#include "ReaderTestSupport.h"

#include "support/TempDir.h"

#include "model/QLDrawing.h"
#include "model/QLEncoding.h"
#include "model/QLQuillora.h"
#include "model/QLVersion.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

namespace {

using fileformattest::pageIds;
using fileformattest::CapturedLog;
using fileformattest::parseText;

// One input with its expected outcome and encoding. The name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct RootCase {
    const char* name;
    const char* xml;
    QLParseOutcome outcome;
    const char* encoding;
};

class RootCheck : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootCheck, TakesTheRootAndTheDeclarationFromTheFirstStartTag)
{
    QLDocument document;
    CapturedLog log;
    EXPECT_EQ(parseText(document, GetParam().xml), GetParam().outcome);
    EXPECT_EQ(document.getEncodingElement()->encoding(), GetParam().encoding);
    // The version reads "1.0" in each case, also where the input has no declaration or is empty.
    EXPECT_EQ(document.getVersionElement()->version(), "1.0");
    EXPECT_EQ(document.getQuillora()->name(), "Quillora");
    // A parse that breaks off may have created pages already: the truncated case opens Page "p"
    // before its input ends. Only the other outcomes promise an empty page list here.
    if (GetParam().outcome != QLParseOutcome::notWellFormed) {
        EXPECT_TRUE(pageIds(document).empty());
    }
    // However the parse ended, no pointer to an element may stay behind in the document.
    EXPECT_EQ(document.rootElement(), nullptr);
    EXPECT_EQ(document.parentElement(), nullptr);
    EXPECT_EQ(document.currentElement(), nullptr);
}

// The encoding is kept as the file spells it and is "utf-8" when none is given. A refused root
// leaves that default in place: the lower-case root declares "UTF-8", yet "utf-8" is expected.
// Root names are matched with their case, and both Quillora and QuilloraContent are taken.
INSTANTIATE_TEST_SUITE_P(
    Roots, RootCheck,
    ::testing::Values(
        RootCase{"UpperCaseEncoding", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillora/>", QLParseOutcome::read, "UTF-8"},
        RootCase{"OtherEncoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Quillora/>", QLParseOutcome::read, "ISO-8859-1"},
        RootCase{"NoEncoding", "<?xml version=\"1.0\"?><QuilloraContent/>", QLParseOutcome::read, "utf-8"},
        RootCase{"NoDeclaration", "<QuilloraContent/>", QLParseOutcome::read, "utf-8"},
        RootCase{"LowerCaseRoot", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quillora/>", QLParseOutcome::notALesson, "utf-8"},
        RootCase{"PagesetRoot", "<Pageset><Page Id=\"p\"/></Pageset>", QLParseOutcome::notALesson, "utf-8"},
        RootCase{"Empty", "", QLParseOutcome::notWellFormed, "utf-8"},
        RootCase{"Truncated", "<Quillora><Pageset><Page Id=\"p\">", QLParseOutcome::notWellFormed, "utf-8"},
        RootCase{"Mismatched", "<Quillora></Pageset>", QLParseOutcome::notWellFormed, "utf-8"}),
    [](const ::testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

TEST(ReaderSetup, ReportsAMissingFile)
{
    QLDocument document;
    EXPECT_EQ(document.initializeForParsing("/nonexistent/content.xml"), QLParseOutcome::missing);
    // A null path counts as a missing file and must not be dereferenced.
    EXPECT_EQ(document.initializeForParsing(nullptr), QLParseOutcome::missing);
}

TEST(ReaderSetup, ReadsTheFileAsItStandsWithoutDecompressingIt)
{
    testsupport::TempDir folder;
    const std::string path = (folder / "content.xml").string();
    // Writes a well-formed lesson in gzip form. If the reader unpacked it on the way in, the parse
    // would succeed, so notWellFormed shows that the raw bytes were parsed.
    gzFile packed = gzopen(path.c_str(), "wb");
    ASSERT_NE(packed, nullptr);
    const std::string lesson = "<Quillora><Pageset><Page Id=\"p\"/></Pageset></Quillora>";
    gzwrite(packed, lesson.data(), unsigned(lesson.size()));
    // Closing writes out what zlib still buffers, so the file holds the complete stream before the
    // reader opens it.
    gzclose(packed);

    QLDocument document;
    CapturedLog log;
    EXPECT_EQ(document.initializeForParsing(path.c_str()), QLParseOutcome::notWellFormed);
    EXPECT_TRUE(pageIds(document).empty());
}

TEST(ReaderSetup, ReadsValuesLongerThanThePiecesTheFileIsReadIn)
{
    std::string points = "0.000,0.000";
    // Appends pairs until the value reaches 300 KiB, far more than one read delivers. For i = 701
    // the pair is "701.250,1.500"; the first number keeps growing, so a lost, doubled or swapped
    // piece changes the string.
    for (int i = 1; points.size() < 300 * 1024; ++i)
        points += "," + std::to_string(i) + ".250," + std::to_string(i % 700) + ".500";
    const std::string drawing = "<Drawing Id=\"d\" Points=\"" + points + "\"/>";
    // The drawing is used twice so that the second value begins at a different offset in the file,
    // and so that anything left over from the first would show in it.
    const std::string lesson = fileformattest::onePage(drawing + drawing);

    QLDocument document;
    ASSERT_EQ(parseText(document, lesson), QLParseOutcome::read);
    for (int index = 0; index < 2; ++index) {
        auto* read = dynamic_cast<QLDrawing*>(fileformattest::elementAt(fileformattest::pageAt(document, 0), index));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->points()->pointsInString(), points);
    }

    QLDocument cut;
    CapturedLog log;
    // Dropping the last 20 characters removes the root's end tag, so the long values are complete
    // but the document is not.
    EXPECT_EQ(parseText(cut, lesson.substr(0, lesson.size() - 20)), QLParseOutcome::notWellFormed);
}

TEST(ReaderSetup, PrintsTheParseFailureOnlyForAFileThatIsNotWellFormed)
{
    {
        // The block ends this document and its log before the second log starts, so the message
        // cannot appear in the later check.
        QLDocument broken;
        CapturedLog log;
        parseText(broken, "<Quillora><Pageset>");
        EXPECT_EQ(log.text(), "Failed to parse document.");
    }
    QLDocument other;
    CapturedLog log;
    parseText(other, "<Pageset/>");
    // A root that is not a lesson is reported through the outcome alone and prints nothing.
    EXPECT_EQ(log.text(), "");
}

TEST(ReaderSetup, ReadsTheRootsVersionAndNamespaces)
{
    QLDocument document;
    ASSERT_EQ(parseText(document, "<QuilloraContent xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                  "Version=\"2.5\"><Elements Id=\"e\"/></QuilloraContent>"),
              QLParseOutcome::read);
    // This is the Version attribute of the root, kept apart from the "1.0" of the XML declaration.
    EXPECT_EQ(document.getQuillora()->version()->version(), "2.5");
    EXPECT_EQ(document.getQuillora()->name(), "Quillora");
    // The Elements child is read as a page of its own, so its id turns up in the list.
    EXPECT_EQ(pageIds(document), std::vector<std::string>{"e"});
}

TEST(ReaderSetup, NeverExpandsDeclaredEntitiesNorLoadsExternalOnes)
{
    testsupport::TempDir folder;
    testsupport::writeFile(folder / "page.xml", "<Page Id=\"leaked\"/>");
    // The external entity names a file that does exist beside this one, so a missing "leaked" page
    // cannot be put down to a wrong path.
    testsupport::writeFile(folder / "content.xml",
                           "<!DOCTYPE Quillora [<!ENTITY outside SYSTEM \"page.xml\">"
                           "<!ENTITY inside \"<Page Id='expanded'/>\">]>"
                           "<Quillora><Pageset><Page Id=\"a\"/>&outside;&inside;<Page Id=\"b\"/></Pageset></Quillora>");
    QLDocument document;
    CapturedLog log;
    document.initializeForParsing((folder / "content.xml").c_str());
    // Neither the outcome nor the ids "a" and "b" are fixed here; the test only rules out pages
    // that came from an entity.
    for (const std::string& id : pageIds(document)) {
        EXPECT_NE(id, "leaked");
        EXPECT_NE(id, "expanded");
    }
}

// A loopback listener that tells whether anybody connected.
class LoopbackListener {
public:
    // The socket is non-blocking so that wasContacted can return at once when nobody has
    // connected.
    LoopbackListener() : mSocket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero, so the system picks a free one, and parallel runs do not
        // collide.
        bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(mSocket, 4);
        socklen_t length = sizeof address;
        // Overwrites the address with the one really bound, which is the only way to learn the
        // chosen port.
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
    }
    ~LoopbackListener() { close(mSocket); }

    int port() const { return mPort; }
    bool wasContacted() const
    {
        // The kernel completes connections into the backlog without an accept, so asking after the
        // parse is early enough. Each call takes one waiting connection off the queue, so a second
        // call reports only a further one.
        int connection = accept(mSocket, nullptr, nullptr);
        if (connection >= 0)
            close(connection);
        return connection >= 0;
    }

private:
    int mSocket;
    int mPort = 0;
};

TEST(ReaderSetup, NeverReachesTheNetwork)
{
    LoopbackListener listener;
    std::string url = "http://127.0.0.1:" + std::to_string(listener.port());
    QLDocument document;
    CapturedLog log;
    // Gives the parser two reasons to connect: the external DTD and an external entity that is
    // used in the content.
    parseText(document, "<!DOCTYPE Quillora SYSTEM \"" + url + "/lesson.dtd\" [<!ENTITY remote SYSTEM \"" + url +
                            "/page.xml\">]><Quillora><Pageset>&remote;<Page Id=\"a\"/></Pageset></Quillora>");
    EXPECT_FALSE(listener.wasContacted());
}

TEST(ReaderSetup, ReadsAFlowDocumentInACdataSectionThroughTheSameHandlersAtItsPlace)
{
    QLDocument document;
    ASSERT_EQ(parseText(document, "<Quillora><Pageset><Page Id=\"p1\"><Text><Content>"
                                  "<![CDATA[<FlowDocument><Page Id=\"inside\"/></FlowDocument>]]>"
                                  "</Content></Text></Page><Page Id=\"p2\"/></Pageset></Quillora>"),
              QLParseOutcome::read);
    // "inside" comes between the two outer pages, so the section is read where it stands and not
    // after the outer document is finished.
    EXPECT_EQ(pageIds(document), (std::vector<std::string>{"p1", "inside", "p2"}));
}

TEST(ReaderSetup, GoesOnAfterABrokenCdataSection)
{
    // The four inputs stop inside a known element, stop inside an unknown one, have no root
    // element, and are empty. Each one must log a single message and leave nothing behind that
    // would hide page "p2", so the skipping begun at the unknown element has to end with its
    // section.
    for (const char* cdata : {"<FlowDocument><Paragraph>", "<FlowDocument><Unknown>", "plain text", ""}) {
        QLDocument document;
        CapturedLog log;
        EXPECT_EQ(parseText(document, std::string("<Quillora><Pageset><Page Id=\"p1\"><Text><Content><![CDATA[") +
                                          cdata + "]]></Content></Text></Page><Page Id=\"p2\"/></Pageset></Quillora>"),
                  QLParseOutcome::read);
        EXPECT_EQ(log.text(), "Failed to parse document.") << cdata;
        EXPECT_EQ(pageIds(document), (std::vector<std::string>{"p1", "p2"})) << cdata;
    }
}

TEST(ReaderSetup, SkipsUnknownElementsWithEverythingInside)
{
    QLDocument document;
    // The section inside Unknown is not parsed as a document either, and a second Quillora below
    // the root is skipped like an unknown element.
    ASSERT_EQ(parseText(document, "<Quillora><Pageset><Page Id=\"a\"/>"
                                  "<Unknown><Page Id=\"hidden\"/><Text><Content><![CDATA[<Page Id=\"hidden-too\"/>]]>"
                                  "</Content></Text></Unknown>"
                                  "<Foo><Foo/><Page Id=\"after-inner\"/></Foo>"
                                  "<Quillora><Page Id=\"second-root\"/></Quillora>"
                                  "<Page Id=\"b\"/></Pageset></Quillora>"),
              QLParseOutcome::read);
    // The skip mode ends at the first end tag of the unknown name, also a nested one.
    EXPECT_EQ(pageIds(document), (std::vector<std::string>{"a", "after-inner", "b"}));
    // After the last skipped element the document is back in its normal state, with no element
    // name remembered.
    EXPECT_TRUE(document.validElementState());
    EXPECT_TRUE(document.invalidElementName().empty());
}

}  // namespace
