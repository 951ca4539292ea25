/*
 * Passes saving and opening on to an exporter or importer made for that one call, so that neither
 * object's state outlives it.
 */
#include "cff/QLCFFFileHandler.h"

#include "cff/QLCFFExport.h"
#include "cff/QLCFFImport.h"

bool QLCFFFileHandler::saveCFFFile(QLDocument* document, const std::string& temporaryIWBFolder,
                                   const std::string& outputPath)
{
    QLCFFExport exporter;
    // The exporter's 0 means success and becomes true.
    return exporter.saveCFFFile(document, temporaryIWBFolder, outputPath) == 0;
}

QLDocument* QLCFFFileHandler::openCFFFile(const std::string& filePath, const std::string& temporaryIWBFolder,
                                          const std::string& lessonFolder)
{
    QLCFFImport importer;
    // The file path goes last here, unlike in this method's own parameters.
    return importer.openCFFFile(temporaryIWBFolder, lessonFolder, filePath);
}
