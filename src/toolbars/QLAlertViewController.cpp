/*
 * Provides the common parts of alert contents: a view made on demand, labels, buttons and their
 * layout. A subclass's loadView() assembles these, and viewDidLoad() fills them in. A button's
 * click records its code, then ends the modal run and closes the window, so the result can be read
 * from selectedAction() afterwards.
 */
#include "toolbars/QLAlertViewController.h"

#include "platform/gui/Modal.h"
#include "uicontrols/QLButton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QShortcut>

namespace {

constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;
constexpr int kTextPixelSize = 13;

}  // namespace

QLAlertViewController::QLAlertViewController(int codeOfCreation, QObject* parent)
    : QLViewController(parent), mSelectedAction(codeOfCreation)
{
}

QLAlertViewController::~QLAlertViewController()
{
    // A view with a parent belongs to that parent and is left alone; one already destroyed reads
    // as null through the QPointer.
    if (mView != nullptr && mView->parent() == nullptr)
        delete mView;
}

QWidget* QLAlertViewController::view()
{
    if (mView.isNull()) {
        // Stored before viewDidLoad() runs, so a subclass that calls view() there gets this view
        // and does not build a second one.
        mView = loadView();
        viewDidLoad();
    }
    return mView;
}

QWidget* QLAlertViewController::rootView(const QString& layoutName, int width, int height)
{
    auto* root = new QWidget;
    root->setObjectName(layoutName);
    root->resize(width, height);
    return root;
}

QLabel* QLAlertViewController::textField(QWidget* parent, const QString& name, bool wraps)
{
    auto* field = new QLabel(parent);
    field->setObjectName(name);
    QFont font = field->font();
    font.setPixelSize(kTextPixelSize);
    field->setFont(font);
    QPalette colours = field->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    field->setPalette(colours);
    field->setWordWrap(wraps);
    // Plain text keeps a name or message containing markup characters from being read as rich
    // text.
    field->setTextFormat(Qt::PlainText);
    return field;
}

QLButton* QLAlertViewController::button(QWidget* parent, const QString& action, const QString& title,
                                        std::optional<int> code)
{
    auto* made = new QLButton(parent);
    made->setObjectName(action);
    made->setText(title);
    made->setFixedSize(kButtonWidth, kButtonHeight);
    connect(made, &QAbstractButton::clicked, this, [this, made, code] {
        // A button without a code leaves the earlier value, at first the code of creation. The
        // window is looked up at the click, since the view may be placed in one after the button
        // was made.
        if (code)
            mSelectedAction = *code;
        QWidget* window = made->window();
        platform::stopModal(window);
        window->close();
    });
    return made;
}

void QLAlertViewController::setKeyButtons(QLButton* onReturn, QLButton* onEscape)
{
    const auto pressOn = [](QLButton* pressed, const QKeySequence& key) {
        // The shortcut belongs to the button it presses and goes with it. Qt treats the main
        // Return key and the keypad's Enter as different keys, hence the two bindings below.
        auto* shortcut = new QShortcut(key, pressed);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, pressed, &QAbstractButton::click);
    };
    pressOn(onReturn, QKeySequence(Qt::Key_Return));
    pressOn(onReturn, QKeySequence(Qt::Key_Enter));
    pressOn(onEscape, QKeySequence(Qt::Key_Escape));
}

void QLAlertViewController::arrange(QWidget* root, const QList<QWidget*>& texts, const QList<QWidget*>& buttons)
{
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(20, 12, 20, 14);
    column->setSpacing(8);
    for (QWidget* text : texts)
        column->addWidget(text);
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addStretch();
    for (QWidget* pressable : buttons)
        row->addWidget(pressable);
    column->addLayout(row);
}
