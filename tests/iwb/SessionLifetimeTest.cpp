/*
 * Fills whole sessions with objects and checks that ending them gives everything back. The tests
 * watch IWBP_GetObjectCount(), which must return to 5, the handles set aside for the stock
 * colours, after each IWB_LibraryTerminate(). The count alone does not show a lost buffer inside
 * an object, so the tests also depend on being run in a sanitizer build. Nothing is released by
 * hand along the way: termination is the only cleanup.
 */
#include "IWBTestSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBObjectTable.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"

#include <string>

// Every kind of object with owned buffers, many times over; the sanitizer build
// reports anything that termination does not give back.
TEST_F(IWBTableTest, ASessionOfTenThousandObjectsEndsClean)
{
    ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8("/tmp")), 0);
    ASSERT_EQ(IWB_ViewSetClientBounds(0, 0, 1024, 768), 0);
    IWBHandle metadata = IWB_DocumentGetMetadata();
    // Bounded by the object count and not by pages, so the size of the test stays the same if a
    // page comes to need more or fewer objects.
    while (IWBP_GetObjectCount() < 10000) {
        IWBHandle page = IWB_PageCreate();
        ASSERT_GT(page, 0);
        IWB_PageSetBackgroundColour(page, IWBColourWhite);
        IWBHandle group = IWB_GroupCreate(page);
        for (int item = 0; item < 20; ++item) {
            IWBHandle polyline = IWB_PolylineCreate();
            for (int point = 0; point < 20; ++point)
                IWB_PolylineAddPoint(polyline, float(point), float(item));
            IWBHandle dashes = IWB_FloatArrayCreate();
            for (int dash = 0; dash < 18; ++dash)
                IWB_FloatArrayAppend(dashes, 2.0f);
            IWB_ElementSetStroke(polyline, IWB_StrokeCreate(IWBColourRed, 1, 1, 1, dashes));
            IWB_ContainerAddChild(page, polyline);
            // The polyline is now reached from both the page and the group, yet it must be freed
            // only once.
            IWB_GroupAddElement(group, polyline);
            // Each pass makes new objects before this line, so the count has grown and the
            // identifier is new.
            std::string id = "id" + std::to_string(IWBP_GetObjectCount());
            ASSERT_EQ(IWB_ElementSetIdentifier(polyline, IWB_StringFromUTF8(id.c_str())), 0);
        }
        // The literal is broken after \xA9 because a hex escape takes in all hex digits that
        // follow, and "c" and "d" are such digits. The text has five characters in six bytes.
        IWBHandle text = IWB_TextAreaCreate(IWB_StringFromUTF8("ab\xC3\xA9" "cd"));
        IWB_TextSetStyle(text, 0, 3, 0, IWBColourBlue, 0, 0, 1, 1, IWB_TextListStyleCreate(2, 5, 0));
        IWB_TextSetLink(text, 1, 2, IWB_StringFromUTF8("http://example.org"), 2);
        IWB_TextAreaAddLineBreak(text, 4);
        IWB_ElementRotate(text, 30, 1, 1);
        IWB_ContainerAddChild(page, text);
        IWB_HashTableAdd(metadata, IWB_StringFromUTF8(("key" + std::to_string(page)).c_str()), page);
        // The result is dropped on purpose of the test's subject: what the caller does not keep is
        // still left to termination.
        IWB_HashTableGetKeys(metadata);
    }
    EXPECT_GT(IWB_ArrayGetCount(IWB_GetPages()), 10);
    EXPECT_EQ(IWB_LibraryTerminate(), 0);
    EXPECT_EQ(IWBP_GetObjectCount(), 5);
    // The number 7 was in use during the session, which passed ten thousand objects, so this shows
    // that an old handle is no longer accepted.
    EXPECT_EQ(IWBP_CheckRefFunc(7, IWBTypeObject), IWBErrorRefNotAllocated);
    EXPECT_EQ(IWB_LibraryTerminate(), 0);  // twice is harmless
}

TEST_F(IWBTableTest, ObjectsMadeWithoutASessionAreFreedAtTheNextEnd)
{
    // Each round makes two objects, a string and a file, so 200 are waiting when the library is
    // ended without ever having been initialised.
    for (int file = 0; file < 100; ++file)
        IWB_FileCreate(IWB_StringFromUTF8("/lesson/resources/a.png"));
    EXPECT_EQ(IWB_LibraryTerminate(), 0);
    EXPECT_EQ(IWBP_GetObjectCount(), 5);
}

// Texts in the pool and on the heap (identifiers of over 256 bytes) go with each session;
// the sanitizer builds report any that outlives it or is freed twice.
TEST_F(IWBTableTest, SessionsFollowOneAnotherWithTextsOfEitherKind)
{
    for (int session = 0; session < 5; ++session) {
        ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8("/tmp")), 0);
        for (int item = 0; item < 500; ++item) {
            IWBHandle page = IWB_PageCreate();
            IWBHandle polyline = IWB_PolylineCreate();
            IWB_PolylineAddPoint(polyline, float(item), float(session));
            IWB_ContainerAddChild(page, polyline);
            // Session and item make the identifier unique, and the 300 letters take it past the
            // 256 bytes, so it goes to the heap while the short folder string does not.
            std::string id = "id" + std::to_string(session) + "-" + std::to_string(item) + std::string(300, 'x');
            ASSERT_EQ(IWB_ElementSetIdentifier(polyline, IWB_StringFromUTF8(id.c_str())), 0);
        }
        // Exactly 500 in each round: a page left over from the session before would raise the
        // count.
        EXPECT_EQ(IWB_ArrayGetCount(IWB_GetPages()), 500);
        EXPECT_EQ(IWB_LibraryTerminate(), 0);
        EXPECT_EQ(IWBP_GetObjectCount(), 5);
    }
}
