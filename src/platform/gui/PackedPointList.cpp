/*
 * Stores points as 32-bit words in one of two layouts: two words a point as floats, perhaps read
 * through a transform, or four words a point as doubles. append and set for one point first call
 * widenUnlessPacked, which changes the layout when the point could not be read back exactly. clear
 * returns to the packed layout.
 */
#include "platform/gui/PackedPointList.h"

#include <QTransform>

#include <bit>
#include <cstring>

namespace platform {

namespace {

bool isFloat(double c)
{
    // Compares bits, not values, so a NaN, which never equals itself, can still pass. 0.5 passes;
    // 0.1 does not, as its nearest float is another number.
    return std::bit_cast<quint64>(double(float(c))) == std::bit_cast<quint64>(c);
}

bool isFloatPair(QPointF point)
{
    return isFloat(point.x()) && isFloat(point.y());
}

double wordsToDouble(const quint32* words)
{
    double value;
    // Copied because a double may not be read through a quint32 pointer, for reasons of both
    // aliasing and alignment.
    std::memcpy(&value, words, sizeof value);
    return value;
}

}  // namespace

QPointF PackedPointList::at(qsizetype index) const
{
    if (mWide)
        return QPointF(wordsToDouble(mWords.constData() + index * 4), wordsToDouble(mWords.constData() + index * 4 + 2));
    const QPointF point(std::bit_cast<float>(mWords[index * 2]), std::bit_cast<float>(mWords[index * 2 + 1]));
    return mReadTransform ? mReadTransform->map(point) : point;
}

void PackedPointList::write(qsizetype word, QPointF point)
{
    if (mWide) {
        const double coordinates[2] = {point.x(), point.y()};
        std::memcpy(mWords.data() + word, coordinates, sizeof coordinates);
    } else {
        mWords[word] = std::bit_cast<quint32>(float(point.x()));
        mWords[word + 1] = std::bit_cast<quint32>(float(point.y()));
    }
}

void PackedPointList::append(QPointF point)
{
    widenUnlessPacked(point);
    // Read only after the possible widening, which changes the size: three packed points take 6
    // words, but 12 once wide.
    const qsizetype word = mWords.size();
    mWords.resize(word + (mWide ? 4 : 2));
    write(word, point);
}

void PackedPointList::append(const PackedPointList& other)
{
    // Float words can be joined as they stand only when neither list is read through a transform.
    if (!mWide && !mReadTransform && !other.mWide && !other.mReadTransform) {
        mWords.append(other.mWords);
        return;
    }
    widen();
    mWords.reserve(mWords.size() + other.size() * 4);
    for (qsizetype i = 0; i < other.size(); ++i)
        append(other.at(i));
}

void PackedPointList::set(qsizetype index, QPointF point)
{
    widenUnlessPacked(point);
    write(index * (mWide ? 4 : 2), point);
}

void PackedPointList::clear()
{
    mWords.clear();
    mReadTransform.reset();
    mWide = false;
}

void PackedPointList::applyTransform(const QTransform& transform)
{
    if (transform.type() == QTransform::TxNone)
        return;
    if (!mWide && !mReadTransform) {
        // An empty list keeps no transform, or points added later would be mapped by it too.
        if (!mWords.isEmpty())
            mReadTransform = std::make_shared<const QTransform>(transform);
        return;
    }
    // A second transform is applied point by point, not multiplied into the first, since the
    // product could round differently from mapping twice.
    widen();
    for (qsizetype i = 0; i < size(); ++i)
        write(i * 4, transform.map(at(i)));
}

void PackedPointList::widenUnlessPacked(QPointF point)
{
    if (!mWide && (mReadTransform || !isFloatPair(point)))
        widen();
}

void PackedPointList::widen()
{
    if (mWide)
        return;
    // Built aside because at must read the old layout until the last point is converted. The
    // assignment also drops the read transform, whose effect is by then in the coordinates.
    PackedPointList wide;
    wide.mWide = true;
    wide.mWords.resize(size() * 4);
    for (qsizetype i = 0; i < size(); ++i)
        wide.write(i * 4, at(i));
    *this = std::move(wide);
}

}  // namespace platform
