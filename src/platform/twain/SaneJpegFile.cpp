/*
 * Encodes scan rows into a JPEG file with libjpeg as they arrive. The constructor checks the
 * frame, opens the file and starts the compressor; writeRow() then takes the rows from top to
 * bottom and finish() completes the file. An open mFile means that a live compressor exists, and
 * the clean-up relies on that. libjpeg errors come back by longjmp, so the methods that encode set
 * their own jump point first.
 */
#include "platform/twain/SaneJpegFile.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace platform::twain {

// Kept on the heap so that the addresses libjpeg holds, of errors and failure, stay valid between
// calls.
struct SaneJpegFile::Encoder {
    jpeg_compress_struct compress{};
    jpeg_error_mgr errors{};
    std::jmp_buf failure{};
    bool failed = false;
    std::vector<JSAMPLE> samples;
};

namespace {
// libjpeg's own handler ends the process; a failed write ends only this file.
[[noreturn]] void jumpOnError(j_common_ptr info)
{
    // Lands in the setjmp set last, which must belong to a method still running; the 1 makes it
    // take its error branch.
    std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
}
}  // namespace

JpegFrame jpegFrameOfSane(const SANE_Parameters& parameters)
{
    JpegFrame frame;
    frame.width = parameters.pixels_per_line;
    frame.height = parameters.lines;
    // A three-pass frame gets 0 samples, which the SaneJpegFile constructor refuses.
    frame.samplesPerPixel = parameters.format == SANE_FRAME_RGB ? 3 : parameters.format == SANE_FRAME_GRAY ? 1 : 0;
    frame.bitsPerSample = parameters.depth;
    frame.blackIsOne = true;
    return frame;
}

SaneJpegFile::SaneJpegFile(const std::string& path, const JpegFrame& frame)
    : mEncoder(std::make_unique<Encoder>()), mFrame(frame)
{
    // libjpeg's sides end at 65500; a frame of unknown height cannot be written as it arrives.
    if (frame.width <= 0 || frame.width > 65500 || frame.height <= 0 || frame.height > 65500)
        return;
    if (frame.samplesPerPixel != 1 && frame.samplesPerPixel != 3)
        return;
    if (frame.bitsPerSample != 1 && frame.bitsPerSample != 8 && frame.bitsPerSample != 16)
        return;
    if (frame.bitsPerSample == 1 && frame.samplesPerPixel != 1)
        return;
    mFile = std::fopen(path.c_str(), "wb");
    if (!mFile)
        return;
    jpeg_compress_struct& compress = mEncoder->compress;
    // Error handler and client data go in before jpeg_create_compress, which may already report
    // errors and keeps both fields.
    compress.err = jpeg_std_error(&mEncoder->errors);
    mEncoder->errors.error_exit = jumpOnError;
    compress.client_data = &mEncoder->failure;
    jpeg_create_compress(&compress);
    // Reached again when a call below fails. Clearing mFile keeps the destructor and finish() away
    // from the destroyed compressor.
    if (setjmp(mEncoder->failure)) {
        jpeg_destroy_compress(&compress);
        std::fclose(mFile);
        mFile = nullptr;
        return;
    }
    jpeg_stdio_dest(&compress, mFile);
    compress.image_width = static_cast<JDIMENSION>(frame.width);
    compress.image_height = static_cast<JDIMENSION>(frame.height);
    compress.input_components = frame.samplesPerPixel;
    compress.in_color_space = frame.samplesPerPixel == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&compress);
    jpeg_set_quality(&compress, 90, TRUE);
    if (frame.xResolution > 0 && frame.yResolution > 0) {
        // JFIF densities are whole dots per inch.
        compress.density_unit = 1;
        // The density fields have 16 bits, hence the cap at 65535 before rounding.
        compress.X_density = static_cast<UINT16>(std::lround(std::min(frame.xResolution, 65535.0)));
        compress.Y_density = static_cast<UINT16>(std::lround(std::min(frame.yResolution, 65535.0)));
    }
    jpeg_start_compress(&compress, TRUE);
    mEncoder->samples.resize(std::size_t(frame.width) * compress.input_components);
}

// Cleans up when finish() was not called; the incomplete file stays on disk for the caller to
// remove.
SaneJpegFile::~SaneJpegFile()
{
    if (mFile) {
        jpeg_destroy_compress(&mEncoder->compress);
        std::fclose(mFile);
    }
}

// Needs a successfully opened file and a full row, which is 2 bytes a sample at depth 16. After an
// error further rows are ignored.
void SaneJpegFile::writeRow(const unsigned char* row)
{
    std::vector<JSAMPLE>& samples = mEncoder->samples;
    const JSAMPLE one = mFrame.blackIsOne ? 0 : 255;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (mFrame.bitsPerSample == 1) {
            // The leftmost pixel is the highest bit: pixel 10 is in byte 1, shifted right by 5.
            // With blackIsOne a set bit becomes 0, a clear one 255.
            samples[index] = (row[index / 8] >> (7 - index % 8)) & 1 ? one : 255 - one;
        } else if (mFrame.bitsPerSample == 16) {
            // Only the high byte reaches an 8-bit JPEG.
            std::uint16_t value = 0;
            // Copied because the row need not be aligned for 16-bit access. In host order 0xABCD
            // gives 0xAB.
            std::memcpy(&value, row + 2 * index, sizeof value);
            samples[index] = mFrame.bigEndian ? row[2 * index] : static_cast<JSAMPLE>(value >> 8);
        } else {
            samples[index] = row[index];
        }
    }
    JSAMPROW rows[] = {samples.data()};
    // The jump point is set anew for each row, as the one from an earlier call is no longer valid.
    if (mEncoder->failed || setjmp(mEncoder->failure)) {
        mEncoder->failed = true;
        return;
    }
    jpeg_write_scanlines(&mEncoder->compress, rows, 1);
}

bool SaneJpegFile::finish()
{
    if (!mFile)
        return false;
    // libjpeg also raises an error here if fewer rows were written than the frame's height.
    if (!mEncoder->failed && !setjmp(mEncoder->failure))
        jpeg_finish_compress(&mEncoder->compress);
    else
        mEncoder->failed = true;
    jpeg_destroy_compress(&mEncoder->compress);
    // Closing flushes the last bytes, so a full disk may show only now and counts as a failure.
    const bool closed = std::fclose(mFile) == 0;
    mFile = nullptr;
    return closed && !mEncoder->failed;
}

}  // namespace platform::twain
