/*
 * Writes a widget as the common media element followed by its State child. The State exists from
 * construction on and the setter refuses null, so writing needs no check for it.
 */
#include "model/QLWidget.h"

#include "model/QLElementNameSpace.h"
#include "model/QLElementNodes.h"
#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

namespace {
const QLMediaForm kWidgetForm{QLElementNameSpace::widget, true, QLEffectPlacement::none};
}  // namespace

xmlNodePtr QLState::createNode()
{
    xmlNodePtr node = createElementNode(name());
    // An empty state leaves the element without a text node; addTextNode would add one even for
    // empty text.
    if (!mState.empty())
        addTextNode(node, mState);
    return node;
}

QLWidget::QLWidget() : QLMediaElement(kWidgetForm), mState(std::make_unique<QLState>())
{
}

QLWidget::QLWidget(const xmlChar*, const xmlChar** attributes, int count)
    : QLMediaElement(kWidgetForm, attributes, count), mState(std::make_unique<QLState>())
{
}

QLWidget::~QLWidget() = default;

xmlNodePtr QLWidget::createNode()
{
    xmlNodePtr node = QLMediaElement::createNode();
    addElementNodes(node, {mState.get()});
    return node;
}

void QLWidget::setState(QLState* state)
{
    replaceRequired(mState, state);
}
