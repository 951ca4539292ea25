/*
 * Classifies a file by the text after the last dot of its name, using a small table and falling
 * back to a lesson.
 */
#include "model/QLDocumentFileType.h"

#include "model/QLUtility.h"

#include <array>

namespace {

struct DocumentExtension {
    const char* extension;
    eDocumentFileType type;
};

const std::array<DocumentExtension, 5> kDocumentExtensions{{
    {"qlbk", kDocumentFileLesson},
    {"qlbt", kDocumentFileLessonTemplate},
    {"iwb", kDocumentFileIWB},
    {"jpg", kDocumentFileJPEG},
    {"pdf", kDocumentFilePDF},
}};

}  // namespace

int GetFileTypeFromFilePath(const std::string& path)
{
    // Dropping the folders first keeps a dot in a folder name from being taken for an extension.
    const std::string name = QLUtility::GetFileName(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return kDocumentFileLesson;
    // "plan.iwb.pdf" yields "pdf"; a name ending in a dot yields an empty text, which matches no
    // row.
    const std::string extension = name.substr(dot + 1);
    for (const DocumentExtension& entry : kDocumentExtensions) {
        if (extension == entry.extension)
            return entry.type;
    }
    return kDocumentFileLesson;
}
