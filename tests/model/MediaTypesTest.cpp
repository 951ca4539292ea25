/*
 * Checks the lookups between media types, their names and their file extensions. Three
 * parameterised suites go from type to name and extension list, from path to type, and from name
 * to type; one plain test checks that the lists are shared. Unknown input gives kMediaTypeNone, or
 * the name "None" with an empty list, rather than an error.
 */
#include "model/QLMediaTypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pointer is used without a check, so GetFileExtensions has to return a list for types without
// extensions too.
std::vector<std::string> extensionsOf(eWidgetMediaType type)
{
    const QLList<std::string>* list = QLUtility::GetFileExtensions(type);
    return std::vector<std::string>(list->begin(), list->end());
}

struct TypeCase {
    // Held as an int so that rows can also name values with no type of their own, such as 10 and
    // -1.
    int type;
    const char* name;
    std::vector<std::string> extensions;
};

class MediaTypeTable : public testing::TestWithParam<TypeCase> {};

}  // namespace

TEST_P(MediaTypeTable, NameAndExtensions)
{
    const TypeCase& row = GetParam();
    const auto type = eWidgetMediaType(row.type);
    EXPECT_EQ(QLUtility::GetResourceTypeString(type), row.name);
    EXPECT_EQ(extensionsOf(type), row.extensions);
}

// The vectors are compared element by element, so the order of the extensions counts too.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, MediaTypeTable,
    testing::Values(
        TypeCase{0, "Documents", {"doc", "xls", "ppt", "docx", "xlsx", "pptx", "pdf", "ql", "iwb", "pps", "ppsx",
                                  "notebook", "xbk", "flipchart", "flp", "podium", "te", "dmt", "mtt", "qlbk",
                                  "qlbt", "era"}},
        TypeCase{1, "Photos", {"jpg", "gif", "bmp", "png", "tif", "tiff"}},
        TypeCase{2, "Illustrations", {"gif"}}, TypeCase{3, "Audio", {"wav", "mp3", "oga", "wma"}},
        TypeCase{4, "Video", {"mpg", "mpeg", "wmv", "avi", "ogv", "mov", "flv", "f4v", "mp4", "mp4v"}},
        TypeCase{5, "Interactive", {"swf", "fc"}}, TypeCase{6, "QuilloraContent", {"qle"}},
        TypeCase{7, "Widgets", {}}, TypeCase{8, "NativeWidgets", {}}, TypeCase{9, "None", {}},
        TypeCase{10, "None", {}}, TypeCase{-1, "None", {}}));

TEST(MediaTypes, ListsAreSharedAcrossCalls)
{
    // These compare addresses, not contents: repeated calls must return the same list object, and
    // an unknown value such as 42 shares the list of kMediaTypeNone.
    EXPECT_EQ(QLUtility::GetFileExtensions(kMediaTypeVideo), QLUtility::GetFileExtensions(kMediaTypeVideo));
    EXPECT_EQ(QLUtility::GetFileExtensions(eWidgetMediaType(42)), QLUtility::GetFileExtensions(kMediaTypeNone));
}

namespace {

struct PathCase {
    const char* path;
    eWidgetMediaType type;
};

class ResourceTypeOfPath : public testing::TestWithParam<PathCase> {};

}  // namespace

TEST_P(ResourceTypeOfPath, ByLowerCasedExtension)
{
    EXPECT_EQ(QLUtility::GetResourceType(GetParam().path), GetParam().type) << GetParam().path;
}

// The gif extension is listed under both Photos and Illustrations, and a path gives Photos. In
// "/x.mp4/file" the dot belongs to a directory, so it does not count, and "/x/ends." has nothing
// after its dot.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResourceTypeOfPath,
    testing::Values(PathCase{"/clips/Movie.MOV", kMediaTypeVideo}, PathCase{"/art/anim.gif", kMediaTypePhotos},
                    PathCase{"/x/README", kMediaTypeNone}, PathCase{"/x/notes.txt", kMediaTypeNone},
                    PathCase{"/x/lesson.QLBK", kMediaTypeDocuments}, PathCase{"/x/song.Mp3", kMediaTypeAudio},
                    PathCase{"/x/game.swf", kMediaTypeInteractive},
                    PathCase{"/x/picked.qle", kMediaTypeQuilloraContent}, PathCase{"/x/ends.", kMediaTypeNone},
                    PathCase{"/x.mp4/file", kMediaTypeNone}, PathCase{"", kMediaTypeNone}));

namespace {

struct NameCase {
    const char* name;
    eWidgetMediaType type;
};

class ResourceTypeOfName : public testing::TestWithParam<NameCase> {};

}  // namespace

TEST_P(ResourceTypeOfName, ExactNameOnly)
{
    EXPECT_EQ(QLUtility::GetResourceTypeValue(GetParam().name), GetParam().type) << GetParam().name;
}

// Case matters here, unlike for extensions: "video" is not found. The name "None" gives the same
// result as an unknown name, so a caller can't tell the two apart.
INSTANTIATE_TEST_SUITE_P(Names, ResourceTypeOfName,
                         testing::Values(NameCase{"Documents", kMediaTypeDocuments}, NameCase{"Video", kMediaTypeVideo},
                                         NameCase{"video", kMediaTypeNone}, NameCase{"None", kMediaTypeNone},
                                         NameCase{"NativeWidgets", kMediaTypeNativeWidgets},
                                         NameCase{"QuilloraContent", kMediaTypeQuilloraContent},
                                         NameCase{"", kMediaTypeNone}));
