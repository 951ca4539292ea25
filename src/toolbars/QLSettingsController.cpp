/*
 * Builds a tab's view on first request, owns it, and offers small helpers for filling its
 * controls.
 */
#include "toolbars/QLSettingsController.h"

#include "uicontrols/QLCaption.h"

#include <QWidget>

QLSettingsController::~QLSettingsController()
{
    mIsDirty = false;
    delete mView;
}

QWidget* QLSettingsController::view()
{
    // The QPointer is null before the first call and also after a Qt parent has deleted the view;
    // loadView then builds a new one.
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
    return qlCaption(parent, text, frame);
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
