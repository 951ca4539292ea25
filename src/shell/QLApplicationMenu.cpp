#include "shell/QLApplicationMenu.h"

#include "platform/LocalizedString.h"
#include "platform/gui/Responder.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// The command id rides in the action's data; the tag in the property below.
constexpr const char* kTagProperty = "menuItemTag";

QString localized(const char* key)
{
    return platform::localizedString(QString::fromUtf8(key));
}

}  // namespace

const std::vector<QLApplicationMenu::Row>& QLApplicationMenu::table()
{
    static const std::vector<Row> rows = {
        {"Quillora", "About Quillora", "displayAboutBox:", 0, nullptr},
        {"Quillora", "Settings…", "displayQuilloraSettings:", 0, "Ctrl+,"},
        {"Quillora", nullptr, nullptr, 0, nullptr},
        {"Quillora", "Quit Quillora", "terminate:", 0, "Ctrl+Q"},
        {"File", "New", "newDocument:", 0, "Ctrl+N"},
        {"File", "Open…", "openDocument:", 0, "Ctrl+O"},
        {"File", "Open Recent", nullptr, 0, nullptr},
        {"File", "Activities…", "openActivitiesFromDirectory:", 0, nullptr},
        {"File", nullptr, nullptr, 0, nullptr},
        {"File", "Close", "closeDocument:", 0, "Ctrl+W"},
        {"File", "Print…", "printDocument:", kPrintTag, "Ctrl+P"},
        {"Edit", "Undo", "performUndo:", 60, "Ctrl+Z"},
        {"Edit", "Redo", "performRedo:", 61, "Ctrl+Shift+Z"},
        {"Edit", nullptr, nullptr, 0, nullptr},
        {"Edit", "Cut", "performCut:", 57, "Ctrl+X"},
        {"Edit", "Copy", "performCopy:", 58, "Ctrl+C"},
        {"Edit", "Paste", "performPaste:", 59, "Ctrl+V"},
        {"Edit", "Delete", "performDelete:", 62, nullptr},
        {"View", "Edit Mode", "switchViewModes:", 0, nullptr},
        {"View", "Split Screen", "switchViewModes:", 1, nullptr},
        {"View", "Storyboard", "switchViewModes:", 2, nullptr},
        {"View", "Side Panel", "switchViewModes:", 6, nullptr},
        {"View", "Full Screen", "switchViewModes:", 4, nullptr},
        {"View", nullptr, nullptr, 0, nullptr},
        {"View", "Show Rulers", "toggleRuler:", 0, nullptr},
        {"View", "Show Page Breaks", "toggleShowPageBreaks:", 0, nullptr},
        {"View", nullptr, nullptr, 0, nullptr},
        {"View", "Glass Mode", "switchViewModes:", 7, nullptr},
        {"View", "Spotlight Mode", "switchViewModes:", 8, nullptr},
        {"Window", "Minimise", "minimizeWindow:", 0, "Ctrl+M"},
        {"Help", "Quillora User Guide", "launchHelp:", 0, "F1"},
    };
    return rows;
}

QLApplicationMenu::QLApplicationMenu(platform::Responder& target, RecentMenuFiller fillRecent)
    : mTarget(target), mFillRecent(std::move(fillRecent))
{
}

QLApplicationMenu::~QLApplicationMenu() = default;

QMenuBar* QLApplicationMenu::makeMenuBar()
{
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    QMenu* menu = nullptr;
    const char* menuKey = nullptr;
    for (const Row& row : table()) {
        if (menuKey == nullptr || qstrcmp(menuKey, row.menu) != 0) {
            menuKey = row.menu;
            menu = bar->addMenu(localized(row.menu));
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { validate(*menu); });
            // Closed menus keep every item enabled, so that each shortcut reaches send().
            connect(menu, &QMenu::aboutToHide, menu, [menu] {
                for (QAction* action : menu->actions())
                    action->setEnabled(true);
            });
        }
        if (row.title == nullptr) {
            menu->addSeparator();
        } else if (row.command == nullptr) {
            QMenu* recent = menu->addMenu(localized(row.title));
            recent->setObjectName(QStringLiteral("recentDocMneu"));
            connect(recent, &QMenu::aboutToShow, this, [this, recent] {
                if (mFillRecent)
                    mFillRecent(*recent);
            });
        } else {
            addItem(*menu, row);
        }
    }
    return bar;
}

QAction* QLApplicationMenu::addItem(QMenu& menu, const Row& row)
{
    QAction* action = menu.addAction(localized(row.title));
    action->setData(QString::fromLatin1(row.command));
    action->setProperty(kTagProperty, row.tag);
    if (row.shortcut != nullptr) {
        action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, [this, action] { send(*action); });
    return action;
}

void QLApplicationMenu::validate(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        const QString command = action->data().toString();
        if (command.isEmpty())
            continue;
        platform::MenuItem item;
        item.tag = action->property(kTagProperty).toInt();
        action->setEnabled(mTarget.validate(command, item));
        if (!item.title.isEmpty())
            action->setText(item.title);
    }
}

void QLApplicationMenu::send(QAction& action)
{
    const QString command = action.data().toString();
    platform::MenuItem item;
    item.tag = action.property(kTagProperty).toInt();
    if (mTarget.validate(command, item))
        mTarget.perform(command, &item);
}

QAction* QLApplicationMenu::actionForCommand(const QMenuBar& bar, const QString& command)
{
    for (QAction* action : bar.findChildren<QAction*>()) {
        if (action->data().toString() == command)
            return action;
    }
    return nullptr;
}
