#pragma once

#include <cstdint>
#include <istream>
#include <string>

// The header of a Flash (SWF) file: its stage size in twips and its frame count, read from a
// plain file ("FWS") or from one whose body is zlib-compressed ("CWS"), whose body is first
// inflated into "dest.swf" of the temporary folder.
class QLSWFFile {
public:
    // The largest whole-file length a header may give.
    static constexpr std::uint32_t kMaxFileLength = 256u << 20;

    QLSWFFile(const std::string& path, const std::string& temporaryFolder);

    bool status() const { return mStatus; }
    const std::string& signature() const { return mSignature; }
    bool compressed() const { return mCompressed; }
    std::uint8_t version() const { return mVersion; }
    std::uint32_t fileLength() const { return mFileLength; }
    std::uint32_t frameWidth() const { return mFrameWidth; }
    std::uint32_t frameHeight() const { return mFrameHeight; }
    std::uint16_t frameCount() const { return mFrameCount; }

private:
    bool readHeader(std::istream& in, const std::string& temporaryFolder);
    bool readFrameFields(std::istream& in);

    bool mStatus = false;
    std::string mSignature;
    bool mCompressed = false;
    std::uint8_t mVersion = 0;
    std::uint32_t mFileLength = 0;
    std::uint32_t mFrameWidth = 0;
    std::uint32_t mFrameHeight = 0;
    std::uint16_t mFrameCount = 0;
};
