/*
 * Loads a saved selection by unpacking its package into a temporary folder inside the lesson's
 * folder and turning the elements of its first page into drawable objects. The canvas reaches it
 * through the shared reader, which registerWithCanvas must set beforehand. Whatever cannot be read
 * gives an empty list.
 */
#include "factory/QLSavedSelectionFile.h"

#include "factory/QLDocumentFactory.h"
#include "factory/QLPageFactory.h"
#include "fileformat/QLXMLManager.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

void QLSavedSelectionFile::registerWithCanvas()
{
    // Static because its address is handed out and has to stay valid after this call.
    static QLSavedSelectionFile reader;
    QLSavedSelectionReader::setShared(&reader);
}

QList<std::shared_ptr<QLDrawableElement>> QLSavedSelectionFile::objectsOfSavedSelection(const QString& path,
                                                                                       const QString& lessonFolder)
{
    if (lessonFolder.isEmpty() || !QDir(lessonFolder).exists())
        return {};
    // QTemporaryDir removes the folder when it goes out of scope, so it has to live until the
    // objects are built. Being declared before the reading, it also outlasts it.
    const QTemporaryDir scratch(QDir(lessonFolder).filePath(QStringLiteral("saved-selection-XXXXXX")));
    if (!scratch.isValid())
        return {};
    const QLPackageReading reading = QLXMLManager::readQLEFileIntoFolder(
        QFile::encodeName(path).toStdString(), QFile::encodeName(scratch.path()).toStdString(),
        QFile::encodeName(lessonFolder).toStdString());
    const QLQuillora* root = reading.document ? reading.document->getQuillora() : nullptr;
    const QLList<QLPage*>* pages = root != nullptr ? root->pageset()->getPageList() : nullptr;
    const QLPage* first = pages != nullptr && pages->Count() > 0 ? pages->ElementAtIndex(0) : nullptr;
    if (first == nullptr)
        return {};
    QList<std::shared_ptr<QLDrawableElement>> objects;
    for (const QLElement* element : *first->elementContainer()) {
        if (element == nullptr)
            continue;
        // Elements that give no object are left out, so the list can be shorter than the page.
        if (auto object = QLPageFactory::parseElement(*element, nullptr, QRectF(),
                                                      QLDocumentFactory::kSavedSelectionPlacement))
            objects.append(object);
    }
    return objects;
}
