/*
 * Checks two lookups for thumbnail pictures: one takes a bare document extension and gives a
 * picture's file name, the other takes a whole path and gives a full path. Each is run from a
 * table, one test per row, and two plain loops then make sure that the pictures named are present
 * on disk. The path table points the resources folder at a fixed place through the environment, so
 * its expected results do not depend on the configured folder.
 */
#include "model/QLDefaultThumbnails.h"
#include "model/QLMediaTypes.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct DocumentPictureCase {
    const char* extension;
    const char* picture;
};

class DocumentPictures : public testing::TestWithParam<DocumentPictureCase> {};

}  // namespace

TEST_P(DocumentPictures, ByExactExtension)
{
    // The extension is compared with its letter case: "doc" finds the Word picture while "DOC"
    // falls back to document.png, as do "txt" and the empty string.
    EXPECT_EQ(QLUtility::GetThumbnailNameForDocFiles(GetParam().extension), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, DocumentPictures,
    testing::Values(
        DocumentPictureCase{"doc", "Word_doc_thumb.png"}, DocumentPictureCase{"docx", "Word_doc_thumb.png"},
        DocumentPictureCase{"xls", "Excel_doc_thumb.png"}, DocumentPictureCase{"xlsx", "Excel_doc_thumb.png"},
        DocumentPictureCase{"ppt", "PPT_doc_thumb.png"}, DocumentPictureCase{"pptx", "PPT_doc_thumb.png"},
        DocumentPictureCase{"pdf", "PDF_doc_thumb.png"}, DocumentPictureCase{"flipchart", "FlipchartThumbnail.bmp"},
        DocumentPictureCase{"ql", "QlThumbnail.bmp"}, DocumentPictureCase{"dmt", "DmtThumbnail.bmp"},
        DocumentPictureCase{"flp", "FlpThumbnail.bmp"}, DocumentPictureCase{"iwb", "IwbThumbnail.bmp"},
        DocumentPictureCase{"notebook", "NotebookThumbnail.bmp"}, DocumentPictureCase{"podium", "PodiumThumbnail.bmp"},
        DocumentPictureCase{"pps", "PpsThumbnail.bmp"}, DocumentPictureCase{"ppsx", "PpsxThumbnail.bmp"},
        DocumentPictureCase{"xbk", "XbkThumbnail.bmp"}, DocumentPictureCase{"te", "TeThumbnail.bmp"},
        DocumentPictureCase{"mtt", "MttThumbnail.png"}, DocumentPictureCase{"qlbk", "QlbkThumbnail.png"},
        DocumentPictureCase{"qlbt", "QlbtThumbnail.png"}, DocumentPictureCase{"era", "EraThumbnail.png"},
        DocumentPictureCase{"DOC", "document.png"}, DocumentPictureCase{"txt", "document.png"},
        DocumentPictureCase{"", "document.png"}));

TEST(DocumentPictures, EveryDocumentExtensionHasAPictureThatExists)
{
    for (const std::string& extension : *QLUtility::GetFileExtensions(kMediaTypeDocuments)) {
        const std::string picture = QLUtility::GetThumbnailNameForDocFiles(extension);
        // document.png is what an unmatched extension gets, so meeting it here means the list of
        // document extensions has an entry without a picture of its own.
        EXPECT_NE(picture, "document.png") << extension;
        EXPECT_TRUE(std::filesystem::is_regular_file(QLUtility::BuiltInPicturePath(picture))) << picture;
    }
}

TEST(DocumentPictures, EveryOtherBuiltInPictureExists)
{
    // The entries of this braced list need one common type, which is why the last name is wrapped
    // in std::string.
    for (const std::string& picture :
         {QLUtility::kVideoPicture, QLUtility::kUnknownTypePicture, QLUtility::kAudioPicture,
          QLUtility::kInteractiveThumbnailPicture, QLUtility::kInteractivePicture, std::string("document.png")})
        EXPECT_TRUE(std::filesystem::is_regular_file(QLUtility::BuiltInPicturePath(picture))) << picture;
}

namespace {

struct DefaultCase {
    const char* path;
    const char* picture;  // empty: the file itself
};

class DefaultThumbnail : public testing::TestWithParam<DefaultCase> {};

}  // namespace

TEST_P(DefaultThumbnail, ByResourceType)
{
    testsupport::ScopedEnvironment resources("QUILLORA_RESOURCES_DIR", "/opt/ql");
    const std::string picture = GetParam().picture;
    // An empty picture means the path should come back unchanged, as for "/m/photo.JPG";
    // "/m/report.docx" should give "/opt/ql/Word_doc_thumb.png".
    EXPECT_EQ(QLUtility::GetDefaultThumbnailForPath(GetParam().path),
              picture.empty() ? std::string(GetParam().path) : "/opt/ql/" + picture);
}

// Upper case is accepted here, so "l.QLBK" gets its picture, unlike in the bare extension lookup;
// and "notes.txt" gives type_unknown.png, where the bare "txt" gives document.png.
INSTANTIATE_TEST_SUITE_P(
    Types, DefaultThumbnail,
    testing::Values(DefaultCase{"/m/report.docx", "Word_doc_thumb.png"}, DefaultCase{"/m/l.QLBK", "QlbkThumbnail.png"},
                    DefaultCase{"/m/anim.gif", ""}, DefaultCase{"/m/photo.JPG", ""},
                    DefaultCase{"/m/song.mp3", "thumb-thumbnail.png"},
                    DefaultCase{"/m/game.swf", "Interactive_media_thumb.png"},
                    DefaultCase{"/m/notes.txt", "type_unknown.png"}, DefaultCase{"/m/clip.mp4", "type_unknown.png"},
                    DefaultCase{"/m/picked.qle", "type_unknown.png"}, DefaultCase{"/m/noextension", "type_unknown.png"}));
