/*
 * Reads a lesson file through a factory of its own, acting as that factory's current document
 * under a fresh UUID.
 */
#include "shell/QLInsertSource.h"

#include "factory/QLDocumentRenderer.h"
#include "model/QLDocumentFileType.h"
#include "model/QLUtility.h"

QLInsertSource::QLInsertSource() : mDocumentID(QString::fromStdString(QLUtility::CreateNewUUID()))
{
    mFactory.setCurrentDocument(this);
}

QLInsertSource::~QLInsertSource() = default;

std::unique_ptr<QLDocumentRenderer> QLInsertSource::read(const QString& path)
{
    return mFactory.rendererForFileAtFilepath(path, GetFileTypeFromFilePath(path.toStdString()));
}
