#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The values carried under the custom drag types. They come from outside: malformed data
// gives none, with a warning.
namespace QLDragPropertyLists {

inline const QString kMediaDragType = QStringLiteral("MediaDragType");
inline const QString kBankBoardType = QStringLiteral("BankBoard");
inline const QString kSymbolBankDataType = QStringLiteral("SymbolBankData");

// "MediaDragType": a CBOR text string, the media item's identifier. Null when malformed or empty.
QString mediaIdentifier(const QByteArray& data);

// "BankBoard": a CBOR map of "BankType", "BankSubType" (absent when 0) and "Data".
struct BankCard {
    int bankType = 0;
    int bankSubType = 0;
    QString data;
};
std::optional<BankCard> bankCard(const QByteArray& data);
QByteArray bankCardData(const BankCard& card);

// "SymbolBankData": UTF-8 text. Null when it is not valid UTF-8 or is empty.
QString symbol(const QByteArray& data);

}  // namespace QLDragPropertyLists
