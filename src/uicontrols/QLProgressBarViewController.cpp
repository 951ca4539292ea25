#include "uicontrols/QLProgressBarViewController.h"

#include "uicontrols/QLDialogWindow.h"

#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

class DimmedSheet : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x1f, 0x2b, 0x3e, 0xa0)); }
};

}  // namespace

QLProgressBarViewController::QLProgressBarViewController(QObject* parent) : QLViewController(parent) {}

QLProgressBarViewController::~QLProgressBarViewController()
{
    delete mView;
}

QWidget* QLProgressBarViewController::view()
{
    if (!mView) {
        mView = new DimmedSheet;
        auto* layout = new QVBoxLayout(mView);
        mProgress = new QProgressBar(mView);
        mProgress->setRange(0, 0);
        mProgress->setFixedWidth(240);
        mProgress->setTextVisible(false);
        layout->addStretch();
        layout->addWidget(mProgress, 0, Qt::AlignHCenter);
        layout->addStretch();
    }
    return mView;
}

QProgressBar* QLProgressBarViewController::progressIndicator()
{
    view();
    return mProgress;
}

QLProgressbarController::QLProgressbarController() : mWindow(new QLDialogWindow)
{
    auto* content = new QLProgressBarViewController(this);
    QWidget* sheet = content->view();
    sheet->setParent(mWindow);
    auto* layout = new QVBoxLayout(mWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheet);
}

QLProgressbarController::~QLProgressbarController()
{
    delete mWindow;
}
