/*
 * Drives the TWAIN entry point DSM_Entry as an application would, with SANE's virtual test devices
 * behind it. A test first sets up the backend's configuration, then opens the manager, then a
 * source, and only after that asks for capabilities. Failures come in two parts: the return code
 * says that a call failed, and a following status request says why. Containers travel as handles
 * that the tests lock to read and then dispose of.
 */
#include "platform/twain/SaneSourceManager.h"

#include "platform/twain/TwainHandle.h"
#include "support/SaneTestBackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace platform::twain;
using testsupport::SaneTestBackend;

namespace {

// TWAIN strings here carry their length in the first byte. The cast keeps a length above 127 from
// turning negative where char is signed.
std::string productName(const TW_IDENTITY& identity)
{
    return std::string(identity.ProductName + 1, static_cast<unsigned char>(identity.ProductName[0]));
}

// Holds the application identity and the common DSM_Entry calls. TearDown closes the manager after
// every test, even one that never opened it, and so ignores the result.
class SaneSourceManagerTest : public ::testing::Test {
protected:
    // This is not part of SetUp because a test must create its SaneTestBackend first, which points
    // SANE at the private configuration.
    void openManager()
    {
        ASSERT_EQ(DSM_Entry(&mApp, nullptr, DG_CONTROL, DAT_PARENT, MSG_OPENDSM, nullptr), TWRC_SUCCESS);
    }
    void TearDown() override { DSM_Entry(&mApp, nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, nullptr); }

    std::vector<std::string> sourceNames()
    {
        std::vector<std::string> names;
        TW_IDENTITY identity{};
        // The first request starts the list and later ones continue it; any result other than
        // success ends the loop.
        for (TW_UINT16 message = MSG_GETFIRST;
             DSM_Entry(&mApp, nullptr, DG_CONTROL, DAT_IDENTITY, message, &identity) == TWRC_SUCCESS;
             message = MSG_GETNEXT)
            names.push_back(productName(identity));
        return names;
    }

    // Returns the identity as the manager filled it in, since later calls need more than the name.
    TW_IDENTITY openSource(const char* name)
    {
        TW_IDENTITY source{};
        setPascalString(source.ProductName, sizeof source.ProductName, name);
        // EXPECT is used because ASSERT works only in functions that return void.
        EXPECT_EQ(DSM_Entry(&mApp, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &source), TWRC_SUCCESS);
        return source;
    }

    // Asks why the last call failed. A null source puts the question to the manager itself, as
    // after a failed open, when there is no source to ask.
    TW_UINT16 condition(TW_IDENTITY* source)
    {
        TW_STATUS status{};
        DSM_Entry(&mApp, source, DG_CONTROL, DAT_STATUS, MSG_GET, &status);
        return status.ConditionCode;
    }

    TW_IDENTITY mApp{};
};

TEST_F(SaneSourceManagerTest, ListsOneSourcePerDeviceByItsFullName)
{
    SaneTestBackend backend;
    openManager();
    EXPECT_EQ(sourceNames(), (std::vector<std::string>{"test:0", "test:1"}));
}

TEST_F(SaneSourceManagerTest, NoDevicesEndsTheListAtOnce)
{
    SaneTestBackend backend(0);
    openManager();
    EXPECT_TRUE(sourceNames().empty());
}

TEST_F(SaneSourceManagerTest, RequestsBeforeOpeningTheManagerFail)
{
    TW_IDENTITY identity{};
    EXPECT_EQ(DSM_Entry(&mApp, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_GETFIRST, &identity), TWRC_FAILURE);
}

TEST_F(SaneSourceManagerTest, OpensASourceByExactNameOnly)
{
    SaneTestBackend backend;
    openManager();
    TW_IDENTITY wrongCase{};
    setPascalString(wrongCase.ProductName, sizeof wrongCase.ProductName, "TEST:0");
    EXPECT_EQ(DSM_Entry(&mApp, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &wrongCase), TWRC_FAILURE);
    EXPECT_EQ(condition(nullptr), TWCC_NODS);

    TW_IDENTITY source = openSource("test:1");
    // Opening fills in the Id; test:1 is the second of the two devices.
    EXPECT_EQ(source.Id, 2u);
    EXPECT_EQ(DSM_Entry(&mApp, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &source), TWRC_SUCCESS);
    // The source is already closed, so closing it again must be refused.
    EXPECT_EQ(DSM_Entry(&mApp, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &source), TWRC_FAILURE);
}

// One capability with the container and item type it must answer with. The items are widened to 32
// bits so that single values and lists compare alike.
struct CapabilityCase {
    const char* name;
    TW_UINT16 cap;
    TW_UINT16 conType;
    TW_UINT16 itemType;
    std::vector<TW_UINT32> items;
};

// Uses WithParamInterface because the base fixture already derives from Test, and TestWithParam
// would bring in a second copy.
class SaneSourceCapabilityTest : public SaneSourceManagerTest,
                                 public ::testing::WithParamInterface<CapabilityCase> {};

TEST_P(SaneSourceCapabilityTest, AnswersFromTheDeviceOptions)
{
    SaneTestBackend backend;
    openManager();
    TW_IDENTITY source = openSource("test:0");
    // The container type and handle are left blank for the source to fill in.
    TW_CAPABILITY capability{GetParam().cap, 0, nullptr};
    ASSERT_EQ(DSM_Entry(&mApp, &source, DG_CONTROL, DAT_CAPABILITY, MSG_GET, &capability), TWRC_SUCCESS);
    ASSERT_EQ(capability.ConType, GetParam().conType);
    std::vector<TW_UINT32> items;
    if (capability.ConType == TWON_ONEVALUE) {
        const auto* value = static_cast<TW_ONEVALUE*>(lockHandle(capability.hContainer));
        EXPECT_EQ(value->ItemType, GetParam().itemType);
        items.push_back(value->Item);
    } else {
        const auto* list = static_cast<TW_ENUMERATION*>(lockHandle(capability.hContainer));
        EXPECT_EQ(list->ItemType, GetParam().itemType);
        for (TW_UINT32 index = 0; index < list->NumItems; ++index) {
            TW_UINT16 item = 0;
            // Items sit packed from ItemList on, two bytes each in all the lists tested here.
            // Copying them avoids relying on their alignment.
            std::memcpy(&item, list->ItemList + index * sizeof item, sizeof item);
            items.push_back(item);
        }
    }
    EXPECT_EQ(items, GetParam().items);
    // After MSG_GET the container belongs to the application, which must free it.
    disposeHandle(capability.hContainer);
}

// The resolution of 50 comes from the backend's default configuration; having no fraction, it
// reads as the plain item 50. The last argument names each test after its capability.
INSTANTIATE_TEST_SUITE_P(
    Capabilities, SaneSourceCapabilityTest,
    ::testing::Values(CapabilityCase{"PixelType", ICAP_PIXELTYPE, TWON_ENUMERATION, TWTY_UINT16, {TWPT_BW, TWPT_GRAY, TWPT_RGB}},
                      CapabilityCase{"Resolution", ICAP_XRESOLUTION, TWON_ONEVALUE, TWTY_FIX32, {50}},
                      CapabilityCase{"BitDepth", ICAP_BITDEPTH, TWON_ONEVALUE, TWTY_UINT16, {8}},
                      CapabilityCase{"Feeder", CAP_FEEDERENABLED, TWON_ONEVALUE, TWTY_BOOL, {0}},
                      CapabilityCase{"TransferMechanism", ICAP_XFERMECH, TWON_ENUMERATION, TWTY_UINT16, {TWSX_MEMORY, TWSX_FILE2}},
                      CapabilityCase{"FileFormat", ICAP_IMAGEFILEFORMAT, TWON_ENUMERATION, TWTY_UINT16, {TWFF_JFIF}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaneSourceManagerTest, SettingCapabilitiesChangesTheDeviceOptions)
{
    SaneTestBackend backend;
    openManager();
    TW_IDENTITY source = openSource("test:0");
    // For MSG_SET the application allocates the container and still owns it afterwards, so it is
    // freed whatever the result.
    auto set = [&](TW_UINT16 cap, TW_UINT16 itemType, TW_UINT32 item) {
        TW_CAPABILITY capability{cap, TWON_ONEVALUE, allocateHandle(sizeof(TW_ONEVALUE))};
        *static_cast<TW_ONEVALUE*>(lockHandle(capability.hContainer)) = {itemType, item};
        const TW_UINT16 result = DSM_Entry(&mApp, &source, DG_CONTROL, DAT_CAPABILITY, MSG_SET, &capability);
        disposeHandle(capability.hContainer);
        return result;
    };
    // Reads the answer as a TW_ONEVALUE, so it suits only capabilities that reply with a single
    // value.
    auto get = [&](TW_UINT16 cap) {
        TW_CAPABILITY capability{cap, 0, nullptr};
        DSM_Entry(&mApp, &source, DG_CONTROL, DAT_CAPABILITY, MSG_GET, &capability);
        const auto* value = static_cast<TW_ONEVALUE*>(lockHandle(capability.hContainer));
        const TW_UINT32 item = value->Item;
        disposeHandle(capability.hContainer);
        return item;
    };
    EXPECT_EQ(set(ICAP_XRESOLUTION, TWTY_FIX32, fix32ToItem({300, 0})), TWRC_SUCCESS);
    EXPECT_EQ(fix32ToDouble(itemToFix32(get(ICAP_XRESOLUTION))), 300.0);
    EXPECT_EQ(set(CAP_FEEDERENABLED, TWTY_BOOL, 1), TWRC_SUCCESS);
    EXPECT_EQ(get(CAP_FEEDERENABLED), 1u);
    EXPECT_EQ(set(ICAP_PIXELTYPE, TWTY_UINT16, TWPT_BW), TWRC_SUCCESS);
    // Choosing black and white also changes the depth, from the 8 bits of the starting mode to 1.
    EXPECT_EQ(get(ICAP_BITDEPTH), 1u);
    // The source offers memory and file transfer only, so native transfer is a bad value, not an
    // unsupported capability.
    EXPECT_EQ(set(ICAP_XFERMECH, TWTY_UINT16, TWSX_NATIVE), TWRC_FAILURE);
    EXPECT_EQ(condition(&source), TWCC_BADVALUE);
}

TEST_F(SaneSourceManagerTest, OtherCapabilitiesAreUnsupported)
{
    SaneTestBackend backend;
    openManager();
    TW_IDENTITY source = openSource("test:0");
    TW_CAPABILITY capability{CAP_XFERCOUNT, 0, nullptr};
    EXPECT_EQ(DSM_Entry(&mApp, &source, DG_CONTROL, DAT_CAPABILITY, MSG_GET, &capability), TWRC_FAILURE);
    EXPECT_EQ(condition(&source), TWCC_CAPUNSUPPORTED);
    // A refused request leaves no container behind, so there is nothing to dispose of.
    EXPECT_EQ(capability.hContainer, nullptr);
}

TEST(TwainFix32, ConvertsWholeAndFraction)
{
    // The fraction counts in 65536ths: 32768 / 65536 = 0.5. The way back also packs the number
    // into a 32-bit item, as capability containers do.
    EXPECT_EQ(fix32ToDouble({300, 32768}), 300.5);
    const TW_FIX32 back = itemToFix32(fix32ToItem(doubleToFix32(300.5)));
    EXPECT_EQ(back.Whole, 300);
    EXPECT_EQ(back.Frac, 32768);
}

}  // namespace
