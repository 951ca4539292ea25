#include "toolbars/QLSettingsController.h"

#include <QLabel>
#include <QWidget>

QLSettingsController::~QLSettingsController()
{
    mIsDirty = false;
    delete mView;
}

QWidget* QLSettingsController::view()
{
    if (!mView)
        mView = loadView();
    return mView;
}

QWidget* QLSettingsController::loadView()
{
    return new QWidget;
}

QLabel* QLSettingsController::caption(QWidget* parent, const QString& text, const QRect& frame)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(frame);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    return label;
}

QVariantList QLSettingsController::variants(const QStringList& texts)
{
    QVariantList list;
    for (const QString& text : texts)
        list << text;
    return list;
}

int QLSettingsController::findIndexInArray(const QStringList& entries, const QString& text)
{
    const qsizetype index = entries.indexOf(text);
    return index < 0 ? 0 : int(index);
}
