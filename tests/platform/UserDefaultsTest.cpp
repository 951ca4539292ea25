/*
 * Checks a settings store that keeps its values in an INI file and falls back on registered
 * defaults for keys the file lacks. Each test but the last uses files in a temporary folder of its
 * own, so no stored value leaks from one test into another. Values must keep their exact type
 * through the text form, and the typed getters give an empty result for a value of another kind.
 */
#include "platform/UserDefaults.h"

#include "support/TempDir.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSizeF>
#include <gtest/gtest.h>

using platform::UserDefaults;

namespace {

QString iniIn(const testsupport::TempDir& dir, const char* name)
{
    return QString::fromStdString((dir / name).string());
}

}  // namespace

TEST(UserDefaults, StoredValuesOverRegisteredOnes)
{
    testsupport::TempDir dir;
    UserDefaults defaults(iniIn(dir, "a.ini"));
    defaults.registerDefaults({{"Default toolbar location", 1}, {"Snap", true}});
    // A second registration merges with the first: it replaces the location with 2 and leaves
    // "Snap" registered.
    defaults.registerDefaults({{"Default toolbar location", 2}});
    EXPECT_EQ(defaults.intValue("Default toolbar location"), 2);
    EXPECT_TRUE(defaults.boolValue("Snap"));

    defaults.setValue("Default toolbar location", 5);
    EXPECT_EQ(defaults.intValue("Default toolbar location"), 5);
    // Removes only the stored 5, so the registered 2 shows through again.
    defaults.remove("Default toolbar location");
    EXPECT_EQ(defaults.intValue("Default toolbar location"), 2);

    defaults.setValue("Snap", false);
    EXPECT_FALSE(defaults.boolValue("Snap"));
    // Storing an invalid variant acts like a removal: the stored false goes and the registered
    // true returns.
    defaults.setValue("Snap", QVariant());
    EXPECT_TRUE(defaults.boolValue("Snap"));

    EXPECT_FALSE(defaults.contains("Missing"));
    EXPECT_FALSE(defaults.value("Missing").isValid());
}

class UserDefaultsPersistence : public testing::TestWithParam<QVariant> {};

// The file is copied to a fresh name so that the second instance reads the text itself.
TEST_P(UserDefaultsPersistence, ValueReadsBackExactlyFromTheFile)
{
    testsupport::TempDir dir;
    {
        // The scope ends the writer before the copy is made, and synchronize() must have put the
        // value on disk by then.
        UserDefaults writer(iniIn(dir, "written.ini"));
        writer.setValue("Value", GetParam());
        ASSERT_TRUE(writer.synchronize());
    }
    ASSERT_TRUE(QFile::copy(iniIn(dir, "written.ini"), iniIn(dir, "copy.ini")));
    UserDefaults reader(iniIn(dir, "copy.ini"));
    const QVariant read = reader.value("Value");
    // QVariant can call two numbers of different types equal, so the type is compared separately.
    EXPECT_EQ(read.typeId(), GetParam().typeId());
    EXPECT_EQ(read, GetParam());
}

// These values are easily blurred in text: a list of one item and a plain string, an empty list
// and no value, a comma inside an item and one between items, or numbers nested in containers.
INSTANTIATE_TEST_SUITE_P(Types, UserDefaultsPersistence, testing::Values(
    QVariant(true), QVariant(42), QVariant(0.1), QVariant(QString("a, \"quoted\" text")),
    QVariant(QStringList{}), QVariant(QStringList{"/one/path.qlbk"}), QVariant(QStringList{"a", "b,c"}),
    QVariant(QVariantList{1, "x", QVariantMap{{"k", 2.5}}}),
    QVariant(QVariantMap{{"Recent", QStringList{"x"}}, {"Count", 3}}),
    QVariant(QSizeF(1.5, 2))));

TEST(UserDefaults, TypedHelpersRefuseOtherKinds)
{
    testsupport::TempDir dir;
    UserDefaults defaults(iniIn(dir, "a.ini"));
    defaults.setValue("Text", "words");
    defaults.setValue("List", QVariantList{"a", "b"});
    defaults.setValue("Mixed", QVariantList{"a", 1});
    defaults.setValue("Map", QVariantMap{{"k", 1}});

    EXPECT_EQ(defaults.stringValue("Text"), "words");
    EXPECT_TRUE(defaults.stringListValue("Text").isEmpty());
    EXPECT_TRUE(defaults.arrayValue("Text").isEmpty());
    EXPECT_TRUE(defaults.dictionaryValue("List").isEmpty());
    EXPECT_TRUE(defaults.stringValue("Map").isEmpty());
    // Stored as a list of variants, yet readable as strings because each item is one. "Mixed"
    // holds an integer and is refused as a whole, neither converted nor cut down to its strings.
    EXPECT_EQ(defaults.stringListValue("List"), (QStringList{"a", "b"}));
    EXPECT_TRUE(defaults.stringListValue("Mixed").isEmpty());
    EXPECT_EQ(defaults.arrayValue("Mixed").size(), 2);
    EXPECT_EQ(defaults.dictionaryValue("Map").value("k").toInt(), 1);
}

TEST(UserDefaults, HandWrittenValuesAreReadAsText)
{
    testsupport::TempDir dir;
    // Values typed by hand carry no type, so the getter itself has to turn the text 7 into a
    // number.
    testsupport::writeFile(dir / "hand.ini", "[General]\nCount=7\nName=plain\n");
    UserDefaults defaults(iniIn(dir, "hand.ini"));
    EXPECT_EQ(defaults.intValue("Count"), 7);
    EXPECT_EQ(defaults.stringValue("Name"), "plain");
}

TEST(UserDefaults, StandardFileIsInTheUsersConfigFolder)
{
    const QString home = QString::fromStdString(testsupport::testHome());
    EXPECT_EQ(UserDefaults::standardFilePath(), home + "/.config/Halvern/Quillora.ini");
    // Comparing the addresses shows that both calls return the same object.
    EXPECT_EQ(&UserDefaults::standard(), &UserDefaults::standard());
}
