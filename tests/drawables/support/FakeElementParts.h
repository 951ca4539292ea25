/*
 * Gives tests an action and an effect that do no real work but remember the element they are
 * given; the effect also counts the calls made on it. Elements are held weakly, so a fake does not
 * keep its element alive. Archives carry the type alone, which means the element link has to be
 * set again after decoding. A registry needs addFakeElementParts() before archives holding these
 * classes are decoded.
 */
#pragma once

// Stand-ins for the actions and effects of the effects subsystem.

#include "drawables/QLElementAction.h"
#include "drawables/QLElementEffect.h"
#include "platform/ArchiveRegistry.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

namespace testsupport {

class FakeAction : public QLElementAction {
public:
    int type = 0;
    std::weak_ptr<QLDrawableElement> current;

    QString archiveClassName() const override { return QStringLiteral("FakeAction"); }
    void encodeWithCoder(platform::KeyedArchiver& coder) const override { coder.encodeInt("type", type); }
    void initWithCoder(platform::KeyedUnarchiver& coder) override { type = coder.decodeInt("type"); }
    int actionType() const override { return type; }
    void setCurrentElement(std::weak_ptr<QLDrawableElement> element) override { current = std::move(element); }
    int executeAction() override { return 1; }
    void revealHiddenObject() override {}
    std::shared_ptr<QLElementAction> copy() const override
    {
        auto result = std::make_shared<FakeAction>();
        result->type = type;
        // The copy still points at the source's element; a caller who wants another has to set it.
        result->current = current;
        return result;
    }
};

class FakeEffect : public QLElementEffect {
public:
    int type = 0;
    std::weak_ptr<QLDrawableElement> target;
    int applied = 0;
    int updated = 0;
    int resized = 0;
    // Points in the order of the calls, so a test can check count and place alike.
    QList<QPointF> framesAt;

    QString archiveClassName() const override { return QStringLiteral("FakeEffect"); }
    void encodeWithCoder(platform::KeyedArchiver& coder) const override { coder.encodeInt("type", type); }
    void initWithCoder(platform::KeyedUnarchiver& coder) override { type = coder.decodeInt("type"); }
    int effectType() const override { return type; }
    void setTargetElement(std::weak_ptr<QLDrawableElement> element) override { target = std::move(element); }
    void applyEffect() override { ++applied; }
    void update() override { ++updated; }
    void resize() override { ++resized; }
    void renderCurrentFrameAtPoint(QPointF point) override { framesAt.append(point); }
    std::shared_ptr<QLElementEffect> copy() const override
    {
        // Type and target go over, while the counters and recorded points start empty in the copy.
        auto result = std::make_shared<FakeEffect>();
        result->type = type;
        result->target = target;
        return result;
    }
};

inline void addFakeElementParts(platform::ArchiveRegistry& registry)
{
    // The names match what archiveClassName() returns and must be changed together with it.
    registry.addClass<FakeAction>(QStringLiteral("FakeAction"));
    registry.addClass<FakeEffect>(QStringLiteral("FakeEffect"));
}

}  // namespace testsupport
