#pragma once

#include <QFileDialog>

#include <memory>

class QUrl;

namespace platform {

// Asked which entries of an open or save panel can be chosen; entries it refuses show
// greyed and cannot be selected.
class FilePanelDelegate {
public:
    virtual ~FilePanelDelegate() = default;
    virtual bool panelShouldEnableURL(QFileDialog* panel, const QUrl& url) = 0;
};

// The seam through which the application's open and save panels run: the installed
// provider runs each panel in place of the screen (tests choose files there).
class FilePanelProvider {
public:
    virtual ~FilePanelProvider() = default;
    // Runs the panel; QDialog::Accepted when files were chosen (the panel's selectedFiles()).
    virtual int runFilePanel(QFileDialog& panel) = 0;
};

// Installs the provider (nullptr removes it); not owned.
void setFilePanelProvider(FilePanelProvider* provider);

// A non-native panel whose entries the delegate (not owned, may be null) enables.
std::unique_ptr<QFileDialog> makeFilePanel(QFileDialog::AcceptMode mode, FilePanelDelegate* delegate);
// Asks the delegate again about every entry shown.
void revalidateFilePanel(QFileDialog& panel);
// Whether the panel's delegate enables the path; true without a delegate.
bool filePanelEnables(QFileDialog& panel, const QString& path);
// Runs the panel through the installed provider, else modally on screen; QDialog::Accepted
// when files were chosen.
int runFilePanel(QFileDialog& panel);

}  // namespace platform
