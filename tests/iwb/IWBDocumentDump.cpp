/*
 * Walks the session document through the library's getters and writes it as indented lines, so
 * that two documents can be compared as plain strings. dumpDocument() runs a Dumper, whose
 * document() prints the document-wide facts and then goes down through pages, elements and their
 * children. The free helpers turn one value into a piece of text, while the methods of Dumper
 * write whole lines through line(). The output and the depth are shared by these methods, so a
 * method that indents must restore the depth before it returns.
 */
#include "IWBDocumentDump.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBContainerLayout.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBFont.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBObjectTable.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBPathUtility.h"
#include "iwb/IWBSession.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"
#include "iwb/IWBTransformation.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// A missing string becomes a bare dash and a present one is quoted, so a null string, an empty one
// and the text "-" come out as three different results.
std::string text(IWBHandle string)
{
    const char* utf8 = IWB_StringGetUTF8(string);
    return utf8 ? "\"" + std::string(utf8) + "\"" : "-";
}

// Nine significant digits are enough to tell any two different floats apart, so a tiny change
// still shows: 0.1f prints as 0.100000001. Long results such as -1.17549435e-38 stay well below
// the 32 bytes.
std::string number(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", double(value));
    return buffer;
}

std::string colourText(IWBHandle handle)
{
    // A null handle means no colour and gives a dash, which keeps it apart from a fully
    // transparent colour, whose alpha is printed as 0.
    if (handle == 0)
        return "-";
    return "rgba(" + std::to_string(IWB_ColourGetRed(handle)) + "," + std::to_string(IWB_ColourGetGreen(handle)) + ","
           + std::to_string(IWB_ColourGetBlue(handle)) + "," + number(IWB_ColourGetAlpha(handle)) + ")";
}

std::string point(IWBHandle handle)
{
    return "(" + number(IWB_PointGetX(handle)) + "," + number(IWB_PointGetY(handle)) + ")";
}

// Keeps just the last part of the path, because the folders before it may differ between two
// sessions that hold the same files.
std::string fileName(IWBHandle file)
{
    const char* path = IWB_StringGetUTF8(IWB_FileGetPath(file));
    return path ? IWBP_BaseName(path) : "-";
}

// Calls the given function on the handles of an array in index order. A null array counts as
// empty, so callers can pass on a getter's result unchecked. The count is read once, so the
// function must not shrink the array.
template <typename Each>
void forEach(IWBHandle array, Each each)
{
    int count = array ? IWB_ArrayGetCount(array) : 0;
    for (int index = 0; index < count; ++index)
        each(IWB_ArrayGetAtIndex(array, index));
}

class Dumper {
public:
    std::string result() const { return mOut.str(); }

    void document()
    {
        line("format " + text(IWB_DocumentGetFormatVersion()));
        line("view " + point(IWB_ViewGetClientLocation()) + " " + number(IWB_SizeGetWidth(IWB_ViewGetClientSize()))
             + "x" + number(IWB_SizeGetHeight(IWB_ViewGetClientSize())));
        // The pixel size may be null and then gives a dash, unlike the client location and size
        // above, which are read without a check.
        IWBHandle pixels = IWB_ViewGetPixelSize();
        line("pixels " + (pixels ? number(IWB_SizeGetWidth(pixels)) + "x" + number(IWB_SizeGetHeight(pixels)) : "-"));
        metadata();
        IWBHandle thumbnail = IWB_GetThumbnail();
        line("thumbnail " + (thumbnail ? IWBP_ThumbnailEntryName(fileName(thumbnail)) : "-"));
        // A kind gets its line even when it has no files, so a file that moves to another kind
        // changes two lines.
        for (int kind = IWBFileKindImages; kind <= kIWBLastFileKind; ++kind) {
            std::string names;
            forEach(IWB_DocumentGetFiles(kind), [&](IWBHandle file) { names += " " + fileName(file); });
            line(std::string("files ") + gFolderTypeArray[kind] + ":" + names);
        }
        // The lambda's parameter hides the method of the same name, hence this->.
        forEach(IWB_GetPages(), [&](IWBHandle page) { this->page(page); });
    }

private:
    void line(const std::string& text) { mOut << std::string(mDepth * 2, ' ') << text << "\n"; }

    void metadata()
    {
        IWBHandle table = IWB_DocumentGetMetadata();
        std::vector<std::string> entries;
        forEach(IWB_HashTableGetKeys(table),
                [&](IWBHandle key) { entries.push_back(text(key) + "=" + text(IWB_HashTableGetValue(table, key))); });
        // The order of the keys is up to the hash table, so the finished lines are sorted; equal
        // metadata then gives equal text however it was inserted.
        std::sort(entries.begin(), entries.end());
        for (const std::string& entry : entries)
            line("meta " + entry);
    }

    void page(IWBHandle page)
    {
        line("page " + text(IWB_ElementGetIdentifier(page)));
        ++mDepth;
        line("background colour " + colourText(IWB_PageGetBackgroundColour(page)) + " posture "
             + std::to_string(IWB_PageGetBackgroundImagePosture(page)));
        // Background images go through element() like ordinary children, and the line before each
        // one is what tells them apart in the text.
        forEach(IWB_ContainerGetChildren(IWB_PageGetBackgroundImage(page)), [&](IWBHandle image) {
            line("background image");
            element(image);
        });
        forEach(IWB_ContainerGetChildren(page), [&](IWBHandle child) { element(child); });
        // A group names its members by identifier alone, on one line and in array order, so
        // reordering the members changes the dump.
        forEach(IWB_PageGetGroup(page), [&](IWBHandle group) {
            std::string members;
            forEach(IWB_GroupGetChildren(group),
                    [&](IWBHandle member) { members += " " + text(IWB_ElementGetIdentifier(member)); });
            line("group" + members);
        });
        --mDepth;
    }

    // Writes one line for a stroke and none for a null handle, so callers need no check of their
    // own.
    void stroke(IWBHandle stroke)
    {
        if (stroke == 0)
            return;
        // A null pattern and an empty one both leave nothing after the word dashes, so the dump
        // does not tell them apart.
        std::string dashes;
        IWBHandle pattern = IWB_StrokeGetDashes(stroke);
        int count = pattern ? IWB_FloatArrayGetCount(pattern) : 0;
        for (int index = 0; index < count; ++index)
            dashes += " " + number(IWB_FloatArrayGetAtIndex(pattern, index));
        line("stroke " + colourText(IWB_StrokeGetColour(stroke)) + " width " + number(IWB_StrokeGetWidth(stroke)) + " cap "
             + std::to_string(IWB_StrokeGetLineCap(stroke)) + " join " + std::to_string(IWB_StrokeGetLineJoin(stroke))
             + " dashes" + dashes);
    }

    // Keeps the order of the list, since rotating and then translating gives another result than
    // the reverse. A type other than rotate is printed as a translation.
    void transformations(IWBHandle list)
    {
        forEach(list, [&](IWBHandle transformation) {
            if (IWB_TransformationGetType(transformation) == IWBTransformationRotate)
                line("rotate " + number(IWB_TransformationGetRotation(transformation)) + " "
                     + number(IWB_TransformationGetRotationPointX(transformation)) + " "
                     + number(IWB_TransformationGetRotationPointY(transformation)));
            else
                line("translate " + number(IWB_TransformationGetDeltaX(transformation)) + " "
                     + number(IWB_TransformationGetDeltaY(transformation)));
        });
    }

    void font(IWBHandle font)
    {
        if (font == 0)
            return;
        line("font " + text(IWB_FontGetName(font)) + " " + number(IWB_FontGetSize(font)) + " style "
             + std::to_string(IWB_FontGetStyle(font)) + " weight " + std::to_string(IWB_FontGetWeight(font))
             + " stretch " + std::to_string(IWB_FontGetStretch(font)));
    }

    void textStyle(IWBHandle style)
    {
        // Returns before the depth is raised, so a null style leaves the indentation as it was.
        if (style == 0)
            return;
        line("style align " + std::to_string(IWB_TextStyleGetAlignment(style)) + " decoration "
             + std::to_string(IWB_TextStyleGetDecoration(style)) + " fg "
             + colourText(IWB_TextStyleGetForegroundColour(style)) + " bg "
             + colourText(IWB_TextStyleGetBackgroundColour(style)) + " hl "
             + colourText(IWB_TextStyleGetHighlightColour(style)));
        // The font and the list style belong to this style, so their lines stand one level deeper.
        ++mDepth;
        font(IWB_TextStyleGetFont(style));
        if (IWBHandle list = IWB_TextGetTextListStyle(style))
            line("list " + std::to_string(IWB_TextListStyleGetType(list)) + " "
                 + std::to_string(IWB_TextListStyleGetStyleType(list)) + " "
                 + colourText(IWB_TextListStyleGetColour(list)));
        --mDepth;
    }

    void textContent(IWBHandle element)
    {
        line("text " + text(IWB_TextGetString(element)) + " readonly " + std::to_string(IWB_TextGetReadOnly(element)));
        textStyle(IWB_TextGetStyle(element));
        forEach(IWB_TextGetProperties(element), [&](IWBHandle property) {
            int type = IWB_TextGetPropertyType(property);
            // The second number is a length, not an end: a property with start 2 and length 5
            // prints 2-5.
            line("property " + std::to_string(type) + " " + std::to_string(IWB_TextPropertyGetStart(property)) + "-"
                 + std::to_string(IWB_TextPropertyGetLength(property)));
            ++mDepth;
            IWBHandle reference = IWB_TextGetPropertyReference(property);
            // The type decides what the reference handle stands for, so it must be checked before
            // the handle is read as a style or a link. Other types leave just the property line.
            if (type == IWBTextPropertyStyle)
                textStyle(reference);
            else if (type == IWBTextPropertyLink)
                line("link " + text(IWB_TextLinkGetURL(reference)) + " " + std::to_string(IWB_TextLinkGetType(reference)));
            --mDepth;
        });
    }

    // Adds the lines that depend on the element type. Tests with IWBP_IsSubType cover a whole
    // family, tests on type one exact kind, and the blocks do not exclude each other: a polyline
    // gets both the shapes line and the polyline line. The order of the blocks is the order of the
    // lines, so moving one changes the dump.
    void kindDetails(IWBHandle element, int type)
    {
        if (IWBP_IsSubType(element, IWBTypeShape))
            stroke(IWB_ShapeGetStroke(element));
        if (type == IWBTypeRectangle)
            line("revealer " + std::to_string(IWB_RectangleGetRevealer(element)));
        if (type == IWBTypeLine)
            line("line " + point(IWB_LineGetStart(element)) + " " + point(IWB_LineGetEnd(element)));
        if (type == IWBTypeLine || type == IWBTypePolyline)
            line("shapes " + std::to_string(IWB_LineGetStartShape(element)) + " "
                 + std::to_string(IWB_LineGetEndShape(element)));
        if (type == IWBTypePolyline) {
            // The vertices are gathered first so that the whole polyline stays on one line.
            std::string points;
            forEach(IWB_PolylinePointsGet(element), [&](IWBHandle vertex) { points += " " + point(vertex); });
            line("polyline closed " + std::to_string(IWB_PolylineIsClosed(element)) + " freehand "
                 + std::to_string(IWB_PolylineIsFreehand(element)) + " highlight "
                 + std::to_string(IWB_PolylineIsHighlight(element)) + points);
        }
        if (IWBP_IsSubType(element, IWBTypeMedia))
            line("media " + fileName(IWB_MediaGetFile(element)) + " extension "
                 + std::to_string(IWB_MediaGetExtension(element)));
        if (type == IWBTypeImage)
            line("image flip " + std::to_string(IWB_ImageGetFlip(element)) + " opacity "
                 + number(IWB_ImageGetOpacity(element)));
        if (IWBP_IsSubType(element, IWBTypeText))
            textContent(element);
        if (type == IWBTypeLink)
            line("link " + text(IWB_LinkGetURL(element)) + " " + std::to_string(IWB_LinkGetType(element)));
        // The colour, stroke and transformations held by the style group are separate from the
        // fill and transformations that element() has already written for it.
        if (type == IWBTypeStyleGroup) {
            line("group colour " + colourText(IWB_StyleGroupGetColour(element)));
            stroke(IWB_StyleGroupGetStroke(element));
            transformations(IWB_StyleGroupGetTransformations(element));
        }
    }

    // Writes the common line of an element, then one level deeper its transformations, its details
    // by type and, for a container, its children by calling itself. Nested containers therefore
    // indent by two more spaces a level.
    void element(IWBHandle element)
    {
        int type = IWB_ElementGetType(element);
        char code[16];
        // Eight hex digits and the ending zero take 9 of the 16 bytes.
        std::snprintf(code, sizeof code, "%08x", unsigned(type));
        line(std::string("element ") + code + " " + text(IWB_ElementGetIdentifier(element)) + " at "
             + number(IWB_ElementGetLocationX(element)) + "," + number(IWB_ElementGetLocationY(element)) + " size "
             + number(IWB_ElementGetWidth(element)) + "x" + number(IWB_ElementGetHeight(element)) + " locked "
             + std::to_string(IWB_ElementGetLocked(element)) + " replicate "
             + std::to_string(IWB_ElementGetReplicate(element)) + " fill " + colourText(IWB_ElementGetColour(element)));
        ++mDepth;
        transformations(IWB_ElementGetTransformations(element));
        kindDetails(element, type);
        if (IWBP_IsSubType(element, IWBTypeContainer))
            forEach(IWB_ContainerGetChildren(element), [&](IWBHandle child) { this->element(child); });
        --mDepth;
    }

    std::ostringstream mOut;
    // Nesting level, worth two spaces each in line(). Increments and decrements come in pairs, so
    // it is back at 0 when document() ends.
    int mDepth = 0;
};

}  // namespace

std::string dumpDocument()
{
    // A new Dumper starts with empty text and depth 0, so repeated calls do not add to one
    // another.
    Dumper dumper;
    dumper.document();
    return dumper.result();
}
