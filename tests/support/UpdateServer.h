/*
 * Gives canned HTTP answers over a real loopback socket, driven by the event loop of the thread
 * that owns it, so a request makes progress only while that loop runs. A new connection is hooked
 * to read(), which gathers bytes until head and body are complete, records both and calls
 * respond(). The two lists therefore match by index, while the connection count also includes
 * sockets that never completed a request.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A scripted update service on 127.0.0.1: records each request (head and body) and answers
// it with the reply, with nothing, or with a flood of bytes.
class UpdateServer : public QObject {
public:
    // Both floods send the same bytes; with Flood the head names no length, so the client learns
    // the end only from the closing connection.
    enum class Answer { Reply, Silent, Flood, FloodWithLength };
    static constexpr int kFloodBytes = 10 * 1024 * 1024;

    explicit UpdateServer(QByteArray reply = {}, Answer answer = Answer::Reply)
        : mReply(std::move(reply)), mAnswer(answer)
    {
        // Port 0 lets the system pick a free port, which address() reads back, so servers in
        // parallel tests do not collide.
        mServer.listen(QHostAddress::LocalHost, 0);
        connect(&mServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = mServer.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/UpdateCheck.svc").arg(mServer.serverPort()); }
    // An address where nothing listens.
    static QString refusingAddress()
    {
        // Listening and closing again yields a port that was free a moment ago.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        return QStringLiteral("http://127.0.0.1:%1/").arg(port);
    }

    int connections = 0;
    QList<QByteArray> heads;
    QList<QByteArray> bodies;

private:
    void read(QTcpSocket* socket)
    {
        // A request may arrive in several pieces, so the bytes are kept per socket between calls.
        QByteArray& buffer = mPending[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        // Stays 0 without a Content-Length line, so such a request is complete at its blank line.
        qsizetype length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // The 4 is the blank-line separator: a 100-byte head with a 20-byte body is complete at
        // 124 bytes.
        if (buffer.size() < end + 4 + length)
            return;
        heads << head;
        bodies << buffer.mid(end + 4, length);
        // The buffer refers into this map, so head and body are copied out before the entry goes.
        mPending.remove(socket);
        respond(socket);
    }

    void respond(QTcpSocket* socket)
    {
        if (mAnswer == Answer::Silent)
            return;
        QByteArray body = mReply;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\n";
        if (mAnswer == Answer::Reply || mAnswer == Answer::FloodWithLength) {
            if (mAnswer != Answer::Reply)
                body = QByteArray(kFloodBytes, 'x');
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        } else {
            body = QByteArray(kFloodBytes, 'x');
        }
        socket->write(head + "\r\n" + body);
        // Closing waits until the send buffer is empty, because a flood leaves in many parts and
        // each raises this signal.
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
            if (socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        });
    }

    QTcpServer mServer;
    QByteArray mReply;
    Answer mAnswer;
    QHash<QTcpSocket*, QByteArray> mPending;
};
