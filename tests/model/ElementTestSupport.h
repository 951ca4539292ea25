#pragma once

#include "model/QLEffectModel.h"

#include <string>

namespace modeltest {

// The element's node serialised without formatting.
std::string xmlOf(QLElement& element);

// The start of `element`'s node as createNodeForElementName writes it: "<Name Id=... " up
// to the last common attribute, without the closing bracket.
std::string openTagOf(const QLElement& element, const std::string& name);

// An effect that counts how often it is destroyed and writes "<CountedEffect/>".
class CountedEffect : public QLEffectModel {
public:
    explicit CountedEffect(int* destroyed) : mDestroyed(destroyed) {}
    ~CountedEffect() override { ++*mDestroyed; }
    std::string name() const override { return "CountedEffect"; }
    xmlNodePtr createNode() override;

private:
    int* mDestroyed;
};

// The content of the first CDATA section in `xml`; empty when there is none.
std::string firstCData(const std::string& xml);

}  // namespace modeltest
