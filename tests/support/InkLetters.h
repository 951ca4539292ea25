#pragma once

// Capital letters drawn as straight pen strokes, for the handwriting tests.

#include <QList>
#include <QLineF>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <map>

namespace inkletters {

using Stroke = QList<QPointF>;

// The strokes of a word of the letters E, F, I, L and T, starting at the top left corner,
// the letters the given height; other characters are left out.
inline QList<Stroke> word(const QString& letters, QPointF topLeft, double height)
{
    // Each letter in a box one unit high, y downwards, with its advance.
    struct Letter {
        QList<Stroke> strokes;
        double advance;
    };
    static const std::map<QChar, Letter> kLetters{
        {u'E', {{{{0.7, 0}, {0, 0}, {0, 1}, {0.7, 1}}, {{0, 0.5}, {0.55, 0.5}}}, 0.95}},
        {u'F', {{{{0, 1}, {0, 0}, {0.7, 0}}, {{0, 0.5}, {0.55, 0.5}}}, 0.95}},
        {u'I', {{{{0.15, 0}, {0.15, 1}}}, 0.55}},
        {u'L', {{{{0, 0}, {0, 1}, {0.7, 1}}}, 0.95}},
        {u'T', {{{{0, 0}, {0.8, 0}}, {{0.4, 0}, {0.4, 1}}}, 1.05}},
    };
    QList<Stroke> strokes;
    double x = topLeft.x();
    for (const QChar character : letters) {
        const auto found = kLetters.find(character);
        if (found == kLetters.end())
            continue;
        for (const Stroke& unit : found->second.strokes) {
            Stroke stroke;
            for (const QPointF& point : unit)
                stroke.append(QPointF(x + point.x() * height * 0.6, topLeft.y() + point.y() * height));
            strokes.append(stroke);
        }
        x += found->second.advance * height * 0.6;
    }
    return strokes;
}

// The stroke with points every step along its segments, as a pen or mouse reports them.
inline Stroke densified(const Stroke& stroke, double step)
{
    Stroke points;
    for (int index = 0; index + 1 < stroke.size(); ++index) {
        const QPointF from = stroke[index];
        const QPointF to = stroke[index + 1];
        const int count = std::max(1, int(QLineF(from, to).length() / step));
        for (int part = 0; part < count; ++part)
            points.append(from + (to - from) * (double(part) / count));
    }
    if (!stroke.isEmpty())
        points.append(stroke.last());
    return points;
}

}  // namespace inkletters
