/*
 * Tests when a session counts as using core features only, and how elements are numbered in
 * drawing order. Each table case builds its objects in a fresh session and then asks for the
 * verdict, 1 or 0. Most objects are never put on a page, so the verdict has to come from all
 * objects created, not from a walk over pages. The numbering test matters to the group cases,
 * which turn on whether members follow one another on the page.
 */
#include "IWBTestSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBCoreFeatures.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBFont.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextStyle.h"

#include <functional>

namespace {

IWBHandle fileNamed(const char* path)
{
    return IWB_FileCreate(IWB_StringFromUTF8(path));
}

// Returns the element, so that creating and placing it fit into one expression.
IWBHandle onPage(IWBHandle page, IWBHandle element)
{
    IWB_ContainerAddChild(page, element);
    return element;
}

// Holds a function rather than finished handles, because the table is set up before a test has
// opened its session.
struct CoreCase {
    const char* name;
    std::function<void()> build;
    int core;
};

// Found by googletest through the namespace of CoreCase, so it has to stay beside the type.
// Without it a failure would show the raw bytes of the case.
void PrintTo(const CoreCase& coreCase, std::ostream* out)
{
    *out << coreCase.name;
}

}  // namespace

// Joins the session fixture, which is not parameterised itself, with the table's parameter.
class CoreFeatureTest : public IWBSessionTest, public testing::WithParamInterface<CoreCase> {};

TEST_P(CoreFeatureTest, DecidesFromEveryObjectOfTheSession)
{
    GetParam().build();
    EXPECT_EQ(IWB_DocumentCoreFeatureOnly(), GetParam().core);
}

// Cases mostly come in pairs that differ in the deciding property. A dash array counts even when
// empty, and a foreground colour is core while a background or highlight is not. File extensions
// decide in any mix of capitals, as in MP3, Wmf and SWF, and the files need not exist. Replication
// rules out an oval but not an image or a link.
INSTANTIATE_TEST_SUITE_P(
    Objects, CoreFeatureTest,
    testing::Values(
        CoreCase{"Empty", [] {}, 1},
        CoreCase{"PlainStroke", [] { IWB_StrokeCreate(IWBColourRed, 2, 0, 0, 0); }, 1},
        CoreCase{"StrokeWithCap", [] { IWB_StrokeCreate(0, 2, 1, 0, 0); }, 0},
        CoreCase{"StrokeWithJoin", [] { IWB_StrokeCreate(0, 2, 0, 3, 0); }, 0},
        CoreCase{"StrokeWithDashes", [] { IWB_StrokeCreate(0, 2, 0, 0, IWB_FloatArrayCreate()); }, 0},
        CoreCase{"FontWithStretch", [] { IWB_FontCreate(0, 12, 0, 0, 1); }, 0},
        CoreCase{"FontWithoutStretch", [] { IWB_FontCreate(IWB_StringFromUTF8("Arial"), 12, 2, 12, 0); }, 1},
        CoreCase{"TextStyleWithForegroundOnly",
                 [] { IWB_TextSetStyle(IWB_TextAreaCreate(IWB_StringFromUTF8("abc")), -1, -1, 0, 2, 0, 0, 0, 0, 0); },
                 1},
        CoreCase{"TextStyleWithBackground",
                 [] { IWB_TextSetStyle(IWB_TextAreaCreate(IWB_StringFromUTF8("abc")), 0, 1, 0, 0, 3, 0, 0, 0, 0); },
                 0},
        CoreCase{"TextStyleWithHighlight",
                 [] { IWB_TextSetStyle(IWB_TextBoxCreate(IWB_StringFromUTF8("abc")), -1, -1, 0, 0, 0, 4, 0, 0, 0); },
                 0},
        CoreCase{"LinkToMp3", [] { IWB_LinkCreate(IWB_StringFromUTF8("sounds/bell.MP3")); }, 0},
        CoreCase{"LinkToPage", [] { IWB_LinkCreate(IWB_StringFromUTF8("page2")); }, 1},
        CoreCase{"TiffImage", [] { IWB_ImageCreate(fileNamed("/w/images/a.tif")); }, 0},
        CoreCase{"WmfImage", [] { IWB_ImageCreate(fileNamed("/w/images/a.Wmf")); }, 0},
        CoreCase{"PngImage", [] { IWB_ImageCreate(fileNamed("/w/images/a.png")); }, 1},
        CoreCase{"FlashInCapitals", [] { IWB_FlashCreate(fileNamed("/w/flash/M.SWF")); }, 0},
        CoreCase{"Video", [] { IWB_VideoCreate(fileNamed("/w/videos/m.mpg")); }, 1},
        CoreCase{"RevealerRectangle", [] { IWB_RectangleSetAsRevealer(IWB_RectangleCreate(0, 0, 1, 1), 2); }, 0},
        CoreCase{"ReplicatedOval", [] { IWB_ElementSetReplicate(IWB_OvalCreate(5, 5, 1, 1), 1); }, 0},
        CoreCase{"ReplicatedImage",
                 [] { IWB_ElementSetReplicate(IWB_ImageCreate(fileNamed("/w/images/a.png")), 1); }, 1},
        CoreCase{"ReplicatedLink", [] { IWB_ElementSetReplicate(IWB_LinkCreate(IWB_StringFromUTF8("x")), 2); }, 1},
        CoreCase{"ConsecutiveGroup",
                 [] {
                     IWBHandle page = IWB_PageCreate();
                     IWBHandle a = onPage(page, IWB_RectangleCreate(0, 0, 1, 1));
                     IWBHandle b = onPage(page, IWB_RectangleCreate(0, 0, 1, 1));
                     onPage(page, IWB_RectangleCreate(0, 0, 1, 1));
                     IWBHandle group = IWB_GroupCreate(page);
                     // Added in reverse on purpose: what counts is that the members stand at 0 and
                     // 1 on the page, not the order in which they joined the group.
                     IWB_GroupAddElement(group, b);
                     IWB_GroupAddElement(group, a);
                 },
                 1},
        CoreCase{"GroupWithAGap",
                 [] {
                     IWBHandle page = IWB_PageCreate();
                     IWBHandle a = onPage(page, IWB_RectangleCreate(0, 0, 1, 1));
                     onPage(page, IWB_RectangleCreate(0, 0, 1, 1));
                     IWBHandle c = onPage(page, IWB_RectangleCreate(0, 0, 1, 1));
                     IWBHandle group = IWB_GroupCreate(page);
                     IWB_GroupAddElement(group, a);
                     // The members stand at 0 and 2, and the rectangle at 1 is not in the group,
                     // which makes the gap.
                     IWB_GroupAddElement(group, c);
                 },
                 0}),
    [](const testing::TestParamInfo<CoreCase>& info) { return std::string(info.param.name); });

// Containers take no number of their own, however deeply nested; only the elements inside them
// count. The switch thus adds three, its two nested ovals and the one beside them, and the element
// after it gets 4 rather than 2.
TEST_F(IWBSessionTest, DrawingOrderCountsTheElementsInsideContainers)
{
    IWBHandle page = IWB_PageCreate();
    IWBHandle first = onPage(page, IWB_RectangleCreate(0, 0, 1, 1));
    IWBHandle container = onPage(page, IWB_SwitchCreate());
    IWBHandle inner = IWB_StyleGroupCreate();
    IWB_ContainerAddChild(container, inner);
    IWBHandle a = IWB_OvalCreate(1, 1, 1, 1);
    IWBHandle b = IWB_OvalCreate(1, 1, 1, 1);
    IWBHandle c = IWB_OvalCreate(1, 1, 1, 1);
    IWB_ContainerAddChild(inner, a);
    IWB_ContainerAddChild(inner, b);
    IWB_ContainerAddChild(container, c);
    IWBHandle last = onPage(page, IWB_PolylineCreate());

    EXPECT_EQ(IWBP_GetElementIndex(first), 0);
    EXPECT_EQ(IWBP_GetElementIndex(a), 1);
    EXPECT_EQ(IWBP_GetElementIndex(b), 2);
    EXPECT_EQ(IWBP_GetElementIndex(c), 3);
    EXPECT_EQ(IWBP_GetElementIndex(last), 4);
    EXPECT_EQ(IWBP_GetElementCount(container), 3);
    // An element that was never added to a container has no place in the order and yields an error
    // code instead of an index.
    EXPECT_EQ(IWBP_GetElementIndex(IWB_RectangleCreate(0, 0, 1, 1)), IWBErrorParentNotSet);
}
