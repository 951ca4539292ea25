#include "platform/StringConvert.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QUuid>

#include <array>
#include <cstring>

namespace platform {

namespace {

// Collapses repeated slashes and drops a trailing one (the root stays "/").
QString fixSlashes(const QString& path)
{
    QString fixed;
    fixed.reserve(path.size());
    for (QChar c : path) {
        if (c == '/' && fixed.endsWith('/'))
            continue;
        fixed.append(c);
    }
    if (fixed.size() > 1 && fixed.endsWith('/'))
        fixed.chop(1);
    return fixed;
}

// Index of the '.' that starts the extension of the last component, or -1.
qsizetype extensionDot(const QString& fixedPath)
{
    const qsizetype componentStart = fixedPath.lastIndexOf('/') + 1;
    const qsizetype dot = fixedPath.lastIndexOf('.');
    return dot > componentStart ? dot : -1;
}

}  // namespace

// A version 4 UUID from the seeded global generator: the system one is far slower where
// it asks the processor for every number, and thousands of objects take one each.
QString uuidString()
{
    std::array<quint32, 4> words;
    QRandomGenerator::global()->fillRange(words.data(), qsizetype(words.size()));
    std::array<char, 16> bytes;
    std::memcpy(bytes.data(), words.data(), bytes.size());
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(QByteArrayView(bytes.data(), qsizetype(bytes.size()))).toString(QUuid::WithoutBraces);
}

QString toQString(const std::string& utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return decoder.hasError() ? QString() : text;
}

std::string toStdString(const QString& text)
{
    return text.toStdString();
}

QString lastPathComponent(const QString& path)
{
    const QString fixed = fixSlashes(path);
    if (fixed == QStringLiteral("/"))
        return fixed;
    return fixed.mid(fixed.lastIndexOf('/') + 1);
}

QString stringByDeletingLastPathComponent(const QString& path)
{
    const QString fixed = fixSlashes(path);
    const qsizetype slash = fixed.lastIndexOf('/');
    if (slash < 0)
        return {};
    if (slash == 0)
        return QStringLiteral("/");
    return fixed.left(slash);
}

QString pathExtension(const QString& path)
{
    const QString fixed = fixSlashes(path);
    const qsizetype dot = extensionDot(fixed);
    return dot < 0 ? QString() : fixed.mid(dot + 1);
}

QString stringByDeletingPathExtension(const QString& path)
{
    const QString fixed = fixSlashes(path);
    const qsizetype dot = extensionDot(fixed);
    return dot < 0 ? fixed : fixed.left(dot);
}

QString stringByAppendingPathComponent(const QString& path, const QString& component)
{
    if (path.isEmpty())
        return fixSlashes(component);
    if (component.isEmpty())
        return fixSlashes(path);
    return fixSlashes(path + '/' + component);
}

}  // namespace platform
