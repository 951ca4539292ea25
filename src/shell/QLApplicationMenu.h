#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {
class Responder;
}

// The application's menu bar, built from one table. Each item sends its command to the
// responder with a platform::MenuItem carrying the item's tag; a menu validates its items
// when it opens, and a shortcut acts only when the command validates at that moment.
class QLApplicationMenu : public QObject {
    Q_OBJECT
public:
    struct Row {
        const char* menu;               // title key of the menu
        const char* title;              // title key of the item; null for a separator
        const char* command;            // command id; null for the recent documents submenu
        int tag;
        QKeySequence::StandardKey key;  // the desktop's binding, or UnknownKey
        const char* shortcut;           // portable keys added to the binding ("; " between), or null
    };
    // The Print and Export items' tags, apart from every toolbar tag.
    static constexpr int kPrintTag = 100;
    static constexpr int kExportJPEGTag = 101;
    static constexpr int kExportPDFTag = 102;
    static constexpr int kExportIWBTag = 103;

    static const std::vector<Row>& table();
    // The row's keys: the desktop's binding, then the portable text when it adds one.
    static QList<QKeySequence> shortcutsOf(const Row& row);

    // Fills the recent documents submenu each time it is about to open.
    using RecentMenuFiller = std::function<void(QMenu&)>;
    // One open lesson in the Window menu: its title, whether it is the current one, and
    // what choosing it does.
    struct WindowEntry {
        QString title;
        bool current;
        std::function<void()> show;
    };
    using WindowMenuFiller = std::function<QList<WindowEntry>()>;

    QLApplicationMenu(platform::Responder& target, RecentMenuFiller fillRecent, WindowMenuFiller fillWindows = {});
    ~QLApplicationMenu() override;

    // A new bar (owned by the caller) whose items send to the target.
    QMenuBar* makeMenuBar();

    // The action of the command in a bar made here; null when none.
    static QAction* actionForCommand(const QMenuBar& bar, const QString& command);

private:
    QAction* addItem(QMenu& menu, const Row& row);
    void validate(QMenu& menu);
    // The Window menu's items of the open lessons after its own.
    void listWindows(QMenu& menu);
    void send(QAction& action);

    platform::Responder& mTarget;
    RecentMenuFiller mFillRecent;
    WindowMenuFiller mFillWindows;
};
