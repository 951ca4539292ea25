/*
 * Stores a string dictionary as an XML property list and reads it back. The writer streams the
 * elements into a QSaveFile, so the target path holds either its former content or the complete
 * new list. The reader loads a bounded number of bytes, then walks plist, dict and the key and
 * string pairs in strict order, giving up at the first departure.
 */
#include "platform/StringPropertyList.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace platform {

bool writeStringPropertyList(const QString& path, const StringDictionary& entries)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("dict"));
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        xml.writeTextElement(QStringLiteral("key"), entry.key());
        xml.writeTextElement(QStringLiteral("string"), entry.value());
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // commit() runs only after error-free XML; otherwise the temporary file is discarded and an
    // existing list stays as it was.
    return !xml.hasError() && file.commit();
}

namespace {

// The next element's name inside the current one, or empty at its end.
QStringView nextElement(QXmlStreamReader& xml)
{
    // An empty name also results from a parse error, so callers check hasError() once their loop
    // ends.
    return xml.readNextStartElement() ? xml.name() : QStringView();
}

}  // namespace

std::optional<StringDictionary> readStringPropertyList(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return std::nullopt;
    // Asks for one byte beyond the limit to catch a file that grew after size() was taken: with
    // 65536 allowed, a result of 65537 bytes is refused.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return std::nullopt;
    QXmlStreamReader xml(bytes);
    // Entity declarations are refused: nothing in the list is expanded.
    while (!xml.atEnd() && !xml.isStartElement()) {
        xml.readNext();
        if (xml.isDTD() && !xml.entityDeclarations().isEmpty())
            return std::nullopt;
    }
    if (xml.name() != u"plist" || nextElement(xml) != u"dict")
        return std::nullopt;
    StringDictionary entries;
    for (QStringView name = nextElement(xml); !name.isEmpty(); name = nextElement(xml)) {
        if (name != u"key")
            return std::nullopt;
        // Fails on a child element, and otherwise stops at the closing tag, so that nextElement()
        // moves on to the sibling.
        const QString key = xml.readElementText();
        if (xml.hasError() || nextElement(xml) != u"string")
            return std::nullopt;
        const QString value = xml.readElementText();
        if (xml.hasError())
            return std::nullopt;
        // A repeated key keeps its last value.
        entries.insert(key, value);
    }
    if (xml.hasError())
        return std::nullopt;
    // Nothing but the end may follow the dictionary.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() || xml.isCharacters() && !xml.isWhitespace())
            return std::nullopt;
    }
    // Text that stops after the closed dictionary is accepted; a break inside it was refused
    // above.
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return std::nullopt;
    return entries;
}

}  // namespace platform
