#pragma once

#include "uicontrols/QLViewController.h"

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QVariantList>

class QLabel;

// A tab of the settings window. It edits copies of the stored values, is dirty once the
// teacher changed something since it was filled, and applies only then, on OK.
class QLSettingsController : public QLViewController {
    Q_OBJECT
public:
    using QLViewController::QLViewController;
    ~QLSettingsController() override;

    // Built by loadView on first use.
    QWidget* view() override;
    bool isViewLoaded() const { return !mView.isNull(); }

    bool isDirty() const { return mIsDirty; }
    void setIsDirty(bool dirty) { mIsDirty = dirty; }

    // Validates and applies the tab's values; false, with the tab's own alert shown, when
    // they do not validate.
    virtual bool clickedOK(QWidget* sender) = 0;

    // A white label on the tab's dark view.
    static QLabel* caption(QWidget* parent, const QString& text, const QRect& frame);
    // Index of the first entry equal to the text; 0 when none is.
    static int findIndexInArray(const QStringList& entries, const QString& text);
    // A list of texts as a pop-up button's entries.
    static QVariantList variants(const QStringList& texts);

protected:
    // The tab's view with its controls; an empty page unless the tab has some.
    virtual QWidget* loadView();

private:
    QPointer<QWidget> mView;
    bool mIsDirty = false;
};
