/*
 * Feeds small Flash files, built byte by byte, to the header reader and checks the signature,
 * length, stage size and frame count it finds. The fixture writes the bytes to a temporary folder
 * and reads them back from there, naming a second folder for unpacked data. Plain and compressed
 * forms of the same movie must agree, malformed files must give a false status, and a large
 * compressed movie must be read without holding its body in memory.
 */
#include "SWFTestFiles.h"
#include "media/QLSWFFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

using namespace swftest;

class SWFFile : public testing::Test {
protected:
    // Each call overwrites the same movie.swf, so a test can read many variants in turn.
    QLSWFFile read(const std::string& bytes)
    {
        writeFile(folder / "movie.swf", bytes);
        return QLSWFFile((folder / "movie.swf").string(), temporary());
    }
    // Only the path is formed here; the folder is not created, which lets a test see whether the
    // reader made it.
    std::string temporary() const { return (folder / "unpacked").string(); }

    TempDir folder;
};

TEST_F(SWFFile, APlainStageOf550By400)
{
    // The stage is measured in twips, twenty to a pixel: 11000 / 20 = 550 and 8000 / 20 = 400.
    const std::string rest = body(15, 11000, 8000, 7);
    // 5 bits for Nbits and four fields of 15 make 65 bits, which take 9 bytes with the padding.
    ASSERT_EQ(rect(15, 11000, 8000).size(), 9u);
    const QLSWFFile swf = read(plain(rest));
    ASSERT_TRUE(swf.status());
    EXPECT_EQ(swf.signature(), "FWS");
    EXPECT_FALSE(swf.compressed());
    EXPECT_EQ(swf.version(), 10);
    EXPECT_EQ(swf.fileLength(), 8 + rest.size());
    EXPECT_EQ(swf.frameWidth(), 11000u);
    EXPECT_EQ(swf.frameHeight(), 8000u);
    EXPECT_EQ(swf.frameCount(), 7);
    // A plain file needs no unpacking, so the folder must not appear.
    EXPECT_FALSE(std::filesystem::exists(temporary()));
}

TEST_F(SWFFile, ItsCompressedTwinGivesTheSameAndLeavesTheInflatedBody)
{
    const std::string rest = body(15, 11000, 8000, 7);
    const QLSWFFile swf = read(compressed(rest));
    ASSERT_TRUE(swf.status());
    EXPECT_TRUE(swf.compressed());
    EXPECT_EQ(swf.frameWidth(), 11000u);
    EXPECT_EQ(swf.frameHeight(), 8000u);
    EXPECT_EQ(swf.frameCount(), 7);
    // The unpacked file holds what follows the eight header bytes, without the header itself.
    EXPECT_EQ(readFile(temporary() + "/dest.swf"), rest);
}

TEST_F(SWFFile, AnOddNbitsRectangleIsFollowedByTheFrameRate)
{
    // 5 + 4 * 13 = 57 bits fill 8 bytes with 7 bits of padding; a reader that took another length
    // would find the frame count in the wrong place. 6400 also sets the highest of its 13 bits and
    // must still come out as a positive width.
    ASSERT_EQ(rect(13, 6400, 4800).size(), 8u);
    const QLSWFFile swf = read(plain(body(13, 6400, 4800, 3)));
    ASSERT_TRUE(swf.status());
    EXPECT_EQ(swf.frameWidth(), 6400u);
    EXPECT_EQ(swf.frameHeight(), 4800u);
    EXPECT_EQ(swf.frameCount(), 3);
}

TEST_F(SWFFile, OtherFilesGiveNoHeader)
{
    const std::string rest = body(15, 11000, 8000, 7);
    const std::string cws = compressed(rest);
    std::string overLong = compressed(rest);
    // Bytes 4 to 7 hold the length, lowest byte first; one above the cap is the smallest value to
    // be refused.
    overLong.replace(4, 4, littleEndian(QLSWFFile::kMaxFileLength + 1, 4));
    // A body that inflates far beyond the length its header declares.
    std::string bomb = compressed(rest + std::string(1 << 20, '\0'));
    // The header declares the short body, while the stream inflates to a mebibyte more.
    bomb.replace(4, 4, littleEndian(8 + std::uint32_t(rest.size()), 4));
    const std::pair<const char*, std::string> cases[] = {
        {"another signature", "ZWS" + plain(rest).substr(3)},
        {"text", "Just some text, no movie at all."},
        {"truncated", cws.substr(0, cws.size() / 2)},
        {"length below the header", header("CWS", 7) + cws.substr(8)},
        {"length over the cap", overLong},
        {"more than declared", bomb},
        {"header only", header("FWS", 8)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(read(bytes).status()) << name;
    EXPECT_FALSE(QLSWFFile((folder / "missing.swf").string(), temporary()).status());
}

// The peak only ever rises, so a difference between two calls shows by how much the work in
// between raised it. Linux gives it in kilobytes.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(SWFFile, ALargeCompressedMovieIsReadInBoundedMemory)
{
    // 50 MB of tags, deflated in pieces so that the test itself stays small.
    constexpr std::size_t kTagBytes = 50u << 20;
    const std::string start = body(15, 11000, 8000, 9, "");
    {
        // The block closes the file, and so flushes it, before the reader opens it.
        std::ofstream out(folder / "movie.swf", std::ios::binary);
        out << header("CWS", std::uint32_t(8 + start.size() + kTagBytes));
        z_stream stream{};
        ASSERT_EQ(deflateInit(&stream, Z_BEST_SPEED), Z_OK);
        std::string piece = start;
        std::vector<unsigned char> packed(1 << 16);
        // Runs 51 times: 50 rounds add a mebibyte each, and the last, with done equal to
        // kTagBytes, adds nothing and finishes the stream.
        for (std::size_t done = 0; done <= kTagBytes; done += 1 << 20) {
            const bool last = done == kTagBytes;
            if (!last)
                piece += std::string(1 << 20, 'x');
            stream.next_in = reinterpret_cast<Bytef*>(piece.data());
            stream.avail_in = uInt(piece.size());
            // A full output buffer means that deflate may have more to give, so it is called again
            // until some room is left.
            do {
                stream.next_out = packed.data();
                stream.avail_out = uInt(packed.size());
                deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
                out.write(reinterpret_cast<const char*>(packed.data()), std::streamsize(packed.size() - stream.avail_out));
            } while (stream.avail_out == 0);
            // Also drops the movie's start, which must go in just once, ahead of the first tags.
            piece.clear();
        }
        deflateEnd(&stream);
    }
    // Taken after the file is written, so that the writer's own memory is already part of the
    // peak.
    const long before = peakKilobytes();
    const QLSWFFile swf((folder / "movie.swf").string(), temporary());
    ASSERT_TRUE(swf.status());
    EXPECT_EQ(swf.frameCount(), 9);
    EXPECT_EQ(std::filesystem::file_size(temporary() + "/dest.swf"), start.size() + kTagBytes);
    // The limit is 8 MB for a body of 50 MB, so holding the whole body in memory would fail.
    EXPECT_LT(peakKilobytes() - before, 8 * 1024);
}

}  // namespace
