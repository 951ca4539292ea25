#pragma once

#include <memory>

class QLEffect;
class QLEffectModel;

// The lesson's effect elements and the effects they stand for, one row per type code, read
// and written through the same row. Values travel as "%f" texts in the C locale; the other
// settings of an effect keep its class's defaults.
namespace QLEffectConversionTable {

// The effect of the element, or null for an element name outside the table.
std::shared_ptr<QLEffect> effectFromModel(const QLEffectModel& model);
// A new element for the effect, owned by the caller; null for a type outside the table or an
// effect that is not of its type's class.
QLEffectModel* modelFromEffect(const QLEffect& effect);

}  // namespace QLEffectConversionTable
