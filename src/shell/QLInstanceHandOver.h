#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <functional>

// One program per desktop session: the first call owns a name on the session bus, a later
// call hands its files to it there and ends. Without a bus every call runs alone.
class QLInstanceHandOver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quillora.Quillora.Instance")
public:
    static constexpr const char* kServiceName = "org.quillora.Quillora";
    static constexpr const char* kObjectPath = "/org/quillora/Quillora";
    static constexpr const char* kInterface = "org.quillora.Quillora.Instance";
    // More files than a desktop hands over in one go; the rest of a message is dropped.
    static constexpr int kMostFiles = 256;
    static constexpr int kLongestPath = 4096;
    static constexpr int kCallTimeoutMs = 10000;

    enum class Role { First, HandedOver, Alone };

    using FilesHandler = std::function<void(const QStringList& paths)>;

    // On the given bus connection (the session bus in the program).
    explicit QLInstanceHandOver(QDBusConnection bus = QDBusConnection::sessionBus());
    ~QLInstanceHandOver() override;

    // Takes the name (First, then the handler receives what later calls hand over), or
    // hands the paths to its owner (HandedOver), or, with no bus or no answer, Alone.
    Role claimOrHandOver(const QStringList& paths);
    void setFilesHandler(FilesHandler handler) { mFilesHandler = std::move(handler); }

    // What of a handed-over message is used: absolute paths of a sane length without
    // control characters, at most kMostFiles of them. Anything else is dropped.
    static QStringList acceptedPaths(const QStringList& message);

public slots:
    // Called over the bus by a later call of the program.
    Q_SCRIPTABLE void openFiles(const QStringList& paths);

private:
    QDBusConnection mBus;
    FilesHandler mFilesHandler;
    bool mOwnsName = false;
};
