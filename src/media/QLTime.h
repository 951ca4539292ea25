#pragma once

#include <QString>
#include <QtGlobal>

// A movie time: a count of units at a scale (units per second) and flags; every time the
// players make is at 600 units a second with flags 0.
struct QLTime {
    static constexpr qint32 kScale = 600;

    qint64 value = 0;
    qint32 scale = kScale;
    qint32 flags = 0;

    static QLTime fromMilliseconds(qint64 milliseconds) { return {milliseconds * kScale / 1000, kScale, 0}; }
    qint64 milliseconds() const { return scale > 0 ? value * 1000 / scale : 0; }
    // "D:HH:MM:SS.ff/scale": days, hours, minutes, seconds with their hundredths, the scale.
    QString text() const;
    bool operator==(const QLTime&) const = default;
};

// The players' time strings and the decoder's steps.
namespace QLTimeStrings {

// "0:h:m:s.00/600" for whole seconds.
QString stringFromSeconds(int seconds);
// The hours, minutes and seconds fields of a time text (the seconds' leading integer); -1
// when the text lacks the field.
int hoursFromString(const QString& text);
int minutesFromString(const QString& text);
int secondsFromString(const QString& text);
// hours × 3600 + minutes × 60 + seconds.
int secondsFromQTTime(const QString& text);
// The same for sounds, whose seconds field counts a fraction of the first second as 1.
int audioSecondsFromQTTime(const QString& text);

}  // namespace QLTimeStrings

namespace QLMovieSteps {

// The step of forward and backward: a twentieth of the whole seconds of the duration, at
// most 300 s, in units of the current time's scale.
qint64 stepUnits(const QLTime& duration, const QLTime& current);
// Forward from the current time: the new time, and whether it reached the end.
QLTime forward(const QLTime& current, const QLTime& duration, bool* reachedEnd);
// Backward from the current time, never before 0.
QLTime backward(const QLTime& current, const QLTime& duration);

}  // namespace QLMovieSteps
