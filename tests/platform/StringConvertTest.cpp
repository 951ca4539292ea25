/*
 * Checks the string helpers: UUID text, conversion between UTF-8 bytes and QString, and functions
 * that take paths apart or join them. Apart from the UUID tests, the cases are tables of input and
 * expected output run through parameterized tests. The path cases work on text alone and need no
 * files.
 */
#include "platform/StringConvert.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

using namespace platform;

TEST(StringConvert, UuidStringIsLowerCaseWithoutBraces)
{
    const QRegularExpression shape("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    std::set<QString> seen;
    for (int i = 0; i < 8; ++i) {
        const QString uuid = uuidString();
        EXPECT_TRUE(shape.match(uuid).hasMatch()) << uuid.toStdString();
        seen.insert(uuid);
    }
    // The set drops repeats, so eight entries mean eight different UUIDs.
    EXPECT_EQ(seen.size(), 8u);
}

TEST(StringConvert, UuidStringIsOfVersionFourAndTheStandardVariant)
{
    for (int i = 0; i < 64; ++i) {
        const QString uuid = uuidString();
        // The version digit opens the third group, at 8 + 1 + 4 + 1 = 14.
        EXPECT_EQ(uuid.at(14), QLatin1Char('4')) << uuid.toStdString();
        // The variant digit opens the fourth group, at 14 + 4 + 1 = 19. Its two top bits are 10,
        // which leaves 8, 9, a and b.
        EXPECT_TRUE(QStringLiteral("89ab").contains(uuid.at(19))) << uuid.toStdString();
    }
}

struct Utf8Case {
    std::string bytes;
    QString expected;
};

class Utf8Conversion : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Conversion, InvalidUtf8GivesEmpty)
{
    EXPECT_EQ(toQString(GetParam().bytes), GetParam().expected);
    // The way back is tried only for text that was converted, since an empty result no longer
    // holds the invalid bytes.
    if (!GetParam().expected.isEmpty()) {
        EXPECT_EQ(toStdString(GetParam().expected), GetParam().bytes);
    }
}

// One bad sequence empties the whole result, valid words included: a stray byte, a sequence cut
// short, an overlong form of "/" and an encoded surrogate (U+D800). No replacement characters are
// put in.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Conversion, testing::Values(
    Utf8Case{"", ""},
    Utf8Case{"plain", "plain"},
    Utf8Case{"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", QString::fromUtf8("café € 😀")},
    Utf8Case{"bad \xFF byte", ""},
    Utf8Case{"cut \xE2\x82", ""},
    Utf8Case{"overlong \xC0\xAF", ""},
    Utf8Case{"surrogate \xED\xA0\x80", ""}));

using PathFunction = QString (*)(const QString&);

struct PathCase {
    const char* function;
    PathFunction apply;
    QString input;
    QString expected;
};

// GoogleTest finds this overload by its name and uses it to show a failing case as a call, such as
// pathExtension("/tmp/").
void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.function << "(\"" << c.input.toStdString() << "\")";
}

class PathText : public testing::TestWithParam<PathCase> {};

TEST_P(PathText, MatchesTheTable)
{
    EXPECT_EQ(GetParam().apply(GetParam().input), GetParam().expected);
}

// Takes both the printed name and the address from one token, so the two cannot differ.
#define ROW(fn, in, out) PathCase{#fn, &fn, in, out}

// Trailing slashes are ignored, though "/" itself is kept. An extension starts at the last dot of
// the last component: "a.b/c" has none, and neither has ".hidden", whose dot opens the name.
// "scratch..tiff" loses just ".tiff" and keeps its first dot.
INSTANTIATE_TEST_SUITE_P(Cases, PathText, testing::Values(
    ROW(lastPathComponent, "/tmp/scratch.tiff", "scratch.tiff"),
    ROW(lastPathComponent, "/tmp/scratch", "scratch"),
    ROW(lastPathComponent, "/tmp/", "tmp"),
    ROW(lastPathComponent, "scratch///", "scratch"),
    ROW(lastPathComponent, "/", "/"),
    ROW(lastPathComponent, "", ""),
    ROW(lastPathComponent, "a.b/c", "c"),
    ROW(stringByDeletingLastPathComponent, "/tmp/scratch.tiff", "/tmp"),
    ROW(stringByDeletingLastPathComponent, "/tmp/lock/", "/tmp"),
    ROW(stringByDeletingLastPathComponent, "/tmp/", "/"),
    ROW(stringByDeletingLastPathComponent, "/tmp", "/"),
    ROW(stringByDeletingLastPathComponent, "/", "/"),
    ROW(stringByDeletingLastPathComponent, "scratch.tiff", ""),
    ROW(stringByDeletingLastPathComponent, "a//b", "a"),
    ROW(stringByDeletingLastPathComponent, "", ""),
    ROW(pathExtension, "/tmp/scratch.tiff", "tiff"),
    ROW(pathExtension, ".scratch.tiff", "tiff"),
    ROW(pathExtension, "/tmp/scratch", ""),
    ROW(pathExtension, "/tmp/", ""),
    ROW(pathExtension, "/tmp/scratch..tiff", "tiff"),
    ROW(pathExtension, "archive.tar.gz/", "gz"),
    ROW(pathExtension, "a.b/c", ""),
    ROW(pathExtension, ".hidden", ""),
    ROW(pathExtension, "/", ""),
    ROW(pathExtension, "", ""),
    ROW(stringByDeletingPathExtension, "/tmp/scratch.tiff", "/tmp/scratch"),
    ROW(stringByDeletingPathExtension, "/tmp/", "/tmp"),
    ROW(stringByDeletingPathExtension, "scratch.bundle/", "scratch"),
    ROW(stringByDeletingPathExtension, "scratch..tiff", "scratch."),
    ROW(stringByDeletingPathExtension, ".tiff", ".tiff"),
    ROW(stringByDeletingPathExtension, "a.b/c", "a.b/c"),
    ROW(stringByDeletingPathExtension, "/", "/"),
    ROW(stringByDeletingPathExtension, "", "")));

#undef ROW

struct AppendCase {
    QString path;
    QString component;
    QString expected;
};

class AppendPathComponent : public testing::TestWithParam<AppendCase> {};

TEST_P(AppendPathComponent, JoinsWithOneSlash)
{
    EXPECT_EQ(stringByAppendingPathComponent(GetParam().path, GetParam().component), GetParam().expected);
}

// Slashes around the component are dropped as well, so "a" and "/b/" give "a/b". An empty path
// gets no leading slash, which would make the result absolute, and an empty component still takes
// the trailing slash off "a/".
INSTANTIATE_TEST_SUITE_P(Cases, AppendPathComponent, testing::Values(
    AppendCase{"/tmp", "scratch.tiff", "/tmp/scratch.tiff"},
    AppendCase{"/tmp/", "scratch.tiff", "/tmp/scratch.tiff"},
    AppendCase{"/", "scratch.tiff", "/scratch.tiff"},
    AppendCase{"", "scratch.tiff", "scratch.tiff"},
    AppendCase{"a", "/b/", "a/b"},
    AppendCase{"a/", "", "a"},
    AppendCase{"", "", ""}));
