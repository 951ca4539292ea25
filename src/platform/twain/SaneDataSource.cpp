/*
 * Answers TWAIN capability and transfer requests by reading and setting the options of one SANE
 * device and pulling its scan rows. Image info, memory setup and both kinds of transfer start the
 * scan if none is running; mParameters and mResolution then describe that page. The rows leave as
 * strips in the caller's memory or as a JPEG file written through SaneJpegFile. endTransfer() must
 * close the page before another can start, and with a feeder it starts the next page itself.
 * Failures pass through fail(), whose condition code the caller fetches afterwards.
 */
#include "platform/twain/SaneDataSource.h"

#include "platform/twain/SaneJpegFile.h"
#include "platform/twain/TwainHandle.h"

#include <QSysInfo>

#include <cstdio>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::twain {

namespace {

// Matches a part of the name, case-sensitively: "ADF Duplex" and "Automatic Document Feeder"
// count, "Flatbed" does not. A device without a source option gives an empty string and so counts
// as having no feeder in use.
bool isFeederSource(const std::string& source)
{
    return source.find("Feeder") != std::string::npos || source.find("ADF") != std::string::npos;
}

// SANE ends a string list with a null pointer, which stops the loop. A null option, or one
// constrained in another way, gives an empty list.
std::vector<std::string> optionChoices(const SANE_Option_Descriptor* option)
{
    std::vector<std::string> choices;
    if (option && option->constraint_type == SANE_CONSTRAINT_STRING_LIST)
        for (const SANE_String_Const* choice = option->constraint.string_list; *choice; ++choice)
            choices.emplace_back(*choice);
    return choices;
}

// The handle is returned even when it is null; getCapability() turns that into TWCC_LOWMEMORY.
TW_HANDLE oneValue(TW_UINT16 itemType, TW_UINT32 item)
{
    TW_HANDLE handle = allocateHandle(sizeof(TW_ONEVALUE));
    if (auto* container = static_cast<TW_ONEVALUE*>(lockHandle(handle))) {
        container->ItemType = itemType;
        container->Item = item;
    }
    return handle;
}

// currentIndex is a position in items, not one of their values. The items lie in the same block as
// the header, hence the two extra bytes for each. The first item is reported as the default.
TW_HANDLE uint16Enumeration(const std::vector<TW_UINT16>& items, TW_UINT32 currentIndex)
{
    TW_HANDLE handle = allocateHandle(sizeof(TW_ENUMERATION) + items.size() * sizeof(TW_UINT16));
    if (auto* container = static_cast<TW_ENUMERATION*>(lockHandle(handle))) {
        container->ItemType = TWTY_UINT16;
        container->NumItems = static_cast<TW_UINT32>(items.size());
        container->CurrentIndex = currentIndex;
        container->DefaultIndex = 0;
        std::memcpy(container->ItemList, items.data(), items.size() * sizeof(TW_UINT16));
    }
    return handle;
}

// The item a MSG_SET carries: a one value's item or an enumeration's current item.
bool containerItem(const TW_CAPABILITY& capability, TW_UINT32& item)
{
    const void* bytes = lockHandle(capability.hContainer);
    if (!bytes)
        return false;
    if (capability.ConType == TWON_ONEVALUE) {
        item = static_cast<const TW_ONEVALUE*>(bytes)->Item;
        return true;
    }
    return false;
}

}  // namespace

// SANE wants sane_init() to have run before a device is opened. After a failed open mHandle is
// null, and since the other methods pass it straight to SANE, ask isOpen() before using them.
SaneDataSource::SaneDataSource(const std::string& deviceName)
{
    if (sane_open(deviceName.c_str(), &mHandle) != SANE_STATUS_GOOD)
        mHandle = nullptr;
}

SaneDataSource::~SaneDataSource()
{
    if (mHandle) {
        cancelScan();
        sane_close(mHandle);
    }
}

// Statuses without a case here, such as SANE_STATUS_NO_DOCS from an empty feeder, become
// TWCC_OPERATIONERROR.
TW_UINT16 SaneDataSource::failWithStatus(SANE_Status status)
{
    switch (status) {
    case SANE_STATUS_JAMMED:
        return fail(TWCC_PAPERJAM);
    case SANE_STATUS_NO_MEM:
        return fail(TWCC_LOWMEMORY);
    case SANE_STATUS_ACCESS_DENIED:
        return fail(TWCC_DENIED);
    default:
        return fail(TWCC_OPERATIONERROR);
    }
}

// Returns at once while a scan runs, so the image requests can call it in whatever order they come
// and still work on the same page. mScanning is set last, when the page's parameters are known.
TW_UINT16 SaneDataSource::startScan()
{
    if (mScanning)
        return TWRC_SUCCESS;
    // Options cannot be read while the device scans.
    mResolution = intOption("resolution");
    const SANE_Status status = sane_start(mHandle);
    // A cancel is a result of its own and sets no condition code.
    if (status == SANE_STATUS_CANCELLED)
        return TWRC_CANCEL;
    if (status != SANE_STATUS_GOOD)
        return failWithStatus(status);
    // SANE's parameters are exact only after sane_start, so they are read here. transferStrip()
    // divides by bytes_per_line, which must therefore be positive; lines may still be -1 for an
    // unknown height.
    if (sane_get_parameters(mHandle, &mParameters) != SANE_STATUS_GOOD || mParameters.bytes_per_line <= 0) {
        // Called directly because mScanning is still false, and cancelScan() would do nothing.
        sane_cancel(mHandle);
        return fail(TWCC_OPERATIONERROR);
    }
    mScanning = true;
    mRowsSent = 0;
    return TWRC_SUCCESS;
}

// Can be repeated: without a running scan it leaves the device alone. Clearing mScanning is what
// lets startScan() begin a new page.
void SaneDataSource::cancelScan()
{
    if (mScanning)
        sane_cancel(mHandle);
    mScanning = false;
}

// May be the request that starts the scan; if that fails, info is left as it was.
TW_UINT16 SaneDataSource::imageInfo(TW_IMAGEINFO& info)
{
    mConditionCode = TWCC_SUCCESS;
    if (const TW_UINT16 result = startScan(); result != TWRC_SUCCESS)
        return result;
    const bool colour = mParameters.format == SANE_FRAME_RGB;
    // A three-pass scanner sends its colours one plane after the other.
    const bool planar = mParameters.format == SANE_FRAME_RED || mParameters.format == SANE_FRAME_GREEN ||
                        mParameters.format == SANE_FRAME_BLUE;
    info = {};
    info.XResolution = info.YResolution = doubleToFix32(mResolution);
    info.ImageWidth = mParameters.pixels_per_line;
    // Stays -1 when the device does not know the height yet.
    info.ImageLength = mParameters.lines;
    info.SamplesPerPixel = colour || planar ? 3 : 1;
    for (int sample = 0; sample < info.SamplesPerPixel; ++sample)
        info.BitsPerSample[sample] = static_cast<TW_INT16>(mParameters.depth);
    // Colour at depth 8 gives 3 * 8 = 24 bits, gray at depth 16 gives 16. A three-pass frame also
    // counts three samples, although one pass delivers a single plane.
    info.BitsPerPixel = static_cast<TW_INT16>(mParameters.depth * info.SamplesPerPixel);
    info.Planar = planar;
    // Colour is tested first, so depth 1 means black and white only for a frame of one sample.
    info.PixelType =
        static_cast<TW_INT16>(colour || planar ? TWPT_RGB : mParameters.depth == 1 ? TWPT_BW : TWPT_GRAY);
    return TWRC_SUCCESS;
}

TW_UINT16 SaneDataSource::setupMemoryTransfer(TW_SETUPMEMXFER& setup)
{
    mConditionCode = TWCC_SUCCESS;
    if (const TW_UINT16 result = startScan(); result != TWRC_SUCCESS)
        return result;
    const auto row = static_cast<TW_UINT32>(mParameters.bytes_per_line);
    // Minimum, maximum and preferred buffer size, in whole rows: a row of 2550 bytes gives 2550,
    // 652800 and 163200.
    setup = {row, row * 256, row * 64};
    return TWRC_SUCCESS;
}

// Fills the caller's buffer with as many whole rows as fit. For example, 1000 bytes and rows of
// 300 give 3 rows, so 900 bytes are asked for. If the image ends exactly at the end of a strip,
// sane_read has not reported the end yet, and the next call returns TWRC_XFERDONE with 0 rows.
TW_UINT16 SaneDataSource::transferStrip(TW_IMAGEMEMXFER& strip)
{
    mConditionCode = TWCC_SUCCESS;
    if (const TW_UINT16 result = startScan(); result != TWRC_SUCCESS)
        return result;
    const int row = mParameters.bytes_per_line;
    const int rows = static_cast<int>(strip.Memory.Length / static_cast<TW_UINT32>(row));
    if (!strip.Memory.TheMem || rows < 1)
        return fail(TWCC_BADVALUE);
    // Whole rows only: sane_read may stop anywhere inside one.
    auto* bytes = static_cast<SANE_Byte*>(strip.Memory.TheMem);
    const int wanted = rows * row;
    int filled = 0;
    SANE_Status status = SANE_STATUS_GOOD;
    // sane_read may return fewer bytes than asked, so it is called until the strip is full or the
    // status changes.
    while (filled < wanted && status == SANE_STATUS_GOOD) {
        SANE_Int length = 0;
        status = sane_read(mHandle, bytes + filled, wanted - filled, &length);
        filled += length;
    }
    // The end of the image is no error; what was read before it still goes out below.
    if (status != SANE_STATUS_GOOD && status != SANE_STATUS_EOF) {
        cancelScan();
        return status == SANE_STATUS_CANCELLED ? TWRC_CANCEL : failWithStatus(status);
    }
    // An incomplete row at the end of the image is dropped: 750 bytes in rows of 300 count as 2
    // rows.
    const int wholeRows = filled / row;
    // SANE marks black by 1 at depth 1, TWAIN by 0; SANE's 16-bit samples are in host order,
    // a memory transfer's in big-endian order.
    if (mParameters.depth == 1)
        for (int index = 0; index < wholeRows * row; ++index)
            bytes[index] = static_cast<SANE_Byte>(~bytes[index]);
    if (mParameters.depth == 16 && QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        for (int index = 0; index + 1 < wholeRows * row; index += 2)
            std::swap(bytes[index], bytes[index + 1]);
    strip.Compression = 0;
    strip.BytesPerRow = static_cast<TW_UINT32>(row);
    strip.Columns = static_cast<TW_UINT32>(mParameters.pixels_per_line);
    strip.Rows = static_cast<TW_UINT32>(wholeRows);
    strip.XOffset = 0;
    // The offset is the number of rows sent before this strip, so mRowsSent is raised only
    // afterwards.
    strip.YOffset = static_cast<TW_UINT32>(mRowsSent);
    strip.BytesWritten = static_cast<TW_UINT32>(wholeRows * row);
    mRowsSent += wholeRows;
    if (mProgress)
        mProgress(mRowsSent, mParameters.lines);
    // The scan still counts as running after the last strip; endTransfer() or cancelScan() ends
    // it.
    return status == SANE_STATUS_EOF ? TWRC_XFERDONE : TWRC_SUCCESS;
}

// Only checks and keeps the path; nothing is scanned or created yet. A name with a slash is
// refused because the folder comes separately. The path outlives the transfer, so set a new one
// for the next page, or that page replaces the file just written.
TW_UINT16 SaneDataSource::setupFileTransfer(const TW_SETUPFILEXFER2& setup)
{
    mConditionCode = TWCC_SUCCESS;
    if (!setup.FileName || !setup.Folder || setup.Format != TWFF_JFIF || std::strchr(setup.FileName, '/'))
        return fail(TWCC_BADVALUE);
    mFilePath = std::string(setup.Folder) + "/" + setup.FileName;
    return TWRC_SUCCESS;
}

// Needs setupFileTransfer() first, else TWCC_SEQERROR. The path is checked before the scan starts,
// so this mistake moves no paper.
TW_UINT16 SaneDataSource::transferFile()
{
    mConditionCode = TWCC_SUCCESS;
    if (mFilePath.empty())
        return fail(TWCC_SEQERROR);
    if (const TW_UINT16 result = startScan(); result != TWRC_SUCCESS)
        return result;
    // Written beside and renamed: a failed scan leaves no partial file under the name.
    const std::string partial = mFilePath + ".part";
    JpegFrame frame = jpegFrameOfSane(mParameters);
    frame.xResolution = frame.yResolution = mResolution;
    // The encoder opens no file for a page of unknown height or a three-pass frame, so such pages
    // can go out only through transferStrip().
    SaneJpegFile jpeg(partial, frame);
    if (!jpeg.ok()) {
        cancelScan();
        std::remove(partial.c_str());
        return fail(TWCC_OPERATIONERROR);
    }
    std::vector<SANE_Byte> row(static_cast<std::size_t>(mParameters.bytes_per_line));
    SANE_Status status = SANE_STATUS_GOOD;
    int rowsWritten = 0;
    for (int line = 0; line < mParameters.lines && status == SANE_STATUS_GOOD; ++line) {
        std::size_t filled = 0;
        // One row may take several reads; a row cut short by the end of the image is not written.
        while (filled < row.size() && status == SANE_STATUS_GOOD) {
            SANE_Int length = 0;
            status = sane_read(mHandle, row.data() + filled, static_cast<SANE_Int>(row.size() - filled), &length);
            filled += static_cast<std::size_t>(length);
        }
        if (filled == row.size()) {
            // An encoder error does not show here: the scan runs on and finish() reports it.
            jpeg.writeRow(row.data());
            ++rowsWritten;
            if (mProgress)
                mProgress(rowsWritten, mParameters.lines);
        }
    }
    // The loop ends with GOOD after the last row or with EOF before it, so the row count decides.
    // With 3300 lines announced and 3000 received, the status becomes an I/O error and the partial
    // file goes.
    if (status == SANE_STATUS_GOOD || status == SANE_STATUS_EOF)
        status = rowsWritten == mParameters.lines ? SANE_STATUS_EOF : SANE_STATUS_IO_ERROR;
    if (status != SANE_STATUS_GOOD && status != SANE_STATUS_EOF) {
        cancelScan();
        std::remove(partial.c_str());
        return status == SANE_STATUS_CANCELLED ? TWRC_CANCEL : failWithStatus(status);
    }
    // finish() must come before the rename, as it writes the end of the JPEG and closes the file.
    if (!jpeg.finish() || std::rename(partial.c_str(), mFilePath.c_str()) != 0) {
        std::remove(partial.c_str());
        return fail(TWCC_OPERATIONERROR);
    }
    return TWRC_XFERDONE;
}

// cancelScan() comes first: with mScanning still set, startScan() would report success without
// starting anything, and the batch would not end. A page started here is the one the next image
// request works on.
void SaneDataSource::endTransfer()
{
    cancelScan();
    if (!feederEnabled()) {
        mPending = 0;
        return;
    }
    // The next page starts now; a feeder with no paper left ends the batch.
    mPending = startScan() == TWRC_SUCCESS ? -1 : 0;
}

// Option 0 holds the number of options, so the search starts at 1 and stops at the first null
// descriptor. Group headings may have no name. An inactive option gives -1 as if it were missing,
// since it can be neither read nor set.
int SaneDataSource::optionIndex(const char* name) const
{
    for (int index = 1;; ++index) {
        const SANE_Option_Descriptor* option = sane_get_option_descriptor(mHandle, index);
        if (!option)
            return -1;
        if (option->name && std::strcmp(option->name, name) == 0)
            return SANE_OPTION_IS_ACTIVE(option->cap) ? index : -1;
    }
}

std::string SaneDataSource::stringOption(const char* name) const
{
    const int index = optionIndex(name);
    if (index < 0)
        return {};
    // The extra zero byte keeps the text terminated even if the device fills the whole size.
    std::vector<char> value(sane_get_option_descriptor(mHandle, index)->size + 1, '\0');
    if (sane_control_option(mHandle, index, SANE_ACTION_GET_VALUE, value.data(), nullptr) != SANE_STATUS_GOOD)
        return {};
    return value.data();
}

// For options of a single word, as value has room for one. A missing option and a failed read both
// give 0. SANE_Fixed holds 1/65536 steps, so 19660800 reads as 300; a fraction is cut off.
int SaneDataSource::intOption(const char* name) const
{
    const int index = optionIndex(name);
    SANE_Word value = 0;
    if (index < 0 || sane_control_option(mHandle, index, SANE_ACTION_GET_VALUE, &value, nullptr) != SANE_STATUS_GOOD)
        return 0;
    return sane_get_option_descriptor(mHandle, index)->type == SANE_TYPE_FIXED ? SANE_UNFIX(value) : value;
}

// The value is copied because sane_control_option takes a writable buffer.
bool SaneDataSource::setStringOption(const char* name, const std::string& value)
{
    const int index = optionIndex(name);
    if (index < 0)
        return false;
    std::vector<char> buffer(value.begin(), value.end());
    buffer.push_back('\0');
    return sane_control_option(mHandle, index, SANE_ACTION_SET_VALUE, buffer.data(), nullptr) == SANE_STATUS_GOOD;
}

// The device may round the value and still answer GOOD, so read the option back to learn what is
// in force.
bool SaneDataSource::setIntOption(const char* name, int value)
{
    const int index = optionIndex(name);
    if (index < 0)
        return false;
    SANE_Word word = sane_get_option_descriptor(mHandle, index)->type == SANE_TYPE_FIXED ? SANE_FIX(value) : value;
    return sane_control_option(mHandle, index, SANE_ACTION_SET_VALUE, &word, nullptr) == SANE_STATUS_GOOD;
}

std::vector<std::string> SaneDataSource::stringChoices(const char* name) const
{
    const int index = optionIndex(name);
    return index < 0 ? std::vector<std::string>() : optionChoices(sane_get_option_descriptor(mHandle, index));
}

// Falls back step by step: a range, a word list, then the current value as both ends. A missing
// option gives {0, 0}.
std::pair<int, int> SaneDataSource::intRange(const char* name) const
{
    const int index = optionIndex(name);
    const SANE_Option_Descriptor* option = index < 0 ? nullptr : sane_get_option_descriptor(mHandle, index);
    if (!option)
        return {0, 0};
    const auto value = [option](SANE_Word word) { return option->type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : word; };
    if (option->constraint_type == SANE_CONSTRAINT_RANGE)
        return {static_cast<int>(value(option->constraint.range->min)),
                static_cast<int>(value(option->constraint.range->max))};
    // The first word is the count: {3, 300, 75, 600} gives 75 and 600. Fixed-point words compare
    // in the same order as their values, so they are converted afterwards.
    if (option->constraint_type == SANE_CONSTRAINT_WORD_LIST && option->constraint.word_list[0] > 0) {
        const SANE_Word* words = option->constraint.word_list;
        const auto [low, high] = std::minmax_element(words + 1, words + 1 + words[0]);
        return {static_cast<int>(value(*low)), static_cast<int>(value(*high))};
    }
    const int current = intOption(name);
    return {current, current};
}

bool SaneDataSource::feederEnabled() const
{
    return isFeederSource(stringOption("source"));
}

// Colour wins over the depth; a mode that is neither colour nor line art counts as gray unless the
// depth is 1.
TW_UINT16 SaneDataSource::pixelType() const
{
    const std::string mode = stringOption("mode");
    if (mode == "Color")
        return TWPT_RGB;
    if (mode == "Lineart" || intOption("depth") == 1)
        return TWPT_BW;
    return TWPT_GRAY;
}

// Returns the result code so that callers can write "return fail(...)". The requests reset the
// condition code on entry, so an old failure does not linger.
TW_UINT16 SaneDataSource::fail(TW_UINT16 condition)
{
    mConditionCode = condition;
    return TWRC_FAILURE;
}

TW_UINT16 SaneDataSource::getCapability(TW_CAPABILITY& capability)
{
    mConditionCode = TWCC_SUCCESS;
    switch (capability.Cap) {
    case ICAP_PIXELTYPE: {
        const TW_UINT16 current = pixelType();
        // The order matters: current is a TWPT value used as an index, which works because
        // TWPT_BW, TWPT_GRAY and TWPT_RGB are 0, 1 and 2.
        std::vector<TW_UINT16> types{TWPT_BW, TWPT_GRAY};
        for (const std::string& mode : stringChoices("mode"))
            if (mode == "Color")
                types.push_back(TWPT_RGB);
        capability.ConType = TWON_ENUMERATION;
        capability.hContainer = uint16Enumeration(types, current);
        break;
    }
    case ICAP_XRESOLUTION:
    case ICAP_YRESOLUTION:
        capability.ConType = TWON_ONEVALUE;
        capability.hContainer = oneValue(TWTY_FIX32, fix32ToItem(doubleToFix32(intOption("resolution"))));
        break;
    case ICAP_BITDEPTH:
        capability.ConType = TWON_ONEVALUE;
        capability.hContainer = oneValue(TWTY_UINT16, static_cast<TW_UINT16>(intOption("depth")));
        break;
    case CAP_FEEDERENABLED:
        capability.ConType = TWON_ONEVALUE;
        capability.hContainer = oneValue(TWTY_BOOL, feederEnabled() ? 1 : 0);
        break;
    case ICAP_XFERMECH:
        capability.ConType = TWON_ENUMERATION;
        capability.hContainer = uint16Enumeration({TWSX_MEMORY, TWSX_FILE2}, mTransferMechanism == TWSX_FILE2 ? 1 : 0);
        break;
    case ICAP_IMAGEFILEFORMAT:
        capability.ConType = TWON_ENUMERATION;
        capability.hContainer = uint16Enumeration({TWFF_JFIF}, 0);
        break;
    default:
        return fail(TWCC_CAPUNSUPPORTED);
    }
    return capability.hContainer ? TWRC_SUCCESS : fail(TWCC_LOWMEMORY);
}

TW_UINT16 SaneDataSource::setCapability(const TW_CAPABILITY& capability)
{
    mConditionCode = TWCC_SUCCESS;
    TW_UINT32 item = 0;
    // The first switch sorts out unknown capabilities before the container is read, so they get
    // TWCC_CAPUNSUPPORTED and not TWCC_BADVALUE.
    switch (capability.Cap) {
    case ICAP_PIXELTYPE:
    case ICAP_XRESOLUTION:
    case ICAP_YRESOLUTION:
    case ICAP_BITDEPTH:
    case CAP_FEEDERENABLED:
    case ICAP_XFERMECH:
    case ICAP_IMAGEFILEFORMAT:
        if (!containerItem(capability, item))
            return fail(TWCC_BADVALUE);
        break;
    default:
        return fail(TWCC_CAPUNSUPPORTED);
    }
    bool accepted = false;
    switch (capability.Cap) {
    case ICAP_PIXELTYPE:
        // Black and white is set as gray at depth 1, which pixelType() reads back as TWPT_BW.
        if (item == TWPT_RGB)
            accepted = setStringOption("mode", "Color");
        else if (item == TWPT_GRAY || item == TWPT_BW)
            accepted = setStringOption("mode", "Gray") && setIntOption("depth", item == TWPT_BW ? 1 : 8);
        break;
    case ICAP_XRESOLUTION:
    case ICAP_YRESOLUTION:
        // Both axes share the one "resolution" option, so setting either changes both. Fractions
        // are cut: 299.7 becomes 299.
        accepted = setIntOption("resolution", static_cast<int>(fix32ToDouble(itemToFix32(item))));
        break;
    case ICAP_BITDEPTH:
        accepted = setIntOption("depth", static_cast<int>(item));
        break;
    case CAP_FEEDERENABLED:
        // Takes the first source of the wanted kind: of "Flatbed", "ADF Front" and "ADF Duplex",
        // turning the feeder on selects "ADF Front".
        for (const std::string& source : stringChoices("source"))
            if (isFeederSource(source) == (item != 0)) {
                accepted = setStringOption("source", source);
                break;
            }
        break;
    case ICAP_XFERMECH:
        accepted = item == TWSX_MEMORY || item == TWSX_FILE2;
        if (accepted)
            mTransferMechanism = static_cast<TW_UINT16>(item);
        break;
    case ICAP_IMAGEFILEFORMAT:
        accepted = item == TWFF_JFIF;
        break;
    }
    return accepted ? TWRC_SUCCESS : fail(TWCC_BADVALUE);
}

}  // namespace platform::twain
