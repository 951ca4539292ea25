/*
 * Carries a dragged page through QMimeData as a CBOR map with a text and an integer entry. The
 * reader checks the format, the map and both value types before it builds a result.
 */
#include "shell/QLPageDragData.h"

#include <QCborMap>
#include <QCborValue>
#include <QMimeData>

namespace {

const QString kSourceKey = QStringLiteral("source");
const QString kIndexKey = QStringLiteral("index");

}  // namespace

void QLPageDragData::writeTo(QMimeData& data) const
{
    QCborMap map;
    map.insert(kSourceKey, source);
    map.insert(kIndexKey, index);
    data.setData(kStoryBoardDragType, map.toCborValue().toCbor());
}

std::optional<QLPageDragData> QLPageDragData::readFrom(const QMimeData* data)
{
    if (data == nullptr || !data->hasFormat(kStoryBoardDragType))
        return std::nullopt;
    const QCborValue value = QCborValue::fromCbor(data->data(kStoryBoardDragType));
    if (!value.isMap())
        return std::nullopt;
    const QCborMap map = value.toMap();
    const QCborValue source = map.value(kSourceKey);
    const QCborValue index = map.value(kIndexKey);
    // The type test comes first because toInteger gives 0 for a non-integer, which would pass as
    // the first page. The upper bound keeps the cast to int exact: 2147483648 is refused.
    if (!source.isString() || !index.isInteger() || index.toInteger() < 0 || index.toInteger() > INT_MAX)
        return std::nullopt;
    return QLPageDragData{source.toString(), int(index.toInteger())};
}
