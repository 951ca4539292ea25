#pragma once

#include <QString>

class QWidget;

namespace platform {

// One open document of the application, kept by the DocumentController: its file, its
// edited state and its window.
class Document {
public:
    // Change kinds of updateChangeCount.
    static constexpr int kChangeDone = 0;
    static constexpr int kChangeUndone = 1;
    static constexpr int kChangeCleared = 2;

    Document() = default;
    virtual ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Empty for a document never saved.
    QString filePath() const { return mFilePath; }
    void setFilePath(const QString& path);
    // The file's name without its folder and extension, "Untitled" when there is none.
    QString displayName() const;

    bool isDocumentEdited() const { return mChangeCount != 0; }
    // Done and undone changes count up and down; cleared marks the document unedited.
    virtual void updateChangeCount(int change);

    // The window that shows the document; null before it has one.
    virtual QWidget* documentWindow() const = 0;

    // Closes the document's windows and leaves the controller, which then deletes it.
    virtual void close();

protected:
    // After the file or the edited state changed: the window shows them.
    virtual void documentStateDidChange() {}

private:
    QString mFilePath;
    int mChangeCount = 0;
};

}  // namespace platform
