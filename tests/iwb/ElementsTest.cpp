/*
 * Exercises the element API through its handles: boxes, identifiers, containers, groups, media,
 * polylines, page backgrounds, transformations, strokes, text styles and links. The tests build
 * elements with the creators, call setters and read the result back through getters, so a refusal
 * shows in its error code and, in several tests, in the old value still being there. Setters
 * answer 0 for success or an IWBError code, and creators and many getters pass such codes through
 * the same return value that otherwise carries the handle or number. Where a rule varies by kind
 * of element, the kinds stand in a table that one loop runs, with the row's name in the failure
 * message.
 */
#include "IWBTestSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextStyle.h"
#include "iwb/IWBTransformation.h"

#include <cmath>

namespace {

// The media listing test keeps one result of this and passes it twice, so that both images share
// one file handle.
IWBHandle aFile()
{
    return IWB_FileCreate(IWB_StringFromUTF8("/w/images/a.png"));
}

// The rectangle comes without a parent, so it can go straight into a container. Using the same
// handle as a child a second time is refused with IWBErrorParentExists, which is why the tests
// call this again for each shape they need.
IWBHandle aRectangle()
{
    return IWB_RectangleCreate(1, 2, 3, 4);
}

}  // namespace

// Separates three kinds of refusal: an element without a settable box gives
// IWBErrorInvalidOperation, a handle of something else gives IWBErrorRefIncorrectType, and handle
// 0 gives IWBErrorRefIsNull.
TEST_F(IWBSessionTest, PlaceAndSizeApplyOnlyWhereTheElementHasABox)
{
    // The two expected codes are separate because placing and sizing are not allowed together
    // everywhere: a text box can be placed, but its size cannot be set.
    struct Case {
        const char* kind;
        IWBHandle element;
        int location;
        int size;
    };
    IWBHandle text = IWB_StringFromUTF8("text");
    // The text handle serves as the content of both texts and also as the row that is no element,
    // so a valid handle of the wrong type is tested as well as a missing one.
    const Case cases[] = {
        {"rectangle", aRectangle(), 0, 0},
        {"oval", IWB_OvalCreate(5, 5, 1, 1), 0, 0},
        {"line", IWB_LineCreate(0, 0, 9, 9), IWBErrorInvalidOperation, IWBErrorInvalidOperation},
        {"polyline", IWB_PolylineCreate(), IWBErrorInvalidOperation, IWBErrorInvalidOperation},
        {"text area", IWB_TextAreaCreate(text), 0, 0},
        {"text box", IWB_TextBoxCreate(text), 0, IWBErrorInvalidOperation},
        {"image", IWB_ImageCreate(aFile()), 0, 0},
        {"switch", IWB_SwitchCreate(), 0, 0},
        {"not an element", text, IWBErrorRefIncorrectType, IWBErrorRefIncorrectType},
        {"no handle", 0, IWBErrorRefIsNull, IWBErrorRefIsNull},
    };
    for (const Case& check : cases) {
        EXPECT_EQ(IWB_ElementSetLocation(check.element, 30, 40), check.location) << check.kind;
        EXPECT_EQ(IWB_ElementSetSize(check.element, 50, 60), check.size) << check.kind;
        // The getters are read only where the setter was accepted, since a refused kind has no 30
        // and 40 to report.
        if (check.location == 0) {
            EXPECT_FLOAT_EQ(IWB_ElementGetLocationX(check.element), 30.0f) << check.kind;
            EXPECT_FLOAT_EQ(IWB_ElementGetLocationY(check.element), 40.0f) << check.kind;
        }
        if (check.size == 0) {
            EXPECT_FLOAT_EQ(IWB_ElementGetWidth(check.element), 50.0f) << check.kind;
            // Negative and NaN sizes are refused as a whole. The second call has a valid width of
            // 1 but a NaN height, and the height read afterwards must still be the 60 set at the
            // top of the loop.
            EXPECT_EQ(IWB_ElementSetSize(check.element, -1, 60), IWBErrorInvalidArguments) << check.kind;
            EXPECT_EQ(IWB_ElementSetSize(check.element, 1, NAN), IWBErrorInvalidArguments) << check.kind;
            EXPECT_FLOAT_EQ(IWB_ElementGetHeight(check.element), 60.0f) << check.kind;
        }
    }
}

// A line is defined by its two end points, so it is moved by setting those and not by placing a
// box.
TEST_F(IWBSessionTest, ALineKeepsItsPointsWhenPlacingIsRefused)
{
    IWBHandle line = IWB_LineCreate(1, 2, 3, 4);
    EXPECT_EQ(IWB_ElementSetLocation(line, 50, 50), IWBErrorInvalidOperation);
    // One coordinate from each end is enough to notice a shift: the start keeps x 1 and the end
    // keeps y 4, where a move towards 50, 50 would change both.
    EXPECT_FLOAT_EQ(IWB_PointGetX(IWB_LineGetStart(line)), 1.0f);
    EXPECT_FLOAT_EQ(IWB_PointGetY(IWB_LineGetEnd(line)), 4.0f);
    ASSERT_EQ(IWB_LineSetEnd(line, 7, 8), 0);
    EXPECT_FLOAT_EQ(IWB_PointGetX(IWB_LineGetEnd(line)), 7.0f);
}

TEST_F(IWBSessionTest, IdentifiersAreUniqueInTheDocument)
{
    IWBHandle first = aRectangle();
    IWBHandle second = aRectangle();
    EXPECT_EQ(IWB_ElementSetIdentifier(first, IWB_StringFromUTF8("id1")), 0);
    // Giving an element the identifier it already has counts as a duplicate too, so a caller can't
    // treat a repeated call as harmless and expect 0.
    EXPECT_EQ(IWB_ElementSetIdentifier(first, IWB_StringFromUTF8("id1")), IWBErrorDuplicateIdentifier);
    EXPECT_EQ(IWB_ElementSetIdentifier(second, IWB_StringFromUTF8("id1")), IWBErrorDuplicateIdentifier);
    // An identifier has to be a string handle; an array is a valid handle but the wrong argument,
    // hence IWBErrorInvalidArguments and not a duplicate error.
    EXPECT_EQ(IWB_ElementSetIdentifier(second, IWB_ArrayCreate()), IWBErrorInvalidArguments);

    // Renaming frees the former identifier for another element.
    EXPECT_EQ(IWB_ElementSetIdentifier(first, IWB_StringFromUTF8("id2")), 0);
    EXPECT_EQ(textOf(IWB_ElementGetIdentifier(first)), "id2");
    // This is the same call that was refused above; it succeeds now only because the first element
    // has moved on to id2.
    EXPECT_EQ(IWB_ElementSetIdentifier(second, IWB_StringFromUTF8("id1")), 0);
}

TEST_F(IWBSessionTest, ContainerRules)
{
    // Builds a chain for the table: the page holds a rectangle and outerGroup, and outerGroup
    // holds innerGroup. The switch and the link stay without a parent. ASSERT stops the test here
    // if the chain fails, as the parent rows below would mean nothing without it.
    IWBHandle page = IWB_PageCreate();
    IWBHandle outerSwitch = IWB_SwitchCreate();
    IWBHandle outerGroup = IWB_StyleGroupCreate();
    IWBHandle outerLink = IWB_LinkCreate(IWB_StringFromUTF8("page2"));
    IWBHandle parented = aRectangle();
    ASSERT_EQ(IWB_ContainerAddChild(page, parented), 0);
    ASSERT_EQ(IWB_ContainerAddChild(page, outerGroup), 0);
    IWBHandle innerGroup = IWB_StyleGroupCreate();
    ASSERT_EQ(IWB_ContainerAddChild(outerGroup, innerGroup), 0);

    // Holds one attempted insertion. The child handle is created together with the table, so all
    // children exist before the first insertion is tried.
    struct Case {
        const char* what;
        IWBHandle container;
        IWBHandle child;
        int expected;
    };
    // Switches and links may contain each other but not their own kind, while style groups may
    // nest. A page is refused as a child. The ancestor row gets IWBErrorParentExists because
    // outerGroup already sits in the page; the test after this one uses an ancestor without a
    // parent to reach the check for cycles.
    const Case cases[] = {
        {"shape into a page", page, aRectangle(), 0},
        {"switch into a link", outerLink, IWB_SwitchCreate(), 0},
        {"link into a switch", outerSwitch, IWB_LinkCreate(IWB_StringFromUTF8("x")), 0},
        {"style group into a style group", innerGroup, IWB_StyleGroupCreate(), 0},
        {"switch into a switch", outerSwitch, IWB_SwitchCreate(), IWBErrorInvalidOperation},
        {"link into a link", outerLink, IWB_LinkCreate(IWB_StringFromUTF8("y")), IWBErrorInvalidOperation},
        {"page into a style group", innerGroup, IWB_PageCreate(), IWBErrorInvalidOperation},
        {"page into a switch", outerSwitch, IWB_PageCreate(), IWBErrorInvalidOperation},
        {"child with a parent", outerSwitch, parented, IWBErrorParentExists},
        {"group into itself", IWB_StyleGroupCreate(), 0, IWBErrorRefIsNull},
        {"ancestor into descendant", innerGroup, outerGroup, IWBErrorParentExists},
        {"into a shape", aRectangle(), aRectangle(), IWBErrorRefIncorrectType},
        {"a string as child", page, IWB_StringFromUTF8("s"), IWBErrorRefIncorrectType},
    };
    for (const Case& check : cases) {
        EXPECT_EQ(IWB_ContainerAddChild(check.container, check.child), check.expected) << check.what;
        if (check.expected == 0) {
            IWBHandle children = IWB_ContainerGetChildren(check.container);
            // A plain add appends, so the new child must have the highest index: after three
            // successful adds to the page, count is 3 and the index is 2.
            EXPECT_EQ(IWBP_ArrayItemIndex(children, check.child), IWB_ArrayGetCount(children) - 1) << check.what;
        }
    }
}

// Neither group has a parent when it is offered as a child to itself or to its descendant, so
// IWBErrorParentExists cannot hide the cycle check.
TEST_F(IWBSessionTest, AContainerNeverHoldsItselfOrItsAncestor)
{
    IWBHandle outer = IWB_StyleGroupCreate();
    IWBHandle inner = IWB_StyleGroupCreate();
    EXPECT_EQ(IWB_ContainerAddChild(outer, outer), IWBErrorInvalidOperation);
    ASSERT_EQ(IWB_ContainerAddChild(outer, inner), 0);
    EXPECT_EQ(IWB_ContainerAddChild(inner, outer), IWBErrorInvalidOperation);
    // The refused insertion must leave nothing behind. A container that never received a child
    // answers 0 here and not the handle of an empty array, so callers have to expect both.
    EXPECT_EQ(IWB_ContainerGetChildren(inner), 0);
}

TEST_F(IWBSessionTest, InsertingAtAPositionKeepsTheOthersInOrder)
{
    IWBHandle page = IWB_PageCreate();
    IWBHandle a = aRectangle();
    IWBHandle b = aRectangle();
    IWB_ContainerAddChild(page, a);
    // The last argument is the position: 0 puts b in front of a. With two children in the page,
    // position 5 lies past the end and is refused rather than clamped.
    EXPECT_EQ(IWBP_ContainerAddChild(page, b, 0), 0);
    EXPECT_EQ(IWB_ArrayGetAtIndex(IWB_ContainerGetChildren(page), 0), b);
    EXPECT_EQ(IWBP_ContainerAddChild(page, aRectangle(), 5), IWBErrorInvalidIndex);
}

TEST_F(IWBSessionTest, GroupRules)
{
    // The elements cover the places a group member may come from: directly on the page, inside a
    // switch on that page, on another page, or on no page at all.
    IWBHandle page = IWB_PageCreate();
    IWBHandle otherPage = IWB_PageCreate();
    IWBHandle a = aRectangle();
    IWBHandle b = IWB_OvalCreate(4, 4, 2, 2);
    IWBHandle link = IWB_LinkCreate(IWB_StringFromUTF8("t"));
    IWBHandle nested = IWB_SwitchCreate();
    IWBHandle inSwitch = aRectangle();
    IWBHandle elsewhere = aRectangle();
    for (IWBHandle element : {a, b, link, nested})
        IWB_ContainerAddChild(page, element);
    IWB_ContainerAddChild(nested, inSwitch);
    IWB_ContainerAddChild(otherPage, elsewhere);
    IWBHandle group = IWB_GroupCreate(page);

    // Carries its own group handle because two rows need something other than the shared group: a
    // second group of the same page, and the page itself in place of a group.
    struct Case {
        const char* what;
        IWBHandle group;
        IWBHandle element;
        int expected;
    };
    // Row order matters. The first row puts a into the group, and the later row that offers a to a
    // second group is refused only because of that.
    const Case cases[] = {
        {"first element", group, a, 0},
        {"element inside a switch of the same page", group, inSwitch, 0},
        {"element of another page", group, elsewhere, IWBErrorInvalidParent},
        {"a link", group, link, IWBErrorInvalidArguments},
        {"a switch", group, nested, IWBErrorInvalidArguments},
        {"element on no page", group, aRectangle(), IWBErrorParentNotSet},
        {"element already grouped", IWB_GroupCreate(page), a, IWBErrorGroupAlreadyDefined},
        {"not a group", page, b, IWBErrorRefIncorrectType},
        {"second element", group, b, 0},
    };
    // Membership follows the page an element ends up on, not its direct parent, so the rectangle
    // inside the switch is accepted although its parent is the switch.
    for (const Case& check : cases)
        EXPECT_EQ(IWB_GroupAddElement(check.group, check.element), check.expected) << check.what;
    // The three members are a, inSwitch and b; the refused rows must not have added anything.
    EXPECT_EQ(IWB_ArrayGetCount(IWB_GroupGetChildren(group)), 3);
    // The second group is the one created inside the table. It counts although its only element
    // was refused.
    EXPECT_EQ(IWB_ArrayGetCount(IWB_PageGetGroup(page)), 2);
    EXPECT_EQ(IWB_GroupCreate(aRectangle()), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, AnOvalIsKeptAsItsBoundingBox)
{
    // The arguments are centre and radii, the getters report the box: x is 100 - 20 = 80, y is 50
    // - 10 = 40, and the sides are twice the radii, 40 and 20.
    IWBHandle oval = IWB_OvalCreate(100, 50, 20, 10);
    EXPECT_FLOAT_EQ(IWB_ElementGetLocationX(oval), 80.0f);
    EXPECT_FLOAT_EQ(IWB_ElementGetLocationY(oval), 40.0f);
    EXPECT_FLOAT_EQ(IWB_ElementGetWidth(oval), 40.0f);
    EXPECT_FLOAT_EQ(IWB_ElementGetHeight(oval), 20.0f);
    // A creator reports a failure through its handle value, so the result must be compared with
    // the error codes before it is used as an element.
    EXPECT_EQ(IWB_OvalCreate(0, 0, -1, 1), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_OvalSetCentreAndRadii(aRectangle(), 0, 0, 1, 1), IWBErrorRefIncorrectType);
    EXPECT_EQ(IWB_RectangleCreate(0, 0, 1, -1), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, MediaCreationListsTheFileOnce)
{
    IWBHandle file = aFile();
    IWBHandle image = IWB_ImageCreate(file);
    // The second image from the same file handle must not list the file again, which is why the
    // image count below is 1.
    IWB_ImageCreate(file);
    IWB_VideoCreate(IWB_FileCreate(IWB_StringFromUTF8("/w/videos/v.mpg")));
    // Creating flash media through this call leaves the document's flash list empty, unlike the
    // image and video creators, which list their file themselves.
    IWBP_FlashCreate(IWB_FileCreate(IWB_StringFromUTF8("/w/flash/f.swf")));
    EXPECT_EQ(IWB_ArrayGetCount(IWB_DocumentGetFiles(IWBFileKindImages)), 1);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_DocumentGetFiles(IWBFileKindVideos)), 1);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_DocumentGetFiles(IWBFileKindFlash)), 0);
    EXPECT_EQ(IWB_MediaGetFile(image), file);
    // Media take a file handle; a string holding a path is not converted into one.
    EXPECT_EQ(IWB_ImageCreate(IWB_StringFromUTF8("/w/a.png")), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, ImageValuesAndTheirRanges)
{
    IWBHandle image = IWB_ImageCreate(aFile());
    // An image whose opacity was never set answers -100, which lies outside what the setter
    // accepts, so it can be told apart from a real opacity.
    EXPECT_FLOAT_EQ(IWB_ImageGetOpacity(image), -100.0f);
    EXPECT_EQ(IWB_ImageSetOpacity(image, 1.5f), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_ImageSetOpacity(image, 0.25f), 0);
    EXPECT_FLOAT_EQ(IWB_ImageGetOpacity(image), 0.25f);
    // For flip and extension the test tries a value above the range and then one inside it: flip
    // refuses 5 and takes 4, extension refuses 12 and takes 6.
    EXPECT_EQ(IWB_ImageSetFlip(image, 5), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_ImageSetFlip(image, 4), 0);
    EXPECT_EQ(IWB_MediaSetExtension(image, 12), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_MediaSetExtension(image, 6), 0);
    EXPECT_EQ(IWB_MediaGetExtension(image), 6);
    IWBHandle video = IWB_VideoCreate(aFile());
    EXPECT_EQ(IWB_ImageSetFlip(video, 1), IWBErrorRefIncorrectType);
    // For the wrong kind of media the getter's code differs from the setter's:
    // IWBErrorInvalidArguments here, IWBErrorRefIncorrectType above.
    EXPECT_EQ(IWB_ImageGetFlip(video), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, TriStateSettersTakeZeroToTwo)
{
    IWBHandle polyline = IWB_PolylineCreate();
    IWBHandle rectangle = aRectangle();
    IWBHandle text = IWB_TextAreaCreate(IWB_StringFromUTF8("t"));
    // Pairs a setter and getter of the same signature with an element that supports them, so a
    // further three-valued attribute needs only one more row.
    struct Setter {
        const char* name;
        int (*set)(IWBHandle, int);
        int (*get)(IWBHandle);
        IWBHandle target;
    };
    // Several rows share a target on purpose: the polyline serves three attributes and the
    // rectangle two. A later row still has to read 0 first, so setting one attribute must not
    // change its neighbour.
    const Setter setters[] = {
        {"lock", IWB_ElementSetLock, IWB_ElementGetLocked, rectangle},
        {"replicate", IWB_ElementSetReplicate, IWB_ElementGetReplicate, text},
        {"revealer", IWB_RectangleSetAsRevealer, IWB_RectangleGetRevealer, rectangle},
        {"closed", IWB_PolylineSetClosed, IWB_PolylineIsClosed, polyline},
        {"freehand", IWB_PolylineSetFreehand, IWB_PolylineIsFreehand, polyline},
        {"highlight", IWB_PolylineSetHighlight, IWB_PolylineIsHighlight, polyline},
        {"read-only", IWB_TextSetReadOnly, IWB_TextGetReadOnly, text},
    };
    for (const Setter& setter : setters) {
        EXPECT_EQ(setter.get(setter.target), 0) << setter.name;
        // Both sides just outside the range are tried, 3 and -1, before 2 is set and read back.
        EXPECT_EQ(setter.set(setter.target, 3), IWBErrorInvalidArguments) << setter.name;
        EXPECT_EQ(setter.set(setter.target, -1), IWBErrorInvalidArguments) << setter.name;
        EXPECT_EQ(setter.set(setter.target, 2), 0) << setter.name;
        EXPECT_EQ(setter.get(setter.target), 2) << setter.name;
        // On a handle of the wrong type the getter returns an error code in place of a state, so a
        // caller can't read any nonzero result as a set flag.
        EXPECT_EQ(setter.get(IWB_StringFromUTF8("not it")), IWBErrorInvalidArguments) << setter.name;
    }
}

TEST_F(IWBSessionTest, LineShapesBelongToLinesAndPolylines)
{
    IWBHandle line = IWB_LineCreate(0, 0, 1, 1);
    IWBHandle polyline = IWB_PolylineCreate();
    IWBHandle rectangle = aRectangle();
    EXPECT_EQ(IWB_LineSetShapes(line, 2, 3), 0);
    EXPECT_EQ(IWB_LineSetShapes(polyline, 4, 1), 0);
    EXPECT_EQ(IWB_LineSetShapes(line, 5, 0), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_LineSetShapes(rectangle, 1, 1), IWBErrorInvalidOperation);
    // The refused call with shape 5 must not have stored either argument, so the line still has 2
    // and 3, even though 0 was offered for the end.
    EXPECT_EQ(IWB_LineGetStartShape(line), 2);
    EXPECT_EQ(IWB_LineGetEndShape(line), 3);
    EXPECT_EQ(IWB_LineGetStartShape(polyline), 4);
    EXPECT_EQ(IWB_LineGetEndShape(polyline), 1);
    // The rectangle gives IWBErrorInvalidOperation when set but IWBErrorInvalidArguments when
    // read.
    EXPECT_EQ(IWB_LineGetStartShape(rectangle), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, PolylinePointsInOrder)
{
    IWBHandle polyline = IWB_PolylineCreate();
    // A polyline without points answers 0, not an empty array.
    EXPECT_EQ(IWB_PolylinePointsGet(polyline), 0);
    IWB_PolylineAddPoint(polyline, 1, 2);
    IWB_PolylineAddPoint(polyline, 3, 4);
    IWBHandle points = IWB_PolylinePointsGet(polyline);
    ASSERT_EQ(IWB_ArrayGetCount(points), 2);
    EXPECT_FLOAT_EQ(IWB_PointGetX(IWB_ArrayGetAtIndex(points, 1)), 3.0f);
    EXPECT_EQ(IWB_PolylineAddPoint(aRectangle(), 0, 0), IWBErrorRefIncorrectType);
}

TEST_F(IWBSessionTest, PointsAddedAfterTheirHandlesWereHandedOutJoinThem)
{
    IWBHandle polyline = IWB_PolylineCreate();
    IWB_PolylineAddPoint(polyline, 1, 2);
    // The array is fetched before the other points are added, so its handle is already in use when
    // the polyline grows.
    IWBHandle points = IWB_PolylinePointsGet(polyline);
    const float more[] = {3, 4, 5, 6};
    // The floats are x, y pairs and the last argument counts points, not floats: 2 points take 4
    // values, giving (3,4) and (5,6).
    ASSERT_EQ(IWBP_PolylineAddPoints(polyline, more, 2), 0);
    // The polyline keeps one array handle for its points. The handle fetched earlier must show all
    // three, the last with y 6.
    EXPECT_EQ(IWB_PolylinePointsGet(polyline), points);
    ASSERT_EQ(IWB_ArrayGetCount(points), 3);
    EXPECT_EQ(IWB_PointGetY(IWB_ArrayGetAtIndex(points, 2)), 6.0f);
}

TEST_F(IWBSessionTest, PageBackgrounds)
{
    IWBHandle page = IWB_PageCreate();
    EXPECT_EQ(IWB_PageGetBackgroundColour(page), 0);
    ASSERT_EQ(IWB_ViewSetClientBounds(5, 6, 800, 600), 0);
    // Only a colour handle is accepted; a string with a colour's name is not looked up.
    EXPECT_EQ(IWB_PageSetBackgroundColour(page, IWB_StringFromUTF8("red")), IWBErrorInvalidArguments);
    ASSERT_EQ(IWB_PageSetBackgroundColour(page, IWBColourBlue), 0);
    EXPECT_EQ(IWB_PageGetBackgroundColour(page), IWBColourBlue);
    EXPECT_EQ(IWB_ContainerGetChildren(page), 0);  // the background is no child

    IWBHandle backgroundSwitch = IWB_SwitchCreate();
    EXPECT_EQ(IWB_PageSetBackgroundImage(page, aRectangle(), 1), IWBErrorInvalidArguments);
    // The out-of-range posture is tried before the valid one, so the success of the next call
    // shows that the refusal left the switch usable.
    EXPECT_EQ(IWB_PageSetBackgroundImage(page, backgroundSwitch, 5), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_PageSetBackgroundImage(page, backgroundSwitch, 3), 0);
    // A background image takes the page as its parent, so the same switch can't serve a second
    // page.
    EXPECT_EQ(IWB_PageSetBackgroundImage(IWB_PageCreate(), backgroundSwitch, 3), IWBErrorParentExists);
    EXPECT_EQ(IWB_PageGetBackgroundImage(page), backgroundSwitch);
    EXPECT_EQ(IWB_PageGetBackgroundImagePosture(page), 3);
    EXPECT_EQ(IWBP_GetParentPage(backgroundSwitch), page);
}

TEST_F(IWBSessionTest, TransformationsAppendInOrder)
{
    IWBHandle rectangle = aRectangle();
    EXPECT_EQ(IWB_ElementGetTransformations(rectangle), 0);
    EXPECT_EQ(IWB_ElementRotate(rectangle, 45, 10, 20), 0);
    EXPECT_EQ(IWB_ElementTranslate(rectangle, 3, 4), 0);
    // The list keeps the order of the calls, so index 0 is the rotation and index 1 the
    // translation. An element that was never transformed answers 0 instead of a list, as checked
    // above.
    IWBHandle list = IWB_ElementGetTransformations(rectangle);
    ASSERT_EQ(IWB_ArrayGetCount(list), 2);
    IWBHandle rotate = IWB_ArrayGetAtIndex(list, 0);
    IWBHandle translate = IWB_ArrayGetAtIndex(list, 1);
    EXPECT_EQ(IWB_TransformationGetType(rotate), IWBTransformationRotate);
    EXPECT_FLOAT_EQ(IWB_TransformationGetRotation(rotate), 45.0f);
    EXPECT_FLOAT_EQ(IWB_TransformationGetRotationPointY(rotate), 20.0f);
    EXPECT_FLOAT_EQ(IWB_TransformationGetDeltaX(translate), 3.0f);
    EXPECT_FLOAT_EQ(IWB_TransformationGetDeltaY(translate), 4.0f);
    // A getter that doesn't fit the transformation's type answers -21. A translation could hold
    // that number as well, so callers should ask for the type first.
    EXPECT_FLOAT_EQ(IWB_TransformationGetDeltaX(rotate), -21.0f);
    EXPECT_FLOAT_EQ(IWB_TransformationGetRotationPointX(translate), -21.0f);
    EXPECT_EQ(IWB_TransformationGetType(rectangle), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, StyleGroupsKeepTheirOwnAppearance)
{
    IWBHandle group = IWB_StyleGroupCreate();
    IWBHandle stroke = IWB_StrokeCreate(IWBColourRed, 2, 0, 0, 0);
    EXPECT_EQ(IWB_StyleGroupSetColour(group, IWBColourGreen), 0);
    EXPECT_EQ(IWB_StyleGroupSetStroke(group, stroke), 0);
    // A colour handle in place of a stroke is refused, and the stroke read further down must still
    // be the one set before.
    EXPECT_EQ(IWB_StyleGroupSetStroke(group, IWBColourGreen), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_StyleGroupTranslate(group, 1, 1), 0);
    EXPECT_EQ(IWB_StyleGroupRotate(group, 90, 0, 0), 0);
    EXPECT_EQ(IWB_StyleGroupGetColour(group), IWBColourGreen);
    EXPECT_EQ(IWB_StyleGroupGetStroke(group), stroke);
    EXPECT_EQ(IWB_ArrayGetCount(IWB_StyleGroupGetTransformations(group)), 2);
    // The group's colour and transformations are reached through the IWB_StyleGroup calls only.
    // The general element getters answer 0 for the same handle even though the group has both.
    EXPECT_EQ(IWB_ElementGetTransformations(group), 0);
    EXPECT_EQ(IWB_ElementGetColour(group), 0);
}

TEST_F(IWBSessionTest, StrokesAttachToShapesOnly)
{
    // The colour argument may be 0: the stroke is still created and can be attached.
    IWBHandle stroke = IWB_StrokeCreate(0, 1, 0, 0, 0);
    IWBHandle rectangle = aRectangle();
    EXPECT_EQ(IWB_ElementSetStroke(rectangle, stroke), 0);
    EXPECT_EQ(IWB_ShapeGetStroke(rectangle), stroke);
    EXPECT_EQ(IWB_ElementSetStroke(rectangle, IWBColourRed), IWBErrorInvalidArguments);
    // A switch is an element but not a shape, so it can't carry a stroke. Setting reports the
    // wrong type, reading reports invalid arguments.
    EXPECT_EQ(IWB_ElementSetStroke(IWB_SwitchCreate(), stroke), IWBErrorRefIncorrectType);
    EXPECT_EQ(IWB_ShapeGetStroke(IWB_SwitchCreate()), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, ATextsColourIsAlsoItsWholeTextForeground)
{
    IWBHandle text = IWB_TextBoxCreate(IWB_StringFromUTF8("hello"));
    // A text has no style until something needs one; setting its colour creates it.
    EXPECT_EQ(IWB_TextGetStyle(text), 0);
    ASSERT_EQ(IWB_ElementSetColour(text, IWBColourRed), 0);
    IWBHandle style = IWB_TextGetStyle(text);
    EXPECT_EQ(IWB_TextStyleGetForegroundColour(style), IWBColourRed);
    ASSERT_EQ(IWB_ElementSetColour(text, IWBColourBlue), 0);
    // The second colour changes the existing style in place. A new style here would leave earlier
    // holders of the handle with red.
    EXPECT_EQ(IWB_TextGetStyle(text), style);
    EXPECT_EQ(IWB_TextStyleGetForegroundColour(style), IWBColourBlue);
    EXPECT_EQ(IWB_ElementGetColour(text), IWBColourBlue);
    EXPECT_EQ(IWB_ElementSetColour(text, IWB_StrokeCreate(0, 1, 0, 0, 0)), IWBErrorInvalidArguments);
}

TEST_F(IWBSessionTest, LinksAndTexts)
{
    IWBHandle target = IWB_StringFromUTF8("http://example.org");
    IWBHandle link = IWB_LinkCreate(target);
    // The link hands back the same string handle it was given, so handles can be compared directly
    // here without reading the text.
    EXPECT_EQ(IWB_LinkGetURL(link), target);
    EXPECT_EQ(IWB_LinkSetType(link, 3), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_LinkSetType(link, 2), 0);
    EXPECT_EQ(IWB_LinkGetType(link), 2);
    EXPECT_EQ(IWB_LinkSetURL(link, IWBColourRed), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_LinkCreate(IWBColourRed), IWBErrorInvalidArguments);

    IWBHandle text = IWB_TextAreaCreate(IWB_StringFromUTF8("one"));
    IWBHandle other = IWB_StringFromUTF8("two");
    EXPECT_EQ(IWB_TextSetString(text, other), 0);
    EXPECT_EQ(IWB_TextGetString(text), other);
    // The setter takes string handles only, and the creator below refuses 0 in the same way, so a
    // text element can't be made without a string.
    EXPECT_EQ(IWB_TextSetString(text, IWBColourRed), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_TextAreaCreate(0), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_ElementGetType(text), IWBTypeTextArea);
    EXPECT_EQ(IWB_ElementGetType(other), IWBErrorInvalidArguments);
}
