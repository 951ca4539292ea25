/*
 * Checks the parsing of key and value tables and the lookup of texts in them. parseStringsTable
 * turns bytes into a hash and leaves out entries it can't read, while localizedString looks a key
 * up in a named table and falls back to the key or to a text from the caller. Most lookup tests
 * write their own table into a temporary directory and name that directory in an environment
 * variable first.
 */
#include "platform/LocalizedString.h"
#include "platform/StringsTable.h"

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using platform::localizedString;
using platform::parseStringsTable;

struct TableCase {
    // Becomes part of the test's name, so it must be unique and hold only characters valid in an
    // identifier.
    const char* name;
    QByteArray text;
    QHash<QString, QString> expected;
};

class StringsTableParsing : public testing::TestWithParam<TableCase> {};

TEST_P(StringsTableParsing, ReadsEntries)
{
    EXPECT_EQ(parseStringsTable(GetParam().text, "test"), GetParam().expected);
}

// A malformed entry costs only itself: reading goes on after its semicolon, so B and D survive
// around C. An entry with no semicolon at the end of the text is dropped.
INSTANTIATE_TEST_SUITE_P(Cases, StringsTableParsing, testing::Values(
    TableCase{"Plain", "\"A\" = \"One\";\n\"B\"=\"Two\";", {{"A", "One"}, {"B", "Two"}}},
    TableCase{"Comments", "/* block \"X\" = \"Y\"; */\n// line \"Z\" = \"W\";\n\"A\" = /* in */ \"One\"; // after\n",
              {{"A", "One"}}},
    TableCase{"Escapes", R"("A" = "say \"hi\"\\\n\tend";)", {{"A", "say \"hi\"\\\n\tend"}}},
    TableCase{"UnicodeEscape", R"("A" = "\U00e9\u20AC";)", {{"A", QString::fromUtf8("é€")}}},
    TableCase{"Utf8", "\"Caf\xC3\xA9\" = \"\xE2\x82\xAC\";", {{QString::fromUtf8("Café"), QString::fromUtf8("€")}}},
    TableCase{"MalformedEntrySkipped", "\"A\" \"One\";\n\"B\" = \"Two\";\n\"C\" = unquoted;\n\"D\" = \"Four\";",
              {{"B", "Two"}, {"D", "Four"}}},
    TableCase{"UnterminatedValue", "\"A\" = \"One\";\n\"B\" = \"Two", {{"A", "One"}}},
    TableCase{"MissingSemicolonAtEnd", "\"A\" = \"One\"", {}},
    TableCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST(StringsTableParsing, Utf16WithByteOrderMark)
{
    // The byte order mark has to be asked for, as the encoder leaves it out by default.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = encoder(QStringLiteral("\"A\" = \"One\";"));
    EXPECT_EQ(parseStringsTable(bytes).value("A"), "One");
}

TEST(LocalizedString, ReadsTheTableAndFallsBackToTheKey)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "strings/Panel.strings", "\"TITLE\" = \"Settings\";\n");
    // Declared after the directory, so it goes out of scope before the directory it names.
    const testsupport::ScopedEnvironment resources("QUILLORA_RESOURCES_DIR", dir.str());

    EXPECT_EQ(localizedString("TITLE", "Panel"), "Settings");
    EXPECT_EQ(localizedString("NOT_THERE", "Panel"), "NOT_THERE");
    EXPECT_EQ(localizedString("TITLE", "NoSuchTable"), "TITLE");
}

TEST(LocalizedString, AMissingKeyOrTableGivesTheCallersText)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "strings/Panel.strings", "\"TITLE\" = \"Settings\";\n");
    const testsupport::ScopedEnvironment resources("QUILLORA_RESOURCES_DIR", dir.str());

    // A third argument replaces the key as the fallback and has no effect when the key is found.
    EXPECT_EQ(localizedString("TITLE", "Panel", ""), "Settings");
    EXPECT_EQ(localizedString("NOT_THERE", "Panel", ""), "");
    EXPECT_EQ(localizedString("TITLE", "NoSuchTable", "Fallback"), "Fallback");
}

TEST(LocalizedString, ShippedTableHasTheErrorAlert)
{
    // Sets no directory and names no table, so it relies on the defaults for both.
    EXPECT_EQ(localizedString("ERROR_OCCURRED_IN_QUILLORA_ALERT"), "An Error has occured in Quillora");
}
