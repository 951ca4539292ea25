#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The lesson's side of the objects' actions: the kinds the context menu offers and the
// texts of failed runs.
class QLBehaviorController {
public:
    // The kinds 0 to 9 in order: "BehaviorType" and the localised "BehaviorTitle".
    static QList<QVariantMap> getBehaviors();
    // The localised text telling why an action of the type failed with the result; empty
    // for a pair that has none.
    static QString errorTextForAction(int actionType, int result);
    // Shows that text in the application's alert.
    static void errorMessage(int actionType, int result);
};
