#pragma once
// Writes a scan's rows into a JPEG file as they arrive.
#include <sane/sane.h>

#include <cstdio>
#include <memory>
#include <string>

namespace platform::twain {

class SaneJpegFile {
public:
    // One grey or colour image of the frame's size; ok() tells whether it could start.
    SaneJpegFile(const std::string& path, const SANE_Parameters& frame);
    ~SaneJpegFile();
    SaneJpegFile(const SaneJpegFile&) = delete;
    SaneJpegFile& operator=(const SaneJpegFile&) = delete;

    bool ok() const { return mFile != nullptr; }
    // One row as SANE delivers it: 1 bit (1 is black), 8 bits, or 16 bits in host order.
    void writeRow(const SANE_Byte* row);
    // False when the file could not be finished.
    bool finish();

private:
    struct Encoder;
    std::unique_ptr<Encoder> mEncoder;
    std::FILE* mFile = nullptr;
    SANE_Parameters mFrame;
};

}  // namespace platform::twain
