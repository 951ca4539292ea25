#pragma once

#include "model/QLAttributeRecords.h"
#include "model/QLBaseElement.h"
#include "model/QLCommonAttributes.h"
#include "model/QLRect.h"

#include <libxml/tree.h>

#include <array>
#include <initializer_list>
#include <memory>

class QLBehaviors;
class QLEffectModel;
class QLReflection;
class QLSource;
class QLStroke;

// Base of every element of the lesson XML. Holds the nine common attributes, each created
// with its default (the Id a fresh UUID, made when first asked for) and owned by the element.
// The nine are made together when one is first asked for or read: parts such as a stroke
// never use them.
//
// Ownership conventions of all elements: an element owns what it holds through its own
// pointers and frees it when it goes; a replacing setter frees the object held before (never
// the one it is given again); a copying setter copies the value and leaves the argument with
// the caller; "current" pointers own nothing.
class QLElement : public QLBaseElement {
public:
    ~QLElement() override;

    // A new node for the element and its whole subtree; the caller attaches it (libxml2 then
    // owns it) or frees it.
    virtual xmlNodePtr createNode() = 0;

    // Slots through which the reader and the document factory hand an element its parts
    // without knowing its class. Each returns true when the element took the argument over;
    // on false (an element that holds no such part) the caller still owns it.
    virtual bool setBehaviors(QLBehaviors* behaviors);
    virtual void setCurrentElement(QLElement* element);
    virtual bool setStroke(QLStroke* stroke);
    virtual bool setSource(QLSource* source);
    virtual QLSource* source() const;
    virtual QLReflection* reflectionElement() const;
    virtual bool setEffect(QLEffectModel* effect);

    // Made on first use, so that an element that is read gets only the Id it reads.
    QLId* idElement() const;
    // Gives the element its Id, so that none is made for it.
    void setIdValue(std::string value);
    QLRotateAngle* rotateAngleElement() const { return &common().rotateAngle; }
    QLLeft* leftElement() const { return &common().left; }
    QLTop* topElement() const { return &common().top; }
    QLWidth* widthElement() const { return &common().width; }
    QLHeight* heightElement() const { return &common().height; }
    QLOpacity* opacityElement() const { return &common().opacity; }
    QLIsLocked* isLockedElement() const { return &common().isLocked; }
    QLLockState* lockStateElement() const { return &common().lockState; }

    // A new node named `name` carrying the nine common attributes, always all nine, in the
    // order Id, RotateAngle, Left, Top, Width, Height, Opacity, IsLocked, LockStateValue.
    xmlNodePtr createNodeForElementName(const std::string& name) const;

    // The axis-aligned box around the element turned by RotateAngle (degrees) about its centre.
    QLRect renderBound() const;
    static QLRect getRenderBound(double left, double top, double width, double height, double angle);

    // Used by the reader on runs: true until the first piece of a run's text has arrived.
    bool parsingXMLMarkerChrStateFirst() const { return mParsingXMLMarkerChrStateFirst; }
    void setParsingXMLMarkerChrStateFirst(bool first) { mParsingXMLMarkerChrStateFirst = first; }

protected:
    QLElement();

    // Stores a record named like a common attribute ("LockState" is accepted for
    // "LockStateValue"); false for any other name.
    bool readCommonAttribute(QLAttributeRecord& record);

    // The reading convention: each record, in document order, goes to the common attribute
    // or to the attribute among `own` of the same XML name; the others are ignored.
    void readAttributes(const xmlChar** attributes, int count,
                        std::initializer_list<QLAttribute*> own = {});

private:
    // The nine, in writing order.
    std::array<QLAttribute*, 9> commonAttributes() const;

    struct CommonAttributes {
        QLId id{std::string()};
        bool idMade = false;
        QLRotateAngle rotateAngle;
        QLLeft left;
        QLTop top;
        QLWidth width;
        QLHeight height;
        QLOpacity opacity;
        QLIsLocked isLocked;
        QLLockState lockState;
    };
    CommonAttributes& common() const;
    static std::array<QLAttribute*, 9> attributesOf(CommonAttributes& attributes);

    mutable std::unique_ptr<CommonAttributes> mCommon;
    bool mParsingXMLMarkerChrStateFirst = true;
};
