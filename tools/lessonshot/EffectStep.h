#pragma once

#include <QString>

#include <functional>

class QLUDocument;

// "playeffect<type>" ("playeffect1": the swirl): plays the effect of that type of the first
// object on the shown page that has one, and calls the grab a few frames into the run. False
// when the step is another one or no object has such an effect.
bool playEffectMidRun(QLUDocument& lesson, const QString& step, const std::function<void()>& grab);
