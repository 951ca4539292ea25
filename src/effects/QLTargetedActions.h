#pragma once

#include "effects/QLBehavior.h"

class QLElementDrawingLayer;
using QLDrawableRef = std::shared_ptr<QLDrawableElement>;

#include <QString>

#include <functional>

// An action on one object of the page, named by its element id; the all-zero id stands for
// the object that carries the action.
class QLTargetedAction : public QLBehavior {
public:
    static inline const QString kSelfTargetId = QStringLiteral("00000000-0000-0000-0000-000000000000");

    QString targetElementId() const { return mTargetElementId; }
    void setTargetElementId(const QString& identifier) { mTargetElementId = identifier; }
    void renewTargetElementId(const QHash<QString, QString>& renewedIds) override
    {
        mTargetElementId = renewedIds.value(mTargetElementId, mTargetElementId);
    }
    // Same class, both ids set and equal ignoring case.
    bool isEqualBehavior(const QLBehavior& other) const override;
    // The object of the id on the carrying object's page, or the carrying object itself for
    // the all-zero or no id; null when there is none.
    std::shared_ptr<QLDrawableElement> targetObject() const;

    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    explicit QLTargetedAction(int type = 0) : QLBehavior(type) {}
    // The work on the target and its layer; 0 when there is no target on a layer, else 1.
    int runOnTargetLayer(const std::function<void(QLElementDrawingLayer&, const QLDrawableRef&)>& work) const;
    QLTargetedAction(const QLTargetedAction&) = default;

private:
    QString mTargetElementId;
};

// Plays the target's effect (1).
class QLEffectsAction : public QLTargetedAction {
public:
    QLEffectsAction() = default;
    // 0 without a target; an object without an effect plays nothing.
    int executeAction() override;
    QString archiveClassName() const override { return QStringLiteral("QLEffectsAction"); }
    std::shared_ptr<QLElementAction> copy() const override { return copyOf(*this); }
};

// Hides or reveals the target (2).
class QLShowHideAction : public QLTargetedAction {
public:
    QLShowHideAction();
    // Starts the target's fade on its layer; 0 without a target.
    int executeAction() override;
    // A hidden target (opacity 0 or less) is shown again, undoably.
    void revealHiddenObject() override;
    QString archiveClassName() const override { return QStringLiteral("QLShowHideAction"); }
    std::shared_ptr<QLElementAction> copy() const override { return copyOf(*this); }
    // No other target (the all-zero or no id) and its own object fully transparent.
    bool isSelfTargetElement() const override;
};

// Moves the target one step back (8) or forward (9, the type of a new one).
class QLObjectOrderAction : public QLTargetedAction {
public:
    QLObjectOrderAction();
    // One step in its layer's stacking order; 0 without a target.
    int executeAction() override;
    QString archiveClassName() const override { return QStringLiteral("QLObjectOrderAction"); }
    std::shared_ptr<QLElementAction> copy() const override { return copyOf(*this); }
};
