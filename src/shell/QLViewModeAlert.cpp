/*
 * Builds a small dialog around one localised text and runs it modally, with the OK button ending
 * the modal run.
 */
#include "shell/QLViewModeAlert.h"

#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

void showViewModeAlert(const QString& key)
{
    // The layout, label and button belong to this window on the stack and are destroyed with it on
    // return.
    QWidget window(nullptr, Qt::Dialog);
    window.setWindowTitle(QStringLiteral("Quillora"));
    auto* layout = new QVBoxLayout(&window);
    auto* text = new QLabel(platform::localizedString(key), &window);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* ok = new QPushButton(platform::localizedString(QStringLiteral("OK")), &window);
    QObject::connect(ok, &QPushButton::clicked, &window, [&window] { platform::stopModal(&window); });
    layout->addWidget(ok, 0, Qt::AlignRight);
    platform::runModal(&window);
}
