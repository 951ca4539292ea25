/*
 * Reads the stage size and the frame count from the start of a Flash file. The constructor does
 * all the work: it checks the eight header bytes, then reads the frame fields from the same stream
 * or, for a compressed body, from the file the body was inflated into. A failure leaves status()
 * false while fields read up to then keep their values, so status() has to be asked first.
 */
#include "media/QLSWFFile.h"

#include "model/QLFileOperations.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <vector>

namespace {

constexpr std::uint32_t kHeaderBytes = 8;
constexpr std::size_t kChunkBytes = 64 * 1024;

std::uint32_t littleEndian(const unsigned char* bytes, int count)
{
    // Starts at the last byte, the highest one: 0x10 0x27 0x00 0x00 gives 0x2710, or 10000.
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Inflates the rest of the input, one complete zlib stream, into the file, in chunks. The
// body may not inflate beyond what its declared length allows.
bool inflateBody(std::istream& in, const std::string& destination, std::uint64_t limit)
{
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    std::vector<unsigned char> input(kChunkBytes);
    std::vector<unsigned char> output(kChunkBytes);
    std::uint64_t written = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        in.read(reinterpret_cast<char*>(input.data()), std::streamsize(input.size()));
        stream.next_in = input.data();
        stream.avail_in = uInt(in.gcount());
        if (stream.avail_in == 0)
            break;
        // Goes on while the output buffer comes back full, since zlib may hold more for the same
        // input. Z_BUF_ERROR then just means that nothing was left.
        do {
            stream.next_out = output.data();
            stream.avail_out = uInt(output.size());
            result = inflate(&stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                break;
            const std::size_t produced = output.size() - stream.avail_out;
            written += produced;
            // Counted before writing, so the file does not grow past the limit; Z_DATA_ERROR ends
            // both loops.
            if (written > limit)
                result = Z_DATA_ERROR;
            else
                out.write(reinterpret_cast<const char*>(output.data()), std::streamsize(produced));
        } while (result != Z_STREAM_END && result != Z_DATA_ERROR && stream.avail_out == 0);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            break;
    }
    inflateEnd(&stream);
    out.close();
    // Success needs the stream's own end, so a cut-off input fails. The file is closed first so
    // that a failed last flush counts.
    return result == Z_STREAM_END && bool(out);
}

}  // namespace

QLSWFFile::QLSWFFile(const std::string& path, const std::string& temporaryFolder)
{
    std::ifstream in(path, std::ios::binary);
    if (in)
        mStatus = readHeader(in, temporaryFolder);
}

bool QLSWFFile::readHeader(std::istream& in, const std::string& temporaryFolder)
{
    std::array<unsigned char, kHeaderBytes> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), 3))
        return false;
    mSignature.assign(header.begin(), header.begin() + 3);
    if (mSignature != "FWS" && mSignature != "CWS")
        return false;
    if (!in.read(reinterpret_cast<char*>(header.data() + 3), 5))
        return false;
    mVersion = header[3];
    mFileLength = littleEndian(header.data() + 4, 4);
    // The length counts the header itself; beyond the cap the file is refused unread.
    if (mFileLength < kHeaderBytes || mFileLength > kMaxFileLength)
        return false;
    if (mSignature == "FWS")
        return readFrameFields(in);

    mCompressed = true;
    QLUtility::CreateDirectory(temporaryFolder);
    const std::string destination = temporaryFolder + "/dest.swf";
    QLUtility::RemoveDirectory(destination);
    // As much as a whole-body inflation of the declared length could hold.
    const std::uint64_t body = mFileLength - 5;
    // A declared length of 1005 gives a body of 1000 and a limit of 1000 + 1 + 13 = 1014 bytes.
    // The length is at least 8 here, so the subtraction cannot wrap.
    if (!inflateBody(in, destination, body + body / 1000 + 13))
        return false;
    // The inflated file holds the body without the header, so the frame fields are its first
    // bytes.
    std::ifstream inflated(destination, std::ios::binary);
    return inflated && readFrameFields(inflated);
}

bool QLSWFFile::readFrameFields(std::istream& in)
{
    const int first = in.get();
    if (first == std::char_traits<char>::eof())
        return false;
    const int nbits = first >> 3;
    // Five bits give the width of the four fields that follow, rounded up to whole bytes: 15 bits
    // each make 5 + 60 = 65 bits, or 9 bytes. The largest width, 31, needs 17.
    const int rectBytes = (5 + 4 * nbits + 7) / 8;
    std::vector<unsigned char> rect(static_cast<std::size_t>(rectBytes));
    rect[0] = static_cast<unsigned char>(first);
    if (!in.read(reinterpret_cast<char*>(rect.data() + 1), rectBytes - 1))
        return false;
    std::array<std::uint32_t, 4> fields{};
    int bit = 5;
    for (std::uint32_t& field : fields) {
        for (int i = 0; i < nbits; ++i, ++bit)
            field = (field << 1) | ((rect[std::size_t(bit / 8)] >> (7 - bit % 8)) & 1u);
    }
    // The fields come as x minimum, x maximum, y minimum, y maximum.
    mFrameWidth = fields[1];
    mFrameHeight = fields[3];
    std::array<unsigned char, 4> rateAndCount{};
    if (!in.read(reinterpret_cast<char*>(rateAndCount.data()), 4))
        return false;
    // The first two bytes are the frame rate, which is skipped.
    mFrameCount = std::uint16_t(littleEndian(rateAndCount.data() + 2, 2));
    return true;
}
