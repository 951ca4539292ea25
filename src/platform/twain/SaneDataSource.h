#pragma once
// One SANE device seen as a TWAIN data source: its capabilities are the device's options.
#include "platform/twain/TwainTypes.h"

#include <sane/sane.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform::twain {

class SaneDataSource {
public:
    // Opens the device; isOpen() tells whether that worked.
    explicit SaneDataSource(const std::string& deviceName);
    ~SaneDataSource();
    SaneDataSource(const SaneDataSource&) = delete;
    SaneDataSource& operator=(const SaneDataSource&) = delete;

    bool isOpen() const { return mHandle != nullptr; }
    SANE_Handle handle() const { return mHandle; }

    // DG_CONTROL / DAT_CAPABILITY: fills or reads the record; a failure leaves a condition code.
    TW_UINT16 getCapability(TW_CAPABILITY& capability);
    TW_UINT16 setCapability(const TW_CAPABILITY& capability);
    TW_UINT16 conditionCode() const { return mConditionCode; }

    // The device's option of that name, or -1.
    int optionIndex(const char* name) const;
    std::string stringOption(const char* name) const;
    int intOption(const char* name) const;
    bool setStringOption(const char* name, const std::string& value);
    bool setIntOption(const char* name, int value);
    bool feederEnabled() const;
    // The choices of a string-list option, and the lowest and highest value of a numeric one.
    std::vector<std::string> stringChoices(const char* name) const;
    std::pair<int, int> intRange(const char* name) const;
    // Told of the rows delivered so far and the image's height (-1 when unknown), on the
    // thread that transfers.
    void setProgressHandler(std::function<void(int rows, int height)> handler) { mProgress = std::move(handler); }
    TW_UINT16 transferMechanism() const { return mTransferMechanism; }
    // DG_IMAGE requests of a transfer; the scan starts with the first of them.
    TW_UINT16 imageInfo(TW_IMAGEINFO& info);
    TW_UINT16 setupMemoryTransfer(TW_SETUPMEMXFER& setup);
    TW_UINT16 transferStrip(TW_IMAGEMEMXFER& strip);
    TW_UINT16 setupFileTransfer(const TW_SETUPFILEXFER2& setup);
    // Scans the whole image into the JPEG file set up before.
    TW_UINT16 transferFile();
    // Ends the image: a feeder starts the next page at once to learn whether there is one.
    void endTransfer();
    void cancelScan();

    // Transfers still to come: -1 while a feeder may hold more pages.
    int pending() const { return mPending; }
    void setPending(int count) { mPending = count; }

private:
    TW_UINT16 fail(TW_UINT16 condition);
    TW_UINT16 failWithStatus(SANE_Status status);
    TW_UINT16 startScan();
    TW_UINT16 pixelType() const;

    SANE_Handle mHandle = nullptr;
    TW_UINT16 mConditionCode = TWCC_SUCCESS;
    TW_UINT16 mTransferMechanism = TWSX_MEMORY;
    int mPending = 0;
    bool mScanning = false;
    SANE_Parameters mParameters{};
    int mRowsSent = 0;
    int mResolution = 0;
    std::string mFilePath;
    std::function<void(int, int)> mProgress;
};

}  // namespace platform::twain
