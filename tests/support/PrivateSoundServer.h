#pragma once

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

// A PulseAudio server of the test's own with one null sink, reached through PULSE_SERVER
// while the object lives, so that played sound never reaches a sound card. More modules
// may be loaded ("module-sine-source ...").
class PrivateSoundServer {
public:
    explicit PrivateSoundServer(const QStringList& modules = {})
    {
        const QString socket = QString::fromStdString((mFolder / "native").string());
        mServer.setProcessChannelMode(QProcess::MergedChannels);
        mServer.setStandardOutputFile(QString::fromStdString((mFolder / "server.log").string()));
        QStringList arguments{"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes", "--use-pid-file=no",
                              "-F", "/dev/null", "--load=module-null-sink sink_name=quiet"};
        for (const QString& module : modules)
            arguments << "--load=" + module;
        arguments << "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket;
        mServer.start(QStringLiteral("pulseaudio"), arguments);
        mRunning = mServer.waitForStarted(10000) && waitFor([&] { return QFileInfo::exists(socket); }, 10000);
        mEnvironment = std::make_unique<ScopedEnvironment>("PULSE_SERVER", ("unix:" + socket).toStdString());
    }
    ~PrivateSoundServer()
    {
        mEnvironment.reset();
        mServer.kill();
        mServer.waitForFinished(10000);
    }
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    bool isRunning() const { return mRunning; }

private:
    TempDir mFolder;
    QProcess mServer;
    bool mRunning = false;
    std::unique_ptr<ScopedEnvironment> mEnvironment;
};

}  // namespace testsupport
