#pragma once

#include "shell/QLDocumentFilePanels.h"
#include "shell/QLOpenFailure.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QLDocumentRenderer;
class QLFileJobs;
class QLInsertSource;
class QLUDocument;

// A lesson's file roads: Open, Activities, Insert, a recent document, New and Revert, the
// save question that protects unsaved work first, Save and Save As, the JPEG and PDF
// exports and printing, each running its file work as a job of its QLFileJobs.
class QLLessonFiles {
public:
    // Told when a lesson file cannot be read or written.
    static constexpr const char* kOpenFailedMessageKey = "ERROR_OCCURRED_IN_QUILLORA_ALERT";

    explicit QLLessonFiles(QLUDocument& lesson);
    ~QLLessonFiles();

    // The panels of the roads, and the jobs their file work runs as.
    QLDocumentFilePanels& filePanels() { return *mFilePanels; }
    QLFileJobs& fileJobs() { return *mFileJobs; }

    // The file's pages for a lesson made from the file, which is then no new lesson; null,
    // with the reason, when the file does not read.
    std::unique_ptr<QLDocumentRenderer> readFileOfNewLesson(const QString& path, std::optional<QLOpenFailure>& failure);
    // False once the lesson was made from a file.
    bool isNewDocument() const { return mIsNewDocument; }
    // The read pages replace the lesson's, bound to the file.
    void showReadLesson(std::unique_ptr<QLDocumentRenderer> renderer, const QString& path);
    // A new lesson's first page in the main canvas view, of the general settings' size.
    void showFirstPage();

    void openDocument();
    void activites();
    void insert();
    void openRecentDocumnetWithDocName(const QString& path);
    // The New command ("newDocument:"): this lesson becomes a new untitled one.
    void newDocumentCommand();
    // Replaces the lesson by one empty untitled page.
    void createNewDocument();
    void revertDocumentToSaved();
    void openDocumentWithPath(const QString& path);
    void openDocuments(const QStringList& paths);
    // Loads the file into this lesson; false (after the alert naming the file and the
    // reason, with the lesson as it was) when it does not read.
    bool openDocumentAtPath(const QString& path);
    // The pages of the files after the active page, at most up to the page limit; then the
    // current view mode is refreshed (an open side panel rebuilt), also for no file.
    void insertPagesOfFiles(const QStringList& paths);

    // The question asked before an edited lesson is replaced or closed.
    enum class SaveQuestion { GoOn, Cancelled, NotSaved };
    SaveQuestion askToSaveChanges();

    // Saving: the lesson, template or IWB file by the path's extension; a jpg or pdf path
    // exports the active page or all pages and leaves the lesson edited and bound.
    bool saveDocumentAtPath(const QString& path);
    void saveDocument();
    void saveDocumentAs();
    // The Save As road with the file type of the extension chosen in the panel: an
    // export of the page (jpg), of every page (pdf) or of the lesson as IWB (iwb).
    void exportDocumentAs(const QString& extension);

    // Exports, none of which saves the lesson. The active page as a JPEG picture (quality
    // 40) after the teacher confirmed, and every page as a PDF page of its own size, each
    // through a temporary file; printing through the print panel, from the settings of the
    // last print that ran to its end, landscape for a landscape active page. True when
    // written or printed.
    bool saveActivePageAsJPEG(const QString& path);
    bool writeActivePageAsJPEG(const QString& path);
    bool saveAllPagesAsPDF(const QString& path);
    bool printShowingPrintPanel(bool showPanel);

private:
    // The file's pages in a fresh work folder, the lesson shown untouched until they have
    // read; null, with the lesson as it was and the reason, when the file does not read.
    std::unique_ptr<QLDocumentRenderer> readLessonFile(const QString& path, std::optional<QLOpenFailure>& failure);
    // The open panel of the kind (QLDocumentFilePanels::kOpen ...): the files chosen.
    QStringList runOpenPanel(int kind);
    // The save of the save question, closing and quitting: to the lesson's file, or one a
    // save panel gives (an untitled lesson, a template); false when nothing was saved.
    bool saveToOwnOrChosenFile();
    // The permission alert when the path's folder is not writable; false then.
    bool isSaveLocationWritable(const QString& path) const;
    // Listed with the recent documents of the program.
    static void addToRecentDocuments(const QString& path);
    // The path opened, bound to the lesson and listed with the recent documents.
    void bindOpenedPath(const QString& path);
    void showRenderer(std::shared_ptr<QLDocumentRenderer> renderer);

    QLUDocument& mLesson;
    std::unique_ptr<QLDocumentFilePanels> mFilePanels;
    std::unique_ptr<QLFileJobs> mFileJobs;
    // The work folders that inserted pages were read into, kept while their pages live.
    std::vector<std::unique_ptr<QLInsertSource>> mInsertSources;
    bool mIsNewDocument = true;
};
