/*
 * Posts one version request at a time and gathers the reply piece by piece in members that are
 * reset for each exchange. A normal end, an error and an abort for length all lead to finish,
 * which clears the reply and then gives the answer.
 */
#include "shell/QLUpdateChecker.h"

#include "shell/QLSOAPRequest.h"

#include <QNetworkReply>
#include <QTimer>

QLUpdateChecker::QLUpdateChecker(QObject* parent) : QObject(parent) {}

QLUpdateChecker::~QLUpdateChecker()
{
    if (mReply != nullptr) {
        // Disconnected first, because abort emits finished, and finish would then call the answer
        // from an object being destroyed.
        mReply->disconnect(this);
        mReply->abort();
    }
}

void QLUpdateChecker::fetchLatestVersoinInfo(const QString& serverAddress, const QLVersionInfo& info, Answer answer)
{
    std::optional<QLSOAPRequest> made = QLSOAPRequest::getLatestVersionInfoRequestUsingInfoDict(serverAddress, info);
    if (!made) {
        answer(std::nullopt);
        return;
    }
    mAnswer = std::move(answer);
    mData.clear();
    mTooLong = false;
    made->request.setTransferTimeout(mTimeoutMilliseconds);
    mReply = mNetwork.post(made->request, made->body);
    // One byte over the limit is let in, so that a reply of exactly 65536 bytes can be told from a
    // longer one.
    mReply->setReadBufferSize(kReplyLimit + 1);
    connect(mReply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = mReply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kReplyLimit) {
            mTooLong = true;
            mReply->abort();
        }
    });
    connect(mReply, &QNetworkReply::readyRead, this, &QLUpdateChecker::readAvailable);
    connect(mReply, &QNetworkReply::finished, this, &QLUpdateChecker::finish);
}

void QLUpdateChecker::readAvailable()
{
    if (mTooLong)
        return;
    mData += mReply->read(kReplyLimit + 1 - mData.size());
    if (mData.size() > kReplyLimit) {
        mTooLong = true;
        mReply->abort();
    }
}

void QLUpdateChecker::finish()
{
    // The last bytes may still be unread here. Reading them can set mTooLong, so failure is judged
    // afterwards.
    if (!mTooLong && mReply->error() == QNetworkReply::NoError)
        readAvailable();
    const bool failed = mTooLong || mReply->error() != QNetworkReply::NoError;
    mReply->deleteLater();
    // Cleared before the answer is called, so the callback finds isChecking() false. The callback
    // is moved to a local as well, so a new fetch made inside it can set mAnswer without
    // destroying the function that is running.
    mReply = nullptr;
    Answer answer = std::move(mAnswer);
    answer(failed ? std::nullopt : QLUpdateReply::fromXML(mData));
}
