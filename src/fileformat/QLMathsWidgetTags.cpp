// Graphs, number lines, number grids and fractions, and the labels that belong to them: a
// label names no widget in the file and belongs to the widget read last before it.

#include "fileformat/QLReaderAttach.h"
#include "fileformat/QLReaderFamilies.h"
#include "fileformat/QLReaderHandlers.h"

#include "model/QLChildren.h"
#include "model/QLData.h"
#include "model/QLElementNameSpace.h"
#include "model/QLFont.h"
#include "model/QLFraction.h"
#include "model/QLGraph.h"
#include "model/QLLabel.h"
#include "model/QLNumberGrid.h"
#include "model/QLNumberLine.h"

namespace {

namespace names = QLElementNameSpace;

void startGraph(QLDocument& document, const QLStartTag& tag)
{
    auto graph = std::make_unique<QLGraph>(tag.localName, tag.attributes, tag.attributeCount);
    if (QLGraph* kept = keepPageObject(document, std::move(graph)))
        document.setCurrentNativeWidget(kept);
}

// A number line or grid also knows the page or group that holds it.
template <typename Widget>
void startChildrenListWidget(QLDocument& document, const QLStartTag& tag)
{
    auto widget = std::make_unique<Widget>(tag.localName, tag.attributes, tag.attributeCount);
    auto* holder = openObjectAs<QLElement>(document, 1);
    if (Widget* kept = keepPageObject(document, std::move(widget))) {
        kept->setParentElement(holder);
        document.setCurrentNativeWidget(kept);
    }
}

void startLabel(QLDocument& document, const QLStartTag& tag)
{
    auto label = std::make_unique<QLLabel>(tag.localName, tag.attributes, tag.attributeCount);
    label->setParentElement(document.currentNativeWidget());
    keepPageObject(document, std::move(label));
}

void startFont(QLDocument& document, const QLStartTag& tag)
{
    if (auto* label = openObjectAs<QLLabel>(document, 1))
        label->setFontElement(new QLFont(tag.localName, tag.attributes, tag.attributeCount));
}

// A graph holds one Children with a guid per label; a number line or grid one Children per
// label, whose text names it.
void startChildren(QLDocument& document, const QLStartTag&)
{
    auto children = std::make_unique<QLChildren>();
    if (auto* graph = openObjectAs<QLGraph>(document, 1))
        graph->setChildrenElement(children.get());
    else if (auto* widget = openObjectAs<QLChildrenListWidget>(document, 1))
        widget->childrenContainer()->AddElement(children.get());
    else
        return;
    document.setOpenObject(children.release());
}

// Children holds only guids: white space of any kind between them lays them out.
void childrenText(QLDocument& document, const std::string& text)
{
    auto* children = openObjectAs<QLChildren>(document, 0);
    if (children && !isWhiteSpace(text))
        children->setCharacters(text);
}

void startGuid(QLDocument& document, const QLStartTag&)
{
    auto* children = openObjectAs<QLChildren>(document, 1);
    if (!children)
        return;
    auto* guid = new QLGuid;
    children->elementContainer()->AddElement(guid);
    document.setOpenObject(guid);
}

void guidText(QLDocument& document, const std::string& text)
{
    if (auto* guid = openObjectAs<QLGuid>(document, 0))
        guid->setCharacters(text);
}

void startData(QLDocument& document, const QLStartTag& tag)
{
    if (auto* graph = openObjectAs<QLGraph>(document, 1))
        graph->setDataElement(new QLData(tag.localName, tag.attributes, tag.attributeCount));
}

}  // namespace

void addMathsWidgetHandlers(QLReaderHandlers& handlers)
{
    handlers.addStartTag(names::graph, startGraph);
    handlers.addStartTag(names::fraction, startPageObject<QLFraction>);
    handlers.addStartTag(names::numberline, startChildrenListWidget<QLNumberLine>);
    handlers.addStartTag(names::numbergrid, startChildrenListWidget<QLNumberGrid>);
    handlers.addStartTag(names::label, startLabel);
    handlers.addStartTag(names::font, startFont);
    handlers.addStartTag(names::children, startChildren);
    handlers.addText(names::children, childrenText);
    handlers.addStartTag(names::guid, startGuid);
    handlers.addText(names::guid, guidText);
    handlers.addStartTag(names::dataElementName, startData);
}
