/*
 * Puts a captured screenshot into an open lesson, in step with another process through distributed
 * notifications. A capture goes straight in when one document is open. With several, their names
 * are posted, and a later notification brings back the chosen position.
 */
#include "shell/QLScreenCaptureBridge.h"

#include "platform/DistributedCenter.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLUDocument.h"

#include <QStringList>

namespace {

const QString kScreenCaptured = QStringLiteral("screenCaptured");
const QString kDocumentSelected = QStringLiteral("documentSelected");
const QString kDisplayAlertDialog = QStringLiteral("displayAlertDialog");
const QString kDocsKey = QStringLiteral("docs");
const QString kDocIDKey = QStringLiteral("docID");

QList<platform::Document*> openDocuments()
{
    return platform::DocumentController::sharedDocumentController().documents();
}

void insertScreenshotInto(platform::Document* document)
{
    // Documents of another type are passed over silently.
    if (auto* lesson = dynamic_cast<QLUDocument*>(document))
        lesson->media().insertScreenshot();
}

// toLongLong gives 0 for a missing value or for text that is no number, which would pick the first
// lesson. Testing the type first keeps such messages out.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

}  // namespace

QLScreenCaptureBridge::QLScreenCaptureBridge(platform::DistributedCenter& center) : mCenter(center)
{
    // Both handlers capture this, and the results of addObserver are kept in members.
    mCaptured = center.addObserver(kScreenCaptured, [this](const platform::Notification&) { insertCapturedScreenshot(); });
    mSelected = center.addObserver(kDocumentSelected,
                                   [this](const platform::Notification& notification) { selectedDocument(notification); });
}

void QLScreenCaptureBridge::insertCapturedScreenshot()
{
    const QList<platform::Document*> documents = openDocuments();
    // With no document open the capture is dropped; with one there is nothing to ask.
    if (documents.size() < 2) {
        if (!documents.isEmpty())
            insertScreenshotInto(documents.last());
        return;
    }
    // The names keep the order of the document list, because the answer is an index into that
    // list.
    QStringList names;
    for (const platform::Document* document : documents)
        names.append(document->displayName());
    mCenter.post(kDisplayAlertDialog, {{kDocsKey, names}});
}

void QLScreenCaptureBridge::selectedDocument(const platform::Notification& notification)
{
    const QVariant value = notification.userInfo.value(kDocIDKey);
    if (!isNumber(value)) {
        qWarning("Ignoring a chosen lesson that is not a number");
        return;
    }
    const qlonglong index = value.toLongLong();
    const QList<platform::Document*> documents = openDocuments();
    // The number comes from outside, so it is checked against the documents open now: with three,
    // 0 to 2 are accepted and anything else is ignored.
    if (index >= 0 && index < documents.size())
        insertScreenshotInto(documents.at(qsizetype(index)));
}
