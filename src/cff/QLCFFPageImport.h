#pragma once

#include "cff/QLCFFPointText.h"
#include "iwb/IWBTypes.h"
#include "model/QLList.h"
#include "model/QLPoint.h"
#include "model/QLRect.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLBackgroundImage;
class QLElement;
class QLElementIndex;
class QLFlowDocument;
class QLLine;
class QLPage;
class QLParagraph;
class QLPath;
class QLPolygonShape;
class QLShape;
class QLSource;
class QLStroke;
class QLStrokedElement;

// The model page made from one page of the loaded library document. It only reads the
// library document, so pages can be made on several threads at once, one builder each.
class QLCFFPageImport {
public:
    // A media object of the page and what takes the path of its copy in the lesson's
    // resources folder: an element's source or the background image's path, or nothing when
    // no element is made for it. A page's media come in the order that names the copies: its
    // children in order, then its background image.
    struct MediaUse {
        std::string file;
        QLSource* source = nullptr;
        QLPath* backgroundPath = nullptr;
    };
    using MediaUses = std::vector<MediaUse>;
    // Library elements of a page to the model elements made for them, in the order they were
    // made; sorted by handle (stably: the first made wins) before groups look them up.
    using ElementMap = std::vector<std::pair<IWBHandle, QLElement*>>;

    // Positions are made relative to `viewBox`, and the page takes its size. The page's
    // media are appended to `media`, their paths left empty.
    QLCFFPageImport(const QLRect& viewBox, MediaUses& media) : mViewBox(viewBox), mMedia(media) {}

    // A new page the caller owns.
    QLPage* page(IWBHandle pageHandle);

    // The media object of the page's background image, or 0.
    static IWBHandle backgroundMedia(IWBHandle page);
    // The path the library holds for the media object's file.
    static std::string mediaPath(IWBHandle media);

    void createElements(QLList<QLElement*>* elements, IWBHandle container, ElementMap& elementMap);
    // A style group's children with its fill, stroke and transforms where they have none of
    // their own: one lesson group of them, the one element made, or null.
    QLElement* convertStyleGroup(IWBHandle styleGroup, ElementMap& elementMap);
    void createGroups(QLList<QLElement*>* elements, IWBHandle page, const ElementMap& elementMap);
    // A group of a text and an unfilled rectangle of its box, as the export writes a text
    // box's frame, becomes the text with that frame; false for any other group.
    static bool takeFrame(const std::vector<QLElementIndex>& members, QLList<QLElement*>* elements);
    // The fill of a shape that paints none.
    static constexpr const char* kUnfilled = "#00FFFFFF";
    // The page's background image of that media object as a model object, without its path.
    std::unique_ptr<QLBackgroundImage> GetBackgroundImage(IWBHandle page, IWBHandle media, QLPage* model) const;

    // The element with the parts of it that the properties fill, as the code that made it knows them.
    struct ElementParts {
        QLElement* element;
        QLShape* shape = nullptr;
        QLStrokedElement* stroked = nullptr;
        // Lines, drawings and polygons read from polylines.
        bool placedByPoints = false;
    };
    // An element placed by its points takes its place and size from the box of their text.
    void applyElementProperties(const ElementParts& parts, IWBHandle handle,
                                const std::optional<QLCFFPointText::Box>& pointBox = std::nullopt);
    // Copies the stroke's colour into the model stroke; the width, 1 when not set.
    float getStroke(IWBHandle stroke, QLStroke* modelStroke);
    void applyLock(IWBHandle handle, QLElement* element);
    void applyHighlight(IWBHandle handle, QLElement* element);
    void applySizeLocation(const ElementParts& parts, const QLCFFPointText::Box& box);
    void applyAdjustedSizeLocation(QLElement* element, IWBHandle handle);

    QLElement* createOval(IWBHandle handle);
    QLElement* createLine(IWBHandle handle);
    QLElement* createPolyLine(IWBHandle handle);
    QLElement* createMedia(IWBHandle handle);
    void setDashAndCap(IWBHandle handle, QLLine* line);
    static QLCFFPointText::List updatePolylinePoints(IWBHandle polyline);
    // The box of the line's points.
    std::optional<QLCFFPointText::Box> updatePointsForPolyLine(IWBHandle polyline, QLLine* line);

    QLElement* convertFromCFFTextArea(IWBHandle handle);
    // Copies a library text style onto a "Paragraph", "Run" or "List".
    void applyTextStyle(IWBHandle style, QLElement* target);
    void applyLineBreak(QLFlowDocument* flowDocument, int start, int end);
    // A style range of a text: characters [start, end) with a library text style.
    struct StyleRun {
        int start;
        int end;
        IWBHandle style;
    };
    // Gives the paragraph its characters, in runs cut at the ranges' edges when it has ranges.
    void settleCharacters(QLParagraph* paragraph, const std::vector<StyleRun>& ranges, const std::string& text);
    // Plain paragraphs for the stretches between line breaks that no paragraph holds, as
    // list items inside a list's range.
    static void addUnstyledParagraphs(QLFlowDocument* flowDocument, const std::vector<int>& breaks,
                                      const std::string& text);
    // Puts the paragraph among the blocks in the order of positions.
    static void placeParagraph(QLList<QLElement*>* blocks, QLParagraph* paragraph);

private:
    using Converter = QLElement* (QLCFFPageImport::*)(IWBHandle);
    static Converter converterFor(int elementType);
    // The element made of a child, recorded in the element map; null, logged, when none is.
    QLElement* convertChild(IWBHandle child, ElementMap& elementMap);
    // What the enclosing style groups give an element without its own: the innermost
    // group's value that is set.
    IWBHandle inheritedColour() const;
    IWBHandle inheritedStrokeColour(IWBHandle stroke) const;
    float inheritedStrokeWidth(IWBHandle stroke) const;
    // A closed outline of a point count no lesson shape has: a filled free-form shape
    // inside a style group (the strokes other programs write) or a group (the export of
    // such strokes), else none.
    QLPolygonShape* freeFormShape(IWBHandle outline) const;
    // The members of the page's groups, sorted.
    static std::vector<IWBHandle> groupedElements(IWBHandle page);

    std::string mFontFamily = "Arial";
    double mFontSize = 10;
    QLRect mViewBox;
    MediaUses& mMedia;
    std::vector<IWBHandle> mStyleGroups;  // the style groups the current element lies in, outermost first
    std::vector<IWBHandle> mGroupMembers;  // of the page being made, sorted
    int pCount = 0;
    int pCounter = 0;
    int tBreakStart = 0;
    int tBreakEnd = 0;
    int mTextLength = 0;  // of the text being converted, in characters
};
