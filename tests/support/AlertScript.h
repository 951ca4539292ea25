#pragma once

#include "platform/gui/Modal.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace testsupport {

// What one modal window showed: the layout name of its content ("QLDialogSaveView"), its
// title and the texts of its visible fields.
struct ShownAlert {
    QString layout;
    QString title;
    QStringList texts;
};

// Answers modal alerts from a script, in order: an answer is the action name of a button
// ("saveYesButtonClicked:") or kCloseBox; a run beyond the script is stopped as it is.
// Records every window it answers. Installs itself as the modal responder while it lives.
class AlertScript : public platform::ModalResponder {
public:
    static inline const QString kCloseBox = QStringLiteral("close box");

    explicit AlertScript(QStringList script = {}, bool install = true) : mScript(std::move(script)), mInstalled(install)
    {
        if (mInstalled)
            platform::setModalResponder(this);
    }
    ~AlertScript() override
    {
        if (mInstalled)
            platform::setModalResponder(nullptr);
    }
    AlertScript(const AlertScript&) = delete;
    AlertScript& operator=(const AlertScript&) = delete;

    void answerWith(QStringList script) { mScript = std::move(script); }
    const QList<ShownAlert>& shown() const { return mShown; }
    QStringList layoutsShown() const
    {
        QStringList layouts;
        for (const ShownAlert& alert : mShown)
            layouts << alert.layout;
        return layouts;
    }

    void modalRunDidStart(QWidget* window) override { answer(window); }

    void answer(QWidget* window)
    {
        mShown.append(describe(window));
        const QString next = mScript.isEmpty() ? QString() : mScript.takeFirst();
        if (next == kCloseBox) {
            if (auto* box = window->findChild<QLToolbarButton*>()) {
                QTest::mouseClick(box, Qt::LeftButton);
                return;
            }
        } else if (!next.isEmpty()) {
            if (auto* button = window->findChild<QAbstractButton*>(next)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        platform::stopModal(window);
    }

    static ShownAlert describe(QWidget* window)
    {
        ShownAlert alert;
        if (auto* title = window->findChild<QLWindowTitleTextField*>())
            alert.title = title->text();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->objectName().startsWith(QLatin1String("QL")) && alert.layout.isEmpty())
                alert.layout = child->objectName();
            if (!child->isVisible() || qobject_cast<QLWindowTitleTextField*>(child))
                continue;
            if (auto* label = qobject_cast<QLabel*>(child))
                alert.texts << label->text();
            else if (auto* text = qobject_cast<QTextEdit*>(child))
                alert.texts << text->toPlainText();
        }
        return alert;
    }

private:
    QStringList mScript;
    QList<ShownAlert> mShown;
    bool mInstalled;
};

}  // namespace testsupport
