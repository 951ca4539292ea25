/*
 * Checks two text helpers: looking up a key in the strings table of the resources folder, where a
 * key without an entry comes back unchanged, and cutting a part out of a UTF-8 text by UTF-16
 * positions.
 */
#include "model/QLTextUtility.h"

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(LocalizableString, TranslatedKeyAndMissingKey)
{
    testsupport::TempDir resources;
    testsupport::writeFile(resources / "strings/Localizable.strings", "\"SystemMediaBank\" = \"Systemmedien\";\n");
    testsupport::ScopedEnvironment folder("QUILLORA_RESOURCES_DIR", resources.str());
    EXPECT_EQ(QLUtility::LocalizableStringForKey("SystemMediaBank"), "Systemmedien");
    EXPECT_EQ(QLUtility::LocalizableStringForKey("NoSuchKey"), "NoSuchKey");
}

namespace {

struct SubStringCase {
    const char* text;
    int start;
    // One past the last unit, so 0 to 5 gives "Quill". An end beyond the text is cut back, and one
    // before the start gives an empty part.
    int end;
    const char* part;
};

class SubString : public testing::TestWithParam<SubStringCase> {};

}  // namespace

TEST_P(SubString, CountsUtf16Units)
{
    EXPECT_EQ(QLUtility::GetSubString(GetParam().text, GetParam().start, GetParam().end), GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SubString,
    testing::Values(SubStringCase{"Quillora", 0, 5, "Quill"}, SubStringCase{"Grüße", 2, 5, "üße"},
                    SubStringCase{"a\xF0\x9F\x98\x80" "b", 1, 3, "\xF0\x9F\x98\x80"},  // a pair is two units
                    SubStringCase{"a\xF0\x9F\x98\x80" "b", 3, 4, "b"}, SubStringCase{"short", 3, 99, "rt"},
                    SubStringCase{"short", 4, 2, ""}, SubStringCase{"\xFF\xFE", 0, 1, ""}));
