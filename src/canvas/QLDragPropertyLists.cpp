/*
 * Decodes the payloads of the custom drag types into plain values, and encodes one of them. CBOR
 * payloads pass through readCbor first, then each reader checks the type of what it got.
 * bankCardData writes the keys that bankCard reads, so the two must change together.
 */
#include "canvas/QLDragPropertyLists.h"

#include <QCborMap>
#include <QCborValue>
#include <QStringDecoder>

#include <limits>

namespace QLDragPropertyLists {

namespace {

std::optional<QCborValue> readCbor(const QByteArray& data, const char* type)
{
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(data, &error);
    if (error.error != QCborError::NoError) {
        qWarning("Ignoring malformed %s drag data: %s", type, qUtf8Printable(error.errorString()));
        return std::nullopt;
    }
    return value;
}

// The range is checked before narrowing, so 2147483648 gives no value instead of wrapping. A
// double loses its fraction, 3.7 becoming 3, and a NaN fails both comparisons and gives none.
std::optional<int> integerOf(const QCborValue& value)
{
    if (value.isInteger()) {
        const qint64 n = value.toInteger();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return int(n);
        return std::nullopt;
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            return int(d);
    }
    return std::nullopt;
}

}  // namespace

QString mediaIdentifier(const QByteArray& data)
{
    const std::optional<QCborValue> value = readCbor(data, "MediaDragType");
    if (!value)
        return QString();
    if (!value->isString() || value->toString().isEmpty()) {
        qWarning("Ignoring MediaDragType drag data that is not an identifier");
        return QString();
    }
    return value->toString();
}

std::optional<BankCard> bankCard(const QByteArray& data)
{
    const std::optional<QCborValue> value = readCbor(data, "BankBoard");
    if (!value)
        return std::nullopt;
    // A value that is not a map converts to an empty one, so the lookups below are harmless and
    // isMap() can be tested with the rest.
    const QCborMap map = value->toMap();
    const std::optional<int> type = integerOf(map.value(QStringLiteral("BankType")));
    const QCborValue subType = map.value(QStringLiteral("BankSubType"));
    // Only an absent key means 0; a key that is present with an unusable value makes the whole
    // card malformed.
    const std::optional<int> sub = subType.isUndefined() ? std::optional<int>(0) : integerOf(subType);
    const QCborValue text = map.value(QStringLiteral("Data"));
    if (!value->isMap() || !type || !sub || !text.isString()) {
        qWarning("Ignoring malformed BankBoard drag data");
        return std::nullopt;
    }
    return BankCard{*type, *sub, text.toString()};
}

QByteArray bankCardData(const BankCard& card)
{
    QCborMap map;
    map.insert(QStringLiteral("BankType"), card.bankType);
    if (card.bankSubType != 0)
        map.insert(QStringLiteral("BankSubType"), card.bankSubType);
    map.insert(QStringLiteral("Data"), card.data);
    return map.toCborValue().toCbor();
}

QString symbol(const QByteArray& data)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The conversion to QString is what runs the decoder, so hasError() has a meaning only after
    // this line.
    const QString text = decoder(data);
    if (decoder.hasError() || text.isEmpty()) {
        qWarning("Ignoring SymbolBankData drag data that is not UTF-8 text");
        return QString();
    }
    return text;
}

}  // namespace QLDragPropertyLists
