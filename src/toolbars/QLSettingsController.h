#pragma once

#include "uicontrols/QLViewController.h"

#include <QPointer>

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

protected:
    // The tab's view with its controls; an empty page unless the tab has some.
    virtual QWidget* loadView();

private:
    QPointer<QWidget> mView;
    bool mIsDirty = false;
};
