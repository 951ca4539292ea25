#pragma once

#include <QString>

#include <memory>

class QLBehavior;
class QLBehaviorModel;
class QLDrawableElement;

// The lesson's action elements and the actions they stand for, one row per type code, read
// and written through the same row. File links are kept relative to the folder of the
// lesson's file where they can be (documentPath; empty for a lesson never saved).
namespace QLActionConversionTable {

// The action of the element, for the object that carries it; null for an element, link type
// or order outside the table.
std::shared_ptr<QLBehavior> actionFromModel(const QLBehaviorModel& model,
                                            const std::shared_ptr<QLDrawableElement>& object,
                                            const QString& documentPath);
// A new element for the action, owned by the caller; null for a type outside the table or an
// action that is not of its type's class.
QLBehaviorModel* modelFromAction(const QLBehavior& action, const QString& documentPath);

}  // namespace QLActionConversionTable
