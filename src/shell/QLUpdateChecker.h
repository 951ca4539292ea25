#pragma once

#include "shell/QLUpdateReply.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <functional>


// Sends the update request and reads the reply, without blocking the main thread. The
// reply is outside input: at most kReplyLimit bytes are read (a longer one fails), and the
// exchange fails after the time-out.
class QLUpdateChecker : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kReplyLimit = 64 * 1024;
    static constexpr int kTimeoutMilliseconds = 10000;

    using Answer = std::function<void(const std::optional<QLUpdateReply>&)>;

    explicit QLUpdateChecker(QObject* parent = nullptr);
    ~QLUpdateChecker() override;

    void setTimeout(int milliseconds) { mTimeoutMilliseconds = milliseconds; }
    // A request has been sent and not yet answered.
    bool isChecking() const { return mReply != nullptr; }

    // Asks the service at the address for the latest version; the answer comes once, on
    // this thread, with nothing on any failure (no address, no network, an error status, a
    // reply too long, late or unreadable).
    void fetchLatestVersoinInfo(const QString& serverAddress, const QLVersionInfo& info, Answer answer);

private:
    void readAvailable();
    void finish();

    QNetworkAccessManager mNetwork;
    QPointer<QNetworkReply> mReply;
    QByteArray mData;
    bool mTooLong = false;
    int mTimeoutMilliseconds = kTimeoutMilliseconds;
    Answer mAnswer;
};
