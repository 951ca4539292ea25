/*
 * Tests the scanrelay program from outside. A test sets up a ScanRelayRun, writes the hand-over
 * list with source and folder, runs the child to its end and then reads its output, log and files.
 * The list and environment must be ready before run(), which is true for a normal end within 60
 * seconds whatever the exit code, so results are checked separately.
 */
#include "ScanRelayRun.h"

#include <QImage>

#include <gtest/gtest.h>

using scanrelaytest::ScanRelayRun;

namespace {

TEST(ScanRelayProgram, ListsEveryDataSource)
{
    ScanRelayRun relay;
    ASSERT_TRUE(relay.run({QStringLiteral("--list-sources")}));
    EXPECT_EQ(relay.exitCode(), 0);
    EXPECT_EQ(relay.output(), "test:0\ntest:1\n");
}

TEST(ScanRelayProgram, ListsNothingWithoutDevices)
{
    // With 0 devices the SANE configuration names no backend at all, so nothing is found.
    ScanRelayRun relay("", 0);
    ASSERT_TRUE(relay.run({QStringLiteral("--list-sources")}));
    EXPECT_EQ(relay.output(), "");
}

TEST(ScanRelayProgram, ScansOneJpegIntoTheListedFolder)
{
    ScanRelayRun relay("resolution 50\ntest-picture Grid\n");
    relay.handOver(QStringLiteral("test:0"), relay.outFolder());
    ASSERT_TRUE(relay.run());
    const QStringList files = relay.files(relay.outFolder());
    ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
    EXPECT_TRUE(files[0].startsWith("ScannedImage_") && files[0].endsWith(".jpg"));
    const QImage image(relay.outFolder() + '/' + files[0]);
    EXPECT_EQ(image.size(), QSize(157, 196));
    // 50 dpi are 50 / 0.0254 = 1968.5 dots per metre; the image holds a whole number, hence the
    // tolerance of 1.
    EXPECT_NEAR(image.dotsPerMeterX(), 50 / 0.0254, 1);
    // The list is used up by the run, so a second start would find no work.
    EXPECT_FALSE(QFile::exists(relay.handOverList()));
    EXPECT_TRUE(relay.log().contains("Scanned image path = " + relay.outFolder() + '/' + files[0]));
}

TEST(ScanRelayProgram, WithoutImagePathScansIntoDocuments)
{
    ScanRelayRun relay;
    // An empty folder leaves the imagePath key out, and the program falls back to Documents in its
    // private home.
    relay.handOver(QStringLiteral("test:1"), {});
    ASSERT_TRUE(relay.run());
    EXPECT_EQ(relay.files(relay.path("Documents")).size(), 1);
}

TEST(ScanRelayProgram, WithoutAHandOverListDoesNothing)
{
    ScanRelayRun relay;
    ASSERT_TRUE(relay.run());
    // The whole log is compared: apart from the launch line nothing may happen.
    EXPECT_EQ(relay.log(), "ScanRelay launched\n");
}

TEST(ScanRelayProgram, AnUnreadableListIsDeletedAndNothingScanned)
{
    ScanRelayRun relay;
    relay.handOver(QStringLiteral("test:0"), relay.outFolder());
    QFile list(relay.handOverList());
    ASSERT_TRUE(list.open(QIODevice::Append));
    // An element after the end of the document makes the XML malformed. The valid entries before
    // it are not used either: the list is refused as a whole, and the setup never begins.
    list.write("<garbage/>");
    list.close();
    ASSERT_TRUE(relay.run());
    EXPECT_FALSE(QFile::exists(relay.handOverList()));
    EXPECT_FALSE(relay.log().contains("SetUp Start"));
}

TEST(ScanRelayProgram, AnUnknownSourceScansNothing)
{
    ScanRelayRun relay;
    relay.handOver(QStringLiteral("TEST:0"), relay.outFolder());
    ASSERT_TRUE(relay.run());
    EXPECT_TRUE(relay.files(relay.outFolder()).isEmpty());
    // The callback is registered before the source is chosen, so the log shows that the name was
    // what stopped the setup.
    EXPECT_TRUE(relay.log().contains("Register Callback is success"));
    EXPECT_FALSE(relay.log().contains("Selecting DS is success"));
}

TEST(ScanRelayProgram, CancelInTheWindowScansNothing)
{
    ScanRelayRun relay;
    // Replaces the answer "scan" that ScanRelayRun sets by default.
    relay.setEnvironment(QStringLiteral("QUILLORA_SCAN_WINDOW_ANSWER"), QStringLiteral("cancel"));
    relay.handOver(QStringLiteral("test:0"), relay.outFolder());
    ASSERT_TRUE(relay.run());
    EXPECT_TRUE(relay.files(relay.outFolder()).isEmpty());
    EXPECT_FALSE(QFile::exists(relay.handOverList()));
    // The cancelled window reaches the program as a close request from the source.
    EXPECT_TRUE(relay.log().contains("MSG_CLOSEDSREQ msg called"));
}

// The page is dropped while the backend's reader runs: in a process of its own.
TEST(ScanRelayProgram, AThreePassScanCannotBeBuilt)
{
    // In a three-pass scan red, green and blue arrive as separate frames one after another, not as
    // rows of complete pixels, and the program reports 1003.
    ScanRelayRun relay("resolution 50\nmode Color\nthree-pass true\n");
    relay.handOver(QStringLiteral("test:0"), relay.outFolder());
    ASSERT_TRUE(relay.run()) << "scanrelay did not end";
    EXPECT_TRUE(relay.log().contains("Scan error 1003")) << relay.log().toStdString();
    EXPECT_TRUE(relay.files(relay.outFolder()).isEmpty()) << "no image and no strip file are left";
}

TEST(SaneFileTransfer, WritesTheSameJpegAsStrips)
{
    ScanRelayRun strips("resolution 50\ntest-picture \"Color pattern\"\nmode Color\n");
    strips.handOver(QStringLiteral("test:0"), strips.outFolder());
    ASSERT_TRUE(strips.run());
    // Each run has a home of its own, so the outputs can't mix. Only the second asks for file
    // transfer; the first uses the default.
    ScanRelayRun file("resolution 50\ntest-picture \"Color pattern\"\nmode Color\n");
    file.setEnvironment(QStringLiteral("SCANRELAY_TRANSFER"), QStringLiteral("file"));
    file.handOver(QStringLiteral("test:0"), file.outFolder());
    ASSERT_TRUE(file.run());
    const QStringList stripFiles = strips.files(strips.outFolder());
    const QStringList fileFiles = file.files(file.outFolder());
    ASSERT_EQ(stripFiles.size(), 1);
    ASSERT_EQ(fileFiles.size(), 1);
    // Compares bytes, not pixels: both ways must encode the same rows with the same settings and
    // resolution. The names contain the time and may differ, so they are looked up first.
    EXPECT_EQ(strips.read("out/" + stripFiles[0]), file.read("out/" + fileFiles[0]));
}

// One read failure: the name for the test's title, the status that the backend is told to return,
// and the code expected in the log.
struct StatusCase {
    const char* name;
    const char* status;
    int code;
};

// SANE's test backend cancels its reader thread when a read fails mid-image; each case runs
// the helper in a process of its own, which cannot hang the test.
class SaneTransferStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(SaneTransferStatusTest, ReadFailuresBecomeTwainResults)
{
    // The option makes the test backend answer reads with the given status. For example,
    // SANE_STATUS_JAMMED has to appear in the log as "Scan error 20".
    ScanRelayRun relay(QByteArray("resolution 50\nenable-test-options true\nread-status-code ") + GetParam().status +
                       "\n");
    relay.handOver(QStringLiteral("test:0"), relay.outFolder());
    ASSERT_TRUE(relay.run()) << "scanrelay did not end";
    EXPECT_TRUE(relay.log().contains(QStringLiteral("Scan error %1").arg(GetParam().code)))
        << relay.log().toStdString();
    // files() lists hidden entries too, so a hidden leftover would also be noticed.
    EXPECT_TRUE(relay.files(relay.outFolder()).isEmpty()) << "no image and no strip file are left";
}

// The last argument names the cases. GoogleTest wants such names unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Statuses, SaneTransferStatusTest,
                         ::testing::Values(StatusCase{"Cancelled", "SANE_STATUS_CANCELLED", 1005},
                                           StatusCase{"Jammed", "SANE_STATUS_JAMMED", 20},
                                           StatusCase{"NoMemory", "SANE_STATUS_NO_MEM", 2},
                                           StatusCase{"AccessDenied", "SANE_STATUS_ACCESS_DENIED", 16},
                                           StatusCase{"IoError", "SANE_STATUS_IO_ERROR", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaneFileTransfer, AFailedScanLeavesNoFile)
{
    ScanRelayRun relay("resolution 50\nenable-test-options true\nread-status-code SANE_STATUS_JAMMED\n");
    // Repeats the jam with file transfer, where the page goes to a file by another route than
    // strips; the error code must be the same and no partial file may remain.
    relay.setEnvironment(QStringLiteral("SCANRELAY_TRANSFER"), QStringLiteral("file"));
    relay.handOver(QStringLiteral("test:0"), relay.outFolder());
    ASSERT_TRUE(relay.run()) << "scanrelay did not end";
    EXPECT_TRUE(relay.log().contains(QStringLiteral("Scan error 20"))) << relay.log().toStdString();
    EXPECT_TRUE(relay.files(relay.outFolder()).isEmpty());
}

}  // namespace
