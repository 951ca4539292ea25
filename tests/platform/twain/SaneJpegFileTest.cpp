/*
 * Checks that the JPEG writer reports a full disk at the end and rejects image sizes it cannot
 * encode.
 */
#include "platform/twain/SaneJpegFile.h"

#include <gtest/gtest.h>

#include <vector>

using platform::twain::SaneJpegFile;

namespace {

TEST(SaneJpegFile, AWriteFailureEndsOnlyTheFile)
{
    const SANE_Parameters frame{SANE_FRAME_GRAY, SANE_TRUE, 400, 400, 400, 8};
    // On Linux /dev/full opens normally but fails writes for lack of space, so the constructor
    // succeeds and the error comes later.
    SaneJpegFile jpeg("/dev/full", frame);
    ASSERT_TRUE(jpeg.ok());
    const std::vector<SANE_Byte> row(400, 128);
    // Rows are still accepted after a failed write; finish gives the verdict.
    for (int line = 0; line < 400; ++line)
        jpeg.writeRow(row.data());
    EXPECT_FALSE(jpeg.finish());
}

TEST(SaneJpegFile, RefusesSidesLibjpegCannotHold)
{
    // SANE uses -1 lines for a height not known in advance, and 65501 is one more than libjpeg's
    // limit of 65500.
    const SANE_Parameters unknownHeight{SANE_FRAME_GRAY, SANE_TRUE, 100, 100, -1, 8};
    const SANE_Parameters tooWide{SANE_FRAME_GRAY, SANE_TRUE, 65501, 65501, 10, 8};
    EXPECT_FALSE(SaneJpegFile("/dev/null", unknownHeight).ok());
    EXPECT_FALSE(SaneJpegFile("/dev/null", tooWide).ok());
}

}  // namespace
