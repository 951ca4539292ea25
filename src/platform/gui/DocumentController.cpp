/*
 * Owns the open documents and follows window activation, through an event filter on the
 * application, to know the current one. A removed document moves from the open list to a waiting
 * list and is deleted by a queued call, or when the application is about to quit.
 */
#include "platform/gui/DocumentController.h"

#include "platform/gui/Document.h"

#include <QApplication>
#include <QWidget>
#include <QEvent>

#include <algorithm>

namespace platform {

DocumentController& DocumentController::sharedDocumentController()
{
    // Never destroyed, so documents still held at exit are deleted only if removeAllDocuments is
    // called.
    static DocumentController* controller = new DocumentController;
    return *controller;
}

DocumentController::DocumentController()
{
    // Without an application object there is no filter, so it must exist before the first use for
    // activation to be followed.
    if (qApp != nullptr) {
        qApp->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, &DocumentController::deleteRemovedDocuments);
    }
}

DocumentController::~DocumentController() = default;

QList<Document*> DocumentController::documents() const
{
    QList<Document*> list;
    for (const auto& document : mDocuments)
        list.append(document.get());
    return list;
}

Document* DocumentController::documentForWindow(const QWidget* window) const
{
    if (window == nullptr)
        return nullptr;
    for (const auto& document : mDocuments) {
        const QWidget* own = document->documentWindow();
        // Compares top-level windows, so any child widget leads to its document.
        if (own != nullptr && own->window() == window->window())
            return document.get();
    }
    return nullptr;
}

Document* DocumentController::currentDocument() const
{
    if (Document* active = documentForWindow(QApplication::activeWindow()))
        return active;
    return mLastActivated;
}

bool DocumentController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        if (Document* activated = documentForWindow(static_cast<QWidget*>(watched)))
            mLastActivated = activated;
    }
    return false;
}

void DocumentController::addDocument(std::unique_ptr<Document> document)
{
    // Taken before the move, which leaves the pointer null.
    mLastActivated = document.get();
    mDocuments.push_back(std::move(document));
}

void DocumentController::removeDocument(Document* document)
{
    const auto found = std::find_if(mDocuments.begin(), mDocuments.end(),
                                    [document](const auto& held) { return held.get() == document; });
    if (found == mDocuments.end())
        return;
    // Ownership moves out before the erase, which would otherwise delete the document here.
    mRemoved.push_back(std::move(*found));
    mDocuments.erase(found);
    // The last one in the list, the most recently added, takes over.
    if (mLastActivated == document)
        mLastActivated = mDocuments.empty() ? nullptr : mDocuments.back().get();
    // Deleted from the event loop: the caller may be one of the document's own calls.
    QMetaObject::invokeMethod(this, &DocumentController::deleteRemovedDocuments, Qt::QueuedConnection);
    // Runs while the removed document still exists, since its deletion is only queued.
    if (mDocuments.empty() && mLastDocumentClosed)
        mLastDocumentClosed();
}

void DocumentController::removeAllDocuments()
{
    mLastActivated = nullptr;
    mDocuments.clear();
    deleteRemovedDocuments();
}

void DocumentController::deleteRemovedDocuments()
{
    // A document's destructor may remove another one.
    while (!mRemoved.empty()) {
        // Each batch is destroyed at the end of its round, apart from mRemoved, so a destructor
        // can add to that list; the loop then takes another round.
        std::vector<std::unique_ptr<Document>> leaving;
        leaving.swap(mRemoved);
    }
}

}  // namespace platform
