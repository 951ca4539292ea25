/*
 * Builds lesson model elements with their box, stroke and points set, turns them into drawables
 * through QLPageFactory, and writes drawables back into a new one-page document. A round trip is a
 * built element passed to readShape, then the result passed to ModelOutput::write, whose returned
 * element can be compared with the first.
 */
#pragma once

// Model elements to read and a model document to write into.

#include "drawables/QLDrawableShape.h"
#include "factory/QLPageFactory.h"
#include "fileformat/QLDocument.h"
#include "model/QLColor.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLShapes.h"
#include "model/QLStroke.h"
#include "model/QLStringConversion.h"

#include <memory>
#include <string>

// A lesson with one page that written objects land on.
struct ModelOutput {
    QLDocument document;
    // Made here and handed to the pageset in the constructor; this struct never deletes it.
    QLPage* page = new QLPage();

    ModelOutput()
    {
        QLPageset* pages = document.getQuillora()->pageset();
        pages->insertPageAtIndex(page, 0);
        pages->setCurrentPage(page);
    }
    QLElement* element(int index) const { return page->elementContainer()->ElementAtIndex(index); }
    int count() const { return page->elementContainer()->Count(); }
    // Relies on the factory appending, so that the last index is the element just written.
    QLElement* write(const QLDrawableElement& object, QLPointPlacement placement = QLPointPlacement::inBox)
    {
        QLPageFactory::parseElement(object, document, placement);
        return element(count() - 1);
    }
};

inline void placeElement(QLElement& element, double left, double top, double width, double height)
{
    element.leftElement()->setLeft(toString(left));
    element.topElement()->setTop(toString(top));
    element.widthElement()->setWidth(toString(width));
    element.heightElement()->setHeight(toString(height));
}

inline void setStroke(QLStrokedElement& element, const std::string& colour, const std::string& width)
{
    element.stroke()->colorElement()->setColor(colour);
    element.stroke()->widthElement()->setWidth(width);
}

// A rectangle ("CyclicPolygon" of 4 sides) filling its box.
inline std::unique_ptr<QLCyclicPolygon> modelRectangle(double left, double top, double width, double height)
{
    auto polygon = std::make_unique<QLCyclicPolygon>();
    polygon->setSides("4");
    placeElement(*polygon, left, top, width, height);
    // The corners are relative to the box: 120 by 30 gives (0,0), (120,0), (120,30), (0,30),
    // whatever left and top are.
    polygon->setPoints("0,0," + toString(width) + ",0," + toString(width) + "," +
                       toString(height) + ",0," + toString(height));
    setStroke(*polygon, "#FF000000", "1");
    return polygon;
}

inline std::shared_ptr<QLDrawableShape> readShape(const QLElement& element, const QRectF& rect = QRectF(),
                                                  QLPointPlacement placement = QLPointPlacement::inBox)
{
    // Null when the factory drops the element or makes a drawable of another class.
    return std::dynamic_pointer_cast<QLDrawableShape>(QLPageFactory::parseElement(element, nullptr, rect, placement));
}
