/*
 * Keeps the common attributes in one block made on demand and carries them between the XML and the
 * element. Reading offers each record to the common attributes first and then to the element's
 * own; writing makes sure of the Id and then builds the node. The remaining methods are the
 * defaults of the slots, which refuse or ignore what they are given until a subclass overrides
 * them.
 */
#include "model/QLElement.h"

#include "model/QLUtility.h"
#include "model/QLXmlNodes.h"

#include <algorithm>

namespace {
const std::string kLockStateReadingName = "LockState";
}

QLElement::QLElement() = default;

QLElement::~QLElement() = default;

QLElement::CommonAttributes& QLElement::common() const
{
    // This may run in a const method, hence the mutable member. The test is not synchronised, so
    // the first use of an element must not overlap with another thread's.
    if (!mCommon)
        mCommon = std::make_unique<CommonAttributes>();
    return *mCommon;
}

QLId* QLElement::idElement() const
{
    CommonAttributes& attributes = common();
    // The flag decides, not the text: an Id that was read or set as empty stays empty and gets no
    // UUID.
    if (!attributes.idMade) {
        attributes.id.setValue(QLUtility::CreateNewUUID());
        attributes.idMade = true;
    }
    return &attributes.id;
}

void QLElement::setIdValue(std::string value)
{
    common().id.setText(std::move(value));
    common().idMade = true;
}

bool QLElement::setBehaviors(QLBehaviors*)
{
    return false;
}

void QLElement::setCurrentElement(QLElement*)
{
}

bool QLElement::setStroke(QLStroke*)
{
    return false;
}

bool QLElement::setSource(QLSource*)
{
    return false;
}

QLSource* QLElement::source() const
{
    return nullptr;
}

QLReflection* QLElement::reflectionElement() const
{
    return nullptr;
}

bool QLElement::setEffect(QLEffectModel*)
{
    return false;
}

std::array<QLAttribute*, 9> QLElement::attributesOf(CommonAttributes& a)
{
    return {&a.id, &a.rotateAngle, &a.left, &a.top, &a.width, &a.height, &a.opacity, &a.isLocked, &a.lockState};
}

std::array<QLAttribute*, 9> QLElement::commonAttributes() const
{
    return attributesOf(common());
}

xmlNodePtr QLElement::createNodeForElementName(const std::string& name) const
{
    // commonAttributes() reaches the Id directly, past idElement(), so without this call an
    // element whose Id was never asked for would be written without its UUID.
    idElement();  // made before it is written
    xmlNodePtr node = createElementNode(name);
    for (const QLAttribute* attribute : commonAttributes())
        writeAttribute(node, attribute);
    return node;
}

bool QLElement::readCommonAttribute(QLAttributeRecord& record)
{
    // The value is moved out, so the record is spent once this returns true.
    if (record.name == kLockStateReadingName) {
        lockStateElement()->setText(std::move(record.value));
        return true;
    }
    // A name of none of the nine makes none of them.
    static CommonAttributes defaults;
    // The static set serves for its names alone. commonAttributes(), which makes the element's own
    // nine, comes after the || and so runs only for a matching name.
    const std::array<QLAttribute*, 9> named = attributesOf(defaults);
    if (std::none_of(named.begin(), named.end(), [&](const QLAttribute* a) { return a->xmlName() == record.name; }) ||
        !readAttributeInto(record, commonAttributes()))
        return false;
    // Reading "Left" alone keeps the flag false, and a later idElement() still makes a UUID;
    // reading "Id" sets it.
    common().idMade = common().idMade || record.name == common().id.xmlName();
    return true;
}

void QLElement::readAttributes(const xmlChar** attributes, int count,
                               std::initializer_list<QLAttribute*> own)
{
    // A name found in both sets goes to the common attribute and never reaches `own`.
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        if (!readCommonAttribute(record))
            readAttributeInto(record, own);
    }
}
