/*
 * Builds a form of number fields and check boxes from two tables and binds it to one maths widget.
 * Each control carries its key as object name, by which commit and toggle find it again. A change
 * is written through the table's functions, and refresh then reloads the controls and the picture
 * from the widget. The view is made on first request and ends with a refresh, so the widget may be
 * set before or after it.
 */
#include "teaching/QLWidgetCustomPane.h"

#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLWizardNumberFormatters.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kPreviewWidth = 300;
constexpr int kPreviewHeight = 170;

}  // namespace

QLWidgetCustomPane::QLWidgetCustomPane(std::vector<Field> fields, std::vector<Switch> switches, PreviewGround ground)
    : mFields(std::move(fields)), mSwitches(std::move(switches)), mGround(std::move(ground))
{
}

QLWidgetCustomPane::~QLWidgetCustomPane()
{
    // A view put into a parent belongs to that parent and is left alone. If it was already
    // deleted, the QPointer reads null.
    if (mView != nullptr && mView->parent() == nullptr)
        delete mView;
}

QWidget* QLWidgetCustomPane::view()
{
    if (!mView.isNull())
        return mView;
    mView = new QWidget;
    mView->setObjectName(QStringLiteral("customPane"));
    auto* form = new QFormLayout(mView);
    for (const Field& each : mFields) {
        auto* edit = new QLineEdit(mView);
        edit->setObjectName(each.key);
        QLComponentNumberFormatter* formatter = each.makeFormatter();
        // setValidator doesn't take ownership, so the field is made the formatter's parent and
        // deletes it.
        formatter->setParent(edit);
        edit->setValidator(formatter);
        const QString key = each.key;
        connect(edit, &QLineEdit::editingFinished, this, [this, key] { commit(key); });
        form->addRow(each.label, edit);
    }
    for (const Switch& each : mSwitches) {
        auto* box = new QCheckBox(each.label, mView);
        box->setObjectName(each.key);
        const QString key = each.key;
        // clicked comes from the user, not from setChecked, so the refresh of a box isn't written
        // back to the widget.
        connect(box, &QAbstractButton::clicked, this, [this, key] { toggle(key); });
        form->addRow(box);
    }
    QWidget* ground = mGround ? mGround(QSize(kPreviewWidth, kPreviewHeight)) : nullptr;
    // With a ground the label is its child and the ground becomes the form's row; without one the
    // label is the row itself.
    mPreview = new QLabel(ground != nullptr ? ground : mView.data());
    mPreview->setObjectName(QStringLiteral("preview"));
    mPreview->setFixedSize(kPreviewWidth, kPreviewHeight);
    mPreview->setAlignment(Qt::AlignCenter);
    form->addRow(ground != nullptr ? ground : mPreview);
    refresh();
    return mView;
}

void QLWidgetCustomPane::setRepresentedObject(std::shared_ptr<Widget> widget)
{
    mWidget = std::move(widget);
    if (!mView.isNull())
        refresh();
}

QLineEdit* QLWidgetCustomPane::field(const QString& key) const
{
    return mView != nullptr ? mView->findChild<QLineEdit*>(key) : nullptr;
}

QCheckBox* QLWidgetCustomPane::checkbox(const QString& key) const
{
    return mView != nullptr ? mView->findChild<QCheckBox*>(key) : nullptr;
}

void QLWidgetCustomPane::refresh()
{
    if (mView.isNull())
        return;
    for (const Field& each : mFields) {
        QLineEdit* edit = field(each.key);
        // The cast holds because view() gives each field a validator made by makeFormatter;
        // another kind of validator would break it here and in commit.
        const auto* formatter = static_cast<const QLComponentNumberFormatter*>(edit->validator());
        edit->setText(mWidget != nullptr ? formatter->stringForValue(each.read(*mWidget)) : QString());
        edit->setEnabled(mWidget != nullptr);
    }
    for (const Switch& each : mSwitches) {
        QCheckBox* box = checkbox(each.key);
        box->setChecked(mWidget != nullptr && each.read(*mWidget));
        box->setEnabled(mWidget != nullptr);
    }
    showPicture();
}

void QLWidgetCustomPane::commit(const QString& key)
{
    QLineEdit* edit = field(key);
    if (mWidget == nullptr || edit == nullptr)
        return;
    for (const Field& each : mFields) {
        if (each.key != key)
            continue;
        const auto* formatter = static_cast<const QLComponentNumberFormatter*>(edit->validator());
        const double value = formatter->valueOfString(edit->text());
        // editingFinished also comes when the focus merely leaves, so an unchanged value isn't
        // written.
        if (value != each.read(*mWidget))
            each.write(*mWidget, value);
    }
    // Runs even when nothing was written, so that the typed text gives way to the formatter's form
    // of the widget's value.
    refresh();
}

void QLWidgetCustomPane::toggle(const QString& key)
{
    QCheckBox* box = checkbox(key);
    if (mWidget == nullptr || box == nullptr)
        return;
    for (const Switch& each : mSwitches)
        if (each.key == key)
            each.write(*mWidget, box->isChecked());
    refresh();
}

void QLWidgetCustomPane::showPicture()
{
    // A widget that renders its own thumbnail shows it; the others their picture.
    QImage picture = mWidget != nullptr ? mWidget->thumbnail() : QImage();
    // The picture is asked for at 290 by 160, which leaves 5 on each side of the preview.
    if (picture.isNull() && mWidget != nullptr)
        picture = mWidget->naturalPicture(QSizeF(1024, 768), QSizeF(kPreviewWidth - 10, kPreviewHeight - 10));
    // Larger pictures are shrunk in proportion, 600 by 200 to 300 by 100; smaller ones keep their
    // size and are centred by the label.
    if (picture.width() > kPreviewWidth || picture.height() > kPreviewHeight)
        picture = picture.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    mPreview->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}
