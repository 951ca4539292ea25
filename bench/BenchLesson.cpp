/*
 * Builds pages of model objects in memory, filled with computed rather than random data so that
 * every run gets the same lesson. The point texts are formatted once and kept for the whole run;
 * buildPage then creates fresh elements for each page and hands them those texts. Calling
 * prepareBenchLesson before timing keeps the formatting out of the first measured page.
 */
#include "BenchLesson.h"

#include "model/QLColor.h"
#include "model/QLDrawing.h"
#include "model/QLEffectModels.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLShapes.h"
#include "model/QLStringConversion.h"
#include "model/QLWordWallet.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kDrawings = 20;
constexpr int kShapes = 10;
constexpr int kGroups = 4;
constexpr int kGroupMembers = 5;
constexpr int kInkPoints = 500;

// Writes "x,y" pairs joined by commas; seed 0 starts "0.000,0.000,3.500,3.250". The remainders
// keep x below 450 and y below 175, the size buildPage gives its ink drawings. The seed shifts the
// sequence so that drawings differ.
std::string pointList(int count, int seed)
{
    std::string points;
    char number[32];
    for (int index = 0; index < count; ++index) {
        std::snprintf(number, sizeof number, "%s%.3f,%.3f", index ? "," : "",
                      (index * 7 + seed) % 900 * 0.5, (index * 13 + seed) % 700 * 0.25);
        points += number;
    }
    return points;
}

// Works for any element type with the four position and size children. The caller receives a raw
// pointer and must attach it to a page or a list.
template <typename T>
T* placed(double left, double top, double width, double height)
{
    auto* element = new T;
    element->leftElement()->setLeft(toString(left));
    element->topElement()->setTop(toString(top));
    element->widthElement()->setWidth(toString(width));
    element->heightElement()->setHeight(toString(height));
    return element;
}

// Point texts as the document factory formats them from the canvas, made once.
struct PointTexts {
    std::vector<std::string> ink;
    std::vector<std::string> star;
    std::vector<std::string> line;
};

const PointTexts& pointTexts()
{
    // A local static runs its initialiser on the first call only; later calls return the same
    // texts.
    static const PointTexts texts = [] {
        PointTexts made;
        for (int index = 0; index < kDrawings; ++index)
            made.ink.push_back(pointList(kInkPoints, index));
        for (int index = 0; index < kShapes; ++index)
            made.star.push_back(pointList(10, index));
        for (int index = 0; index < kGroupMembers; ++index)
            made.line.push_back(pointList(2, index));
        return made;
    }();
    return texts;
}

QLPage* buildPage()
{
    const PointTexts& points = pointTexts();
    auto* page = new QLPage;
    auto* word = new QLWord;
    // The ampersand has to be escaped in XML, so the text exercises that path when written.
    word->textElement()->setText("fish & chips");
    page->wordwalletElement()->setCurrentWordElement(word);
    for (int index = 0; index < kDrawings; ++index) {
        auto* ink = placed<QLDrawing>(index * 10, index * 5, 450, 175);
        ink->setPoints(points.ink[std::size_t(index)]);
        page->addElement(ink);
    }
    for (int index = 0; index < kShapes; ++index) {
        auto* star = placed<QLStar>(index * 40, 300, 100, 95);
        star->setPoints(points.star[std::size_t(index)]);
        star->fill()->setColor("#FFFFD700");
        // Indices 0, 3, 6 and 9 get a shadow, so four of the ten stars carry an effect.
        if (index % 3 == 0)
            star->setEffect(new QLDropShadowEffectModel);
        page->addElement(star);
    }
    for (int group = 0; group < kGroups; ++group) {
        QLList<QLElement*> members;
        for (int index = 0; index < kGroupMembers; ++index) {
            // Odd indices become circles and even ones lines: each group has two circles and three
            // lines.
            if (index % 2) {
                members.AddElement(placed<QLCircle>(group * 100 + index * 10, 500, 30, 30));
            } else {
                auto* line = placed<QLLine>(group * 100, 500 + index * 10, 80, 20);
                line->setPointsInString(points.line[std::size_t(index)]);
                members.AddElement(line);
            }
        }
        auto* grouped = new QLGroup;
        grouped->groupElements(&members);
        page->addElement(grouped);
    }
    return page;
}


}  // namespace

void prepareBenchLesson()
{
    pointTexts();
}

void addBenchPages(QLPageset& pageset, int pages)
{
    // Every page gets its own elements; only the point texts are shared between builds.
    for (int index = 0; index < pages; ++index)
        pageset.insertPageAtIndex(buildPage(), index);
}
