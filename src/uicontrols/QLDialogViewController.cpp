/*
 * Builds the dialog's inner layout on demand: view() creates the root, applies the title stored so
 * far and places the title line and close box, and resizing the root places them again. These
 * widgets are children of the root and go with it; the pointers to them are null until the first
 * view() call. A click on the close box travels through closeClicked() to the delegate.
 */
#include "uicontrols/QLDialogViewController.h"

#include "uicontrols/QLDialogBackgrounds.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QEvent>

#include <functional>

namespace {

// Keeps the title line and close box along the top of the root view.
class DialogRoot : public QLDailogWindowBackGroundVIiew {
public:
    // The callback must stay valid as long as the widget lives; the view controller ensures this
    // by deleting the root in its destructor.
    explicit DialogRoot(std::function<void()> layout) : mLayout(std::move(layout)) {}

protected:
    void resizeEvent(QResizeEvent*) override { mLayout(); }

private:
    std::function<void()> mLayout;
};

}  // namespace

QLDialogViewController::QLDialogViewController(QObject* parent) : QLViewController(parent) {}

QLDialogViewController::~QLDialogViewController()
{
    mDelegate = nullptr;
    // If a parent window has already deleted the root, the QPointer is null and this does nothing.
    delete mView;
}

QWidget* QLDialogViewController::view()
{
    if (!mView) {
        // mView has to be set before layoutView(), which takes the width from it, and the title
        // field has to exist before the pending title can be shown.
        mView = loadView();
        setTitle(mPendingTitle);
        layoutView();
    }
    return mView;
}

QWidget* QLDialogViewController::loadView()
{
    auto* root = new DialogRoot([this] { layoutView(); });
    mTitle = new QLWindowTitleTextField(root);
    mTitle->setFixedHeight(kTitleHeight);
    mContentView = new QWidget(root);
    mCloseBox = new QLToolbarButton(root);
    mCloseBox->setPicture(
        QLUIControlsManager::sharedManager().loadImageNamed(QStringLiteral("WindowClose"), QStringLiteral("png")));
    mCloseBox->setToolTip(tr("Close"));
    mCloseBox->setFocusPolicy(Qt::NoFocus);
    connect(mCloseBox, &QAbstractButton::clicked, this, [this] { closeClicked(mCloseBox); });
    mContentView->move(0, contentTop());
    root->resize(600, 300);
    return root;
}

void QLDialogViewController::layoutView()
{
    const int width = mView ? mView->width() : 0;
    const int box = kTitleHeight - 2;
    // Equal margins keep the title centred although the close box is on one side. At width 600 the
    // box is 21, the title runs from 29 for 542 pixels and the close box starts at 575. Below 58
    // the title's width stays at 0.
    mTitle->setGeometry(box + 8, 0, std::max(0, width - 2 * (box + 8)), kTitleHeight);
    mCloseBox->setGeometry(width - box - 4, 2, box, box);
    mCloseBox->raise();
}

void QLDialogViewController::setTitle(const QString& title)
{
    mPendingTitle = title;
    if (mTitle)
        mTitle->setText(title);
}

QString QLDialogViewController::title() const
{
    return mPendingTitle;
}

int QLDialogViewController::titlebarHeight() const
{
    // Before the layout is built the constant answers, so asking does not load the view.
    return truncatedHeight(mTitle ? mTitle->height() : kTitleHeight);
}

void QLDialogViewController::setDescriptionView(QWidget* content)
{
    view();
    // Only direct children are removed, so widgets nested in a content view stay with it. Old
    // content is detached, not deleted, and from then on belongs to whoever holds it.
    for (QWidget* old : mContentView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (old == content)
            continue;
        old->hide();
        old->setParent(nullptr);
    }
    mContentView->resize(content->size());
    content->setParent(mContentView);
    // setParent() has hidden the content and put it at the placeholder's origin.
    content->show();
}

void QLDialogViewController::closeClicked(QWidget* sender)
{
    if (mDelegate)
        mDelegate->windowCloseNotification(sender);
}
