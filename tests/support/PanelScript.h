#pragma once

#include "platform/gui/FilePanel.h"

#include <QComboBox>
#include <QList>
#include <QStringList>

#include <functional>

namespace testsupport {

// What one file panel was when it ran.
struct ShownPanel {
    QFileDialog::AcceptMode mode;
    QString directory;
    QStringList popupItems;
    QString defaultSuffix;
};

// Answers the application's file panels from a script, in order: a path chooses it, an
// empty text cancels; panels beyond the script cancel. A hook may act on each panel while
// it runs. Installs itself as the file panel provider while it lives.
class PanelScript : public platform::FilePanelProvider {
public:
    explicit PanelScript(QStringList script = {}) : mScript(std::move(script)) { platform::setFilePanelProvider(this); }
    ~PanelScript() override { platform::setFilePanelProvider(nullptr); }
    PanelScript(const PanelScript&) = delete;
    PanelScript& operator=(const PanelScript&) = delete;

    void answerWith(QStringList script) { mScript = std::move(script); }
    void whileRunning(std::function<void(QFileDialog&)> hook) { mHook = std::move(hook); }
    const QList<ShownPanel>& shown() const { return mShown; }

    int runFilePanel(QFileDialog& panel) override
    {
        ShownPanel seen{panel.acceptMode(), panel.directory().absolutePath(), {}, panel.defaultSuffix()};
        if (QComboBox* popup = accessoryPopup(panel)) {
            for (int index = 0; index < popup->count(); ++index)
                seen.popupItems << popup->itemText(index);
        }
        mShown.append(seen);
        if (mHook)
            mHook(panel);
        const QString choice = mScript.isEmpty() ? QString() : mScript.takeFirst();
        if (choice.isEmpty())
            return QDialog::Rejected;
        panel.selectFile(choice);
        return QDialog::Accepted;
    }

    // The accessory's pop-up: the combo box in a view placed directly in the panel.
    static QComboBox* accessoryPopup(QFileDialog& panel)
    {
        for (QComboBox* box : panel.findChildren<QComboBox*>())
            if (box->parentWidget() != nullptr && box->parentWidget()->parentWidget() == &panel)
                return box;
        return nullptr;
    }

private:
    QStringList mScript;
    QList<ShownPanel> mShown;
    std::function<void(QFileDialog&)> mHook;
};

}  // namespace testsupport
