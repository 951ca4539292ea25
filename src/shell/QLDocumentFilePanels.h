#pragma once

#include "platform/gui/FilePanel.h"
#include "uicontrols/QLOpenPanelAccessoryViewController.h"

#include <QStringList>
#include <QVariantMap>

// A lesson's own open and save panels: the kind of the panel last built, the file-type
// accessory with that kind's table, and the files the panel enables.
class QLDocumentFilePanels : public QLOpenPanelAccessoryViewDelegate, public platform::FilePanelDelegate {
public:
    // Panel kinds.
    static constexpr int kOpen = 0;
    static constexpr int kInsert = 1;
    static constexpr int kActivities = 2;
    static constexpr int kSaveUntitled = 3;
    static constexpr int kSaveAs = 4;

    QLDocumentFilePanels();
    ~QLDocumentFilePanels() override;

    int activeOpenPanel() const { return mActiveOpenPanel; }
    void setActiveOpenPanel(int kind) { mActiveOpenPanel = kind; }

    // Type name -> extensions, "SortedKeys" the names in pop-up order; empty for other kinds.
    static QVariantMap supportedFileTypes(int kind);
    // The current kind's table; without the image and PDF entries while limited to lessons.
    QVariantMap supportedFileTypes() const;
    // The extensions the current save panel allows, the required one first.
    QStringList allowedSaveExtensions() const;
    // Save panels offer only lessons, templates and IWB files (no export) while set.
    void setLessonTypesOnly(bool only) { mLessonTypesOnly = only; }
    // Where the activities panel starts: "Quillora Samples" beside the machine-wide
    // resources, or the home folder when there is none.
    static QString samplesFolder();

    // An open panel of the current kind for existing files (one unless several are
    // allowed); empty when cancelled.
    QStringList runCustomOpenPanel();
    void setAllowsMultipleSelection(bool allows) { mAllowsMultipleSelection = allows; }
    // A save panel of the current kind, starting in the folder of the lesson's file, else
    // in Documents, else home; empty when cancelled. A name with another extension gets
    // the required one added.
    QString runCustomSavePanel(const QString& lessonPath = QString());
    // The save panel's file type chosen before it shows (an export), by its extension;
    // empty for the first type.
    void setChosenSaveExtension(const QString& extension) { mChosenSaveExtension = extension; }
    static QString saveFolder(const QString& lessonPath);

    QLOpenPanelAccessoryViewController& accessory() { return mOpenPanelAccessoryViewController; }
    // The panel while it runs, else null.
    QFileDialog* runningPanel() const { return mPanel; }

    // The pop-up picks the save panel's required extension, then the files are asked again.
    void fileTypesChanged(QComboBox* popup) override;
    // Folders, and files whose extension is exactly one of the chosen pop-up entry's.
    bool panelShouldEnableURL(QFileDialog* panel, const QUrl& url) override;
    bool panelShouldShowFilename(QFileDialog* panel, const QString& path);

private:
    int runPanel(QFileDialog& panel);
    // The extensions of the chosen pop-up entry.
    QStringList chosenExtensions();

    int mActiveOpenPanel = kOpen;
    bool mLessonTypesOnly = false;
    bool mAllowsMultipleSelection = false;
    QString mChosenSaveExtension;
    QLOpenPanelAccessoryViewController mOpenPanelAccessoryViewController;
    QFileDialog* mPanel = nullptr;
};
