/*
 * Checks two groups of text helpers in QLUtility: freshly made UUIDs, and the splitting of a path
 * into last name, parent and extension. The UUID test looks at a hundred values character by
 * character. The path test has one body with three expectations, run for each row of the table at
 * the end, so a new edge case needs just a new row.
 */
#include "model/QLUtility.h"

#include <gtest/gtest.h>

#include <set>

TEST(Utility, NewUuidsAreLowerCaseVersionFourTexts)
{
    std::set<std::string> seen;
    for (int round = 0; round < 100; ++round) {
        std::string uuid = QLUtility::CreateNewUUID();
        // Stops the test on a wrong length, because the fixed indexes below would read past the
        // end of a shorter text.
        ASSERT_EQ(uuid.size(), 36u);
        for (std::size_t index = 0; index < uuid.size(); ++index) {
            if (index == 8 || index == 13 || index == 18 || index == 23)
                EXPECT_EQ(uuid[index], '-') << uuid;
            else
                EXPECT_NE(std::string("0123456789abcdef").find(uuid[index]), std::string::npos)
                    << uuid;
        }
        // Index 14 holds the version digit; index 19 holds the variant, whose top two bits are 10,
        // which leaves 8, 9, a or b.
        EXPECT_EQ(uuid[14], '4') << uuid;
        EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos) << uuid;
        seen.insert(uuid);
    }
    // A set drops duplicates, so one repeated UUID would leave 99.
    EXPECT_EQ(seen.size(), 100u);
}

struct PathCase {
    const char* path;
    const char* fileName;
    const char* parent;
    const char* extension;
};

class PathNames : public testing::TestWithParam<PathCase> {};

TEST_P(PathNames, SplitLikeThePlatformPathFunctions)
{
    EXPECT_EQ(QLUtility::GetFileName(GetParam().path), GetParam().fileName);
    EXPECT_EQ(QLUtility::GetParentDirectory(GetParam().path), GetParam().parent);
    EXPECT_EQ(QLUtility::GetFileExtensionForPath(GetParam().path), GetParam().extension);
}

// The extension is expected to be what follows the last dot of the whole path, in lower case, so
// "/a.b/c" gives "b/c". A trailing slash is ignored, so "/x/y/" splits into "y" and "/x".
INSTANTIATE_TEST_SUITE_P(Cases, PathNames,
                         testing::Values(PathCase{"/x/y/picture.png", "picture.png", "/x/y", "png"},
                                         PathCase{"/films/Movie.MOV", "Movie.MOV", "/films", "mov"},
                                         PathCase{"/a.b/c", "c", "/a.b", "b/c"},
                                         PathCase{"/x/name.", "name.", "/x", ""},
                                         PathCase{"/x/y/", "y", "/x", ""},
                                         PathCase{"/x", "x", "/", ""},
                                         PathCase{"/", "/", "/", ""},
                                         PathCase{"plain", "plain", "", ""},
                                         PathCase{"a//b.TXT", "b.TXT", "a", "txt"},
                                         PathCase{"", "", "", ""}),
                         [](const testing::TestParamInfo<PathCase>& info) {
                             // Named by index because gtest allows no slashes or dots in test
                             // names.
                             return "Path" + std::to_string(info.index);
                         });
