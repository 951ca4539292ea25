#pragma once
// Writes a scan's rows into a JPEG file as they arrive.
#include <sane/sane.h>

#include <cstdio>
#include <memory>
#include <string>

namespace platform::twain {

// The rows a JPEG file is fed: 1, 8 or 16 bits per sample, grey or colour.
struct JpegFrame {
    int width = 0;
    int height = 0;
    int samplesPerPixel = 1;
    int bitsPerSample = 8;
    // SANE marks black by 1 at depth 1, TWAIN by 0.
    bool blackIsOne = false;
    // 16-bit samples in big-endian order, else in host order.
    bool bigEndian = false;
    double xResolution = 0;
    double yResolution = 0;
};

// The frame of SANE rows: 1 bit marks black, 16 bits in host order.
JpegFrame jpegFrameOfSane(const SANE_Parameters& parameters);

class SaneJpegFile {
public:
    // One grey or colour image of the frame's size; ok() tells whether it could start.
    SaneJpegFile(const std::string& path, const JpegFrame& frame);
    SaneJpegFile(const std::string& path, const SANE_Parameters& frame) : SaneJpegFile(path, jpegFrameOfSane(frame)) {}
    ~SaneJpegFile();
    SaneJpegFile(const SaneJpegFile&) = delete;
    SaneJpegFile& operator=(const SaneJpegFile&) = delete;

    bool ok() const { return mFile != nullptr; }
    // One row of the frame's layout.
    void writeRow(const unsigned char* row);
    // False when the file could not be finished.
    bool finish();

private:
    struct Encoder;
    std::unique_ptr<Encoder> mEncoder;
    std::FILE* mFile = nullptr;
    JpegFrame mFrame;
};

}  // namespace platform::twain
