/*
 * Checks that object trees survive the trip to CBOR bytes and back, that a copy made in memory
 * behaves as that trip does, and that malformed bytes give null. The Archivable classes write
 * their fields by key in encodeWithCoder and read them by the same keys in initWithCoder, while
 * registry() ties the class and value names in an archive to C++ types. archivedData encodes,
 * unarchiveObject decodes, and archivedCopy does both in one call. Malformed input is mostly
 * assembled by handmade, node and ref, which write the archive's layout directly: a list of object
 * bodies, references by index, and a top value.
 */
#include "platform/ArchiveFormat.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using platform::Archivable;
using platform::ArchiveRegistry;
using platform::KeyedArchiver;
using platform::KeyedUnarchiver;
namespace fmt = platform::archive_format;

// A value type that the archiver knows only through the registry. Its equality is needed to
// compare the optional in Node and the tints held inside variant maps.
struct Tint {
    int level = 0;
    bool operator==(const Tint&) const = default;
};

}  // namespace

// The macro specializes a template of the global namespace, so the unnamed namespace has to be
// closed before it and opened again after it.
Q_DECLARE_METATYPE(Tint)

namespace {

// A tree node that owns its children and only points back at its parent. The weak pointer keeps
// parent and child from holding each other alive forever.
class Node : public Archivable {
public:
    QString name;
    int count = 0;
    bool flag = false;
    double weight = 0.0;
    QPointF point;
    QVariantMap info;
    std::optional<Tint> tint;
    std::weak_ptr<Node> parent;
    QList<std::shared_ptr<Node>> children;

    QString archiveClassName() const override { return QStringLiteral("Node"); }

    void encodeWithCoder(KeyedArchiver& coder) const override
    {
        // Written only if the parent is itself part of the archive. A root has no parent, and a
        // subtree archived alone leaves its parent out, so neither gets this key.
        coder.encodeConditionalObject("parent", parent.lock().get());
        coder.encodeString("name", name);
        coder.encodeInt("count", count);
        coder.encodeBool("flag", flag);
        coder.encodeDouble("weight", weight);
        coder.encodePoint("point", point);
        coder.encodeVariant("info", info.isEmpty() ? QVariant() : QVariant(info));
        // An unset tint writes no key and reads back as unset, which keeps it apart from a tint
        // whose level is 0.
        if (tint)
            coder.encodeVariant("tint", QVariant::fromValue(*tint));
        coder.encodeObjects("children", children);
    }

    void initWithCoder(KeyedUnarchiver& coder) override
    {
        // Only an object up the chain of owners can be found here. A sibling reads as null, while
        // the node itself, or an owner that is not a Node, makes the whole archive malformed.
        parent = coder.decodeBackReference<Node>("parent");
        name = coder.decodeString("name");
        count = coder.decodeInt("count");
        flag = coder.decodeBool("flag");
        weight = coder.decodeDouble("weight");
        point = coder.decodePoint("point");
        info = coder.decodeVariantMap("info");
        tint = coder.decodeValue<Tint>("tint");
        children = coder.decodeObjects<Node>("children");
    }

    // The node must already be held by a shared_ptr, as shared_from_this throws otherwise. A Node
    // on the stack can't take children this way.
    std::shared_ptr<Node> addChild(const QString& childName)
    {
        auto child = std::make_shared<Node>();
        child->name = childName;
        child->parent = std::static_pointer_cast<Node>(shared_from_this());
        children.append(child);
        return child;
    }
};

// Another class, which may hold one node.
class Leaf : public Archivable {
public:
    std::shared_ptr<Node> node;
    QString archiveClassName() const override { return QStringLiteral("Leaf"); }
    void encodeWithCoder(KeyedArchiver& coder) const override { coder.encodeObject("node", node.get()); }
    void initWithCoder(KeyedUnarchiver& coder) override { node = coder.decodeObject<Node>("node"); }
};

// Reads what it wrote as other kinds of values, or misreads one of them on purpose.
class CrossReader : public Archivable {
public:
    // Each value but None names a stored key and the wrong kind it is then read as.
    enum Misreading { None, PointAsRect, TextAsList, ChildrenAsText, NamesAsNumbers };
    Misreading misreading = None;
    QPointF point{1.5, -3};
    QVariant pointRead, textRead;
    QSizeF pointAsSize;
    std::shared_ptr<Node> child = std::make_shared<Node>();

    QString archiveClassName() const override { return QStringLiteral("CrossReader"); }
    void encodeWithCoder(KeyedArchiver& coder) const override
    {
        // The mode travels inside the archive, because the object that decodes is a new one and
        // has no other way to learn which misreading is wanted.
        coder.encodeInt("misreading", misreading);
        coder.encodePoint("point", point);
        coder.encodeString("text", QStringLiteral("t"));
        coder.encodeObjects("children", QList<const Archivable*>{child.get()});
    }
    void initWithCoder(KeyedUnarchiver& coder) override
    {
        misreading = Misreading(coder.decodeInt("misreading"));
        // The same two numbers are read twice more: with no kind asked for they come back as a
        // list of two doubles, and as a size they fit because a size is two numbers as well.
        pointRead = coder.decodeVariant("point");
        pointAsSize = coder.decodeSize("point");
        textRead = coder.decodeVariant("text");
        const auto children = coder.decodeObjects<Node>("children");
        child = children.isEmpty() ? nullptr : children.first();
        // The results of these reads are dropped on purpose. A misread value marks the archive as
        // malformed, and that shows only later, when the caller gets null in place of the object.
        if (misreading == PointAsRect)
            coder.decodeRect("point");
        if (misreading == TextAsList)
            coder.decodeStringList("text");
        if (misreading == ChildrenAsText)
            coder.decodeString("children");
        if (misreading == NamesAsNumbers)
            coder.decodePoint("text");
    }
};

// Built on first use and shared by the tests. It is handed out as const, so a test that needs one
// more class copies it and adds to the copy.
const ArchiveRegistry& registry()
{
    static const ArchiveRegistry instance = [] {
        ArchiveRegistry r;
        // The name has to equal what archiveClassName returns, since that text is what the archive
        // stores for finding the class again.
        r.addClass<Node>("Node");
        r.addClass<Leaf>("Leaf");
        r.addClass<CrossReader>("CrossReader");
        r.addValueType({"tint", QMetaType::fromType<Tint>(),
                        [](const QVariant& v) { return QCborValue(v.value<Tint>().level); },
                        [](const QCborValue& c) {
                            // An invalid variant tells the decoder that the payload is malformed.
                            // Tint{4} is stored as the integer 4 and comes back as Tint{4}, while
                            // a payload of "red" ends in a null result.
                            return c.isInteger() ? QVariant::fromValue(Tint{int(c.toInteger())})
                                                 : QVariant();
                        }});
        return r;
    }();
    return instance;
}

// Builds a root with children a and b, and a1 and a2 below a: three levels, so that both order
// among siblings and references to a parent other than the root can be checked.
std::shared_ptr<Node> sampleTree()
{
    auto root = std::make_shared<Node>();
    root->name = "root";
    root->count = -7;
    root->flag = true;
    root->weight = 2.5;
    root->point = QPointF(1.5, -3);
    root->tint = Tint{4};
    // Mixes plain values with ones that have no CBOR type of their own, such as points, a
    // rectangle and a tint, the last two inside a nested map. The time is a fixed one in UTC, so
    // it is the same on each run.
    root->info = {{"text", "a"},
                  {"number", 3},
                  {"list", QVariantList{1.25, "b", true}},
                  {"where", QPointF(4, 5)},
                  {"when", QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC)},
                  {"nested", QVariantMap{{"box", QRectF(1, 2, 3, 4)}, {"tint", QVariant::fromValue(Tint{2})}}}};
    auto a = root->addChild("a");
    a->addChild("a1");
    a->addChild("a2");
    root->addChild("b");
    return root;
}

// An archive built by hand: bodies of objects and the top value.
QByteArray handmade(const QCborArray& bodies, const QCborValue& top)
{
    QCborMap archive;
    archive.insert(fmt::archiverKey(), fmt::archiverName());
    archive.insert(fmt::versionKey(), fmt::kVersion);
    archive.insert(fmt::objectsKey(), bodies);
    archive.insert(fmt::topKey(), top);
    return QCborValue(archive).toCbor();
}

// Names an object by its place in the list of bodies, counted from 0. The index is not checked,
// which lets tests build ref(-1) or one past the end.
QCborValue ref(qint64 index) { return QCborValue(fmt::kReferenceTag, index); }

// Builds the body of a Node with the given keys after its class. The values are taken as they are,
// so a test can put text where the decoder expects a number.
QCborMap node(std::initializer_list<std::pair<QString, QCborValue>> keys)
{
    QCborMap body;
    body.insert(fmt::classKey(), "Node");
    for (const auto& [key, value] : keys)
        body.insert(key, value);
    return body;
}

TEST(KeyedArchiver, RoundTripKeepsValuesOrderAndOwnerReferences)
{
    const auto original = sampleTree();
    const QByteArray data = KeyedArchiver::archivedData(registry(), *original);
    const auto copy = KeyedUnarchiver::unarchiveObject<Node>(registry(), data);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "root");
    EXPECT_EQ(copy->count, -7);
    EXPECT_TRUE(copy->flag);
    EXPECT_EQ(copy->weight, 2.5);
    EXPECT_EQ(copy->point, QPointF(1.5, -3));
    EXPECT_EQ(copy->tint, Tint{4});
    // The values must come back with their types and not just their content: the point under
    // "where" as a QPointF and the nested tint as a Tint.
    EXPECT_EQ(copy->info, original->info);
    ASSERT_EQ(copy->children.size(), 2);
    EXPECT_EQ(copy->children[0]->name, "a");
    EXPECT_EQ(copy->children[1]->name, "b");
    ASSERT_EQ(copy->children[0]->children.size(), 2);
    EXPECT_EQ(copy->children[0]->children[1]->name, "a2");
    // Compared by pointer: the parent has to be the newly decoded object, not an equal one and not
    // the node of the original tree.
    EXPECT_EQ(copy->children[0]->parent.lock(), copy);
    EXPECT_EQ(copy->children[0]->children[0]->parent.lock(), copy->children[0]);
    EXPECT_TRUE(copy->parent.expired());
    // Decoding and encoding again gives the same bytes.
    EXPECT_EQ(KeyedArchiver::archivedData(registry(), *copy), data);
}

TEST(KeyedArchiver, CopyInMemoryIsTheCopyThroughBytes)
{
    const auto original = sampleTree();
    const auto copy = KeyedUnarchiver::archivedCopy<Node>(registry(), *original);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->tint, Tint{4});
    EXPECT_EQ(copy->info, original->info);
    EXPECT_EQ(copy->children[0]->children[0]->parent.lock(), copy->children[0]);
    // Node has no equality operator, so comparing the archived bytes stands in for comparing the
    // two trees field by field.
    EXPECT_EQ(KeyedArchiver::archivedData(registry(), *copy), KeyedArchiver::archivedData(registry(), *original));
    // Asking for a class other than the archived one gives null, not a wrongly cast pointer.
    EXPECT_FALSE(KeyedUnarchiver::archivedCopy<Leaf>(registry(), *original));
}

// The copy in memory keeps some values without CBOR; read as other kinds they still read as
// the bytes read, faults included.
TEST(KeyedArchiver, CopyInMemoryReadsValuesAsOtherKindsAsTheBytesDo)
{
    using Reader = CrossReader;
    for (auto misreading : {Reader::None, Reader::PointAsRect, Reader::TextAsList, Reader::ChildrenAsText,
                            Reader::NamesAsNumbers}) {
        // A NaN can't be read back as part of a point, so it spoils even the mode that misreads
        // nothing. Of the ten combinations, only None with 1.5 is readable.
        for (double x : {1.5, qQNaN()}) {
            Reader original;
            original.misreading = misreading;
            original.point.setX(x);
            const auto copy = KeyedUnarchiver::archivedCopy<Reader>(registry(), original);
            // The trip through bytes sets the standard: the copy in memory has to succeed and fail
            // in the same cases and read the same values.
            const auto read = KeyedUnarchiver::unarchiveObject<Reader>(
                registry(), KeyedArchiver::archivedData(registry(), original));
            const bool readable = misreading == Reader::None && x == 1.5;
            ASSERT_EQ(bool(copy), readable) << misreading << " " << x;
            ASSERT_EQ(bool(read), readable) << misreading << " " << x;
            if (!readable)
                continue;
            EXPECT_EQ(copy->pointRead, read->pointRead);
            EXPECT_EQ(copy->pointRead, QVariant(QVariantList{1.5, -3.0}));
            EXPECT_EQ(copy->pointAsSize, QSizeF(1.5, -3));
            EXPECT_EQ(copy->textRead, QVariant(QStringLiteral("t")));
            ASSERT_TRUE(copy->child);
            EXPECT_NE(copy->child, original.child);
        }
    }
}

// Writes a bool, an integer, a double and a registry value, and reads one of them as asked.
class ScalarReader : public Archivable {
public:
    // Plain reads each value as what it is. Each other name gives a stored value and the kind it
    // is read as, which is not a fault in every case.
    enum Reading { Plain, FlagAsInt, FlagAsVariant, CountAsDouble, CountAsBool, WeightAsInt, TintAsBool, TintAsList };
    Reading reading = Plain;
    double weight = 2.5;
    QVariant read;

    QString archiveClassName() const override { return QStringLiteral("ScalarReader"); }
    void encodeWithCoder(KeyedArchiver& coder) const override
    {
        coder.encodeInt("reading", reading);
        coder.encodeBool("flag", true);
        coder.encodeInt("count", 7);
        coder.encodeDouble("weight", weight);
        coder.encodeVariant("tint", QVariant::fromValue(Tint{3}));
    }
    void initWithCoder(KeyedUnarchiver& coder) override
    {
        // Has to be read before the switch, since the stored mode decides which of the other keys
        // are touched.
        reading = Reading(coder.decodeInt("reading"));
        switch (reading) {
        case Plain:
            // The tint is reduced to its level so that the result is a list of plain values, which
            // the table of cases can state directly.
            read = QVariantList{coder.decodeBool("flag"), coder.decodeInt64("count"), coder.decodeDouble("weight"),
                                coder.decodeValue<Tint>("tint").value_or(Tint{}).level};
            break;
        case FlagAsInt:
            read = coder.decodeInt("flag");
            break;
        case FlagAsVariant:
            read = coder.decodeVariant("flag");
            break;
        case CountAsDouble:
            read = coder.decodeDouble("count");
            break;
        case CountAsBool:
            read = coder.decodeBool("count");
            break;
        case WeightAsInt:
            read = coder.decodeInt64("weight");
            break;
        case TintAsBool:
            read = coder.decodeBool("tint");
            break;
        case TintAsList:
            read = coder.decodeStringList("tint");
            break;
        }
    }
};

TEST(KeyedArchiver, CopyInMemoryReadsScalarsAndRegistryValuesAsTheBytesDo)
{
    ArchiveRegistry scalars = registry();
    scalars.addClass<ScalarReader>("ScalarReader");
    using Reader = ScalarReader;
    // An integer may be read as a double, 7 as 7.0, and a bool as a variant. A bool as an integer,
    // 7 as a bool, 2.5 as an integer and a tint as a bool or a list all give null. Infinity is
    // refused even when a double is asked for.
    const struct {
        Reader::Reading reading;
        double weight;
        QVariant read;  // invalid: the archive is malformed
    } cases[] = {
        {Reader::Plain, 2.5, QVariantList{true, qint64(7), 2.5, 3}},
        {Reader::Plain, qInf(), {}},
        {Reader::FlagAsInt, 2.5, {}},
        {Reader::FlagAsVariant, 2.5, true},
        {Reader::CountAsDouble, 2.5, 7.0},
        {Reader::CountAsBool, 2.5, {}},
        {Reader::WeightAsInt, 2.5, {}},
        {Reader::TintAsBool, 2.5, {}},
        {Reader::TintAsList, 2.5, {}},
    };
    for (const auto& c : cases) {
        Reader original;
        original.reading = c.reading;
        original.weight = c.weight;
        const auto copy = KeyedUnarchiver::archivedCopy<Reader>(scalars, original);
        const auto read =
            KeyedUnarchiver::unarchiveObject<Reader>(scalars, KeyedArchiver::archivedData(scalars, original));
        // Both ways are checked against the table and not only against each other, so that a
        // mistake they share would still show.
        ASSERT_EQ(bool(copy), c.read.isValid()) << c.reading << " " << c.weight;
        ASSERT_EQ(bool(read), c.read.isValid()) << c.reading << " " << c.weight;
        if (!copy)
            continue;
        EXPECT_EQ(copy->read, c.read) << c.reading;
        EXPECT_EQ(read->read, c.read) << c.reading;
    }
}

TEST(KeyedArchiver, ConditionalObjectIsDroppedWhenItsTargetIsNotArchived)
{
    const auto root = sampleTree();
    // The root stays alive through the test, so the child's parent pointer still works while
    // encoding. The key is missing because the parent is not archived, not because the pointer has
    // expired.
    const auto child = root->children[0];
    const QByteArray data = KeyedArchiver::archivedData(registry(), *child);
    // The object the archive was made from has the first body in the list, so index 0 is the child
    // itself.
    const QCborMap body = QCborValue::fromCbor(data).toMap().value(fmt::objectsKey()).toArray().at(0).toMap();
    EXPECT_FALSE(body.contains(QStringLiteral("parent")));
    const auto copy = KeyedUnarchiver::unarchiveObject<Node>(registry(), data);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->parent.expired());
    // Only the link that leads out of the subtree is lost; the links inside it are kept.
    EXPECT_EQ(copy->children[0]->parent.lock(), copy);
}

TEST(KeyedArchiver, KeysAreWrittenInEncodingOrder)
{
    const auto root = sampleTree();
    const QCborMap body = QCborValue::fromCbor(KeyedArchiver::archivedData(registry(), *root))
                              .toMap().value(fmt::objectsKey()).toArray().at(0).toMap();
    QStringList keys;
    for (auto it = body.cbegin(); it != body.cend(); ++it)
        keys.append(it.key().toString());
    // The class comes first, then the keys in the order of the calls in encodeWithCoder. "parent"
    // is absent because the root has none. Comparing archives byte by byte relies on this order
    // being stable.
    EXPECT_EQ(keys, (QStringList{"$class", "name", "count", "flag", "weight", "point", "info", "tint", "children"}));
}

TEST(KeyedArchiver, RootListRoundTrip)
{
    const auto first = sampleTree();
    const auto second = std::make_shared<Node>();
    second->name = "second";
    const QByteArray data = KeyedArchiver::archivedData(registry(), QList<const Archivable*>{first.get(), second.get()});
    const auto roots = KeyedUnarchiver::unarchiveObjects<Node>(registry(), data);
    ASSERT_TRUE(roots);
    ASSERT_EQ(roots->size(), 2);
    EXPECT_EQ((*roots)[1]->name, "second");
    // One element of the wrong class is enough to lose the whole list, and an archive of a list
    // can't be read as a single object.
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObjects<Leaf>(registry(), data));
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObject<Node>(registry(), data));
}

TEST(KeyedArchiver, MissingKeysGiveZeroValues)
{
    const auto copy = KeyedUnarchiver::unarchiveObject<Node>(registry(), handmade({node({})}, ref(0)));
    ASSERT_TRUE(copy);
    // Null and not merely empty: a missing string key gives a default QString.
    EXPECT_TRUE(copy->name.isNull());
    EXPECT_EQ(copy->count, 0);
    EXPECT_FALSE(copy->flag);
    EXPECT_EQ(copy->point, QPointF());
    EXPECT_TRUE(copy->info.isEmpty());
    EXPECT_FALSE(copy->tint);
    EXPECT_TRUE(copy->children.isEmpty());
}

// Makes a chain in which each node owns the next. With a depth of 3, body 0 owns 1, body 1 owns 2,
// and body 2 has no children.
QByteArray deeplyNestedObjects(int depth)
{
    QCborArray bodies;
    for (int i = 0; i < depth; ++i)
        bodies.append(i + 1 < depth ? node({{"children", QCborArray{ref(i + 1)}}}) : node({}));
    return handmade(bodies, ref(0));
}

QByteArray deeplyNestedValue(int depth)
{
    // Written byte by byte: QCborValue itself would refuse to build it.
    QByteArray cbor(depth, char(0x81));  // arrays of one element
    // The innermost element, the integer 1, which closes the nesting with a complete value. Depth
    // is then the only thing wrong with it.
    cbor.append(char(0x01));
    QByteArray raw;
    // Opens a map of four pairs: archiver, version, objects and top. CBOR states the count in
    // front, so it has to match the pairs appended below.
    raw.append(char(0xA4));
    raw.append(QCborValue(fmt::archiverKey()).toCbor());
    raw.append(QCborValue(fmt::archiverName()).toCbor());
    raw.append(QCborValue(fmt::versionKey()).toCbor());
    raw.append(QCborValue(fmt::kVersion).toCbor());
    raw.append(QCborValue(fmt::objectsKey()).toCbor());
    // A list of one body, followed by the opening of a map of two pairs, the class and "info".
    raw.append(char(0x81));
    raw.append(char(0xA2));
    raw.append(QCborValue(fmt::classKey()).toCbor());
    raw.append(QCborValue("Node").toCbor());
    raw.append(QCborValue("info").toCbor());
    raw.append(cbor);
    raw.append(QCborValue(fmt::topKey()).toCbor());
    raw.append(ref(0).toCbor());
    return raw;
}

// The name is printed when a check fails, as the bytes alone would not tell which case it was.
struct DamagedArchive {
    const char* name;
    QByteArray data;
};

std::vector<DamagedArchive> damagedArchives()
{
    const QByteArray good = KeyedArchiver::archivedData(registry(), *sampleTree());
    // Starting from a good archive and changing one entry makes sure that the refusal comes from
    // that entry.
    QCborMap noVersion = QCborValue::fromCbor(good).toMap();
    noVersion.remove(fmt::versionKey());
    QCborMap otherArchiver = QCborValue::fromCbor(good).toMap();
    otherArchiver.insert(fmt::archiverKey(), "NSKeyedArchiver");
    // The rows go from broken bytes through a wrong envelope and wrong values to wrong ownership.
    // An object may have one owner only, so listing index 1 twice, sharing it between parents or
    // closing a cycle is refused. In "int out of range" the value is 2 to the power of 40, too
    // large for a 32-bit int. The last two rows announce a huge length with next to no data behind
    // it, so a reader can't reserve memory by the stated size.
    return {
        {"empty", QByteArray()},
        {"not CBOR", QByteArray("\xff\xfe garbage", 10)},
        {"truncated", good.left(good.size() / 2)},
        {"trailing bytes cut by one", good.left(good.size() - 1)},
        {"not a map", QCborValue(QCborArray{1, 2}).toCbor()},
        {"no version", QCborValue(noVersion).toCbor()},
        {"other archiver", QCborValue(otherArchiver).toCbor()},
        {"objects not an array", [] {
             QCborMap m = QCborValue::fromCbor(handmade({}, ref(0))).toMap();
             m.insert(fmt::objectsKey(), 3);
             return QCborValue(m).toCbor();
         }()},
        {"top missing", handmade({node({})}, QCborValue())},
        {"top not a reference", handmade({node({})}, 0)},
        {"reference out of range", handmade({node({})}, ref(1))},
        {"negative reference", handmade({node({})}, ref(-1))},
        {"body not a map", handmade({QCborValue("Node")}, ref(0))},
        {"no class", handmade({QCborMap{{"name", "x"}}}, ref(0))},
        {"unknown class", handmade({QCborMap{{fmt::classKey(), "Evil"}}}, ref(0))},
        {"class not text", handmade({QCborMap{{fmt::classKey(), 1}}}, ref(0))},
        {"root of wrong class", handmade({QCborMap{{fmt::classKey(), "Leaf"}}}, ref(0))},
        {"string where bool", handmade({node({{"flag", "yes"}})}, ref(0))},
        {"double where int", handmade({node({{"count", 1.5}})}, ref(0))},
        {"int out of range", handmade({node({{"count", qint64(1) << 40}})}, ref(0))},
        {"NaN double", handmade({node({{"weight", qQNaN()}})}, ref(0))},
        {"infinite point", handmade({node({{"point", QCborArray{1, qInf()}}})}, ref(0))},
        {"point of three numbers", handmade({node({{"point", QCborArray{1, 2, 3}}})}, ref(0))},
        {"int where string", handmade({node({{"name", 5}})}, ref(0))},
        {"list where map", handmade({node({{"info", QCborArray{1}}})}, ref(0))},
        {"map with integer key", handmade({node({{"info", QCborMap{{1, 2}}}})}, ref(0))},
        {"unknown value type", handmade({node({{"info", QCborMap{{"x", QCborValue(fmt::kValueTag, QCborArray{"evil", 1})}}}})}, ref(0))},
        {"malformed value payload", handmade({node({{"tint", QCborValue(fmt::kValueTag, QCborArray{"tint", "red"})}})}, ref(0))},
        {"value of other type", handmade({node({{"tint", QCborValue(fmt::kValueTag, QCborArray{"point", QCborArray{1, 2}})}})}, ref(0))},
        {"value handed over in memory", handmade({node({{"tint", QCborValue(fmt::kCarriedTag, 0)}})}, ref(0))},
        {"foreign tag", handmade({node({{"info", QCborValue(QCborTag(99999), 1)}})}, ref(0))},
        {"children not an array", handmade({node({{"children", ref(1)}}), node({})}, ref(0))},
        {"child of wrong class", handmade({node({{"children", QCborArray{ref(1)}}}), QCborMap{{fmt::classKey(), "Leaf"}}}, ref(0))},
        {"child owned twice", handmade({node({{"children", QCborArray{ref(1), ref(1)}}}), node({})}, ref(0))},
        {"child owned by two parents", handmade({node({{"children", QCborArray{ref(1), ref(2)}}}), node({{"children", QCborArray{ref(2)}}}), node({})}, ref(0))},
        {"owns itself", handmade({node({{"children", QCborArray{ref(0)}}})}, ref(0))},
        {"cycle of two", handmade({node({{"children", QCborArray{ref(1)}}}), node({{"children", QCborArray{ref(0)}}})}, ref(0))},
        {"back reference to wrong class", handmade({node({{"children", QCborArray{ref(1)}}}), QCborMap{{fmt::classKey(), "Leaf"}, {"node", ref(2)}}, node({{"parent", ref(1)}})}, ref(0))},
        {"back reference out of range", handmade({node({{"parent", ref(7)}})}, ref(0))},
        {"objects nested too deep", deeplyNestedObjects(300)},
        {"value nested too deep", deeplyNestedValue(100)},
        {"value nested far too deep", deeplyNestedValue(200000)},
        {"huge array count", QByteArray::fromHex("a4") + QCborValue(fmt::archiverKey()).toCbor()
                                 + QCborValue(fmt::archiverName()).toCbor() + QCborValue(fmt::objectsKey()).toCbor()
                                 + QByteArray::fromHex("9b7fffffffffffffff")},
        {"huge string length", QByteArray::fromHex("a1") + QCborValue(fmt::archiverKey()).toCbor()
                                   + QByteArray::fromHex("7b7fffffffffffff00") + "abc"},
    };
}

TEST(KeyedUnarchiver, DamagedArchivesGiveNull)
{
    for (const DamagedArchive& damaged : damagedArchives())
        EXPECT_FALSE(KeyedUnarchiver::unarchiveObject<Node>(registry(), damaged.data)) << damaged.name;
}

TEST(KeyedUnarchiver, BackReferenceToAnObjectOutsideTheOwnerChainReadsAsNull)
{
    // Node 1 names node 2, its sibling, as parent: not an owner, so no parent.
    const auto root = KeyedUnarchiver::unarchiveObject<Node>(
        registry(), handmade({node({{"children", QCborArray{ref(1), ref(2)}}}), node({{"parent", ref(2)}}), node({})}, ref(0)));
    // Unlike a reference out of range, this one leaves the archive readable: the node exists but
    // owns nothing here, so only the link is dropped.
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->children[0]->parent.expired());
}

TEST(KeyedUnarchiver, BackReferencesOfSiblingsResolveToTheirOwnerOfTheRightClassOnly)
{
    // Both children of the root name it as parent.
    const auto root = KeyedUnarchiver::unarchiveObject<Node>(
        registry(), handmade({node({{"children", QCborArray{ref(1), ref(2)}}}), node({{"parent", ref(0)}}),
                              node({{"parent", ref(0)}})},
                             ref(0)));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->children[0]->parent.lock(), root);
    EXPECT_EQ(root->children[1]->parent.lock(), root);
    // A node owned by a leaf names the leaf as its parent node.
    QCborMap leaf;
    leaf.insert(fmt::classKey(), "Leaf");
    leaf.insert(QStringLiteral("node"), ref(1));
    // The leaf is a true owner but not a Node, so the reference is a type error and the whole
    // archive gives null, where a sibling would have given an empty parent.
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObject<Leaf>(registry(), handmade({leaf, node({{"parent", ref(0)}})}, ref(0))));
}

TEST(KeyedUnarchiver, BackReferenceToTheObjectItselfIsMalformed)
{
    // Tried on a child and then on the root, since an object must not count as its own owner at
    // either place in the chain.
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObject<Node>(
        registry(), handmade({node({{"children", QCborArray{ref(1)}}}), node({{"parent", ref(1)}})}, ref(0))));
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObject<Node>(registry(), handmade({node({{"parent", ref(0)}})}, ref(0))));
}

TEST(KeyedUnarchiver, FlippedBytesAndCutsAreSurvived)
{
    const QByteArray good = KeyedArchiver::archivedData(registry(), *sampleTree());
    // A flipped byte may still decode; it must never crash (this runs under the sanitizers).
    for (qsizetype i = 0; i < good.size(); ++i) {
        // The lowest bit alters a value slightly, the highest can turn a CBOR item into another
        // type, and the last mask inverts the whole byte.
        for (const char mask : {char(0x01), char(0x80), char(0xff)}) {
            QByteArray damaged = good;
            damaged[i] = char(damaged[i] ^ mask);
            // The result is ignored because either outcome is acceptable: a changed letter in a
            // name still decodes, while a changed class name does not.
            KeyedUnarchiver::unarchiveObject<Node>(registry(), damaged);
        }
    }
    // The full length is left out, as it does decode. Any shorter cut ends inside the one outer
    // map and so has to give null.
    for (qsizetype length = 0; length < good.size(); ++length)
        EXPECT_FALSE(KeyedUnarchiver::unarchiveObject<Node>(registry(), good.left(length))) << length;
}

}  // namespace
