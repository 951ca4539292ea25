#pragma once

#include <QList>

#include <functional>

class QLSavingDocument;

// What the quit asks of the open lessons before the program may end: with one edited
// lesson each lesson in turn, with two or more one alert for all of them.
class QLQuitRoad {
public:
    // Answers of the quit-time save alert; closing it without a button gives Cancel.
    static constexpr int kReviewChanges = 0;
    static constexpr int kDiscardChanges = 1;
    static constexpr int kCancel = 2;

    // Shows the alert for that many edited lessons and gives its answer.
    using SaveAlert = std::function<int(int editedCount)>;

    explicit QLQuitRoad(SaveAlert alert) : mAlert(std::move(alert)) {}

    // True when the program may end: every edited lesson was saved or marked clean.
    bool run(const QList<QLSavingDocument*>& documents) const;

private:
    SaveAlert mAlert;
};
