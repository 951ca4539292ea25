/*
 * Builds two documents in memory, a lesson and a saved selection, with fixed ids and values so
 * that writing them gives repeatable output. Small helpers make placed elements, outlines, actions
 * and settings, and the page builders combine them. The effects and actions are created once as
 * ordered lists, and the first two pages share them out by index, so the order of those lists
 * decides which object gets which. The group page takes nothing from the lists, which lets the
 * selection reuse its elements.
 */
#include "LessonFixture.h"

#include "model/QLActionModels.h"
#include "model/QLBackgroundImage.h"
#include "model/QLBehaviors.h"
#include "model/QLColor.h"
#include "model/QLDrawing.h"
#include "model/QLEffectModels.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLShapes.h"
#include "model/QLSize.h"
#include "model/QLStringConversion.h"
#include "model/QLStroke.h"
#include "model/QLValueNameSpaces.h"
#include "model/QLWordWallet.h"

#include <functional>
#include <string>
#include <vector>

namespace modeltest {

namespace {

// The box is given in page coordinates and before turning, with the angle in degrees. The element
// is allocated here and returned as a raw pointer; the caller has to put it on a page or into a
// group.
template <typename T>
T* placed(const std::string& id, double left, double top, double width, double height,
          double angle = 0)
{
    auto* element = new T;
    element->idElement()->setValue(id);
    element->leftElement()->setLeft(toString(left));
    element->topElement()->setTop(toString(top));
    element->widthElement()->setWidth(toString(width));
    element->heightElement()->setHeight(toString(height));
    element->rotateAngleElement()->setRotateAngle(toString(angle));
    return element;
}

void stroke(QLStrokedElement* element, const std::string& color, const std::string& width)
{
    auto* outline = new QLStroke;
    outline->colorElement()->setColor(color);
    outline->widthElement()->setWidth(width);
    element->setStroke(outline);
}

void act(QLPageObject* element, QLBehaviorModel* action)
{
    auto* behaviors = new QLBehaviors;
    behaviors->setAction(action);
    element->setBehaviors(behaviors);
}

// Works for any setting class that has a default constructor and setText. Values are passed as
// text, so the exact spelling, such as "3.5", is chosen by the caller.
template <typename Setting>
Setting* valued(const std::string& value)
{
    auto* setting = new Setting;
    setting->setText(value);
    return setting;
}

QLBehaviorModel* link(const std::string& type, const std::string& url)
{
    auto* model = new QLLinkBehaviorModel;
    model->setURL(valued<QLURLLinkModel>(url));
    model->setLinkType(valued<QLLinkTypeModel>(type));
    // The type is stored in two settings, and both get the same text so that they agree.
    model->setTypeAsString(valued<QLTypeAsString>(type));
    return model;
}

QLBehaviorModel* objectOrder(const std::string& target, const std::string& order)
{
    auto* model = new QLObjectOrder;
    model->setTarget(valued<QLObjectOrderTargetModel>(target));
    model->setOrder(valued<QLOrder>(order));
    return model;
}

// The nine actions: the four links, show/hide, effect on/off, down, up and a tool.
std::vector<QLBehaviorModel*> everyAction()
{
    // The targets here and in the returned list are ids of objects on page 1. They must match the
    // ids given in shapesPage, since nothing checks the link between them.
    auto* showHide = new QLShowHide;
    showHide->setTarget(valued<QLShowHideTargetModel>("star-1"));
    auto* enableDisable = new QLEnableDisableEffect;
    enableDisable->setTarget(valued<QLEnableDisableTargetModel>("cross-1"));
    auto* tool = new QLTool;
    tool->setToolType(valued<QLToolTypeModel>("Highlighter"));
    // The order matters: shapesPage uses entries 0 to 5 and linesPage entries 6 to 8, so the two
    // order actions and the tool end up on lines. The addresses and file names contain &, < and >,
    // characters that XML text has to escape, as in &amp; for &.
    return {link("Internal", "#page-2"),
            link("External", "https://example.org/fish?and=chips&size=large"),
            link("InternalFile", "Fractions.qla"),
            link("ExternalFile", "/home/teacher/Worksheet <1>.pdf"),
            showHide,
            enableDisable,
            objectOrder("circle-1", "Bottom"),
            objectOrder("polygon-1", "Higher"),
            tool};
}

// The thirteen effects, by effect code, each with settings other than the defaults.
std::vector<QLEffectModel*> everyEffect()
{
    auto* swirl = new QLSwirlEffectModel;
    swirl->setStrength(valued<QLStrength>("3.5"));
    auto* wave = new QLWaveEffectModel;
    wave->setWaveSize(valued<QLWaveSize>("12"));
    auto* ripple = new QLRippleEffectModel;
    ripple->setAmplitude(valued<QLAmplitude>("4"));
    ripple->setFrequency(valued<QLFrequency>("0.25"));
    auto* mosaic = new QLMosaicEffectModel;
    mosaic->setPixelCount(valued<QLPixelCounts>("16"));
    auto* shadow = new QLDropShadowEffectModel;
    shadow->setColor(valued<QLColor>("#80000000"));
    shadow->setDistance(valued<QLDistance>("6"));
    shadow->setAngle(valued<QLAngle>("315"));
    auto* blur = new QLStandardBlurEffectModel;
    blur->setAmount(valued<QLAmount>("2"));
    auto* zoom = new QLZoomBlurEffectModel;
    zoom->setAmount(valued<QLAmount>("20"));
    auto* directional = new QLDirectionalBlurEffectModel;
    directional->setAngle(valued<QLAngle>("45"));
    directional->setAmount(valued<QLAmount>("8"));
    auto* colourKey = new QLTransparentColorEffectModel;
    colourKey->setColor(valued<QLColor>("#FF00FF00"));
    colourKey->setTolerance(valued<QLTolerance>("0.1"));
    auto* brightness = new QLAdjustBrightnessContrastEffectModel;
    brightness->setBrightness(valued<QLBrightness>("0.2"));
    brightness->setContrast(valued<QLContrast>("1.5"));
    // The position in this list picks the object. Entries 0 to 5 go to the six shapes, so shadow
    // lands on the rectangle, and entries 6 to 12 go to the first seven lines, so zoom lands on
    // line-1. Inserting an effect in the middle would shift those after it.
    return {swirl,      wave,       ripple,    mosaic,    shadow,
            blur,       zoom,       directional, colourKey, new QLOldMovieColorEffectModel,
            new QLMonochromeColorEffectModel, new QLInvertColorEffectModel, brightness};
}

// Writes x,y pairs in rows of 400 points, 0.5 apart across and 3 apart down; the integer division
// gives the row. Index 401, for example, becomes x 0.5 and y 3. A comma goes before each point
// except the first, so a count of 0 gives an empty text.
std::string inkPoints(int count)
{
    std::string points;
    for (int index = 0; index < count; ++index) {
        if (index)
            points += ',';
        points += toString(double(index % 400) * 0.5) + ',' + toString(double(index / 400) * 3);
    }
    return points;
}

void addWord(QLPage& page, const std::string& text, const std::string& isSymbol = "false")
{
    auto* word = new QLWord;
    word->textElement()->setText(text);
    word->isSymbolElement()->setCharacters(isSymbol);
    page.wordwalletElement()->setCurrentWordElement(word);
}

QLPage* newPage(const std::string& id, const std::string& color, const std::string& width,
                const std::string& height)
{
    auto* page = new QLPage;
    page->idElement()->setValue(id);
    page->setPageColor(color);
    page->setPageSize(new QLSize(width, width, height, height));
    return page;
}

// Page 1: the five shapes (the polygon as rectangle and triangle) with fills, outlines,
// effects 1 to 6 and actions 1 to 6, and a background picture setting.
QLPage* shapesPage(std::vector<QLEffectModel*>& effects, std::vector<QLBehaviorModel*>& actions)
{
    QLPage* page = newPage("page-1", "#FFFFF8E7", "1024", "768");
    addWord(*page, "fish & chips");
    addWord(*page, "+", "true");
    // This object ends with the function while the page lives on, so the code relies on the page
    // not keeping the pointer.
    QLBackgroundImage background;
    background.styleElement()->setStyle(QLFillNameSpace::uniform);
    background.horizontalPositionElement()->setHorizontalPosition(QLPositionNameSpace::centerPosition);
    background.verticalPositionElement()->setVerticalPosition(QLPositionNameSpace::bottomPosition);
    page->setBackgroundImage(&background);

    auto* cross = placed<QLCross>("cross-1", 40, 40, 120, 120);
    // The points are x,y pairs relative to the element's own box, not to the page: the cross's
    // corners run from 0 to 120 although the element stands at (40, 40).
    cross->setPoints("40.000,0.000,80.000,0.000,80.000,40.000,120.000,40.000,120.000,80.000,"
                     "80.000,80.000,80.000,120.000,40.000,120.000,40.000,80.000,0.000,80.000,"
                     "0.000,40.000,40.000,40.000");
    auto* star = placed<QLStar>("star-1", 200, 40, 100, 95, 15);
    star->setPoints("50.000,0.000,61.800,36.300,100.000,36.300,69.100,58.800,80.900,95.100,"
                    "50.000,72.600,19.100,95.100,30.900,58.800,0.000,36.300,38.200,36.300");
    auto* parallelogram = placed<QLParallelogram>("parallelogram-1", 340, 40, 160, 80);
    parallelogram->setPoints("40.000,0.000,160.000,0.000,120.000,80.000,0.000,80.000");
    auto* circle = placed<QLCircle>("circle-1", 540, 40, 90, 90);
    auto* rectangle = placed<QLCyclicPolygon>("polygon-1", 40, 220, 150, 100);
    rectangle->setPoints("0.000,0.000,150.000,0.000,150.000,100.000,0.000,100.000");
    rectangle->setSides("4");
    auto* triangle = placed<QLCyclicPolygon>("polygon-2", 240, 220, 100, 87, 180);
    // An equilateral triangle with sides of 100 is 86.603 high, which the box rounds up to 87.
    triangle->setPoints("50.000,0.000,100.000,86.603,0.000,86.603");
    triangle->setSides("3");
    triangle->lockStateElement()->setLockState("Lock");
    triangle->isLockedElement()->setIsLockedValue("true");
    triangle->opacityElement()->setOpacity("0.5");

    // The index ties four things together: shape, fill, effect and action, and the outline width
    // is the index plus one, from 1 to 6. A shape added here needs an entry in fills too, and it
    // would take effects and actions that linesPage also uses, as that page starts at entry 6.
    std::vector<QLShape*> shapes{cross, star, parallelogram, circle, rectangle, triangle};
    const char* fills[] = {"#FFFF0000", "#FFFFD700", "#00FFFFFF", "#FF1E90FF", "#FF32CD32",
                           "#FF8A2BE2"};
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        shapes[index]->fill()->setColor(fills[index]);
        stroke(shapes[index], "#FF000000", toString(double(index + 1)));
        shapes[index]->setEffect(effects[index]);
        act(shapes[index], actions[index]);
        page->addElement(shapes[index]);
    }
    return page;
}

// Page 2: the nine line types with effects 7 to 13 and the last three actions, and the ink.
QLPage* linesPage(std::vector<QLEffectModel*>& effects, std::vector<QLBehaviorModel*>& actions)
{
    namespace T = QLLineTypeNameSpace;
    QLPage* page = newPage("page-2", "#FFFFFFFF", "1024", "768");
    struct LineCase {
        const std::string& type;
        const char* points;
    };
    const LineCase lines[] = {
        {T::unbroken, "0.000,0.000,200.000,0.000"},
        {T::unbrokenStartArrow, "0.000,0.000,200.000,20.000"},
        {T::unbrokenEndArrow, "0.000,20.000,200.000,0.000"},
        {T::dotted, "0.000,0.000,200.000,0.000"},
        {T::dottedStartArrow, "0.000,0.000,150.000,50.000"},
        {T::dottedEndArrow, "0.000,50.000,150.000,0.000"},
        {T::elbow, "0.000,0.000,100.000,0.000,100.000,80.000,200.000,80.000"},
        {T::rightAngle, "0.000,0.000,0.000,80.000,120.000,80.000"},
        {T::callout, "0.000,60.000,40.000,0.000,160.000,0.000"}};
    int index = 0;
    for (const LineCase& c : lines) {
        // The lines are stacked 70 apart: line-1 has its top at 40 and line-9 at 40 + 8 * 70 =
        // 600, so the last box ends at 680, within the page height of 768.
        auto* line = placed<QLLine>("line-" + toString(index + 1), 40, 40 + index * 70, 200, 80);
        line->setLineType(c.type);
        line->setPointsInString(c.points);
        stroke(line, "#FF0000FF", "2.5");
        if (index < 7)
            line->setEffect(effects[6 + index]);
        if (index < 3)
            act(line, actions[6 + index]);
        page->addElement(line);
        ++index;
    }
    // The box has room for the points: 5,000 of them make 13 rows, the last at y 36, and x goes up
    // to 199.5.
    auto* ink = placed<QLDrawing>("drawing-1", 300, 40, 200, 39);
    ink->setPenType("Highlighter");
    ink->setPoints(inkPoints(5000));
    stroke(ink, "#80FFFF00", "12");
    page->addElement(ink);
    return page;
}

// Page 3: a group three levels deep, its box fitted to its members, and a word.
QLPage* groupPage()
{
    QLPage* page = newPage("page-3", "#FFE0F0FF", "800", "600");
    addWord(*page, "fish & chips");

    // Groups are built from the inside out, because a group is fitted to the boxes its members
    // have at that moment. The scribble, turned by 30 degrees, covers about 316.52 to 383.48
    // across and 267.01 to 322.99 down, so with the dot group-3 starts at about (300, 267.01).
    QLList<QLElement*> innermost;
    auto* dot = placed<QLCircle>("circle-2", 300, 300, 20, 20);
    stroke(dot, "#FF000000", "1");
    innermost.AddElement(dot);
    auto* scribble = placed<QLDrawing>("drawing-2", 320, 280, 60, 30, 30);
    scribble->setPoints("0.000,0.000,30.000,15.000,60.000,30.000");
    innermost.AddElement(scribble);
    auto* third = new QLGroup;
    third->groupElements(&innermost);
    // Each group gets a fixed id in place of its own, which keeps the written file the same from
    // run to run.
    third->idElement()->setValue("group-3");

    QLList<QLElement*> middle;
    auto* pointer = placed<QLLine>("line-10", 200, 250, 100, 40);
    pointer->setLineType(QLLineTypeNameSpace::unbrokenEndArrow);
    pointer->setPointsInString("0.000,40.000,100.000,0.000");
    middle.AddElement(pointer);
    middle.AddElement(third);
    auto* second = new QLGroup;
    second->groupElements(&middle);
    second->idElement()->setValue("group-2");
    second->setEffect(new QLInvertColorEffectModel);

    QLList<QLElement*> outer;
    // The quarter turn about the centre (160, 152) makes the hexagon cover 104 by 120 from (108,
    // 92). The outer group's box therefore starts at (108, 92) and not at the (100, 100) given
    // here.
    auto* hexagon = placed<QLCyclicPolygon>("polygon-3", 100, 100, 120, 104, 90);
    hexagon->setSides("6");
    hexagon->setPoints("30.000,0.000,90.000,0.000,120.000,52.000,90.000,104.000,30.000,104.000,"
                       "0.000,52.000");
    outer.AddElement(hexagon);
    outer.AddElement(second);
    auto* first = new QLGroup;
    first->groupElements(&outer);
    first->idElement()->setValue("group-1");
    act(first, link("Internal", "#page-1"));
    page->addElement(first);
    return page;
}

}  // namespace

// The effects and actions are made before the pages and each is given to one object only, so both
// lists must be passed to the first two builders unchanged. Page ids match the insertion order,
// which the internal links to "#page-2" and "#page-1" depend on.
std::unique_ptr<QLQuillora> buildLessonFixture()
{
    auto root = std::make_unique<QLQuillora>();
    std::vector<QLEffectModel*> effects = everyEffect();
    std::vector<QLBehaviorModel*> actions = everyAction();
    QLPageset* pageset = root->pageset();
    pageset->insertPageAtIndex(shapesPage(effects, actions), 0);
    pageset->insertPageAtIndex(linesPage(effects, actions), 1);
    pageset->insertPageAtIndex(groupPage(), 2);
    pageset->setCurrentPage(pageset->getPageList()->ElementAtIndex(0));
    QLBackgroundImage background;
    background.styleElement()->setStyle(QLFillNameSpace::uniformtofill);
    root->setDocumentBackgroundImage(&background);
    return root;
}

std::unique_ptr<QLQuillora> buildSelectionFixture()
{
    auto root = std::make_unique<QLQuillora>(QLElementNameSpace::quilloraContent);
    auto* selection = new QLPage(QLElementNameSpace::elements);
    selection->idElement()->setValue("selection");
    // Only elements are moved over from the group page below, so the selection needs a word of its
    // own.
    addWord(*selection, "fish & chips");

    std::unique_ptr<QLPage> source(groupPage());
    for (QLElement* element : *source->elementContainer())
        selection->addElement(element);
    // The elements now belong to the selection. The source page has to let go of them before it is
    // destroyed at the end of this function, or both pages would hold the same objects.
    source->deleteAllElements();

    auto* star = placed<QLStar>("star-2", 500, 100, 100, 95);
    star->setPoints("50.000,0.000,61.800,36.300,100.000,36.300,69.100,58.800,80.900,95.100,"
                    "50.000,72.600,19.100,95.100,30.900,58.800,0.000,36.300,38.200,36.300");
    auto* shadow = new QLDropShadowEffectModel;
    shadow->setDistance(valued<QLDistance>("4"));
    star->setEffect(shadow);
    auto* tool = new QLTool;
    tool->setToolType(valued<QLToolTypeModel>("Pen"));
    act(star, tool);
    selection->addElement(star);

    // A selection's page carries no colour, size or background: set them to see them left out.
    QLBackgroundImage background;
    selection->setBackgroundImage(&background);
    selection->setPageColor("#FF000000");
    root->setDocumentBackgroundImage(&background);
    root->pageset()->insertPageAtIndex(selection, 0);
    return root;
}

}  // namespace modeltest
