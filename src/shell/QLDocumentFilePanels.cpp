/*
 * Runs a lesson's open and save dialogs and decides which files they offer. The active kind picks
 * a table of type names and extensions. That table fills the accessory's pop-up, gives the save
 * panel its required extension and drives the test that enables files. The kind, the lessons-only
 * limit and the preselected extension are members read when a panel is built, so set them before
 * running one. While a panel runs, a change in the pop-up comes back through fileTypesChanged,
 * which adjusts the suffix and has the files tested again.
 */
#include "shell/QLDocumentFilePanels.h"

#include "platform/StandardFolders.h"
#include "toolbars/QLGeneralSettingsManager.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {

// A QVariantMap sorts itself by key, so the pop-up order is stored apart, as a list under this
// key.
const QString kSortedKeys = QStringLiteral("SortedKeys");
const QString kLessons = QStringLiteral("Quillfolio");
const QString kTemplates = QStringLiteral("Quillfolio Template");
const QString kCFF = QStringLiteral("CFF");
const QString kImage = QStringLiteral("Image");
const QString kPDF = QStringLiteral("Portable Document Format");

QStringList extensions(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

}  // namespace

QLDocumentFilePanels::QLDocumentFilePanels()
{
    // Changes of the pop-up reach fileTypesChanged through this delegate link.
    mOpenPanelAccessoryViewController.setDelegate(this);
}

QLDocumentFilePanels::~QLDocumentFilePanels() = default;

QVariantMap QLDocumentFilePanels::supportedFileTypes(int kind)
{
    switch (kind) {
    case kOpen:
    case kActivities:
        return {{kSortedKeys, QStringList{kLessons, kCFF}},
                {kLessons, extensions({"qlbk", "qlbt"})},
                {kCFF, extensions({"iwb"})}};
    case kInsert:
        return {{kSortedKeys, QStringList{kLessons}}, {kLessons, extensions({"qlbk", "qlbt"})}};
    // Both save kinds give each type exactly one extension. The save code relies on this: a row in
    // the pop-up and an index into allowedSaveExtensions() then mean the same type.
    case kSaveUntitled:
        return {{kSortedKeys, QStringList{kLessons, kTemplates}},
                {kLessons, extensions({"qlbk"})},
                {kTemplates, extensions({"qlbt"})}};
    case kSaveAs:
        return {{kSortedKeys, QStringList{kLessons, kTemplates, kCFF, kImage, kPDF}},
                {kLessons, extensions({"qlbk"})},
                {kTemplates, extensions({"qlbt"})},
                {kCFF, extensions({"iwb"})},
                {kImage, extensions({"jpg"})},
                {kPDF, extensions({"pdf"})}};
    default:
        return {};
    }
}

QVariantMap QLDocumentFilePanels::supportedFileTypes() const
{
    QVariantMap types = supportedFileTypes(mActiveOpenPanel);
    // An unknown kind gives an empty map, which has to stay empty; inserting the names list below
    // would make it look like a table.
    if (mLessonTypesOnly && !types.isEmpty()) {
        QStringList names = types.value(kSortedKeys).toStringList();
        for (const QString& exported : {kImage, kPDF}) {
            // The type leaves both the order list and the map, so that no name in the list lacks
            // its extensions.
            names.removeAll(exported);
            types.remove(exported);
        }
        types.insert(kSortedKeys, names);
    }
    return types;
}

QStringList QLDocumentFilePanels::allowedSaveExtensions() const
{
    QStringList allowed;
    const QVariantMap types = supportedFileTypes();
    for (const QString& name : types.value(kSortedKeys).toStringList())
        allowed << types.value(name).toStringList();
    return allowed;
}

QString QLDocumentFilePanels::samplesFolder()
{
    // cleanPath resolves the ".." in the text of the path: resources in /opt/app/res give
    // /opt/app/Quillora Samples.
    const QString samples = QDir::cleanPath(platform::resourcesFolder() + QStringLiteral("/../Quillora Samples"));
    return QFileInfo(samples).isDir() ? samples : QDir::homePath();
}

int QLDocumentFilePanels::runPanel(QFileDialog& panel)
{
    mOpenPanelAccessoryViewController.attachToPanel(&panel);
    // Set only while the dialog runs. The callers own the dialog and destroy it when they return,
    // so the pointer is cleared before the result goes back.
    mPanel = &panel;
    const int result = platform::runFilePanel(panel);
    mPanel = nullptr;
    return result;
}

QStringList QLDocumentFilePanels::runCustomOpenPanel()
{
    std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptOpen, this);
    if (mActiveOpenPanel == kActivities)
        panel->setDirectory(samplesFolder());
    panel->setFileMode(mAllowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // Opening adds a first pop-up row that stands for every type at once; chosenExtensions shifts
    // its index to allow for it.
    mOpenPanelAccessoryViewController.setShowDefaultOption(true);
    mOpenPanelAccessoryViewController.setFilesTypes(supportedFileTypes());
    if (runPanel(*panel) != QDialog::Accepted)
        return {};
    return panel->selectedFiles();
}

QString QLDocumentFilePanels::saveFolder(const QString& lessonPath)
{
    const QFileInfo lesson(lessonPath);
    // A new lesson has no path and goes straight on to the folder from the settings.
    if (!lessonPath.isEmpty() && lesson.absoluteDir().exists())
        return lesson.absolutePath();
    // The settings' "Save lessons in" folder, made when it is missing.
    const QString chosen = QLGeneralSettingsManager::sharedManager().saveLocation();
    // mkpath also succeeds when the folder already exists, so this fails only for a folder that
    // can't be made, and Documents is tried next.
    if (!chosen.isEmpty() && QDir().mkpath(chosen))
        return QDir(chosen).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString QLDocumentFilePanels::runCustomSavePanel(const QString& lessonPath)
{
    std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptSave, this);
    panel->setDirectory(saveFolder(lessonPath));
    panel->setFileMode(QFileDialog::AnyFile);
    // A file is saved as one type, so the pop-up has no row for all types and its rows match the
    // allowed extensions one to one.
    mOpenPanelAccessoryViewController.setShowDefaultOption(false);
    mOpenPanelAccessoryViewController.setFilesTypes(supportedFileTypes());
    const QStringList allowed = allowedSaveExtensions();
    // indexOf gives -1 for an empty or disallowed extension, and max turns that into 0, the first
    // type. For kSaveAs the list is qlbk, qlbt, iwb, jpg, pdf, so "pdf" picks 4; while limited to
    // lessons "pdf" is gone and 0 is used.
    const int chosen = std::max<int>(int(allowed.indexOf(mChosenSaveExtension)), 0);
    if (!allowed.isEmpty()) {
        panel->setDefaultSuffix(allowed.at(chosen));
        mOpenPanelAccessoryViewController.filesTypesPopup()->setCurrentIndex(chosen);
    }
    // The lesson's own name, "Untitled" for a new one, is offered.
    panel->selectFile(lessonPath.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(lessonPath).completeBaseName());
    if (runPanel(*panel) != QDialog::Accepted || panel->selectedFiles().isEmpty())
        return {};
    QString path = panel->selectedFiles().first();
    // An allowed extension typed by hand wins over the pop-up: "a.qlbt" stays as it is.
    // "notes.txt" becomes "notes.txt.qlbk" when lessons are chosen. The suffix is read back from
    // the panel because the pop-up may have changed it while the panel ran.
    if (!allowed.isEmpty() && !allowed.contains(QFileInfo(path).suffix()))
        path += QLatin1Char('.') + panel->defaultSuffix();
    return path;
}

void QLDocumentFilePanels::fileTypesChanged(QComboBox* popup)
{
    const QStringList allowed = allowedSaveExtensions();
    // The panel is found as the window around the pop-up; while the pop-up sits in no file dialog
    // the cast gives null and there is nothing to adjust.
    auto* panel = qobject_cast<QFileDialog*>(popup->window());
    if (panel == nullptr)
        return;
    const int index = popup->currentIndex();
    // Open panels have no required extension, and the extra first row would shift their index, so
    // only the save kinds set a suffix.
    if ((mActiveOpenPanel == kSaveUntitled || mActiveOpenPanel == kSaveAs) && index >= 0 && index < allowed.size())
        panel->setDefaultSuffix(allowed.at(index));
    platform::revalidateFilePanel(*panel);
}

// Turns the pop-up row into extensions. In an open panel of kind kOpen, row 0 gives qlbk, qlbt and
// iwb, while row 2 becomes index 1 and gives iwb. An index outside the names gives an empty list,
// which panelShouldEnableURL takes as a refusal.
QStringList QLDocumentFilePanels::chosenExtensions()
{
    const QVariantMap types = supportedFileTypes();
    const QStringList names = types.value(kSortedKeys).toStringList();
    int index = mOpenPanelAccessoryViewController.indexOfSelectedItem();
    if (mOpenPanelAccessoryViewController.showDefaultOption()) {
        if (index == 0) {
            QStringList all;
            for (const QString& name : names)
                all << types.value(name).toStringList();
            return all;
        }
        --index;
    }
    return index >= 0 && index < names.size() ? types.value(names.at(index)).toStringList() : QStringList();
}

bool QLDocumentFilePanels::panelShouldEnableURL(QFileDialog*, const QUrl& url)
{
    const QStringList allowed = chosenExtensions();
    if (allowed.isEmpty())
        return false;
    const QFileInfo file(url.toLocalFile());
    // Folders stay enabled whatever type is chosen, so that the user can move through them; the
    // empty list above refuses even these.
    if (file.isDir())
        return true;
    return allowed.contains(file.suffix(), Qt::CaseSensitive);
}

bool QLDocumentFilePanels::panelShouldShowFilename(QFileDialog* panel, const QString& path)
{
    return panelShouldEnableURL(panel, QUrl::fromLocalFile(path));
}
