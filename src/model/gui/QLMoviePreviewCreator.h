#pragma once

// A movie's still frame, taken by ffmpeg.

#include <string>

class QLMoviePreviewCreator {
public:
    // Writes the movie's frame at 0.2 s to `destPath` as PNG. False, with nothing written,
    // when ffmpeg is missing, cannot read the movie, or does not finish in time.
    bool createImageForMovieMedia(const std::string& inputPath, const std::string& destPath) const;
};
