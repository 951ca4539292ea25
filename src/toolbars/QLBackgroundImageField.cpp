/*
 * Lays out the background image controls and decides whether what was typed or chosen is a usable
 * path. The field may show a bare file name while the full path is kept separately, so the checks
 * compare last components before they look at the disk. The choosers return an empty string when
 * nothing was picked.
 */
#include "toolbars/QLBackgroundImageField.h"

#include "platform/StandardFolders.h"
#include "platform/gui/FilePanel.h"
#include "toolbars/QLSettingsController.h"
#include "toolbars/QLSettingsPictures.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLPageSettingMatrix.h"
#include "uicontrols/QLTextField.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace backgroundimagefield {

namespace {

// Counts a leading slash as a component: "b.png" gives 1, "a/b.png" gives 2 and "/a/b.png" gives 2
// + 1 = 3.
int pathComponentCount(const QString& path)
{
    return int(path.split(QLatin1Char('/'), Qt::SkipEmptyParts).size()) + (path.startsWith(QLatin1Char('/')) ? 1 : 0);
}

QString firstChoice(QFileDialog& panel)
{
    if (platform::runFilePanel(panel) != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return {};
    return panel.selectedFiles().constFirst();
}

}  // namespace

QString lastPathComponent(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

// An empty field also empties the path and counts as valid. A field "b.png" matches a stored
// "/a/b.png" and is accepted without asking the disk; another name has to exist as written.
bool isPathAvailable(const QString& field, QString& path)
{
    if (field.isEmpty()) {
        path = QString();
        return true;
    }
    if (lastPathComponent(field) == lastPathComponent(path))
        return true;
    return QFileInfo::exists(field);
}

// An edited field naming an existing file replaces the path. One that does not, but has two or
// more components, is refused: "/a/none.png" counts 3 and returns false with the path unchanged. A
// bare name goes on to the last line, where an empty path is accepted at once.
bool takePathForOK(const QString& field, bool fieldEdited, QString& path)
{
    const QFileInfo named(field);
    const bool exists = !field.isEmpty() && named.exists();
    if (fieldEdited && exists && !named.isDir())
        path = field;
    else if (fieldEdited && pathComponentCount(field) >= 2)
        return false;
    return path.isEmpty() || isPathAvailable(field, path);
}

// Takes the first folder in name order that starts with "Media" and holds the backgrounds,
// otherwise the last of the system's picture locations. The result may be empty.
QString imageRootPath()
{
    const QDir banks(platform::resourcesFolder());
    for (const QString& entry : banks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString backgrounds = banks.filePath(entry + QStringLiteral("/Art and design/Backgrounds"));
        if (entry.startsWith(QLatin1String("Media")) && QFileInfo(backgrounds).isDir())
            return backgrounds;
    }
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QString() : pictures.constLast();
}

QString chooseImage(QWidget* parent)
{
    const std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptOpen, nullptr);
    // The flags are passed along because setParent() with a parent alone would clear them and turn
    // the dialog into an embedded child widget.
    panel->setParent(parent, panel->windowFlags());
    panel->setDirectory(imageRootPath());
    panel->setNameFilter(QCoreApplication::translate("QLBackgroundImageField", "Pictures (*.jpg *.gif *.png *.bmp)"));
    panel->setFileMode(QFileDialog::ExistingFile);
    return firstChoice(*panel);
}

QString chooseFolder(QWidget* parent, const QString& startFolder)
{
    const std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptOpen, nullptr);
    panel->setParent(parent, panel->windowFlags());
    // With no start folder, the panel keeps its own starting directory.
    if (!startFolder.isEmpty())
        panel->setDirectory(startFolder);
    panel->setFileMode(QFileDialog::Directory);
    panel->setOption(QFileDialog::ShowDirsOnly, true);
    return firstChoice(*panel);
}

// The widgets belong to the view; the returned struct just points to them.
Controls addControls(QWidget* view, int top)
{
    const auto text = [](const char* source) { return QCoreApplication::translate("QLBackgroundImageField", source); };
    QLSettingsController::caption(view, text("Background image"), QRect(20, top + 2, 130, 24));
    Controls controls{};
    controls.path = new QLTextField(view);
    controls.path->setGeometry(150, top, 240, 26);
    controls.choose = new QLButton(view);
    controls.choose->setText(text("Choose…"));
    controls.choose->setGeometry(400, top - 1, 80, 28);
    controls.clear = new QLButton(view);
    controls.clear->setText(text("Clear"));
    controls.clear->setGeometry(486, top - 1, 56, 28);

    QLSettingsController::caption(view, text("Stretch"), QRect(20, top + 46, 120, 24));
    controls.stretch = new QLPageSettingMatrix(1, 4, QSizeF(56, 56), true, view);
    controls.stretch->move(20, top + 72);
    QLSettingsController::caption(view, text("Position"), QRect(290, top + 46, 120, 24));
    controls.position = new QLPageSettingMatrix(3, 3, QSizeF(48, 48), true, view);
    controls.position->move(290, top + 72);
    for (int code = 0; code < 4; ++code)
        controls.stretch->cellAt(0, code).setCellImage(settingspictures::stretchOption(code));
    // Codes run row by row through the 3 by 3 grid: code 5 goes to row 5 / 3 = 1, column 5 % 3 =
    // 2.
    for (int code = 0; code < 9; ++code)
        controls.position->cellAt(code / 3, code % 3).setCellImage(settingspictures::imagePosition(code));
    return controls;
}

}  // namespace backgroundimagefield
