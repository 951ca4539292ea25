/*
 * Turns RTF, HTML and plain text into QLRichText, the form in which text boxes take their text.
 * fromPasteboard picks the preferred type present and hands the bytes to the matching reader. RTF
 * is rebuilt run by run in a scratch document, setting only known attributes; HTML is parsed by Qt
 * and therefore has to be filtered afterwards by kept.
 */
#include "drawables/QLTextImport.h"

#include "drawables/QLTextAttributes.h"
#include "platform/RTFReader.h"
#include "platform/gui/Pasteboard.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace QLTextImport {

namespace {

// A document that answers every resource request with nothing.
class SealedDocument : public QTextDocument {
protected:
    // QTextDocument's own version would try to load the named resource, local files included.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Only the attributes a text box keeps, with Qt's raised and lowered text as ours.
QLRichText kept(QTextDocument& text)
{
    QLTextAttributes::changeRuns(text, QLTextAttributes::wholeRange(text), [](QTextCharFormat& format) {
        const QTextCharFormat::VerticalAlignment vertical = format.verticalAlignment();
        if (vertical == QTextCharFormat::AlignSuperScript || vertical == QTextCharFormat::AlignSubScript) {
            // Cleared first, so that the run is not shifted by Qt's alignment as well as by the
            // baseline that setSuperscript sets.
            format.setVerticalAlignment(QTextCharFormat::AlignNormal);
            QLTextAttributes::setSuperscript(format, vertical == QTextCharFormat::AlignSuperScript ? 2 : -2);
        }
    });
    const QLRichText whole = QLRichText::fromDocument(text);
    // The round trip through the archive form drops whatever that form does not carry. If the
    // archive cannot be read back, the bare characters are kept.
    return QLRichText::fromArchive(whole.toArchive()).value_or(QLRichText::fromPlainText(whole.string()));
}

}  // namespace

QStringList pasteboardTypes()
{
    return {platform::kPasteboardTypeRTF, platform::kPasteboardTypeRTFD, platform::kPasteboardTypeString};
}

QLRichText fromRTF(const QByteArray& rtf)
{
    QTextDocument text;
    QTextCursor cursor(&text);
    bool first = true;
    for (const platform::RTFParagraph& paragraph : platform::RTFReader::read(rtf).paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(QLTextAttributes::alignmentForCode(paragraph.alignment));
        // A new document already holds one empty block. The first paragraph takes it over;
        // inserting a block there too would leave an empty paragraph at the top.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const platform::RTFRun& run : paragraph.runs) {
            QTextCharFormat format;
            if (!run.family.isEmpty())
                QLTextAttributes::setFamily(format, run.family);
            format.setFontPointSize(run.pointSize);
            QLTextAttributes::setBold(format, run.bold);
            format.setFontItalic(run.italic);
            format.setFontUnderline(run.underline);
            if (run.colour)
                format.setForeground(QColor(run.colour->red, run.colour->green, run.colour->blue));
            QLTextAttributes::setSuperscript(format, run.script);
            cursor.insertText(run.text, format);
        }
    }
    return QLRichText::fromDocument(text);
}

QLRichText fromHTML(const QString& html)
{
    SealedDocument text;
    const QTextDocumentFragment fragment = QTextDocumentFragment::fromHtml(html, &text);
    QTextCursor cursor(&text);
    cursor.insertFragment(fragment);
    // Pictures and other embedded objects.
    QTextCursor objects(&text);
    // Each search goes on from where the last object was removed, and a null cursor ends the loop
    // when none is left.
    while (!(objects = text.find(QString(QChar::ObjectReplacementCharacter), objects)).isNull())
        objects.removeSelectedText();
    return kept(text);
}

std::optional<QLRichText> fromPasteboard(const platform::Pasteboard& pasteboard)
{
    const QString type = pasteboard.availableTypeFromArray(pasteboardTypes());
    if (type.isEmpty())
        return std::nullopt;
    const QByteArray data = pasteboard.dataForType(type);
    if (type == platform::kPasteboardTypeRTF)
        return fromRTF(data);
    // Data under this type is read as UTF-8 HTML, not as RTF.
    if (type == platform::kPasteboardTypeRTFD)
        return fromHTML(QString::fromUtf8(data));
    return QLRichText::fromPlainText(QString::fromUtf8(data));
}

}  // namespace QLTextImport
