/*
 * Checks the state that belongs to the library session: the document with its pages, files,
 * metadata and thumbnail, the view's bounds, and the stock colours. Tests on IWBSessionTest start
 * with a session already running, while those on IWBTableTest start one themselves, because they
 * look at what initialising does. Everything is reached through integer handles from one shared
 * table, so the order in which objects are made decides their numbers. Failures come back as error
 * codes in place of a handle or a zero.
 */
#include "IWBTestSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBObjectTable.h"
#include "iwb/IWBPage.h"

#include <cmath>

TEST_F(IWBSessionTest, StartsWithAnEmptyDocument)
{
    EXPECT_EQ(textOf(IWB_DocumentGetFormatVersion()), "1.0");
    EXPECT_EQ(IWB_LibraryGetVersion(), 0x01000000);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_GetPages()), 0);
    // Zero means that no pixel size has been set, unlike the client size, which exists from the
    // start with width 0.
    EXPECT_EQ(IWB_ViewGetPixelSize(), 0);
    EXPECT_EQ(IWB_GetThumbnail(), 0);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_HashTableGetKeys(IWB_DocumentGetMetadata())), 0);
    for (int kind = IWBFileKindImages; kind <= IWBFileKindAdditional; ++kind)
        EXPECT_EQ(IWB_ArrayGetCount(IWB_DocumentGetFiles(kind)), 0) << kind;
    EXPECT_FLOAT_EQ(IWB_SizeGetWidth(IWB_ViewGetClientSize()), 0.0f);
}

TEST_F(IWBSessionTest, StockColoursLiveAtHandlesOneToFive)
{
    const int channels[][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (IWBHandle colour = IWBColourBlack; colour <= IWBColourWhite; ++colour) {
        // Handles start at 1 and the rows at 0, so red, handle 2, is checked against row 1.
        EXPECT_EQ(IWB_ColourGetRed(colour), channels[colour - 1][0]);
        EXPECT_EQ(IWB_ColourGetGreen(colour), channels[colour - 1][1]);
        EXPECT_EQ(IWB_ColourGetBlue(colour), channels[colour - 1][2]);
        EXPECT_FLOAT_EQ(IWB_ColourGetAlpha(colour), -100.0f);
    }
}

TEST_F(IWBSessionTest, ClientBoundsRefuseNegativeSizesAndKeepTheView)
{
    ASSERT_EQ(IWB_ViewSetClientBounds(10, 20, 800, 600), 0);
    EXPECT_EQ(IWB_ViewSetClientBounds(0, 0, -1, 600), IWBErrorInvalidArguments);
    // NaN compares false with every number, so a bare "less than zero" test would let it through.
    EXPECT_EQ(IWB_ViewSetClientBounds(0, 0, 800, NAN), IWBErrorInvalidArguments);
    // Both refused calls also carried the valid location 0, 0. Finding 10, 20 here shows that
    // nothing is stored until all four values pass.
    EXPECT_FLOAT_EQ(IWB_PointGetX(IWB_ViewGetClientLocation()), 10.0f);
    EXPECT_FLOAT_EQ(IWB_PointGetY(IWB_ViewGetClientLocation()), 20.0f);
    EXPECT_FLOAT_EQ(IWB_SizeGetWidth(IWB_ViewGetClientSize()), 800.0f);
    EXPECT_FLOAT_EQ(IWB_SizeGetHeight(IWB_ViewGetClientSize()), 600.0f);
    // A size is not a point: the getter answers with a negative number, as a float, and not with
    // the width of 800.
    EXPECT_FLOAT_EQ(IWB_PointGetX(IWB_ViewGetClientSize()), -21.0f);
}

TEST_F(IWBSessionTest, PixelSizeIsANewSizeEachTime)
{
    EXPECT_EQ(IWB_ViewSetPixelSize(-2, 10), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_ViewGetPixelSize(), 0);
    ASSERT_EQ(IWB_ViewSetPixelSize(1024, 768), 0);
    // Kept to show that setting a size again leads to another handle and does not leave the caller
    // with the old one.
    IWBHandle first = IWB_ViewGetPixelSize();
    ASSERT_EQ(IWB_ViewSetPixelSize(640, 480), 0);
    EXPECT_NE(IWB_ViewGetPixelSize(), first);
    EXPECT_FLOAT_EQ(IWB_SizeGetHeight(IWB_ViewGetPixelSize()), 480.0f);
}

TEST_F(IWBSessionTest, AFileIsListedOnceButEqualPathsTwice)
{
    IWBHandle path = IWB_StringFromUTF8("/work/a.png");
    IWBHandle file = IWB_FileCreate(path);
    EXPECT_EQ(IWB_DocumentAddFile(file, IWBFileKindImages), 0);
    // Files are told apart by handle. Adding the same one again succeeds but changes nothing,
    // while a second file made from the same path is a new entry, hence the count of two.
    EXPECT_EQ(IWB_DocumentAddFile(file, IWBFileKindImages), 0);
    EXPECT_EQ(IWB_DocumentAddFile(IWB_FileCreate(path), IWBFileKindImages), 0);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_DocumentGetFiles(IWBFileKindImages)), 2);
    EXPECT_EQ(IWB_FileGetPath(file), path);
}

TEST_F(IWBSessionTest, FileFunctionsRefuseWrongKinds)
{
    IWBHandle file = IWB_FileCreate(IWB_StringFromUTF8("/a"));
    // 0 and 6 lie just outside the kinds, which run from IWBFileKindImages to
    // IWBFileKindAdditional.
    EXPECT_EQ(IWB_DocumentGetFiles(0), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_DocumentGetFiles(6), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_DocumentAddFile(file, 6), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_DocumentAddFile(IWB_GetPages(), 1), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_FileCreate(IWB_GetPages()), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_FileGetPath(IWB_GetPages()), IWBErrorInvalidArguments);
    // The thumbnail must be a file object; the string with its path is not enough.
    EXPECT_EQ(IWB_SetThumbnail(IWB_StringFromUTF8("/t.png")), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_SetThumbnail(file), 0);
    EXPECT_EQ(IWB_GetThumbnail(), file);
}

TEST_F(IWBSessionTest, PagesAreListedInCreationOrder)
{
    IWBHandle first = IWB_PageCreate();
    IWBHandle second = IWB_PageCreate();
    // No call adds the pages: creating one during a session lists it.
    EXPECT_EQ(IWB_ArrayGetCount(IWB_GetPages()), 2);
    EXPECT_EQ(IWB_ArrayGetAtIndex(IWB_GetPages(), 0), first);
    EXPECT_EQ(IWB_ArrayGetAtIndex(IWB_GetPages(), 1), second);
}

TEST_F(IWBSessionTest, TerminatingEndsTheDocument)
{
    IWB_LibraryTerminate();
    EXPECT_EQ(IWB_ViewSetClientBounds(0, 0, 1, 1), IWBErrorLibraryNotInitialized);
    EXPECT_EQ(IWB_GetPages(), 0);
    EXPECT_EQ(IWB_DocumentGetMetadata(), 0);
    EXPECT_EQ(IWB_LibraryGetVersion(), 0);
    // The stock colours end with the session too, although their handles are constants.
    EXPECT_EQ(IWBP_CheckRefFunc(IWBColourBlack, IWBTypeColour), IWBErrorRefNotAllocated);
    // Registration without a session changes nothing.
    EXPECT_EQ(IWB_DocumentAddFile(IWB_FileCreate(IWB_StringFromUTF8("/a")), IWBFileKindImages), 0);
    EXPECT_EQ(IWB_DocumentGetFiles(IWBFileKindImages), 0);
}

TEST_F(IWBTableTest, InitialisingRefusesAWorkingFolderThatIsNotAString)
{
    EXPECT_EQ(IWB_LibraryInitialize(0), IWBErrorInvalidArguments);
    // The array is a live object, so it is refused for its type and not for being unknown. It also
    // shows that objects can be made before any session.
    EXPECT_EQ(IWB_LibraryInitialize(IWB_ArrayCreate()), IWBErrorInvalidArguments);
}

TEST_F(IWBTableTest, TheCallersFolderStringComesFirst)
{
    IWBHandle folder = IWB_StringFromUTF8("/tmp");
    ASSERT_EQ(IWB_LibraryInitialize(folder), 0);
    // Handles 1 to 5 are set aside for the stock colours even before a session, so the first
    // object of the caller gets 6. The format version takes 7, which holds only while initialising
    // makes no other object before it.
    EXPECT_EQ(folder, 6);
    EXPECT_EQ(IWB_DocumentGetFormatVersion(), 7);
}

TEST_F(IWBTableTest, ASecondInitialisationStartsANewDocument)
{
    ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8("/tmp")), 0);
    IWB_PageCreate();
    // There is no terminate in between, and the new folder string is made while the first session
    // still runs. The page must be gone afterwards, but the stock colours must be there again.
    ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8("/tmp")), 0);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_GetPages()), 0);
    EXPECT_EQ(IWB_ColourGetRed(IWBColourRed), 255);
}
