#pragma once
// An image whose rows are pulled, front to back, through the callbacks of a sequential data
// provider, and the JPEG file written from such an image.
#include <QString>

#include <cstddef>

namespace platform::twain {

struct SequentialDataProvider {
    void* info = nullptr;
    std::size_t (*getBytes)(void* info, void* buffer, std::size_t count) = nullptr;
    std::size_t (*skipBytes)(void* info, std::size_t count) = nullptr;
    void (*rewind)(void* info) = nullptr;
    void (*releaseProvider)(void* info) = nullptr;
};

enum class ColorSpace { Gray, RGB };

class SequentialImage {
public:
    struct Layout {
        int width = 0;
        int height = 0;
        int bitsPerComponent = 8;
        int bitsPerPixel = 8;
        int bytesPerRow = 0;
        ColorSpace colorSpace = ColorSpace::Gray;
        // 16-bit components in big-endian order; 1-bit pixels mark black by 0.
        bool bigEndian = false;
    };

    SequentialImage(const Layout& layout, const SequentialDataProvider& provider)
        : mLayout(layout), mProvider(provider) {}
    // Releasing the image releases the provider.
    ~SequentialImage();
    SequentialImage(const SequentialImage&) = delete;
    SequentialImage& operator=(const SequentialImage&) = delete;

    const Layout& layout() const { return mLayout; }
    // Reads the next row into row (bytesPerRow bytes); false when the provider ran dry.
    bool readRow(unsigned char* row);
    void rewind();

private:
    Layout mLayout;
    SequentialDataProvider mProvider;
};

// Writes the image as a JPEG file with the given resolutions (dots per inch): into a file beside
// the path, renamed once complete, so that a failure leaves nothing under the path.
bool writeJpegImage(SequentialImage& image, const QString& path, double xResolution, double yResolution);

}  // namespace platform::twain
