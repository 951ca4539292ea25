#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace platform {

class Document;

// Keeps the open documents, owns them, and knows the current one: the document of the
// active window, else the one whose window was activated last.
class DocumentController : public QObject {
    Q_OBJECT
public:
    static DocumentController& sharedDocumentController();

    DocumentController();
    ~DocumentController() override;

    QList<Document*> documents() const;
    Document* currentDocument() const;

    // Takes the document; it becomes the current one until another window is activated.
    void addDocument(std::unique_ptr<Document> document);
    // Deletes the document later, from the event loop (its own call may still be running);
    // when it was the last one, the handler for the last closed document is called.
    void removeDocument(Document* document);
    // Deletes every document at once, removed ones still waiting included (the program is
    // ending).
    void removeAllDocuments();

    // Called after the last document has gone (the application quits then).
    void setLastDocumentClosedHandler(std::function<void()> handler) { mLastDocumentClosed = std::move(handler); }

    // The document shown in the window, or null.
    Document* documentForWindow(const QWidget* window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deleteRemovedDocuments();

    std::vector<std::unique_ptr<Document>> mDocuments;
    // Removed, waiting for the event loop. Kept here rather than in the posted call, which
    // the application may destroy at its end while it holds its event lock.
    std::vector<std::unique_ptr<Document>> mRemoved;
    Document* mLastActivated = nullptr;
    std::function<void()> mLastDocumentClosed;
};

}  // namespace platform
