#include "model/QLElement.h"

#include "model/QLXmlNodes.h"

namespace {
const std::string kLockStateReadingName = "LockState";
}

QLElement::QLElement()
    : mId(std::make_unique<QLId>()),
      mRotateAngle(std::make_unique<QLRotateAngle>()),
      mLeft(std::make_unique<QLLeft>()),
      mTop(std::make_unique<QLTop>()),
      mWidth(std::make_unique<QLWidth>()),
      mHeight(std::make_unique<QLHeight>()),
      mOpacity(std::make_unique<QLOpacity>()),
      mIsLocked(std::make_unique<QLIsLocked>()),
      mLockState(std::make_unique<QLLockState>())
{
}

QLElement::~QLElement() = default;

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
    return {mId.get(),     mRotateAngle.get(), mLeft.get(),     mTop.get(),      mWidth.get(),
            mHeight.get(), mOpacity.get(),     mIsLocked.get(), mLockState.get()};
}

xmlNodePtr QLElement::createNodeForElementName(const std::string& name) const
{
    xmlNodePtr node = createElementNode(name);
    for (const QLAttribute* attribute : commonAttributes())
        writeAttribute(node, attribute);
    return node;
}

bool QLElement::readCommonAttribute(const QLAttributeRecord& record)
{
    if (record.name == kLockStateReadingName) {
        mLockState->setText(record.value);
        return true;
    }
    return readAttributeInto(record, commonAttributes());
}

void QLElement::readAttributes(const xmlChar** attributes, int count,
                               std::initializer_list<QLAttribute*> own)
{
    for (const QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        if (!readCommonAttribute(record))
            readAttributeInto(record, own);
    }
}
