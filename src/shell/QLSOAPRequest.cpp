/*
 * Builds the version query for the update service. The address is checked first, then the version
 * numbers go into an XML template from the program's resources, and the headers are set last.
 * Sending the request is left to the caller.
 */
#include "shell/QLSOAPRequest.h"

#include "toolbars/QLWebsiteAddress.h"

#include <QFile>

namespace {

const QString kPlaceholder = QStringLiteral("%@");

QString requestTemplate()
{
    QFile file(QStringLiteral(":/Quillora/SWUpdate_request_template.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each placeholder in turn takes the next value, escaped for XML.
QString filled(QString text, const QStringList& values)
{
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(kPlaceholder, from);
        if (at < 0)
            break;
        const QString escaped = value.toHtmlEscaped();
        text.replace(at, kPlaceholder.size(), escaped);
        // The search goes on after the inserted text, so a value that itself contains "%@" is not
        // filled again. Spare values are dropped, and spare placeholders stay in the text.
        from = at + escaped.size();
    }
    return text;
}

}  // namespace

std::optional<QLSOAPRequest> QLSOAPRequest::getLatestVersionInfoRequestUsingInfoDict(const QString& serverAddress,
                                                                                     const QLVersionInfo& info)
{
    const QUrl address = webAddress(serverAddress);
    if (address.isEmpty())
        return std::nullopt;
    QLSOAPRequest made;
    // Values are matched by position alone, so this order must agree with the placeholders in the
    // template.
    made.body = filled(requestTemplate(), {info.value(kSOAPRequset_BuildKey), info.value(kSOAPRequset_MajorKey),
                                           info.value(kSOAPRequset_MinorKey), info.value(kSOAPRequset_RevisionKey)})
                    .toUtf8();
    made.request.setUrl(address);
    made.request.setRawHeader("SOAPAction", kgetLatestVersionActionName.toUtf8());
    made.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    // The answer has to come from the server, since a cached one could hide a newer version.
    made.request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return made;
}
