/*
 * Exercises the change count and display name of a document, and the controller that owns the open
 * documents and picks the current one. Documents are handed over as unique_ptrs, and the tests
 * keep raw pointers to compare against what the controller reports. Removing a document takes it
 * off the list at once but destroys it later from the event loop, so several checks wait with
 * waitFor. Activation of windows is asynchronous too and is waited for in the same way.
 */
#include "platform/gui/Document.h"
#include "platform/gui/DocumentController.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

using platform::Document;
using platform::DocumentController;

// Owns its parentless window and deletes it in the destructor, so a QPointer to the window turning
// null shows that the document itself has been destroyed.
class WindowDocument : public Document {
public:
    WindowDocument() : mWindow(new QWidget) { mWindow->resize(200, 100); }
    ~WindowDocument() override { delete mWindow; }
    QWidget* documentWindow() const override { return mWindow; }

private:
    QWidget* mWindow;
};

TEST(Document, ChangeCountDoneUndoneCleared)
{
    WindowDocument document;
    EXPECT_FALSE(document.isDocumentEdited());
    document.updateChangeCount(Document::kChangeDone);
    document.updateChangeCount(Document::kChangeDone);
    EXPECT_TRUE(document.isDocumentEdited());
    // Two changes done and one undone leave one outstanding, so the document still counts as
    // edited.
    document.updateChangeCount(Document::kChangeUndone);
    EXPECT_TRUE(document.isDocumentEdited());
    // Clearing drops the outstanding change without a matching undo.
    document.updateChangeCount(Document::kChangeCleared);
    EXPECT_FALSE(document.isDocumentEdited());
}

TEST(Document, DisplayNameIsTheFileNameWithoutExtension)
{
    WindowDocument document;
    EXPECT_EQ(document.displayName(), QStringLiteral("Untitled"));
    document.setFilePath(QStringLiteral("/lessons/Fractions week 2.qlbk"));
    EXPECT_EQ(document.filePath(), QStringLiteral("/lessons/Fractions week 2.qlbk"));
    EXPECT_EQ(document.displayName(), QStringLiteral("Fractions week 2"));
}

TEST(DocumentController, TheActiveWindowsDocumentElseTheLastActivated)
{
    DocumentController controller;
    auto first = std::make_unique<WindowDocument>();
    auto second = std::make_unique<WindowDocument>();
    // The raw pointers have to be taken before the moves below, which leave the unique_ptrs empty.
    Document* firstDocument = first.get();
    Document* secondDocument = second.get();
    controller.addDocument(std::move(first));
    // Neither window has been shown yet, so the most recently added document is the current one.
    EXPECT_EQ(controller.currentDocument(), firstDocument);
    controller.addDocument(std::move(second));
    EXPECT_EQ(controller.currentDocument(), secondDocument);

    firstDocument->documentWindow()->show();
    QApplication::setActiveWindow(firstDocument->documentWindow());
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == firstDocument->documentWindow(); }));
    EXPECT_EQ(controller.currentDocument(), firstDocument);
    EXPECT_EQ(controller.documentForWindow(secondDocument->documentWindow()), secondDocument);
    EXPECT_EQ(controller.documentForWindow(nullptr), nullptr);
    firstDocument->documentWindow()->hide();
    ASSERT_TRUE(waitFor([] { return QApplication::activeWindow() == nullptr; }));
    // With no active window the answer stays with the first document, although the second was
    // added later: activation outranks the order of adding.
    EXPECT_EQ(controller.currentDocument(), firstDocument);
}

TEST(DocumentController, ClosingTheLastDocumentCallsTheHandlerOnce)
{
    DocumentController controller;
    int calls = 0;
    controller.setLastDocumentClosedHandler([&] { ++calls; });
    auto first = std::make_unique<WindowDocument>();
    auto second = std::make_unique<WindowDocument>();
    Document* firstDocument = first.get();
    Document* secondDocument = second.get();
    QPointer<QWidget> window = firstDocument->documentWindow();
    controller.addDocument(std::move(first));
    controller.addDocument(std::move(second));
    // Removing the current document falls back to the remaining one, and the handler must wait
    // until the list is empty.
    controller.removeDocument(secondDocument);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(controller.currentDocument(), firstDocument);
    EXPECT_EQ(controller.documents(), QList<Document*>{firstDocument});
    controller.removeDocument(firstDocument);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(controller.currentDocument(), nullptr);
    EXPECT_TRUE(controller.documents().isEmpty());
    // Deleted from the event loop, after the call that closed it.
    EXPECT_FALSE(window.isNull());
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    // The document has already left the list, so a repeated removal must not run the handler a
    // second time.
    controller.removeDocument(firstDocument);
    EXPECT_EQ(calls, 1);
}

TEST(DocumentController, RemovedDocumentsStillWaitingGoWithRemoveAll)
{
    DocumentController controller;
    auto document = std::make_unique<WindowDocument>();
    Document* removed = document.get();
    QPointer<QWidget> window = removed->documentWindow();
    controller.addDocument(std::move(document));
    controller.removeDocument(removed);
    EXPECT_FALSE(window.isNull());
    // Nothing of the document is left for the application's own end, where deleting a
    // window from a posted call would wait forever for the application's event lock.
    controller.removeAllDocuments();
    EXPECT_TRUE(window.isNull());
    // Runs whatever the removal had posted, which has to cope with the document being gone
    // already.
    QCoreApplication::processEvents();
}

}  // namespace
