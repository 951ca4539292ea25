#include "platform/twain/SaneJpegFile.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace platform::twain {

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
    std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
}
}  // namespace

SaneJpegFile::SaneJpegFile(const std::string& path, const SANE_Parameters& frame)
    : mEncoder(std::make_unique<Encoder>()), mFrame(frame)
{
    // libjpeg's sides end at 65500; a frame of unknown height cannot be written as it arrives.
    if (frame.pixels_per_line <= 0 || frame.pixels_per_line > 65500 || frame.lines <= 0 || frame.lines > 65500)
        return;
    if (frame.format != SANE_FRAME_GRAY && frame.format != SANE_FRAME_RGB)
        return;
    mFile = std::fopen(path.c_str(), "wb");
    if (!mFile)
        return;
    jpeg_compress_struct& compress = mEncoder->compress;
    compress.err = jpeg_std_error(&mEncoder->errors);
    mEncoder->errors.error_exit = jumpOnError;
    compress.client_data = &mEncoder->failure;
    jpeg_create_compress(&compress);
    if (setjmp(mEncoder->failure)) {
        jpeg_destroy_compress(&compress);
        std::fclose(mFile);
        mFile = nullptr;
        return;
    }
    jpeg_stdio_dest(&compress, mFile);
    compress.image_width = static_cast<JDIMENSION>(frame.pixels_per_line);
    compress.image_height = static_cast<JDIMENSION>(frame.lines);
    compress.input_components = frame.format == SANE_FRAME_RGB ? 3 : 1;
    compress.in_color_space = frame.format == SANE_FRAME_RGB ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&compress);
    jpeg_set_quality(&compress, 90, TRUE);
    jpeg_start_compress(&compress, TRUE);
    mEncoder->samples.resize(std::size_t(frame.pixels_per_line) * compress.input_components);
}

SaneJpegFile::~SaneJpegFile()
{
    if (mFile) {
        jpeg_destroy_compress(&mEncoder->compress);
        std::fclose(mFile);
    }
}

void SaneJpegFile::writeRow(const SANE_Byte* row)
{
    std::vector<JSAMPLE>& samples = mEncoder->samples;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (mFrame.depth == 1) {
            samples[index] = (row[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
        } else if (mFrame.depth == 16) {
            std::uint16_t value = 0;
            std::memcpy(&value, row + 2 * index, sizeof value);
            samples[index] = static_cast<JSAMPLE>(value >> 8);
        } else {
            samples[index] = row[index];
        }
    }
    JSAMPROW rows[] = {samples.data()};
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
    if (!mEncoder->failed && !setjmp(mEncoder->failure))
        jpeg_finish_compress(&mEncoder->compress);
    else
        mEncoder->failed = true;
    jpeg_destroy_compress(&mEncoder->compress);
    const bool closed = std::fclose(mFile) == 0;
    mFile = nullptr;
    return closed && !mEncoder->failed;
}

}  // namespace platform::twain
