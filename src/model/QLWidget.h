#pragma once

#include "model/QLMediaElement.h"

// The data a web widget asked to keep: a bare "State" element holding it as text.
class QLState : public QLElement {
public:
    QLState() = default;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;
    static std::string endTagName() { return "</State>"; }

    std::string state() const { return mState; }
    void setState(const std::string& state) { mState = state; }

private:
    std::string mName = "State";
    std::string mState;
};

// "Widget": a web widget whose Source is its identifier in the widget bank; Reflection;
// Behaviors, Source, State; no effect.
class QLWidget : public QLMediaElement {
public:
    QLWidget();
    QLWidget(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLWidget() override;

    xmlNodePtr createNode() override;

    QLState* state() const { return mState.get(); }
    // Frees the State held so far and keeps the given one; null is refused.
    void setState(QLState* state);

private:
    std::unique_ptr<QLState> mState;
};
