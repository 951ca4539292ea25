/*
 * Checks how a path is turned into a document type code: only the extension of the last path
 * component counts, letter case matters, and a path without a recognised extension, even an empty
 * one, comes out as a lesson.
 */
#include "model/QLDocumentFileType.h"

#include <gtest/gtest.h>

namespace {

struct FileTypeCase {
    const char* path;
    int code;
};

class DocumentFileType : public testing::TestWithParam<FileTypeCase> {};

}  // namespace

TEST_P(DocumentFileType, ByExactExtensionOfTheLastComponent)
{
    EXPECT_EQ(GetFileTypeFromFilePath(GetParam().path), GetParam().code) << GetParam().path;
}

// In "/l.pdf/lesson" the dot belongs to the folder, so the result is a lesson and not a PDF.
INSTANTIATE_TEST_SUITE_P(
    Paths, DocumentFileType,
    testing::Values(FileTypeCase{"/l/lesson.qlbk", kDocumentFileLesson},
                    FileTypeCase{"/l/template.qlbt", kDocumentFileLessonTemplate},
                    FileTypeCase{"/l/board.iwb", kDocumentFileIWB}, FileTypeCase{"/l/page.jpg", kDocumentFileJPEG},
                    FileTypeCase{"/l/pages.pdf", kDocumentFilePDF}, FileTypeCase{"/l/page.JPG", kDocumentFileLesson},
                    FileTypeCase{"/l/lesson", kDocumentFileLesson}, FileTypeCase{"/l.pdf/lesson", kDocumentFileLesson},
                    FileTypeCase{"/l/archive.tar.iwb", kDocumentFileIWB}, FileTypeCase{"", kDocumentFileLesson}));
