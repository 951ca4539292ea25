/*
 * Shows a list of commands with a row of tool buttons as its auxiliary view. The constructor
 * builds the buttons and the items once, and open hands both to the list controller, shows the
 * list and then imitates a hover over the group row to bring up its submenu.
 */
#include "ViewerContextMenu.h"

#include "ToolbarPictures.h"

#include "uicontrols/QLAcceleratorListController.h"
#include "uicontrols/QLAcceleratorListView.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLWindowContentView.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

class Command : public QLAcceleratorItem {
public:
    Command(QString title, int level, QImage icon = {}, QLAcceleratorItems elements = {})
        : mTitle(std::move(title)), mLevel(level), mIcon(std::move(icon)), mElements(std::move(elements))
    {
    }
    QString title() const override { return mTitle; }
    QImage icon() const override { return mIcon; }
    QString tooltip() const override { return mTitle; }
    int tag() const override { return 0; }
    int level() const override { return mLevel; }
    bool enabled() const override { return mEnabled; }
    void setEnabled(bool enabled) override { mEnabled = enabled; }
    bool isGroup() const override { return !mElements.empty(); }
    QLAcceleratorItems elements() const override { return mElements; }
    // A group returns an empty function, which a caller can test for; a plain command returns a
    // callable that does nothing.
    std::function<void()> invocation() const override { return isGroup() ? std::function<void()>() : [] {}; }

private:
    QString mTitle;
    int mLevel;
    QImage mIcon;
    QLAcceleratorItems mElements;
    bool mEnabled = true;
};

std::shared_ptr<QLAcceleratorItem> command(const char* title, int level = 0, QImage icon = {})
{
    return std::make_shared<Command>(QObject::tr(title), level, std::move(icon));
}

}  // namespace

ViewerContextMenu::ViewerContextMenu() : mPalette(std::make_unique<QLWindowContentView>())
{
    constexpr int side = 36;
    int x = 6;
    for (const char* picture : {"select", "pen", "shapes", "text"}) {
        auto* button = new QLToolbarButton(mPalette.get());
        button->setPicture(toolbarPicture(QString::fromLatin1(picture), side));
        button->setGeometry(x, 4, side, side);
        x += side + 4;
    }
    // After four buttons x is 166, and the last one ends at 162. A width of 168 therefore leaves 6
    // points on the right, the same as on the left.
    mPalette->resize(x + 2, side + 8);
    const QLAcceleratorItems arrange = {command("Bring to Front", 1), command("Bring Forward", 1),
                                        command("Send Backward", 1), command("Send to Back", 1)};
    mItems = {command("Cut"), command("Copy"), command("Duplicate", 0, toolbarPicture(QStringLiteral("shapes"), 32)),
              std::make_shared<Command>(QObject::tr("Arrange"), 0, QImage(), arrange), command("Lock"),
              command("Delete")};
    mController = std::make_unique<QLAcceleratorListController>();
}

// Members are destroyed in reverse order of declaration, so the controller goes before the items
// and the palette it was given.
ViewerContextMenu::~ViewerContextMenu() = default;

void ViewerContextMenu::open(const QPoint& location)
{
    mController->setAuxilaryView(mPalette.get());
    mController->setLocation(location);
    mController->setRootItems(mItems);
    mController->showListAccelerator();
    QLAcceleratorListView* list = mController->mainListController()->listView();
    // Arrange is the fourth item, so its row starts three row heights down, and 20 more points
    // lands inside it. The 3 must change if items are added or moved before Arrange.
    const QPoint groupRow(60, 3 * QLAcceleratorListView::kRowHeight + 20);
    // A move without buttons reads as hovering. It is sent after the list is shown, since it needs
    // the list's view and its place on the screen.
    QMouseEvent move(QEvent::MouseMove, groupRow, list->mapToGlobal(groupRow), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &move);
}
