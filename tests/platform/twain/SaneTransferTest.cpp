/*
 * Scans whole pages from SANE's virtual test device through the TWAIN layer, in memory strips and
 * into a file. Each helper writes its own backend configuration, opens the manager and the source,
 * transfers one image, closes the manager and returns plain data to check. For sixteen-bit samples
 * the same picture is also read straight from SANE, which gives a reference for the byte order.
 */
#include "platform/twain/SaneSourceManager.h"

#include "support/SaneTestBackend.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sane/sane.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace platform::twain;
using testsupport::SaneTestBackend;

namespace {

// What one strip transfer gave. The result starts as a failure, so a source that would not open
// cannot pass for a finished scan.
struct Scan {
    TW_UINT16 result = TWRC_FAILURE;
    TW_UINT16 condition = TWCC_SUCCESS;
    TW_IMAGEINFO info{};
    std::vector<unsigned char> pixels;
    int strips = 0;
};

// Opens the manager and test:0 in it.
bool openTestSource(TW_IDENTITY& app, TW_IDENTITY& source)
{
    setPascalString(source.ProductName, sizeof source.ProductName, "test:0");
    DSM_Entry(&app, nullptr, DG_CONTROL, DAT_PARENT, MSG_OPENDSM, nullptr);
    return DSM_Entry(&app, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &source) == TWRC_SUCCESS;
}

// Takes one image of test:0 under the given configuration through memory strips.
Scan scanThroughStrips(const std::string& testConf)
{
    // Must come before the manager is opened, since it sets the configuration that SANE reads.
    SaneTestBackend backend(2, testConf);
    TW_IDENTITY app{};
    TW_IDENTITY source{};
    Scan scan;
    if (openTestSource(app, source)) {
        DSM_Entry(&app, &source, DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &scan.info);
        TW_SETUPMEMXFER setup{};
        DSM_Entry(&app, &source, DG_CONTROL, DAT_SETUPMEMXFER, MSG_GET, &setup);
        // At least one byte, so the buffer is never empty even if the setup request left the size
        // at zero.
        std::vector<unsigned char> buffer(std::max<TW_UINT32>(setup.Preferred, 1));
        do {
            // Built anew for each strip, because the source writes its results into the same
            // structure.
            TW_IMAGEMEMXFER strip{};
            strip.Memory = {0, static_cast<TW_UINT32>(buffer.size()), buffer.data()};
            scan.result = DSM_Entry(&app, &source, DG_IMAGE, DAT_IMAGEMEMXFER, MSG_GET, &strip);
            // Success means that more strips follow, and TWRC_XFERDONE comes with the last one, so
            // both carry data. Any other result ends the loop with nothing added.
            if (scan.result == TWRC_SUCCESS || scan.result == TWRC_XFERDONE) {
                // A strip may fill only part of the buffer, so just the bytes reported as written
                // are kept.
                scan.pixels.insert(scan.pixels.end(), buffer.begin(), buffer.begin() + strip.BytesWritten);
                ++scan.strips;
            }
        } while (scan.result == TWRC_SUCCESS);
        TW_STATUS status{};
        // The condition must be read while the source is still open.
        DSM_Entry(&app, &source, DG_CONTROL, DAT_STATUS, MSG_GET, &status);
        scan.condition = status.ConditionCode;
    }
    DSM_Entry(&app, nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, nullptr);
    return scan;
}

TEST(SaneTransfer, GreyPageArrivesAsWholeRows)
{
    const Scan scan = scanThroughStrips("resolution 50\ntest-picture Grid\n");
    ASSERT_EQ(scan.result, TWRC_XFERDONE);
    EXPECT_EQ(scan.info.ImageWidth, 157);
    EXPECT_EQ(scan.info.ImageLength, 196);
    EXPECT_EQ(scan.info.PixelType, TWPT_GRAY);
    EXPECT_EQ(fix32ToDouble(scan.info.XResolution), 50.0);
    // One byte per pixel and no padding between rows: 157 * 196 = 30,772 bytes.
    EXPECT_EQ(scan.pixels.size(), 157u * 196u);
    // Finding both pure black and pure white shows that the grid came through and not a blank
    // page.
    EXPECT_GT(std::count(scan.pixels.begin(), scan.pixels.end(), 0), 0);
    EXPECT_GT(std::count(scan.pixels.begin(), scan.pixels.end(), 255), 0);
}

TEST(SaneTransfer, ShortReadsGiveTheSamePixels)
{
    const Scan whole = scanThroughStrips("resolution 50\ntest-picture Grid\n");
    // Reads of 1000 bytes end in the middle of a 157-byte row, as six rows take 942, so rows must
    // be pieced together across reads.
    const Scan limited = scanThroughStrips("resolution 50\ntest-picture Grid\nread-limit true\nread-limit-size 1000\n");
    // The condition is printed on failure to tell why the transfer stopped.
    ASSERT_EQ(limited.result, TWRC_XFERDONE) << limited.condition;
    EXPECT_EQ(limited.pixels, whole.pixels);
}

TEST(SaneTransfer, OneBitWhiteIsTwainWhite)
{
    const Scan scan = scanThroughStrips("resolution 50\ndepth 1\ntest-picture \"Solid white\"\n");
    ASSERT_EQ(scan.result, TWRC_XFERDONE);
    EXPECT_EQ(scan.info.PixelType, TWPT_BW);
    ASSERT_FALSE(scan.pixels.empty());
    // SANE marks black with a set bit in one-bit images, while TWAIN by default marks white that
    // way, so the bits must have been inverted.
    EXPECT_TRUE(std::all_of(scan.pixels.begin(), scan.pixels.end(), [](unsigned char byte) { return byte == 0xff; }));
}

// The whole image of test:0 read straight from SANE under the given configuration.
std::vector<unsigned char> readDirectly(const std::string& testConf)
{
    SaneTestBackend backend(2, testConf);
    std::vector<unsigned char> pixels;
    SANE_Handle handle = nullptr;
    sane_init(nullptr, nullptr);
    if (sane_open("test:0", &handle) == SANE_STATUS_GOOD) {
        if (sane_start(handle) == SANE_STATUS_GOOD) {
            std::vector<unsigned char> chunk(4096);
            SANE_Int length = 0;
            // SANE reports the end of the image as a status other than GOOD, which ends the loop.
            // A read may return less than the chunk holds, hence the length.
            while (sane_read(handle, chunk.data(), SANE_Int(chunk.size()), &length) == SANE_STATUS_GOOD)
                pixels.insert(pixels.end(), chunk.begin(), chunk.begin() + length);
            sane_cancel(handle);
        }
        sane_close(handle);
    }
    sane_exit();
    return pixels;
}

TEST(SaneTransfer, SixteenBitStripsAreBigEndian)
{
    const std::string conf = "resolution 50\ndepth 16\ntest-picture \"Color pattern\"\n";
    const Scan scan = scanThroughStrips(conf);
    const std::vector<unsigned char> direct = readDirectly(conf);
    ASSERT_EQ(scan.result, TWRC_XFERDONE);
    EXPECT_EQ(scan.info.BitsPerPixel, 16);
    // The loop below indexes both buffers together, so a difference in size has to stop the test.
    ASSERT_EQ(scan.pixels.size(), direct.size());
    int differentSamples = 0;
    int unevenSamples = 0;
    for (std::size_t index = 0; index + 1 < direct.size(); index += 2) {
        std::uint16_t host = 0;
        // SANE delivers sixteen-bit samples in the host's byte order, so copying the two bytes
        // gives the value directly.
        std::memcpy(&host, direct.data() + index, sizeof host);
        // The strip is read with its high byte first, whatever the host's order.
        const unsigned bigEndian = scan.pixels[index] << 8 | scan.pixels[index + 1];
        differentSamples += bigEndian != host;
        // A sample with equal bytes, such as 0x4040, looks the same in either order. At least one
        // uneven sample is needed for the comparison to prove anything.
        unevenSamples += (host >> 8) != (host & 0xff);
    }
    EXPECT_EQ(differentSamples, 0);
    EXPECT_GT(unevenSamples, 0) << "the picture tells the byte orders apart";
}

// The outcome of a file transfer, with the file's content and the names of all files left in the
// target folder.
struct FileScan {
    TW_UINT16 result = TWRC_FAILURE;
    QByteArray bytes;
    QStringList files;
};

FileScan scanIntoFile(const std::string& testConf)
{
    SaneTestBackend backend(2, testConf);
    QTemporaryDir folder;
    TW_IDENTITY app{};
    TW_IDENTITY source{};
    FileScan scan;
    if (openTestSource(app, source)) {
        // The setup structure keeps a bare pointer into this array, so it has to live until the
        // transfer is done.
        const QByteArray path = QFile::encodeName(folder.path());
        TW_SETUPFILEXFER2 setup{"Scan1.jpg", TWFF_JFIF, path.constData()};
        if (DSM_Entry(&app, &source, DG_CONTROL, DAT_SETUPFILEXFER2, MSG_SET, &setup) == TWRC_SUCCESS)
            scan.result = DSM_Entry(&app, &source, DG_IMAGE, DAT_IMAGEFILEXFER, MSG_GET, nullptr);
    }
    DSM_Entry(&app, nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, nullptr);
    // Listed after the manager has closed, so a leftover temporary file would show up too. The
    // folder goes away on return, which is why the content is read into memory.
    scan.files = QDir(folder.path()).entryList(QDir::Files);
    QFile file(folder.filePath("Scan1.jpg"));
    if (file.open(QIODevice::ReadOnly))
        scan.bytes = file.readAll();
    return scan;
}

TEST(SaneFileTransfer, WritesOneJpegFile)
{
    const FileScan scan = scanIntoFile("resolution 50\ntest-picture Grid\n");
    EXPECT_EQ(scan.result, TWRC_XFERDONE);
    EXPECT_EQ(scan.files, QStringList{"Scan1.jpg"});
    // Every JPEG stream begins with the start-of-image marker FF D8.
    EXPECT_TRUE(scan.bytes.startsWith("\xff\xd8"));
}

}  // namespace
