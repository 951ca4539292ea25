/*
 * Checks the file panel helpers, which build a QFileDialog, let a delegate decide which entries
 * are enabled, and run it. Running goes to an installed provider if there is one, otherwise the
 * panel runs modally and the modal responder is told when it starts. The provider and responder
 * are global pointers to objects local to a test, so each test resets them to null before it ends.
 */
#include "platform/gui/FilePanel.h"
#include "platform/gui/Modal.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QUrl>

namespace {

// Enables folders and files ending exactly in ".qlbk".
class LessonsOnly : public platform::FilePanelDelegate {
public:
    // Folders stay enabled so that the user can go into them. The suffix comparison is
    // case-sensitive, which is why "Lesson.QLBK" is refused.
    bool panelShouldEnableURL(QFileDialog* panel, const QUrl& url) override
    {
        asked = panel;
        return QFileInfo(url.toLocalFile()).isDir() || url.toLocalFile().endsWith(QLatin1String(".qlbk"));
    }
    QFileDialog* asked = nullptr;
};

// Plays the user's part without showing the dialog: it selects the preset file and reports
// acceptance.
class ChoosingProvider : public platform::FilePanelProvider {
public:
    int runFilePanel(QFileDialog& panel) override
    {
        ran = &panel;
        panel.selectFile(choice);
        return QDialog::Accepted;
    }
    QString choice;
    QFileDialog* ran = nullptr;
};

class AcceptingResponder : public platform::ModalResponder {
public:
    // Ends the modal run as soon as it starts, as nobody is there to press a button. The cast
    // relies on the window being a QDialog.
    void modalRunDidStart(QWidget* window) override { static_cast<QDialog*>(window)->done(QDialog::Accepted); }
};

TEST(FilePanel, IsNonNativeAndGreysOutWhatTheDelegateRefuses)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Lesson.qlbk", "x");
    testsupport::writeFile(dir / "Lesson.QLBK", "x");
    LessonsOnly delegate;
    std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptOpen, &delegate);
    EXPECT_TRUE(panel->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(panel->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_TRUE(platform::filePanelEnables(*panel, QString::fromStdString((dir / "Lesson.qlbk").string())));
    EXPECT_FALSE(platform::filePanelEnables(*panel, QString::fromStdString((dir / "Lesson.QLBK").string())));
    EXPECT_EQ(delegate.asked, panel.get());

    // The panel puts a proxy in front of the file system model, and the greying out is visible in
    // the proxy's item flags.
    auto* files = qobject_cast<QFileSystemModel*>(panel->proxyModel()->sourceModel());
    ASSERT_NE(files, nullptr);
    // The index is looked up by path in the source model and mapped to the proxy, as the source's
    // own flags don't reflect the delegate.
    const auto flagsOf = [&](const char* name) {
        return panel->proxyModel()->mapFromSource(files->index(QString::fromStdString((dir / name).string()))).flags();
    };
    EXPECT_TRUE(flagsOf("Lesson.qlbk") & Qt::ItemIsEnabled);
    EXPECT_FALSE(flagsOf("Lesson.QLBK") & Qt::ItemIsEnabled);
    EXPECT_FALSE(flagsOf("Lesson.QLBK") & Qt::ItemIsSelectable);
    platform::revalidateFilePanel(*panel);
}

TEST(FilePanel, AnInstalledProviderRunsThePanel)
{
    ChoosingProvider provider;
    provider.choice = QStringLiteral("/tmp/chosen.qlbk");
    platform::setFilePanelProvider(&provider);
    std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptSave, nullptr);
    EXPECT_EQ(platform::runFilePanel(*panel), QDialog::Accepted);
    platform::setFilePanelProvider(nullptr);
    EXPECT_EQ(provider.ran, panel.get());
    // The choice is read back from the panel itself, the way a caller would get it. The panel is
    // in save mode, so the file need not exist.
    EXPECT_EQ(panel->selectedFiles(), QStringList{"/tmp/chosen.qlbk"});
}

TEST(FilePanel, WithoutAProviderThePanelRunsModally)
{
    AcceptingResponder responder;
    platform::setModalResponder(&responder);
    std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptOpen, nullptr);
    const int result = platform::runFilePanel(*panel);
    platform::setModalResponder(nullptr);
    EXPECT_EQ(result, QDialog::Accepted);
    // The panel must be off the screen once the run has returned.
    EXPECT_FALSE(panel->isVisible());
}

TEST(FilePanel, ClosingThePanelCancels)
{
    struct Closing : platform::ModalResponder {
        // Closing a visible QDialog rejects it, so the run reports Rejected just as for the Cancel
        // button.
        void modalRunDidStart(QWidget* window) override { window->close(); }
    } responder;
    platform::setModalResponder(&responder);
    std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptOpen, nullptr);
    const int result = platform::runFilePanel(*panel);
    platform::setModalResponder(nullptr);
    EXPECT_EQ(result, QDialog::Rejected);
}

}  // namespace
