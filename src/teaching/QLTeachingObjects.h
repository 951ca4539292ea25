#pragma once

#include "canvas/QLLessonServices.h"
#include "factory/QLTeachingObjectMaker.h"

namespace platform {
class ArchiveRegistry;
}

// The page factory's maker of maths widgets, labels and bank cards, and the canvas's maker
// of dropped bank cards. Widget values that cannot be drawn (a step <= 0, an end not above
// the start, no divisions, more than kQLMaximumWidgetLabels numbers) make a widget without
// picture or labels, and are logged.
class QLTeachingObjects : public QLTeachingObjectMaker, public QLBankCardMaker {
public:
    std::shared_ptr<QLDrawableElement> cardWithString(const QString& data, int bankType, int bankSubType) override;

    std::shared_ptr<QLDrawableElement> makeNumberGrid(const QLNumberGridValues& values) const override;
    std::shared_ptr<QLDrawableElement> makeNumberLine(const QLNumberLineValues& values) const override;
    std::shared_ptr<QLDrawableElement> makeGraph(const QLGraphValues& values) const override;
    std::shared_ptr<QLDrawableElement> makeFraction(const QLFractionValues& values) const override;
    std::shared_ptr<QLDrawableElement> makeLabel(const QLLabelValues& values) const override;
    std::shared_ptr<QLDrawableElement> makeBankCard(const QLBankCardValues& values) const override;

    std::optional<QLNumberGridValues> numberGridValues(const QLDrawableElement& object) const override;
    std::optional<QLNumberLineValues> numberLineValues(const QLDrawableElement& object) const override;
    std::optional<QLGraphValues> graphValues(const QLDrawableElement& object) const override;
    std::optional<QLFractionValues> fractionValues(const QLDrawableElement& object) const override;
    std::optional<QLLabelValues> labelValues(const QLDrawableElement& object) const override;
    std::optional<QLBankCardValues> bankCardValues(const QLDrawableElement& object) const override;
};

// The teaching tools' classes for archives.
void addTeachingClasses(platform::ArchiveRegistry& registry);
// What the program registers at start-up: the classes for archives, the maker for the
// page factory and the canvas, the maths widgets' wizards and the teaching panels for the
// canvas, and the cloze, read-with-me and word-wallet services.
void registerTeachingSubsystem(platform::ArchiveRegistry& registry);
