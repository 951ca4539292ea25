/*
 * Pulls image rows out of a provider's callbacks and writes them as a JPEG file. writeJpegImage
 * checks the layout, rewinds the image, then passes each row from readRow to a SaneJpegFile. The
 * image owns its provider and releases it on destruction.
 */
#include "platform/twain/SequentialImage.h"

#include "platform/twain/SaneJpegFile.h"

#include <QFile>

#include <cstdio>
#include <vector>

namespace platform::twain {

SequentialImage::~SequentialImage()
{
    if (mProvider.releaseProvider)
        mProvider.releaseProvider(mProvider.info);
}

bool SequentialImage::readRow(unsigned char* row)
{
    const auto wanted = static_cast<std::size_t>(mLayout.bytesPerRow);
    std::size_t filled = 0;
    // The provider may hand over less than asked, so the loop goes on until the row is full. If it
    // runs dry midway, the row is left partly filled.
    while (filled < wanted) {
        const std::size_t count = mProvider.getBytes(mProvider.info, row + filled, wanted - filled);
        if (count == 0)
            return false;
        filled += count;
    }
    return true;
}

void SequentialImage::rewind()
{
    if (mProvider.rewind)
        mProvider.rewind(mProvider.info);
}

bool writeJpegImage(SequentialImage& image, const QString& path, double xResolution, double yResolution)
{
    const SequentialImage::Layout& layout = image.layout();
    const int samples = layout.colorSpace == ColorSpace::RGB ? 3 : 1;
    // Rejects layouts whose sizes disagree. The row size is rounded up to whole bytes: 2550 pixels
    // of 1 bit need (2550 + 7) / 8 = 319.
    if (!image.layout().bytesPerRow || layout.bitsPerPixel != samples * layout.bitsPerComponent ||
        layout.bytesPerRow < (layout.width * layout.bitsPerPixel + 7) / 8)
        return false;
    JpegFrame frame;
    frame.width = layout.width;
    frame.height = layout.height;
    frame.samplesPerPixel = samples;
    frame.bitsPerSample = layout.bitsPerComponent;
    frame.bigEndian = layout.bigEndian;
    frame.xResolution = xResolution;
    frame.yResolution = yResolution;
    const std::string target = QFile::encodeName(path).toStdString();
    const std::string partial = target + ".part";
    bool written = false;
    {
        SaneJpegFile jpeg(partial, frame);
        if (jpeg.ok()) {
            image.rewind();
            std::vector<unsigned char> row(static_cast<std::size_t>(layout.bytesPerRow));
            int rows = 0;
            while (rows < layout.height && image.readRow(row.data())) {
                jpeg.writeRow(row.data());
                ++rows;
            }
            // finish runs even after too few rows, but only a full count makes the file valid.
            written = jpeg.finish() && rows == layout.height;
        }
    }
    // The block above has already destroyed the writer, so the rename acts on a file no longer in
    // its hands.
    if (written && std::rename(partial.c_str(), target.c_str()) == 0)
        return true;
    std::remove(partial.c_str());
    return false;
}

}  // namespace platform::twain
