#pragma once

// The document type of a file by its extension.

#include <string>

enum eDocumentFileType : int {
    kDocumentFileLesson = 0,
    kDocumentFileLessonTemplate = 1,
    kDocumentFileIWB = 2,
    kDocumentFileJPEG = 3,
    kDocumentFilePDF = 4,
};

// The code for the extension of the path's last component ("qlbk", "qlbt", "iwb", "jpg",
// "pdf", compared exactly, case included); a lesson for anything else.
int GetFileTypeFromFilePath(const std::string& path);
