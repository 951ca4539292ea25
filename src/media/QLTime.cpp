/*
 * Turns media times into clock text, reads hours, minutes and seconds back out of such text, and
 * works out the steps for moving through a movie.
 */
#include "media/QLTime.h"

#include <QStringList>

#include <algorithm>

QString QLTime::text() const
{
    // Negative values count as zero, and a scale below 1 divides as 1. For 2215350 units at scale
    // 600, 3692 whole seconds and 150 units remain, giving "0:01:01:32.25/600".
    const qint64 units = std::max<qint64>(value, 0);
    const qint64 perSecond = std::max<qint32>(scale, 1);
    const qint64 whole = units / perSecond;
    const qint64 hundredths = (units % perSecond) * 100 / perSecond;
    return QStringLiteral("%1:%2:%3:%4.%5/%6")
        .arg(whole / 86400)
        .arg(whole / 3600 % 24, 2, 10, QLatin1Char('0'))
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths, 2, 10, QLatin1Char('0'))
        .arg(scale);
}

namespace QLTimeStrings {

namespace {

// The leading integer of the field after `skips` colons; -1 when there is none.
int fieldFromString(const QString& text, int skips)
{
    const QStringList fields = text.split(QLatin1Char(':'));
    if (fields.size() <= skips || fields.value(skips).isEmpty())
        return -1;
    for (int index = 0; index < skips; ++index)
        if (fields[index].isEmpty())
            return -1;
    const QString field = fields[skips];
    qsizetype digits = 0;
    // Stops at the first non-digit: in "0:1:02:03.50/600", three skips reach "03.50/600" and yield
    // 3.
    while (digits < field.size() && field[digits].isDigit())
        ++digits;
    bool ok = false;
    const int number = field.left(digits).toInt(&ok);
    return ok ? number : -1;
}

}  // namespace

QString stringFromSeconds(int seconds)
{
    // Hours are not carried into days and fields are not padded: 90000 seconds give
    // "0:25:0:0.00/600".
    return QStringLiteral("0:%1:%2:%3.00/600").arg(seconds / 3600).arg(seconds % 3600 / 60).arg(seconds % 60);
}

int hoursFromString(const QString& text)
{
    return fieldFromString(text, 1);
}

int minutesFromString(const QString& text)
{
    return fieldFromString(text, 2);
}

int secondsFromString(const QString& text)
{
    return fieldFromString(text, 3);
}

int secondsFromQTTime(const QString& text)
{
    return hoursFromString(text) * 3600 + minutesFromString(text) * 60 + secondsFromString(text);
}

int audioSecondsFromQTTime(const QString& text)
{
    int seconds = secondsFromString(text);
    // Lifts a fraction after zero seconds to one second, so a clip of "0:0:0:0.40/600" lasts 1 and
    // not 0; 2.40 stays 2.
    if (seconds == 0 && text.section(QLatin1Char(':'), 3).section(QLatin1Char('/'), 0, 0).toDouble() > 0)
        seconds = 1;
    return hoursFromString(text) * 3600 + minutesFromString(text) * 60 + seconds;
}

}  // namespace QLTimeStrings

namespace QLMovieSteps {

qint64 stepUnits(const QLTime& duration, const QLTime& current)
{
    // A step is a twentieth of the duration in whole seconds, at most 300, which is reached at 100
    // minutes. Ten minutes at scale 600 give 30 seconds, or 18000 units.
    const qint64 seconds = duration.scale > 0 ? duration.value / duration.scale / 20 : 0;
    return std::min<qint64>(seconds, 300) * current.scale;
}

QLTime forward(const QLTime& current, const QLTime& duration, bool* reachedEnd)
{
    // Both times need the same scale, since the sum is compared with the duration's value and
    // returned with its scale.
    const qint64 value = current.value + stepUnits(duration, current);
    *reachedEnd = value >= duration.value;
    return *reachedEnd ? duration : QLTime{value, duration.scale, 0};
}

QLTime backward(const QLTime& current, const QLTime& duration)
{
    // A step past the beginning stops at zero.
    return {std::max<qint64>(current.value - stepUnits(duration, current), 0), duration.scale, 0};
}

}  // namespace QLMovieSteps
