/*
 * Walks the XML once with a stack of open elements and recognises values by their place below the
 * envelope. An element's text is complete only at its end tag, so values are stored there, when
 * the stack holds just its ancestors. The version parts are kept by key and joined later in a
 * fixed order.
 */
#include "shell/QLUpdateReply.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace {

// Below the envelope, whatever its name.
const QStringList kResultPath = {QStringLiteral("s:Body"), QStringLiteral("GetLatestMacVersionInformationResponse"),
                                 QStringLiteral("GetLatestMacVersionInformationResult")};
const QString kVersion = QStringLiteral("a:Version");
const QString kDescription = QStringLiteral("a:Description");
const QString kLocation = QStringLiteral("a:Location");
const QString kVersionPartPrefix = QStringLiteral("b:");

// The open elements from the envelope down, with the text of each.
struct OpenElement {
    QString name;
    QString text;
};

// Tells whether the element at the given depth is the result element. The envelope counts as depth
// 1 and its name is not compared, so the three names of kResultPath put the result at depth 4. The
// path may be longer than the depth, which lets the caller test an ancestor.
bool isResult(const QList<OpenElement>& path, qsizetype depth)
{
    if (depth != kResultPath.size() + 1 || path.size() < depth)
        return false;
    for (qsizetype index = 0; index < kResultPath.size(); ++index)
        if (path[index + 1].name != kResultPath[index])
            return false;
    return true;
}

}  // namespace

std::optional<QLUpdateReply> QLUpdateReply::fromXML(const QByteArray& data)
{
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    QList<OpenElement> open;
    QLUpdateReply reply;
    bool hasResult = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // Stopping at the declaration means that no entity it defines is expanded into the
            // text.
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            open.append({reader.qualifiedName().toString(), QString()});
            if (isResult(open, open.size()))
                hasResult = true;
            break;
        case QXmlStreamReader::Characters:
            // The text of one element can come in several pieces, so it is appended. Characters
            // outside the root have no element to go to and are dropped.
            if (!open.isEmpty())
                open.last().text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            // Once the element is taken off, a description's ancestors end at the result, depth 4.
            // A version part has "a:Version" between, so its ancestors number 5 and the result is
            // sought at one less.
            const OpenElement element = open.takeLast();
            const QString text = element.text.trimmed();
            if (isResult(open, open.size())) {
                if (element.name == kDescription && reply.description.isNull())
                    reply.description = text;
                else if (element.name == kLocation && reply.location.isNull())
                    reply.location = text;
            } else if (isResult(open, open.size() - 1) && open.last().name == kVersion &&
                       element.name.startsWith(kVersionPartPrefix)) {
                // An element "b:_Major" with the text "3" stores "3" under "_Major".
                const QString key = element.name.mid(kVersionPartPrefix.size());
                if (!reply.version.contains(key))
                    reply.version.insert(key, text);
            }
            break;
        }
        default:
            break;
        }
    }
    // A syntax error or a cut-off document ends the loop too, so the values gathered until then
    // are discarded here.
    if (reader.hasError() || !hasResult)
        return std::nullopt;
    return reply;
}

QString QLUpdateReply::versionInfoAsString() const
{
    QStringList parts;
    // A missing part leaves no gap: major 2, minor 1 and revision 7 without a build give "2.1.7".
    for (const QString& key : {kSOAPRequset_MajorKey, kSOAPRequset_MinorKey, kSOAPRequset_BuildKey, kSOAPRequset_RevisionKey})
        if (version.contains(key))
            parts << version.value(key);
    return parts.join(QLatin1Char('.'));
}
