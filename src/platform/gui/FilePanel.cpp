/*
 * Builds Qt file dialogs whose entries a delegate can disable, and runs them through an installed
 * provider or on screen. The delegate is consulted by a proxy model placed between the dialog's
 * file system model and its views, and the free functions find that proxy again through the
 * dialog. The delegate must therefore outlive the panel.
 */
#include "platform/gui/FilePanel.h"

#include "platform/gui/Modal.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QUrl>

namespace platform {

namespace {

FilePanelProvider*& provider()
{
    static FilePanelProvider* installed = nullptr;
    return installed;
}

// Greys out the entries the delegate refuses.
class EnablingProxy : public QIdentityProxyModel {
public:
    EnablingProxy(QFileDialog* panel, FilePanelDelegate* delegate) : QIdentityProxyModel(panel), mPanel(panel), mDelegate(delegate) {}

    bool enables(const QString& path) const
    {
        return mDelegate == nullptr || mDelegate->panelShouldEnableURL(mPanel, QUrl::fromLocalFile(path));
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
        // An index without a file path keeps its flags, as there is nothing to ask the delegate
        // about.
        const QString path = data(index, QFileSystemModel::FilePathRole).toString();
        if (path.isEmpty() || enables(path))
            return flags;
        return flags & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    void revalidate()
    {
        // No row moves; the pair of signals only makes the views lay out again and ask for flags()
        // anew.
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }

private:
    QFileDialog* mPanel;
    FilePanelDelegate* mDelegate;
};

EnablingProxy* proxyOf(QFileDialog& panel)
{
    // Null when the dialog has no proxy or one of another class, which callers treat as everything
    // enabled.
    return dynamic_cast<EnablingProxy*>(panel.proxyModel());
}

}  // namespace

void setFilePanelProvider(FilePanelProvider* installed)
{
    provider() = installed;
}

std::unique_ptr<QFileDialog> makeFilePanel(QFileDialog::AcceptMode mode, FilePanelDelegate* delegate)
{
    auto panel = std::make_unique<QFileDialog>();
    // Set first, because the proxy model and the child widgets looked up below belong to Qt's own
    // dialog, not a native one.
    panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setAcceptMode(mode);
    // The panel is the proxy's parent and deletes it.
    panel->setProxyModel(new EnablingProxy(panel.get(), delegate));
    // The callers' own file-type pop-up takes the place of the panel's filter row.
    for (const char* name : {"fileTypeCombo", "fileTypeLabel"})
        if (QWidget* filterRow = panel->findChild<QWidget*>(QLatin1String(name)))
            filterRow->hide();
    return panel;
}

void revalidateFilePanel(QFileDialog& panel)
{
    if (EnablingProxy* proxy = proxyOf(panel))
        proxy->revalidate();
}

bool filePanelEnables(QFileDialog& panel, const QString& path)
{
    const EnablingProxy* proxy = proxyOf(panel);
    return proxy == nullptr || proxy->enables(path);
}

int runFilePanel(QFileDialog& panel)
{
    if (FilePanelProvider* answering = provider())
        return answering->runFilePanel(panel);
    // A panel run before may still hold Accepted, so the result is reset before it is shown again.
    panel.setResult(QDialog::Rejected);
    runModal(&panel);
    return panel.result();
}

}  // namespace platform
