#include "platform/StringConvert.h"

#include <QStringDecoder>
#include <QUuid>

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

QString uuidString()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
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
