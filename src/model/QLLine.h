#pragma once

#include "model/QLElementNameSpace.h"
#include "model/QLLineAttributes.h"
#include "model/QLStrokedElement.h"

// "Line": a straight, bent or callout line of the line tool, with its kind and its points.
class QLLine : public QLStrokedElement {
public:
    QLLine();
    QLLine(const xmlChar*, const xmlChar** attributes, int count);
    ~QLLine() override;

    std::string name() const override { return QLElementNameSpace::line; }

    QLLineType* lineType() const { return &mLineType; }
    void setLineType(const std::string& type) { mLineType.setType(type); }
    QLPointsAsString* pointsInString() const { return &mPointsAsString; }
    void setPointsInString(const std::string& points) { mPointsAsString.setPointsAsString(points); }

    // The dash lengths the interchange export gives a dotted line; never in content.xml.
    std::string dashPattern = "1,0,1";

protected:
    std::vector<QLAttribute*> ownAttributes() const override;

private:
    mutable QLLineType mLineType;
    mutable QLPointsAsString mPointsAsString;
};
