/*
 * Checks a keyed container of CBOR values that keeps its entries in the order of their first
 * write. Keys can be looked up in several text encodings, and the order is observed by converting
 * the body to a QCborMap and listing its keys.
 */
#include "platform/ArchiveBody.h"

#include <QCborMap>

#include <gtest/gtest.h>

namespace {

using platform::ArchiveBody;

QStringList keysOf(const ArchiveBody& body)
{
    QStringList keys;
    const QCborMap map = body.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        keys.append(it.key().toString());
    return keys;
}

TEST(ArchiveBody, KeepsFirstWriteOrderAndReplacesInPlace)
{
    ArchiveBody body;
    QStringList expected;
    for (int i = 0; i < 40; ++i) {
        // Keys run from key39 down to key0 while the values go up, so key0 holds 39 and key38
        // holds 1. A container that sorted its keys would fail.
        const QString key = QStringLiteral("key%1").arg(39 - i);
        body.insert(key, i);
        expected.append(key);
    }
    body.insert("key30", QStringLiteral("again"));
    EXPECT_EQ(body.size(), 40);
    EXPECT_EQ(keysOf(body), expected);
    EXPECT_EQ(body.find(u"key30")->toString(), QStringLiteral("again"));
    EXPECT_EQ(body.find(QLatin1StringView("key0"))->toInteger(), 39);

    body.remove("key39");
    body.remove("absent");
    expected.removeFirst();
    EXPECT_EQ(keysOf(body), expected);
    EXPECT_EQ(body.find("key39"), nullptr);
    // Lookup must still work after removing the first entry has changed the positions of the rest.
    EXPECT_EQ(body.find("key38")->toInteger(), 1);
}

TEST(ArchiveBody, FindsAKeyWhateverItsEncoding)
{
    ArchiveBody body;
    body.insert(QStringLiteral("größe"), 1);
    body.insert(QLatin1StringView("\xe9t\xe9"), 2);
    // The same key as UTF-8, Latin-1 and UTF-16. The literal is split because the hex escape would
    // otherwise swallow the "e".
    EXPECT_EQ(body.find("gr\xc3\xb6\xc3\x9f" "e")->toInteger(), 1);
    EXPECT_EQ(body.find(QLatin1StringView("gr\xf6\xdf" "e"))->toInteger(), 1);
    EXPECT_EQ(body.find(u"été")->toInteger(), 2);
    EXPECT_EQ(body.find("\xc3\xa9t\xc3\xa9")->toInteger(), 2);
    // A prefix of a stored key is no match.
    EXPECT_EQ(body.find("gr"), nullptr);
    EXPECT_EQ(ArchiveBody().find("any"), nullptr);
}

TEST(ArchiveBody, FromMapKeepsStringKeysAndTheFirstOfEqualOnes)
{
    QCborMap map;
    map.insert(QStringLiteral("a"), 1);
    map.insert(7, 2);
    map.insert(QStringLiteral("b"), 3);
    // QCborMap::insert replaces, so a second "a" only comes from bytes.
    QByteArray bytes = QCborValue(map).toCbor();
    // Raises the CBOR map header from three pairs to four, to cover the pair appended next.
    bytes[0] = char(0xa4);
    bytes.append(QCborValue(QStringLiteral("a")).toCbor()).append(QCborValue(9).toCbor());
    const QCborMap read = QCborValue::fromCbor(bytes).toMap();
    ASSERT_EQ(read.size(), 4);

    const ArchiveBody body = ArchiveBody::fromMap(read);
    EXPECT_EQ(keysOf(body), (QStringList{"a", "b"}));
    // The first "a" wins, with 1 and not 9, and the integer key 7 is dropped.
    EXPECT_EQ(body.find("a")->toInteger(), 1);
}

}  // namespace
