/*
 * Builds a dialog's Cancel and OK buttons as children of its root, placed by the root's size at
 * the time of the call and told apart by a tag property.
 */
#include "effects/QLDialogButtons.h"

#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"

#include <QWidget>

namespace {

constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
constexpr int kMargin = 16;

}  // namespace

QLButton* addOkCancelButtons(QWidget* root, const std::function<void(QAbstractButton*)>& action)
{
    const auto button = [root, &action](const char* name, const char* titleKey, int tag, int right) {
        auto* made = new QLButton(root);
        made->setObjectName(QString::fromLatin1(name));
        made->setText(platform::localizedString(QString::fromLatin1(titleKey)));
        made->setProperty("tag", tag);
        // Here right runs from the root's right edge to the button's left edge: 106 for OK and 212
        // for Cancel, leaving 16 pixels beside each.
        made->setGeometry(root->width() - right, root->height() - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
        // Copies the action, as the caller's may be gone by the time of a click; the connection
        // ends with root.
        QObject::connect(made, &QAbstractButton::clicked, root, [action, made] { action(made); });
        return made;
    };
    button("cancelButton", "CANCEL_LABEL", 0, 2 * (kButtonWidth + kMargin));
    return button("okButton", "OK_LABEL", 1, kButtonWidth + kMargin);
}

int dialogButtonTag(const QAbstractButton* button)
{
    // A button without a tag reads as 0, the same as Cancel.
    return button->property("tag").toInt();
}
