/*
 * Keeps one object's values in a vector in first-write order, with an open-addressed table of
 * indexes beside it for lookup by key. The insert functions wrap their argument in a Value and
 * pass it to put, which hashes the key, probes for its slot, then replaces or appends. Plain
 * values keep their native form until find or toMap asks for CBOR, which is then cached in the
 * Value. Hashing and comparison both work on the key's text whatever its encoding, so a key
 * written as UTF-8 is found by a UTF-16 view.
 */
#include "platform/ArchiveBody.h"

#include "platform/ArchiveFormat.h"
#include "platform/Precondition.h"

#include <QCborArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform {

namespace {

unsigned unitValue(QChar unit) { return unit.unicode(); }
unsigned unitValue(char unit) { return static_cast<unsigned char>(unit); }

template <class Units>
bool isAscii(const Units& units)
{
    for (auto unit : units)
        if (unitValue(unit) >= 0x80)
            return false;
    return true;
}

// Below 0x80 a UTF-16 or Latin-1 unit is the UTF-8 byte of the same text, so the key's
// units are its UTF-8 unless it is UTF-16 or Latin-1 beyond ASCII.
template <class Use>
auto withUtf8Units(QAnyStringView key, Use use)
{
    return key.visit([&key, &use](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>) {
            if (isAscii(view))
                return use(view);
        } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
            if (isAscii(view))
                return use(view);
        } else {
            return use(view);
        }
        // The temporary std::string lives only until this return statement ends, so `use` must not
        // return a view into it.
        return use(QUtf8StringView(key.toString().toStdString()));
    });
}

// The key's UTF-8 bytes, handed to `use` as a pointer and a length.
template <class Use>
auto withUtf8Bytes(QAnyStringView key, Use use)
{
    return withUtf8Units(key, [&use](auto units) {
        if constexpr (std::is_same_v<decltype(units), QStringView>) {
            std::string narrow(size_t(units.size()), '\0');
            // Only ASCII arrives as UTF-16 here, so narrowing each unit to one byte loses nothing.
            for (qsizetype i = 0; i < units.size(); ++i)
                narrow[size_t(i)] = char(units[i].unicode());
            return use(narrow.data(), narrow.size());
        } else {
            return use(reinterpret_cast<const char*>(units.data()), size_t(units.size()));
        }
    });
}

// The archiver's keys are UTF-8 literals: compared bytewise without Qt's general comparison.
bool sameKey(const std::string& utf8, QAnyStringView key)
{
    return key.visit([&utf8](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>)
            return utf8.size() == size_t(view.size()) && std::memcmp(utf8.data(), view.data(), utf8.size()) == 0;
        else
            return QAnyStringView::equal(QUtf8StringView(utf8), view);
    });
}

}  // namespace

ArchiveBody::Value::Value(std::initializer_list<double> numbers)
{
    Numbers kept{{}, numbers.size()};
    // The array has room for four numbers; a fifth would make the copy below write past its end.
    QL_PRECONDITION(numbers.size() <= kept.values.size());
    std::copy(numbers.begin(), numbers.end(), kept.values.begin());
    mKept = kept;
}

const QCborValue& ArchiveBody::Value::cbor() const
{
    // Although const, the first call fills mCbor and mMade, so threads sharing a Value need their
    // own locking.
    if (mMade)
        return mCbor;
    if (const auto kept = numbers()) {
        QCborArray array;
        for (double number : *kept)
            array.append(number);
        mCbor = array;
    } else if (const QString* kept = string()) {
        mCbor = *kept;
    } else if (const Reference* kept = reference()) {
        mCbor = QCborValue(archive_format::kReferenceTag, kept->index);
    } else if (const std::vector<qint64>* kept = references()) {
        QCborArray array;
        for (qint64 index : *kept)
            array.append(QCborValue(archive_format::kReferenceTag, index));
        mCbor = array;
    } else if (const Scalar* kept = scalar()) {
        mCbor = std::visit([](auto value) { return QCborValue(value); }, kept->value);
    } else if (carried() != nullptr) {
        // The tag wraps an undefined value; the QVariant itself is reached only through carried().
        mCbor = QCborValue(archive_format::kCarriedTag, QCborValue());
    }
    mMade = true;
    return mCbor;
}

const QVariant* ArchiveBody::Value::carried() const
{
    const Carried* kept = std::get_if<Carried>(&mKept);
    return kept ? &kept->value : nullptr;
}

std::optional<std::span<const double>> ArchiveBody::Value::numbers() const
{
    const Numbers* kept = std::get_if<Numbers>(&mKept);
    if (kept == nullptr)
        return std::nullopt;
    // The span points into this Value and must not be used after the Value is replaced, moved or
    // destroyed.
    return std::span<const double>(kept->values.data(), kept->count);
}

// Over the key's UTF-8 bytes whatever the view's encoding, eight bytes at a time.
size_t ArchiveBody::hashOf(QAnyStringView key)
{
    return withUtf8Bytes(key, [](const char* bytes, size_t size) {
        // The size goes into the seed because the tail is padded with zeros: "a" and "a" followed
        // by a zero byte give the same tail word and differ only here.
        std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ size;
        const auto mix = [&hash](std::uint64_t word) {
            hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
            hash ^= hash >> 32;
        };
        size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word;
            // The bytes may be unaligned, hence memcpy. The word has the machine's byte order, so
            // a hash is good only in memory; toMap leaves it out.
            std::memcpy(&word, bytes + at, 8);
            mix(word);
        }
        // The last one to seven bytes form one word, the first of them lowest. An 11-byte key
        // mixes one full word and a tail of three bytes.
        if (at < size) {
            std::uint64_t tail = 0;
            for (size_t shift = 0; at < size; ++at, shift += 8)
                tail |= std::uint64_t(static_cast<unsigned char>(bytes[at])) << shift;
            mix(tail);
        }
        return size_t(hash);
    });
}

// Linear probing from the hash's low bits. The table must not be empty, and its size must be a
// power of two for the mask to work. The loop ends because put and rebuildSlots keep at least half
// of the slots free.
size_t ArchiveBody::slotOf(QAnyStringView key, size_t hash) const
{
    const size_t mask = mSlots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::int32_t index = mSlots[slot];
        if (index == kEmpty)
            return slot;
        const Entry& entry = mEntries[size_t(index)];
        if (entry.hash == hash && sameKey(entry.key, key))
            return slot;
    }
}

// `count` is the number of entries to make room for, which put gives as one more than there are
// now. The capacity doubles from 64 until it is at least twice the count: 32 entries fit in 64
// slots, 33 need 128.
void ArchiveBody::rebuildSlots(size_t count)
{
    size_t capacity = kFirstCapacity;
    while (capacity < 2 * count)
        capacity *= 2;
    mSlots.assign(capacity, kEmpty);
    const size_t mask = capacity - 1;
    for (size_t index = 0; index < mEntries.size(); ++index) {
        size_t slot = mEntries[index].hash & mask;
        // The entries' keys are already distinct, so the first free slot will do and no keys are
        // compared.
        while (mSlots[slot] != kEmpty)
            slot = (slot + 1) & mask;
        mSlots[slot] = std::int32_t(index);
    }
}

void ArchiveBody::insert(QAnyStringView key, QCborValue value)
{
    put(key, Value(std::move(value)));
}

void ArchiveBody::insertNumbers(QAnyStringView key, std::initializer_list<double> numbers)
{
    put(key, Value(numbers));
}

void ArchiveBody::insertString(QAnyStringView key, const QString& string)
{
    put(key, string.isEmpty() ? Value(QCborValue(string)) : Value(string));
}

void ArchiveBody::insertReference(QAnyStringView key, qint64 index)
{
    put(key, Value(Value::Reference{index}));
}

void ArchiveBody::insertReferences(QAnyStringView key, std::vector<qint64> indexes)
{
    put(key, Value(std::move(indexes)));
}

void ArchiveBody::insertScalar(QAnyStringView key, Value::Scalar scalar)
{
    put(key, Value(scalar));
}

void ArchiveBody::insertCarried(QAnyStringView key, const QVariant& value)
{
    put(key, Value(Value::Carried{value}));
}

void ArchiveBody::put(QAnyStringView key, Value value)
{
    if (mSlots.empty())
        mEntries.reserve(kFirstCapacity / 2);
    // Room comes before the search: slotOf needs a table with free slots, and a rebuild would make
    // a slot found earlier meaningless. The check counts a new entry even if the key turns out to
    // be present.
    if (2 * (mEntries.size() + 1) > mSlots.size())
        rebuildSlots(mEntries.size() + 1);
    const size_t hash = hashOf(key);
    const size_t slot = slotOf(key, hash);
    if (mSlots[slot] != kEmpty) {
        mEntries[size_t(mSlots[slot])].value = std::move(value);
        return;
    }
    // The size before push_back is the index the new entry will get.
    mSlots[slot] = std::int32_t(mEntries.size());
    std::string bytes = withUtf8Bytes(key, [](const char* data, size_t size) { return std::string(data, size); });
    mEntries.push_back({std::move(bytes), hash, std::move(value)});
}

void ArchiveBody::remove(QAnyStringView key)
{
    if (mSlots.empty())
        return;
    const size_t slot = slotOf(key, hashOf(key));
    if (mSlots[slot] == kEmpty)
        return;
    // Erasing shifts the later entries down by one, so their stored indexes are stale. Just
    // clearing the slot would also cut the probe chains that run through it. The rebuild cures
    // both, at a cost that grows with the number of entries.
    mEntries.erase(mEntries.begin() + mSlots[slot]);
    rebuildSlots(mEntries.size());
}

const ArchiveBody::Value* ArchiveBody::value(QAnyStringView key) const
{
    if (mSlots.empty())
        return nullptr;
    const std::int32_t index = mSlots[slotOf(key, hashOf(key))];
    // The pointer goes into mEntries, so it must not be kept across an insert or remove.
    return index == kEmpty ? nullptr : &mEntries[size_t(index)].value;
}

const QCborValue* ArchiveBody::find(QAnyStringView key) const
{
    const Value* found = value(key);
    return found ? &found->cbor() : nullptr;
}

ArchiveBody ArchiveBody::fromMap(const QCborMap& map)
{
    ArchiveBody body;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QCborValue key = it.key();
        // Without the search, insert would let the last of two equal keys win.
        if (key.isString() && body.find(key.toString()) == nullptr)
            body.insert(key.toString(), it.value());
    }
    return body;
}

QCborMap ArchiveBody::toMap() const
{
    QCborMap map;
    for (const Entry& entry : mEntries)
        map.insert(QString::fromStdString(entry.key), entry.value.cbor());
    return map;
}

}  // namespace platform
