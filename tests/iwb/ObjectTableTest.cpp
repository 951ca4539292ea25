/*
 * Exercises the table that turns integer handles into typed objects: how handles are numbered, how
 * the table grows and is thrown away, and which error a bad handle gives. Tests on the table
 * fixture begin without a table or a session, so exact handle values can be expected; the first
 * object created brings the table into being. The type rules are tested on bare type codes first
 * and then through real objects. The last tests cover points created in bulk, whose handles must
 * run without gaps.
 */
#include "IWBTestSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBObjectTable.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"

#include <vector>

TEST_F(IWBTableTest, HandlesStartAtSixAndRiseByOne)
{
    // Handles 1 to 5 are kept for the stock objects, so the first object created gets 6, and the
    // table appears with its full 1024 slots.
    EXPECT_EQ(IWB_StringFromUTF8("first"), 6);
    EXPECT_EQ(IWB_StringFromUTF8("second"), 7);
    EXPECT_EQ(IWBP_GetObjectTableSize(), 1024);
}

TEST_F(IWBTableTest, FreeingTheTableStartsNumberingAgain)
{
    IWB_StringFromUTF8("a");
    IWB_StringFromUTF8("b");
    IWB_LibraryTerminate();
    // The five stock handles stay counted even when no table exists.
    EXPECT_EQ(IWBP_GetObjectCount(), 5);
    EXPECT_EQ(IWBP_GetObjectTableSize(), 0);
    // Handle 6 named a string a moment ago, but with the table gone it counts as not allocated
    // rather than deallocated.
    EXPECT_EQ(IWBP_CheckRefFunc(6, IWBTypeObject), IWBErrorRefNotAllocated);
    EXPECT_EQ(IWB_StringFromUTF8("again"), 6);
}

TEST_F(IWBTableTest, GrowsBy1024SlotsWhenTheLastSlotIsTaken)
{
    // The count is also the highest handle in use. At 1022 the next handle is 1023, the last index
    // of a 1024-slot table, and taking it grows the table to 2048 at once rather than on the
    // following allocation.
    while (IWBP_GetObjectCount() < 1022)
        IWB_FloatArrayCreate();
    EXPECT_EQ(IWBP_GetObjectTableSize(), 1024);
    EXPECT_EQ(IWBP_AllocFunc(8, IWBTypePoint), 1023);
    EXPECT_EQ(IWBP_GetObjectTableSize(), 2048);
    EXPECT_EQ(IWBP_CheckRefFunc(1023, IWBTypePoint), 0);
}

TEST_F(IWBTableTest, ChecksInTheDocumentedOrder)
{
    EXPECT_EQ(IWBP_CheckRefFunc(1, IWBTypeColour), IWBErrorRefNotAllocated);  // no table yet
    IWBHandle string = IWB_StringFromUTF8("x");
    IWBHandle freed = IWBP_AllocFunc(16, IWBTypePoint);  // owns no buffer
    IWBP_FreeObject(freed);

    struct Case {
        IWBHandle handle;
        std::int32_t type;
        int expected;
    };
    // The rows follow the order of the checks: null first, then negative handles, which are error
    // codes already and come back unchanged, then numbers not given out yet, freed objects, and
    // last the type. Thus a freed point asked for as a point reports its deallocation.
    const Case cases[] = {
        {0, IWBTypeObject, IWBErrorRefIsNull},
        {IWBErrorInvalidArguments, IWBTypeObject, IWBErrorInvalidArguments},
        {IWBErrorRefIsNull, IWBTypeString, IWBErrorRefIsNull},
        {freed + 1, IWBTypeObject, IWBErrorRefNotAllocated},
        {freed, IWBTypePoint, IWBErrorRefDeallocated},
        {string, IWBTypeArray, IWBErrorRefIncorrectType},
        {string, IWBTypeElement, IWBErrorRefIncorrectType},
        {string, IWBTypeString, 0},
        {string, IWBTypeObject, 0},
    };
    for (const Case& check : cases) {
        EXPECT_EQ(IWBP_CheckRefFunc(check.handle, check.type), check.expected) << check.handle;
        // The address must stay null on an error, so that a caller never gets a pointer together
        // with a failing code.
        void* address = nullptr;
        EXPECT_EQ(IWBP_GetAddressCheck(check.handle, check.type, &address), check.expected) << check.handle;
        EXPECT_EQ(address != nullptr, check.expected == 0) << check.handle;
    }
}

TEST_F(IWBTableTest, StockHandlesAreRefusedUntilASessionStarts)
{
    EXPECT_EQ(IWBP_CheckRefFunc(1, IWBTypeColour), IWBErrorRefNotAllocated);
    // The path string creates the table before the session starts; the stock colours 1 to 5 become
    // valid through the initialisation.
    ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8("/tmp")), 0);
    EXPECT_EQ(IWBP_CheckRefFunc(1, IWBTypeColour), 0);
    EXPECT_EQ(IWBP_CheckRefFunc(5, IWBTypeColour), 0);
}

TEST(TypeFit, FamiliesAcceptTheirMembersOnly)
{
    struct Case {
        std::int32_t stored;
        std::int32_t requested;
        bool fits;
    };
    // Fitting runs one way, from a member to its family: a text area fits text, but a text box
    // does not fit a text area. A group is an object without being an element, and a text area is
    // not a container.
    const Case cases[] = {
        {IWBTypeRectangle, IWBTypeRectangle, true},    {IWBTypeRectangle, IWBTypeShape, true},
        {IWBTypeRectangle, IWBTypeElement, true},      {IWBTypeRectangle, IWBTypeObject, true},
        {IWBTypeRectangle, IWBTypeContainer, false},   {IWBTypeRectangle, IWBTypeOval, false},
        {IWBTypeGroup, IWBTypeElement, false},         {IWBTypeGroup, IWBTypeObject, true},
        {IWBTypeTextArea, IWBTypeText, true},          {IWBTypeTextBox, IWBTypeTextArea, false},
        {IWBTypeTextArea, IWBTypeContainer, false},    {IWBTypePage, IWBTypeContainer, true},
        {IWBTypeStyleGroup, IWBTypeContainer, true},   {IWBTypeImage, IWBTypeMedia, true},
        {IWBTypeFlash, IWBTypeShape, false},           {IWBTypePolyline, IWBTypeShape, true},
        {IWBTypeString, IWBTypeElement, false},        {IWBTypeFloatArray, IWBTypeArray, false},
    };
    for (const Case& check : cases)
        EXPECT_EQ(IWBP_TypeFits(check.stored, check.requested), check.fits)
            << std::hex << check.stored << " as " << check.requested;
}

TEST_F(IWBSessionTest, SameTypeAndSubTypeFollowTheFitRule)
{
    IWBHandle rectangle = IWB_RectangleCreate(0, 0, 1, 1);
    IWBHandle page = IWB_PageCreate();
    IWBHandle group = IWB_GroupCreate(page);
    EXPECT_EQ(IWBP_IsSameType(rectangle, IWBTypeRectangle), 1);
    // The same-type test wants the exact type, so a rectangle is no shape here, while the sub-type
    // test below accepts the family.
    EXPECT_EQ(IWBP_IsSameType(rectangle, IWBTypeShape), 0);
    EXPECT_EQ(IWBP_IsSubType(rectangle, IWBTypeShape), 1);
    EXPECT_EQ(IWBP_IsSubType(rectangle, IWBTypeContainer), 0);
    EXPECT_EQ(IWBP_CheckRefFunc(group, IWBTypeElement), IWBErrorRefIncorrectType);
}

TEST(GetError, MarksNegativeValuesOnly)
{
    EXPECT_EQ(IWB_GetError(-1), 1);
    EXPECT_EQ(IWB_GetError(-45), 1);
    EXPECT_EQ(IWB_GetError(0), 0);
    EXPECT_EQ(IWB_GetError(6), 0);
}

TEST_F(IWBTableTest, FreeingIgnoresHandlesThatNameNoObject)
{
    IWBHandle string = IWB_StringFromUTF8("kept");
    // Tries null, a negative value, the handle just past the last one, and a stock handle while no
    // session runs; the string must survive all four.
    for (IWBHandle handle : {0, -3, string + 1, 1})
        IWBP_FreeObject(handle);
    EXPECT_EQ(textOf(string), "kept");
}

TEST_F(IWBTableTest, ARunOfPointsTakesHandlesInARowAcrossTableGrowthAndChunkEnds)
{
    IWBHandle first = IWB_StringFromUTF8("before");
    IWBHandle freed = IWBP_PointCreate(0, 0);
    IWBP_FreeObject(freed);  // its block is taken again
    constexpr int kCount = 5000;
    std::vector<float> coordinates;
    for (int index = 0; index < kCount; ++index) {
        coordinates.push_back(float(index));
        coordinates.push_back(float(-index));
    }
    IWBHandle run = IWBP_PointsCreate(coordinates.data(), kCount);
    // The string has handle 6 and the freed point had 7, so the run starts at 8: a freed block is
    // reused, its handle number is not.
    EXPECT_EQ(run, first + 2);
    // The last point has handle 8 + 5000 - 1 = 5007, which needs five steps of 1024 slots, 5120 in
    // all.
    EXPECT_EQ(IWBP_GetObjectCount(), run + kCount - 1);
    EXPECT_EQ(IWBP_GetObjectTableSize(), 5 * 1024);
    for (int index = 0; index < kCount; ++index) {
        ASSERT_EQ(IWB_PointGetX(run + index), float(index)) << index;
        ASSERT_EQ(IWB_PointGetY(run + index), float(-index)) << index;
    }
    EXPECT_EQ(IWB_StringFromUTF8("after"), run + kCount);
}

TEST_F(IWBSessionTest, PointsAddedAtOnceFollowInHandleOrder)
{
    IWBHandle polyline = IWB_PolylineCreate();
    const float few[] = {1, 2, 3, 4};
    ASSERT_EQ(IWBP_PolylineAddPoints(polyline, few, 2), 0);
    std::vector<float> many(2 * 40, 7);
    ASSERT_EQ(IWBP_PolylineAddPoints(polyline, many.data(), 40), 0);
    std::int32_t count = 0;
    const IWBHandle* points = IWBP_ArrayItems(IWB_PolylinePointsGet(polyline), count);
    ASSERT_EQ(count, 42);
    EXPECT_EQ(IWB_PointGetX(points[1]), 3);
    EXPECT_EQ(IWB_PointGetY(points[1]), 4);
    // Nothing else is created between the two calls, so the 2 points of the first and the 40 of
    // the second form one unbroken run of handles.
    for (int index = 1; index < count; ++index)
        EXPECT_EQ(points[index], points[0] + index);
    float x = 0;
    float y = 0;
    IWBP_PointGet(points[41], x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
    // A polyline is no point; the combined getter must then give the same values as the two single
    // getters.
    IWBP_PointGet(polyline, x, y);
    EXPECT_EQ(x, IWB_PointGetX(polyline));
    EXPECT_EQ(y, IWB_PointGetY(polyline));
}
