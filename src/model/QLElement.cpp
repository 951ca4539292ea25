#include "model/QLElement.h"

#include "model/QLUtility.h"
#include "model/QLXmlNodes.h"

namespace {
const std::string kLockStateReadingName = "LockState";
}

QLElement::QLElement() = default;

QLElement::~QLElement() = default;

QLId* QLElement::idElement() const
{
    if (!mCommon.idMade) {
        mCommon.id.setValue(QLUtility::CreateNewUUID());
        mCommon.idMade = true;
    }
    return &mCommon.id;
}

void QLElement::setIdValue(std::string value)
{
    mCommon.id.setText(std::move(value));
    mCommon.idMade = true;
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

std::array<QLAttribute*, 9> QLElement::commonAttributes() const
{
    return {&mCommon.id,     rotateAngleElement(), leftElement(),     topElement(),      widthElement(),
            heightElement(), opacityElement(),     isLockedElement(), lockStateElement()};
}

xmlNodePtr QLElement::createNodeForElementName(const std::string& name) const
{
    idElement();  // made before it is written
    xmlNodePtr node = createElementNode(name);
    for (const QLAttribute* attribute : commonAttributes())
        writeAttribute(node, attribute);
    return node;
}

bool QLElement::readCommonAttribute(QLAttributeRecord& record)
{
    if (record.name == kLockStateReadingName) {
        lockStateElement()->setText(std::move(record.value));
        return true;
    }
    if (!readAttributeInto(record, commonAttributes()))
        return false;
    mCommon.idMade = mCommon.idMade || record.name == mCommon.id.xmlName();
    return true;
}

void QLElement::readAttributes(const xmlChar** attributes, int count,
                               std::initializer_list<QLAttribute*> own)
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        if (!readCommonAttribute(record))
            readAttributeInto(record, own);
    }
}
