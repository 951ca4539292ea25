#pragma once

#include "uicontrols/QLViewController.h"

#include <QPointer>

class QLToolbarButton;
class QLWindowTitleTextField;

// Receives the close box of a dialog's view controller.
class QLDialogCloseReceiver {
public:
    virtual ~QLDialogCloseReceiver() = default;
    virtual void windowCloseNotification(QWidget* closeBox) = 0;
};

// The dialog layout ("QLDialog"): the window background with a title line and a close
// box at the top and, below them, a placeholder that takes the caller's content. The
// layout leaves 10 points beyond title and content.
class QLDialogViewController : public QLViewController {
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 23;
    static constexpr int kContentGap = 5;

    explicit QLDialogViewController(QObject* parent = nullptr);
    ~QLDialogViewController() override;

    // Builds the layout on first use; a failure raises.
    QWidget* view() override;
    bool isViewLoaded() const { return !mView.isNull(); }

    void setTitle(const QString& title);
    QString title() const;
    // The title line's height, truncated.
    int titlebarHeight() const;
    static int truncatedHeight(double height) { return int(height); }

    // Replaces the placeholder's content by the view, sized to it.
    void setDescriptionView(QWidget* view);
    QWidget* placeholder() const { return mContentView; }
    QLWindowTitleTextField* titleField() const { return mTitle; }
    QLToolbarButton* closeBox() const { return mCloseBox; }

    void closeClicked(QWidget* sender);
    QLDialogCloseReceiver* delegate() const { return mDelegate; }
    void setDelegate(QLDialogCloseReceiver* delegate) { mDelegate = delegate; }

protected:
    // Makes the root view with its outlets.
    virtual QWidget* loadView();
    // Where the placeholder starts below the top.
    virtual int contentTop() const { return kTitleHeight + kContentGap; }

private:
    void layoutView();

    QPointer<QWidget> mView;
    QLWindowTitleTextField* mTitle = nullptr;
    QWidget* mContentView = nullptr;
    QLToolbarButton* mCloseBox = nullptr;
    QString mPendingTitle;
    QLDialogCloseReceiver* mDelegate = nullptr;
};
