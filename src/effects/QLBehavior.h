#pragma once

#include "drawables/QLElementAction.h"

// Base of the nine action kinds: the type code and the object that carries and runs the
// action. Copies refer to the same object; archives refer to it inside the same archive.
class QLBehavior : public QLElementAction {
public:
    // A new action of the type code, 1 to 9, with that type; null for any other code.
    static std::shared_ptr<QLBehavior> behaviorWithType(int type);

    int actionType() const override { return mActionType; }
    void setActionType(int type) { mActionType = type; }
    std::shared_ptr<QLDrawableElement> currentElement() const { return mCurrentElement.lock(); }
    void setCurrentElement(std::weak_ptr<QLDrawableElement> element) override;

    // The kinds run their own work; a bare action does nothing and reports failure.
    int executeAction() override { return 0; }
    void revealHiddenObject() override {}
    // An action of the same kind aimed at the same target; the type code is not compared.
    virtual bool isEqualBehavior(const QLBehavior&) const { return false; }

    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    explicit QLBehavior(int type = 0) : mActionType(type) {}
    QLBehavior(const QLBehavior&) = default;

    template <class T>
    static std::shared_ptr<QLElementAction> copyOf(const T& action)
    {
        return std::make_shared<T>(action);
    }

private:
    int mActionType = 0;
    std::weak_ptr<QLDrawableElement> mCurrentElement;
};
