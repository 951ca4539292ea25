/*
 * Packs values into TWAIN capability containers with the Setup functions and reads them back with
 * the Get and Dump functions. After a Get the container still belongs to the caller, who disposes
 * of its handle. A successful Dump frees the container and sets hContainer to null, so it can be
 * read that way only once. A Dump that refuses because of the container's type or a lacking count
 * argument leaves it in place.
 */
#include "scanrelay/TwainContainers.h"

#include "platform/twain/TwainHandle.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

using namespace platform::twain;

namespace {

struct EnumerationCase {
    const char* name;
    TW_UINT16 itemType;
    TW_UINT16 count;
    // In bytes, not items.
    TW_UINT32 bufferSize;
    TW_INT16 status;
    // Bytes expected to have been written, zero where the call refuses or copies nothing.
    std::size_t copied;
};

class EnumerationReadTest : public ::testing::TestWithParam<EnumerationCase> {};

TEST_P(EnumerationReadTest, CopiesItemsOnlyWhenTheyFit)
{
    const EnumerationCase& param = GetParam();
    std::array<TW_UINT8, 64> items{};
    // The items hold 1 to 64 and no zero, so each zero found in the buffer afterwards is a byte
    // that was not written.
    std::iota(items.begin(), items.end(), TW_UINT8(1));
    TW_CAPABILITY capability{};
    ASSERT_EQ(SetupEnumeration(&capability, param.itemType, param.count, 1, 0, items.data()), 0);
    std::array<TW_UINT8, 64> buffer{};
    TW_UINT16 itemType = 0;
    TW_UINT16 count = 0;
    EXPECT_EQ(GetEnumeration(&capability, &itemType, &count, nullptr, nullptr, buffer.data(), param.bufferSize),
              param.status);
    // With 32 bytes copied, 32 of the 64 stay zero; when nothing is copied all 64 do.
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), 64 - static_cast<long>(param.copied));
    disposeHandle(capability.hContainer);
}

// Sixteen two-byte items fill the 32 bytes exactly. Seventeen would need 34, so the call fails and
// copies nothing, not even the part that would fit. Frames have an item size of 0, so four of them
// succeed with nothing copied.
INSTANTIATE_TEST_SUITE_P(Enumerations, EnumerationReadTest,
                         ::testing::Values(EnumerationCase{"SixteenUint16Fit", TWTY_UINT16, 16, 32, 0, 32},
                                           EnumerationCase{"SeventeenRefused", TWTY_UINT16, 17, 32, -1, 0},
                                           EnumerationCase{"FramesCopyNothing", TWTY_FRAME, 4, 32, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwainContainers, EnumerationAllocatesHeaderAndItems)
{
    const std::array<TW_UINT16, 3> items{TWPT_BW, TWPT_GRAY, TWPT_RGB};
    TW_CAPABILITY capability{};
    ASSERT_EQ(SetupEnumeration(&capability, TWTY_UINT16, 3, 2, 1, items.data()), 0);
    EXPECT_EQ(capability.ConType, TWON_ENUMERATION);
    // Three two-byte items take 6 of the 26 bytes, which leaves 20 for the fixed part.
    EXPECT_EQ(handleSize(capability.hContainer), 26u);
    std::array<TW_UINT16, 3> read{};
    TW_UINT16 itemType = 0, count = 0, current = 0, fallback = 0;
    EXPECT_EQ(DumpEnumeration(&capability, &itemType, &count, &current, &fallback, read.data(), sizeof read), 0);
    EXPECT_EQ(read, items);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(fallback, 1);
    EXPECT_EQ(capability.hContainer, nullptr);
}

TEST(TwainContainers, ReadingItemsNeedsTheCountArgument)
{
    const std::array<TW_UINT16, 2> items{1, 2};
    TW_CAPABILITY capability{};
    SetupEnumeration(&capability, TWTY_UINT16, 2, 0, 0, items.data());
    TW_UINT16 itemType = 0;
    std::array<TW_UINT16, 2> read{};
    // Items are asked for with nowhere to report their number, so both readers refuse. The Dump
    // does not free the container in this case, and the test has to do it.
    EXPECT_EQ(GetEnumeration(&capability, &itemType, nullptr, nullptr, nullptr, read.data(), sizeof read), -1);
    EXPECT_EQ(DumpEnumeration(&capability, &itemType, nullptr, nullptr, nullptr, read.data(), sizeof read), -1);
    EXPECT_NE(capability.hContainer, nullptr);
    disposeHandle(capability.hContainer);
}

TEST(TwainContainers, WrongShapeFailsAndKeepsTheContainer)
{
    TW_CAPABILITY capability{};
    ASSERT_EQ(SetupRange(&capability, TWTY_FIX32, 1, 1200, 1, 300, 50), 0);
    // Five values of four bytes follow the item type, which is padded to four bytes: 4 + 20 = 24.
    EXPECT_EQ(handleSize(capability.hContainer), 24u);
    TW_UINT32 item = 0;
    // Reading a range as a single value fails without using the container up, so the matching
    // reader can still be tried on it.
    EXPECT_EQ(DumpOneValue(&capability, nullptr, &item), -1);
    ASSERT_NE(capability.hContainer, nullptr);
    TW_UINT32 minimum = 0, current = 0;
    // Outputs passed as null are skipped, so a caller can ask for just the values it needs.
    EXPECT_EQ(DumpRange(&capability, nullptr, &minimum, nullptr, nullptr, nullptr, &current), 0);
    EXPECT_EQ(minimum, 1u);
    EXPECT_EQ(current, 50u);
    EXPECT_EQ(capability.hContainer, nullptr);
}

TEST(TwainContainers, OneValueRoundTrip)
{
    TW_CAPABILITY capability{};
    ASSERT_EQ(SetupOneValue(&capability, TWTY_UINT16, TWSX_MEMORY), 0);
    // The item type padded to four bytes, then the four-byte item.
    EXPECT_EQ(handleSize(capability.hContainer), 8u);
    TW_UINT16 itemType = 0;
    TW_UINT32 item = 0;
    EXPECT_EQ(DumpOneValue(&capability, &itemType, &item), 0);
    EXPECT_EQ(itemType, TWTY_UINT16);
    EXPECT_EQ(item, TWSX_MEMORY);
    EXPECT_EQ(capability.hContainer, nullptr);
}

TEST(TwainContainers, ArrayIsReleasedEvenWhenTheReadFails)
{
    const std::array<TW_UINT32, 3> items{1, 2, 3};
    TW_CAPABILITY capability{};
    ASSERT_EQ(SetupArray(&capability, TWTY_UINT32, 3, items.data()), 0);
    EXPECT_EQ(handleSize(capability.hContainer), 24u);
    TW_UINT16 itemType = 0, count = 0;
    std::array<TW_UINT32, 2> small{};
    // Three four-byte items need 12 bytes and only 8 are offered. Unlike a wrong container type,
    // this failure still frees the container, so the caller cannot retry with a larger buffer.
    EXPECT_EQ(DumpArray(&capability, &itemType, &count, small.data(), sizeof small), -1);
    EXPECT_EQ(capability.hContainer, nullptr);
}

TEST(TwainContainers, ItemSizes)
{
    // TWTY_STR255 takes 256 bytes, one more than its name suggests, while TWTY_STR32 takes just
    // 32. A frame reports 0, in line with the enumeration of frames that copies nothing.
    const std::array<std::pair<TW_UINT16, TW_UINT32>, 6> sizes{
        {{TWTY_INT8, 1}, {TWTY_BOOL, 2}, {TWTY_FIX32, 4}, {TWTY_STR32, 32}, {TWTY_STR255, 256}, {TWTY_FRAME, 0}}};
    for (const auto& [itemType, size] : sizes)
        EXPECT_EQ(GetItemSize(itemType), size) << itemType;
}

}  // namespace
