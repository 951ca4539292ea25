#pragma once

#include "factory/QLPointPlacement.h"
#include "platform/gui/Color.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QLCanvasDrawing;
class QLDocument;
class QLDrawableElement;
class QLDrawableShape;
class QLElement;
class QLFlowDocument;
class QLPage;
class QLShapeGroup;
class QLText;
class QTextDocument;

using QLPageObjects = QList<std::shared_ptr<QLDrawableElement>>;

// Converts between the lesson model's pages and elements and canvas pages and objects, in
// both directions. Reading goes by model element name, writing by element-type code, through
// one table of converters. Model elements place an object by the top-left corner of its
// unrotated box, canvas objects by the centre; group members are relative to their group
// (the model: to its top-left corner, the canvas: to its centre). Effects and actions go
// through the registered QLBehaviorConversion. Main thread only.
class QLPageFactory {
public:
    // Pages.
    // A page of the size with margins 5 and one tool layer, its active layer, that reverts to
    // the selection tool; the standard tools are registered. No Id, document or undo manager.
    static std::shared_ptr<QLCanvasDrawing> pageWithToolLayer(QSizeF size);
    // A page with margins 5, one tool layer and all the model page's elements, the first at
    // the bottom, their point lists placed as given; its size and the rest are set by
    // applyPageProperties.
    static std::shared_ptr<QLCanvasDrawing> canvasDrawingForPage(const QLPage& page,
                                                                 QLPointPlacement placement = QLPointPlacement::inBox);
    // Id, size, orientation (1 when taller than wide), paper colour, the page's own
    // background image and the word wallet of the model page.
    static void applyPageProperties(const QLPage& page, QLCanvasDrawing& drawing);
    // A model page ("Page", or "Elements" for a saved selection) with the canvas page's Id,
    // Size, Color, word wallet and, when asked and the page has one, its background image;
    // no elements. The caller owns it.
    static std::unique_ptr<QLPage> modelPageForDrawing(const QLCanvasDrawing& drawing, const std::string& name,
                                                       bool withBackground);
    // An empty page in the current document's page settings (and its background image when
    // it has one), with margins 5, a tool layer, a new id, the document, a thumbnail and a
    // 32-level undo manager. Null without a current document.
    static std::shared_ptr<QLCanvasDrawing> newPage();

    // Elements. Point lists are read and written placed as the road passes.
    // The canvas object of the element, inside a group with the group's page rectangle (the
    // zero rectangle at page level); null for an element that is not converted. With a
    // group list the object is appended to it and null is returned.
    static std::shared_ptr<QLDrawableElement> parseElement(const QLElement& element, QLPageObjects* group,
                                                           const QRectF& boundingRect,
                                                           QLPointPlacement placement = QLPointPlacement::inBox);
    // Appends the object's model element to the current page of the document, or to the
    // group open on it; objects whose code has no writer are left out.
    static void parseElement(const QLDrawableElement& object, QLDocument& document,
                             QLPointPlacement placement = QLPointPlacement::inBox);
    // Every object of the page's active layer, bottom to top.
    static void parseCanvasDrawing(const QLCanvasDrawing& drawing, QLDocument& document, QLPointPlacement placement);
    // The objects in their order.
    static void parseCanvasDrawing(const QLPageObjects& objects, QLDocument& document, QLPointPlacement placement);

    // Common properties: identity, place, size, rotation, opacity, lock state, reflection.
    static void setPropertiesFromElement(const QLElement& element, QLDrawableElement& object, const QRectF& rect);
    // Sizes of 0 are written 1, negative ones as their absolute value. outRect, when given,
    // receives the written box.
    static void setPropertiesToElement(QLElement& element, const QLDrawableElement& object, QRectF* outRect);
    // "Clone" 2, "None" 0, every other text 1; and back, any other value "None".
    static int lockStateFromText(const std::string& text);
    static std::string textForLockState(int lockState);
    // "None", "YAxis" (horizontal flip), "XAxis" (vertical flip), "XAxis YAxis".
    static void setFlipsFromReflection(const std::string& reflection, QLDrawableShape& shape);
    static std::string reflectionForFlips(bool flipH, bool flipV);
    // A text shorter than 4 characters or starting with "#00" is the clear colour, any other
    // an opaque colour of its low 24 bits.
    static platform::Color colorFromModelText(const std::string& text);
    // The clear colour (or none) is "#00FFFFFF", any other "#FF" and its red, green, blue.
    static std::string modelTextForColor(const std::optional<platform::Color>& color);

    // Closed shapes (codes 15 to 23).
    static std::shared_ptr<QLDrawableElement> polygonFromQLPolygon(const QLElement& element, const QRectF& rect);
    static std::shared_ptr<QLDrawableElement> circleFromQLCircle(const QLElement& element, const QRectF& rect);
    static std::shared_ptr<QLDrawableElement> pointListShapeFromElement(const QLElement& element, const QRectF& rect);
    static std::unique_ptr<QLElement> polygonFromShapePolygon(const QLDrawableElement& object, int type,
                                                              QLPointPlacement placement);
    static std::unique_ptr<QLElement> circleFromShapeCircle(const QLDrawableElement& object, int type);
    static std::unique_ptr<QLElement> crossFromShapeCross(const QLDrawableElement& object, int type,
                                                          QLPointPlacement placement);
    static std::unique_ptr<QLElement> parallelogramFromShapeParallelogram(const QLDrawableElement& object, int type,
                                                                          QLPointPlacement placement);
    static std::unique_ptr<QLElement> starFromShapeStar(const QLDrawableElement& object, int type,
                                                        QLPointPlacement placement);

    // Lines (codes 1 to 9) and freehand strokes (10).
    static std::shared_ptr<QLDrawableElement> lineFromQLLine(const QLElement& element, const QRectF& rect,
                                                             QLPointPlacement placement);
    static std::unique_ptr<QLElement> lineFromShapeLine(const QLDrawableElement& object, int type,
                                                        QLPointPlacement placement);
    static std::shared_ptr<QLDrawableElement> freehandDrawingFromQLDrawing(const QLElement& element, const QRectF& rect);
    static std::unique_ptr<QLElement> freehandDrawingFromShapeFreeHand(const QLDrawableElement& object, int type,
                                                                       QLPointPlacement placement);
    // The element-type code of a LineType text; an unknown text is a straight line (1).
    static int lineTypeCode(const std::string& lineType);
    static std::string lineTypeText(int code);

    // Images, documents and media (26, 27, 50 to 53) and groups (24).
    static std::shared_ptr<QLDrawableElement> imageFromQLImage(const QLElement& element, const QRectF& rect, int type);
    static std::unique_ptr<QLElement> imageFromShapeImage(const QLDrawableElement& object, int type);
    static std::shared_ptr<QLDrawableElement> shapeGroupFromGroup(const QLElement& element, const QRectF& rect,
                                                                  QLPointPlacement placement);
    // The group itself; its members are written by parseElement.
    static std::unique_ptr<QLElement> groupFromShapeGroup(const QLDrawableElement& object, int type);

    // Maths widgets (29 to 32), their labels (33) and bank cards (28), through the registered
    // QLTeachingObjectMaker; without one they are left out. A number that does not parse
    // reads 0; a card of an unknown kind writes no element.
    static std::shared_ptr<QLDrawableElement> numberGridFromQLNumberGrid(const QLElement& element, const QRectF& rect);
    static std::shared_ptr<QLDrawableElement> numberLineFromQLNumberLine(const QLElement& element, const QRectF& rect);
    static std::shared_ptr<QLDrawableElement> graphFromQLGraph(const QLElement& element, const QRectF& rect);
    static std::shared_ptr<QLDrawableElement> fractionFromQLFraction(const QLElement& element, const QRectF& rect);
    static std::shared_ptr<QLDrawableElement> labelFromQLLabel(const QLElement& element, const QRectF& rect);
    static std::shared_ptr<QLDrawableElement> bankFromQLBank(const QLElement& element, const QRectF& rect, int type);
    static std::unique_ptr<QLElement> numberGridFromShapeNumberGrid(const QLDrawableElement& object, int type);
    static std::unique_ptr<QLElement> numberLineFromShapeNumberLine(const QLDrawableElement& object, int type);
    static std::unique_ptr<QLElement> graphFromShapeGraph(const QLDrawableElement& object, int type);
    static std::unique_ptr<QLElement> fractionFromShapeFraction(const QLDrawableElement& object, int type);
    static std::unique_ptr<QLElement> labelFromShapeLabel(const QLDrawableElement& object, int type);
    static std::unique_ptr<QLElement> bankFromShapeBank(const QLDrawableElement& object, int type);

    // Text boxes (25). Reading: an auto-resizing box when "AutoResize" is true; one line per
    // paragraph and list item, every list numbered from 1. Writing: positions count the
    // characters of the runs alone; the text tools' parser, when registered, groups the lines.
    static std::shared_ptr<QLDrawableElement> textFromQLText(const QLElement& element, const QRectF& rect);
    // Replaces the text with the flow document's lines.
    static void readTextContent(const QLFlowDocument& flow, QTextDocument& text);
    static std::unique_ptr<QLElement> textFromShapeText(const QLDrawableElement& object, int type);
    // Gives the element a new flow document of the text's paragraphs and lists.
    static void writeTextContent(const QTextDocument& text, QLText& element);

    // Effects and actions through the registered conversion, when there is one.
    static void readEffect(const QLElement& element, QLDrawableElement& object);
    static void readAction(const QLElement& element, QLDrawableElement& object);
    static void writeEffect(const QLDrawableElement& object, QLElement& element);
    static void writeBehaviors(const QLDrawableElement& object, QLElement& element);
};
