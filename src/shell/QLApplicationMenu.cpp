/*
 * Builds menu bars from a static table and routes their commands to one responder. Making a bar
 * walks the table once, opening a new menu whenever the menu key changes and storing each item's
 * command id and tag on its action. Validation, sending and lookup later read the command back
 * from the action, so nothing else ties an item to its row. Opening a menu refreshes the enabled
 * state and titles, closing it enables everything again, and choosing an item validates once more
 * before the command is performed.
 */
#include "shell/QLApplicationMenu.h"

#include "platform/LocalizedString.h"
#include "platform/gui/Responder.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The command id rides in the action's data; the tag in the property below.
constexpr const char* kTagProperty = "menuItemTag";
// Marks the Window menu's items of the open lessons, rebuilt each time it opens.
constexpr const char* kWindowItemProperty = "lessonWindowItem";

// Keys are decoded as UTF-8 because several titles in the table contain the "…" character.
QString localized(const char* key)
{
    return platform::localizedString(QString::fromUtf8(key));
}

}  // namespace

// Rows of one menu must stay next to each other: makeMenuBar compares a row only with the one
// before it, so a "File" row placed after the "Edit" rows would start a second File menu. Row
// order is also the order on screen.
const std::vector<QLApplicationMenu::Row>& QLApplicationMenu::table()
{
    using Key = QKeySequence;
    static const std::vector<Row> rows = {
        {"Quillora", "About Quillora", "displayAboutBox:", 0, Key::UnknownKey, nullptr},
        {"Quillora", "Settings…", "displayQuilloraSettings:", 0, Key::Preferences, "Ctrl+,"},
        {"File", "New", "newDocument:", 0, Key::New, nullptr},
        {"File", "Open…", "openDocument:", 0, Key::Open, nullptr},
        {"File", "Open Recent", nullptr, 0, Key::UnknownKey, nullptr},
        {"File", "Activities…", "openActivitiesFromDirectory:", 0, Key::UnknownKey, nullptr},
        {"File", nullptr, nullptr, 0, Key::UnknownKey, nullptr},
        {"File", "Save", "saveDocument:", 0, Key::Save, nullptr},
        {"File", "Save As…", "saveDocumentAs:", 0, Key::SaveAs, "Ctrl+Shift+S"},
        {"File", "Export Page as JPEG…", "exportDocument:", kExportJPEGTag, Key::UnknownKey, nullptr},
        {"File", "Export Lesson as PDF…", "exportDocument:", kExportPDFTag, Key::UnknownKey, nullptr},
        {"File", "Export Lesson as IWB…", "exportDocument:", kExportIWBTag, Key::UnknownKey, nullptr},
        {"File", nullptr, nullptr, 0, Key::UnknownKey, nullptr},
        {"File", "Print…", "printDocument:", kPrintTag, Key::Print, nullptr},
        {"File", nullptr, nullptr, 0, Key::UnknownKey, nullptr},
        {"File", "Close", "closeDocument:", 0, Key::Close, "Ctrl+W"},
        {"File", "Quit Quillora", "terminate:", 0, Key::Quit, "Ctrl+Q"},
        {"Edit", "Undo", "performUndo:", 60, Key::Undo, nullptr},
        {"Edit", "Redo", "performRedo:", 61, Key::Redo, "Ctrl+Shift+Z; Ctrl+Y"},
        {"Edit", nullptr, nullptr, 0, Key::UnknownKey, nullptr},
        {"Edit", "Cut", "performCut:", 57, Key::Cut, nullptr},
        {"Edit", "Copy", "performCopy:", 58, Key::Copy, nullptr},
        {"Edit", "Paste", "performPaste:", 59, Key::Paste, nullptr},
        {"Edit", "Delete", "performDelete:", 62, Key::Delete, nullptr},
        {"Edit", nullptr, nullptr, 0, Key::UnknownKey, nullptr},
        {"Edit", "Select All", "selectAll:", 0, Key::SelectAll, nullptr},
        {"View", "Edit Mode", "switchViewModes:", 0, Key::UnknownKey, nullptr},
        {"View", "Split Screen", "switchViewModes:", 1, Key::UnknownKey, nullptr},
        {"View", "Storyboard", "switchViewModes:", 2, Key::UnknownKey, nullptr},
        {"View", "Side Panel", "switchViewModes:", 6, Key::UnknownKey, nullptr},
        {"View", "Full Screen", "switchViewModes:", 4, Key::FullScreen, nullptr},
        {"View", nullptr, nullptr, 0, Key::UnknownKey, nullptr},
        {"View", "Show Rulers", "toggleRuler:", 0, Key::UnknownKey, nullptr},
        {"View", "Show Page Breaks", "toggleShowPageBreaks:", 0, Key::UnknownKey, nullptr},
        {"View", nullptr, nullptr, 0, Key::UnknownKey, nullptr},
        {"View", "Glass Mode", "switchViewModes:", 7, Key::UnknownKey, nullptr},
        {"View", "Spotlight Mode", "switchViewModes:", 8, Key::UnknownKey, nullptr},
        {"Window", "Minimise", "minimizeWindow:", 0, Key::UnknownKey, "Ctrl+M"},
        {"Help", "Quillora User Guide", "launchHelp:", 0, Key::HelpContents, "F1"},
    };
    return rows;
}

// For Redo, a desktop that binds only Ctrl+Shift+Z yields that key, and the row's "Ctrl+Shift+Z;
// Ctrl+Y" then adds just Ctrl+Y, since a key already present is not repeated. UnknownKey brings no
// desktop binding, so Minimise gets Ctrl+M alone.
QList<QKeySequence> QLApplicationMenu::shortcutsOf(const Row& row)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(row.key);
    // The desktop's own bindings first; the usual one when the desktop has none or another.
    if (row.shortcut != nullptr) {
        for (const QKeySequence& usual : QKeySequence::listFromString(QString::fromUtf8(row.shortcut)))
            if (!keys.contains(usual))
                keys.append(usual);
    }
    return keys;
}

QLApplicationMenu::QLApplicationMenu(platform::Responder& target, RecentMenuFiller fillRecent,
                                     WindowMenuFiller fillWindows)
    : mTarget(target), mFillRecent(std::move(fillRecent)), mFillWindows(std::move(fillWindows))
{
}

QLApplicationMenu::~QLApplicationMenu() = default;

QMenuBar* QLApplicationMenu::makeMenuBar()
{
    auto* bar = new QMenuBar;
    // Keeps the bar inside its window on platforms that would otherwise move it to a global menu
    // bar.
    bar->setNativeMenuBar(false);
    QMenu* menu = nullptr;
    const char* menuKey = nullptr;
    for (const Row& row : table()) {
        // Compares the text, not the pointers, because equal string literals need not share an
        // address.
        if (menuKey == nullptr || qstrcmp(menuKey, row.menu) != 0) {
            menuKey = row.menu;
            menu = bar->addMenu(localized(row.menu));
            // Connected before listWindows, and Qt calls slots in connection order, so the Window
            // menu's fixed items are validated first. Lesson entries left from the previous
            // opening carry no command and are passed over.
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { validate(*menu); });
            if (qstrcmp(row.menu, "Window") == 0)
                connect(menu, &QMenu::aboutToShow, this, [this, menu] { listWindows(*menu); });
            // Closed menus keep every item enabled, so that each shortcut reaches send().
            connect(menu, &QMenu::aboutToHide, menu, [menu] {
                for (QAction* action : menu->actions())
                    action->setEnabled(true);
            });
        }
        // The title is tested first because a separator row has a null command too; in the other
        // order it would be taken for the recent documents submenu.
        if (row.title == nullptr) {
            menu->addSeparator();
        } else if (row.command == nullptr) {
            QMenu* recent = menu->addMenu(localized(row.title));
            recent->setObjectName(QStringLiteral("recentDocMneu"));
            // This object is the connection's context, so a bar that outlives it no longer calls
            // into it.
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

// Command and tag must both be set here, since validate and send know an item only through them.
// The menu owns the returned action.
QAction* QLApplicationMenu::addItem(QMenu& menu, const Row& row)
{
    QAction* action = menu.addAction(localized(row.title));
    action->setData(QString::fromLatin1(row.command));
    action->setProperty(kTagProperty, row.tag);
    if (const QList<QKeySequence> keys = shortcutsOf(row); !keys.isEmpty()) {
        action->setShortcuts(keys);
        // Each call of makeMenuBar creates another bar with the same keys. Limiting them to their
        // own window keeps two open windows from making a shortcut ambiguous.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, [this, action] { send(*action); });
    return action;
}

void QLApplicationMenu::validate(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        const QString command = action->data().toString();
        // Separators, the recent submenu's entry and the lesson entries have no command, so the
        // responder is not asked about them.
        if (command.isEmpty())
            continue;
        platform::MenuItem item;
        item.tag = action->property(kTagProperty).toInt();
        action->setEnabled(mTarget.validate(command, item));
        // The title starts out empty, so a non-empty one means the responder supplied a new text
        // for the item; otherwise the present text stays.
        if (!item.title.isEmpty())
            action->setText(item.title);
    }
}

// Removes the marked entries of the last opening before adding new ones, so closed lessons
// disappear even when the filler is absent or returns nothing.
void QLApplicationMenu::listWindows(QMenu& menu)
{
    // The list of actions is a copy, so deleting an action, which also takes it out of the menu,
    // does not disturb the loop.
    for (QAction* action : menu.actions()) {
        if (action->property(kWindowItemProperty).toBool())
            delete action;
    }
    if (!mFillWindows)
        return;
    const QList<WindowEntry> entries = mFillWindows();
    if (entries.isEmpty())
        return;
    // The separator carries the mark too; without it, one more separator would remain after each
    // opening.
    menu.addSeparator()->setProperty(kWindowItemProperty, true);
    for (const WindowEntry& entry : entries) {
        QAction* action = menu.addAction(entry.title);
        action->setProperty(kWindowItemProperty, true);
        action->setCheckable(true);
        action->setChecked(entry.current);
        connect(action, &QAction::triggered, this, entry.show);
    }
}

// The tag tells apart rows that share a command: the three "exportDocument:" items arrive as 101,
// 102 and 103. Validating again is necessary because closed menus leave their items enabled, so a
// shortcut can fire for a command that is not available at the moment.
void QLApplicationMenu::send(QAction& action)
{
    const QString command = action.data().toString();
    platform::MenuItem item;
    item.tag = action.property(kTagProperty).toInt();
    if (mTarget.validate(command, item))
        mTarget.perform(command, &item);
}

// Stops at the first match and ignores the tag, so for a shared command such as "switchViewModes:"
// it yields just one of the items.
QAction* QLApplicationMenu::actionForCommand(const QMenuBar& bar, const QString& command)
{
    for (QAction* action : bar.findChildren<QAction*>()) {
        if (action->data().toString() == command)
            return action;
    }
    return nullptr;
}
