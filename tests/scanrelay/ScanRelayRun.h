#pragma once
// Runs the scanrelay program in a child process of its own: a private home with the log file,
// the hand-over list and a SANE configuration offering the test backend's devices. The child is
// killed when it does not end in time, so a hung backend fails the test instead of stalling it.
#include "platform/StringPropertyList.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace scanrelaytest {

class ScanRelayRun {
public:
    explicit ScanRelayRun(const QByteArray& testConf = "resolution 50\n", int devices = 2)
    {
        QDir home(mHome.path());
        home.mkpath(QStringLiteral("sane"));
        home.mkpath(QStringLiteral("state/Quillora"));
        home.mkpath(QStringLiteral("cache/Quillora"));
        home.mkpath(QStringLiteral("Documents"));
        home.mkpath(QStringLiteral("out"));
        QFile::setPermissions(home.filePath(QStringLiteral("cache/Quillora")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(QStringLiteral("sane/dll.conf"), devices > 0 ? "test\n" : "");
        write(QStringLiteral("sane/test.conf"), "number_of_devices " + QByteArray::number(devices) + "\n" + testConf);
        write(QStringLiteral("state/Quillora/ImageImport.log"), "");
        mEnvironment = QProcessEnvironment::systemEnvironment();
        mEnvironment.insert(QStringLiteral("HOME"), mHome.path());
        mEnvironment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
        mEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        mEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        mEnvironment.insert(QStringLiteral("SANE_CONFIG_DIR"), home.filePath(QStringLiteral("sane")));
        mEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Nobody watches the source's window: it answers Scan by itself.
        mEnvironment.insert(QStringLiteral("QUILLORA_SCAN_WINDOW_ANSWER"), QStringLiteral("scan"));
        mEnvironment.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        // Without a session bus the completion notice stays inside the helper.
        mEnvironment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    }

    QString path(const QString& name) const { return QDir(mHome.path()).filePath(name); }
    QString outFolder() const { return path(QStringLiteral("out")); }
    QString handOverList() const { return path(QStringLiteral("cache/Quillora/tmp/TwainScanData.plist")); }
    void setEnvironment(const QString& name, const QString& value) { mEnvironment.insert(name, value); }

    // Writes the hand-over list; imagePath empty leaves the key out.
    void handOver(const QString& productName, const QString& imagePath)
    {
        QDir().mkpath(QFileInfo(handOverList()).path());
        QFile::setPermissions(QFileInfo(handOverList()).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::StringDictionary list{{QStringLiteral("productName"), productName}};
        if (!imagePath.isEmpty())
            list.insert(QStringLiteral("imagePath"), imagePath);
        platform::writeStringPropertyList(handOverList(), list);
    }

    // Runs the program; false when it had to be killed.
    bool run(const QStringList& arguments = {})
    {
        QProcess process;
        process.setProcessEnvironment(mEnvironment);
        process.start(QStringLiteral(QL_SCANRELAY), arguments);
        const bool finished = process.waitForFinished(60000);
        if (!finished) {
            process.kill();
            process.waitForFinished();
        }
        mOutput = process.readAllStandardOutput();
        mExitCode = process.exitCode();
        return finished && process.exitStatus() == QProcess::NormalExit;
    }

    const QByteArray& output() const { return mOutput; }
    int exitCode() const { return mExitCode; }
    QString log() const { return QString::fromUtf8(read(QStringLiteral("state/Quillora/ImageImport.log"))); }
    QStringList files(const QString& folder) const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir mHome;
    QProcessEnvironment mEnvironment;
    QByteArray mOutput;
    int mExitCode = -1;
};

}  // namespace scanrelaytest
