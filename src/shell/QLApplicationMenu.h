#pragma once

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
        const char* menu;      // title key of the menu
        const char* title;     // title key of the item; null for a separator
        const char* command;   // command id; null for the recent documents submenu
        int tag;
        const char* shortcut;  // portable key text, or null
    };
    // The Print item's tag, apart from every toolbar tag.
    static constexpr int kPrintTag = 100;

    static const std::vector<Row>& table();

    // Fills the recent documents submenu each time it is about to open.
    using RecentMenuFiller = std::function<void(QMenu&)>;

    QLApplicationMenu(platform::Responder& target, RecentMenuFiller fillRecent);
    ~QLApplicationMenu() override;

    // A new bar (owned by the caller) whose items send to the target.
    QMenuBar* makeMenuBar();

    // The action of the command in a bar made here; null when none.
    static QAction* actionForCommand(const QMenuBar& bar, const QString& command);

private:
    QAction* addItem(QMenu& menu, const Row& row);
    void validate(QMenu& menu);
    void send(QAction& action);

    platform::Responder& mTarget;
    RecentMenuFiller mFillRecent;
};
