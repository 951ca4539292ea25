/*
 * Carries formatted text between live documents, a value and an archive of plain maps. Reading
 * walks the fragments of the blocks in range and merges neighbours of equal format into runs;
 * writing replays the runs through a cursor and opens a new block at each line feed. Both
 * directions lean on two rules: the run lengths add up to the length of the string, and a text has
 * one paragraph format more than it has line feeds. An archive is checked against both before a
 * value is returned.
 */
#include "drawables/QLRichText.h"

#include "drawables/QLTextAttributes.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

namespace Keys {
// These strings are the stored form. Renaming one makes texts archived earlier lose that attribute
// or, for the string, the runs, the paragraphs and the lengths, fail to load.
const QString string = QStringLiteral("string");
const QString runs = QStringLiteral("runs");
const QString paragraphs = QStringLiteral("paragraphs");
const QString length = QStringLiteral("length");
const QString font = QStringLiteral("font");
const QString size = QStringLiteral("size");
const QString bold = QStringLiteral("bold");
const QString italic = QStringLiteral("italic");
const QString underline = QStringLiteral("underline");
const QString colour = QStringLiteral("colour");
const QString script = QStringLiteral("script");
const QString baseline = QStringLiteral("baseline");
const QString align = QStringLiteral("align");
const QString list = QStringLiteral("list");
const QString namedFont = QStringLiteral("namedFont");
const QString namedSize = QStringLiteral("namedSize");
const QString held = QStringLiteral("held");
}  // namespace Keys

// Writes only what the format sets, so an unset property stays unset after a round trip instead of
// turning into an explicit default.
QVariantMap charFormatToArchive(const QTextCharFormat& format)
{
    QVariantMap result;
    const QString family = QLTextAttributes::family(format);
    if (!family.isEmpty())
        result.insert(Keys::font, family);
    if (format.hasProperty(QTextFormat::FontPointSize))
        result.insert(Keys::size, format.fontPointSize());
    // The weight is reduced to a flag; the exact value is not stored.
    if (format.hasProperty(QTextFormat::FontWeight))
        result.insert(Keys::bold, QLTextAttributes::isBold(format));
    if (format.hasProperty(QTextFormat::FontItalic))
        result.insert(Keys::italic, format.fontItalic());
    if (format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline))
        result.insert(Keys::underline, format.fontUnderline());
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor colour = format.foreground().color();
        result.insert(Keys::colour, QVariantList{colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()});
    }
    // A superscript or subscript takes precedence over a baseline offset, so at most one of the
    // two is stored.
    if (const int script = QLTextAttributes::superscript(format); script != 0)
        result.insert(Keys::script, script);
    else if (format.hasProperty(QTextFormat::TextBaselineOffset))
        result.insert(Keys::baseline, format.baselineOffset());
    if (format.hasProperty(QLTextAttributes::kNamedFamilyProperty))
        result.insert(Keys::namedFont, format.stringProperty(QLTextAttributes::kNamedFamilyProperty));
    if (format.hasProperty(QLTextAttributes::kNamedSizeProperty))
        result.insert(Keys::namedSize, format.doubleProperty(QLTextAttributes::kNamedSizeProperty));
    if (format.hasProperty(QLTextAttributes::kHeldCharacterProperty))
        result.insert(Keys::held, format.intProperty(QLTextAttributes::kHeldCharacterProperty));
    return result;
}

// A string also counts as convertible to double, so it is excluded by type. A missing key gives an
// invalid variant, which cannot be converted and fails too.
bool isNumber(const QVariant& value)
{
    return value.canConvert<double>() && value.typeId() != QMetaType::QString;
}

// Absent keys leave their property unset. A bad size, colour, script or held value gives null, and
// fromArchive then rejects the whole text, not just this run.
std::optional<QTextCharFormat> charFormatFromArchive(const QVariantMap& archive)
{
    QTextCharFormat format;
    if (archive.contains(Keys::font))
        QLTextAttributes::setFamily(format, archive.value(Keys::font).toString());
    if (archive.contains(Keys::size)) {
        const double size = archive.value(Keys::size).toDouble();
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // as well.
        if (!isNumber(archive.value(Keys::size)) || !(size > 0.0 && size < 10000.0))
            return std::nullopt;
        format.setFontPointSize(size);
    }
    if (archive.contains(Keys::bold))
        QLTextAttributes::setBold(format, archive.value(Keys::bold).toBool());
    if (archive.contains(Keys::italic))
        format.setFontItalic(archive.value(Keys::italic).toBool());
    if (archive.contains(Keys::underline))
        format.setFontUnderline(archive.value(Keys::underline).toBool());
    if (archive.contains(Keys::colour)) {
        const QVariantList parts = archive.value(Keys::colour).toList();
        if (parts.size() != 4)
            return std::nullopt;
        QColor colour;
        colour.setRgbF(float(parts[0].toDouble()), float(parts[1].toDouble()), float(parts[2].toDouble()),
                       float(parts[3].toDouble()));
        // QColor becomes invalid when, for example, the alpha lies outside 0 to 1.
        if (!colour.isValid())
            return std::nullopt;
        format.setForeground(colour);
    }
    if (archive.contains(Keys::script)) {
        const int script = archive.value(Keys::script).toInt();
        // The writer leaves a script of 0 out, so a stored 0 is refused like any other value
        // except 2 and -2.
        if (script != 2 && script != -2)
            return std::nullopt;
        QLTextAttributes::setSuperscript(format, script);
    } else if (archive.contains(Keys::baseline)) {
        // Clamped rather than refused: a stored 250 becomes 100.
        format.setBaselineOffset(std::clamp(archive.value(Keys::baseline).toDouble(), -100.0, 100.0));
    }
    if (archive.contains(Keys::namedFont))
        format.setProperty(QLTextAttributes::kNamedFamilyProperty, archive.value(Keys::namedFont).toString());
    if (archive.contains(Keys::namedSize)) {
        if (!isNumber(archive.value(Keys::namedSize)))
            return std::nullopt;
        format.setProperty(QLTextAttributes::kNamedSizeProperty, archive.value(Keys::namedSize).toDouble());
    }
    if (archive.contains(Keys::held)) {
        const int held = archive.value(Keys::held).toInt();
        if (!isNumber(archive.value(Keys::held)) || held < 0 || held > 0xFFFF)
            return std::nullopt;
        format.setProperty(QLTextAttributes::kHeldCharacterProperty, held);
    }
    return format;
}

// Alignment and list marker are the only paragraph attributes stored, and so the only ones that
// equality compares.
QVariantMap blockFormatToArchive(const QTextBlockFormat& format)
{
    QVariantMap result;
    if (format.hasProperty(QTextFormat::BlockAlignment))
        result.insert(Keys::align, QLTextAttributes::alignmentCode(format.alignment()));
    const QString marker = QLTextAttributes::listMarkerFormat(format);
    if (!marker.isEmpty())
        result.insert(Keys::list, marker);
    return result;
}

QTextBlockFormat blockFormatFromArchive(const QVariantMap& archive)
{
    QTextBlockFormat format;
    if (archive.contains(Keys::align))
        format.setAlignment(QLTextAttributes::alignmentForCode(archive.value(Keys::align).toInt()));
    // Without the key this passes an empty string, which matches the writer leaving an empty
    // marker out.
    QLTextAttributes::setListMarkerFormat(format, archive.value(Keys::list).toString());
    return format;
}

}  // namespace

// Keeps the run lengths equal to the string's length. Empty input adds no run, and an equal format
// extends the last one: "ab" followed by "c" in the same format makes one run of 3.
void QLRichText::append(const QString& characters, const QTextCharFormat& format)
{
    if (characters.isEmpty())
        return;
    mString += characters;
    if (!mRuns.isEmpty() && mRuns.last().format == format)
        mRuns.last().length += int(characters.size());
    else
        mRuns.append({int(characters.size()), format});
}

QLRichText QLRichText::fromDocument(const QTextDocument& text)
{
    return fromRange(text, QLTextAttributes::wholeRange(text));
}

QLRichText QLRichText::fromRange(const QTextDocument& text, QLTextRange range)
{
    QLRichText result;
    // A location beyond the text finds no block and gives an empty value without paragraphs.
    const QTextBlock first = text.findBlock(range.location);
    if (!first.isValid())
        return result;
    // Taken even when the range starts in mid-paragraph or is empty; insertAt decides whether the
    // target paragraph adopts it.
    result.mParagraphs.append(first.blockFormat());
    for (QTextBlock block = first; block.isValid() && block.position() < range.end(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the range: one at 10 with length 5, read for 12 to 14, gives 2
            // characters from its offset 2.
            const int start = std::max(fragment.position(), range.location);
            const int end = std::min(fragment.position() + fragment.length(), range.end());
            if (start < end) {
                QTextCharFormat format = fragment.charFormat();
                // Works on a copy of the format, so the document itself does not change.
                QLTextAttributes::putBackOnTheLine(format);
                result.append(fragment.text().mid(start - fragment.position(), end - start), format);
            }
        }
        const QTextBlock next = block.next();
        // A block's length includes its separator: "abc" at position 0 has length 4 and its
        // separator at 3. The last block has no successor, so it adds no line feed.
        const int separator = block.position() + block.length() - 1;
        if (next.isValid() && separator >= range.location && separator < range.end()) {
            // The line feed carries the next block's character format, because insertAt passes the
            // format of that run to insertBlock.
            result.append(QStringLiteral("\n"), next.charFormat());
            result.mParagraphs.append(next.blockFormat());
        }
    }
    return result;
}

QLRichText QLRichText::fromPlainText(const QString& string, const QTextCharFormat& format)
{
    QLRichText result;
    QString normalised = string;
    // Pairs go first; otherwise the loop below would turn each one into two line feeds and add an
    // empty paragraph.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : normalised) {
        if (c == QLatin1Char('\r') || c == QChar(0x2029) || c == QChar(0x2028) || c == QChar(0x85))
            c = QLatin1Char('\n');
    }
    result.append(normalised, format);
    // "a\nb" has one line feed and two paragraphs, and even an empty string has one.
    const int paragraphs = int(normalised.count(QLatin1Char('\n'))) + 1;
    for (int i = 0; i < paragraphs; ++i)
        result.mParagraphs.append(QTextBlockFormat());
    return result;
}

void QLRichText::insertAt(QTextCursor& cursor) const
{
    // Joins the removal, the insertions and the format changes into a single undo step of the
    // document.
    cursor.beginEditBlock();
    // What follows the replaced characters keeps its paragraph's attributes.
    QTextCursor end(cursor.document());
    // Read before the removal, which can merge the paragraph at the selection's end into the one
    // at its start.
    end.setPosition(cursor.selectionEnd());
    const QTextBlockFormat following = end.blockFormat();
    const bool textFollows = !end.atBlockEnd();
    cursor.removeSelectedText();
    // Tested after the removal. In mid-paragraph the text already there keeps its paragraph's
    // format.
    if (cursor.atBlockStart() && !mParagraphs.isEmpty())
        cursor.setBlockFormat(mParagraphs.first());
    // Counts across runs, so that each line feed finds its own entry in mParagraphs wherever the
    // runs are divided.
    int paragraph = 0;
    int start = 0;
    for (const Run& run : mRuns) {
        const QString characters = mString.mid(start, run.length);
        start += run.length;
        // Each gap between pieces is one line feed: "a\nb" inserts a, a block and b, while a run
        // of just "\n" gives two empty pieces and inserts only the block.
        const QStringList pieces = characters.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                ++paragraph;
                cursor.insertBlock(mParagraphs.value(paragraph), run.format);
            }
            if (!pieces[i].isEmpty())
                cursor.insertText(pieces[i], run.format);
        }
    }
    // After a final line feed the text that followed stands alone in the last inserted block, so
    // it gets its own format back. Without one it joins the last inserted paragraph and takes that
    // format.
    if (textFollows && mString.endsWith(QLatin1Char('\n')))
        cursor.setBlockFormat(following);
    cursor.endEditBlock();
}

void QLRichText::replaceContents(QTextDocument& text) const
{
    QTextCursor cursor(&text);
    // Selecting everything leaves the cursor at the start of the text after the removal, so the
    // first paragraph's format is applied too.
    cursor.select(QTextCursor::Document);
    insertAt(cursor);
}

// The runs count characters, so a string of another length would no longer fit them and the text
// is returned unchanged. Upper case can cause this: "ß" becomes "SS".
QLRichText QLRichText::withString(const QString& string) const
{
    QLRichText result = *this;
    if (string.size() == mString.size())
        result.mString = string;
    return result;
}

QVariantMap QLRichText::toArchive() const
{
    QVariantList runs;
    for (const Run& run : mRuns) {
        QVariantMap entry = charFormatToArchive(run.format);
        entry.insert(Keys::length, run.length);
        runs.append(entry);
    }
    QVariantList paragraphs;
    // A paragraph without attributes still adds an empty map, which keeps the count that
    // fromArchive checks.
    for (const QTextBlockFormat& format : mParagraphs)
        paragraphs.append(blockFormatToArchive(format));
    return {{Keys::string, mString}, {Keys::runs, runs}, {Keys::paragraphs, paragraphs}};
}

std::optional<QLRichText> QLRichText::fromArchive(const QVariantMap& archive)
{
    if (archive.value(Keys::string).typeId() != QMetaType::QString)
        return std::nullopt;
    QLRichText result;
    const QString string = archive.value(Keys::string).toString();
    qint64 covered = 0;
    for (const QVariant& value : archive.value(Keys::runs).toList()) {
        const QVariantMap entry = value.toMap();
        const qint64 length = entry.value(Keys::length).toLongLong();
        const std::optional<QTextCharFormat> format = charFormatFromArchive(entry);
        // Compared with what is left instead of added up, so a huge stored length cannot overflow:
        // with 5 characters and 3 covered, a length of 3 is refused.
        if (!isNumber(entry.value(Keys::length)) || length <= 0 || length > string.size() - covered || !format)
            return std::nullopt;
        result.append(string.mid(covered, length), *format);
        covered += length;
    }
    // Characters left without a run would have no format, so the runs must reach the end of the
    // string.
    if (covered != string.size())
        return std::nullopt;
    const QVariantList paragraphs = archive.value(Keys::paragraphs).toList();
    // An empty string therefore needs one paragraph entry and no runs.
    if (paragraphs.size() != string.count(QLatin1Char('\n')) + 1)
        return std::nullopt;
    for (const QVariant& value : paragraphs)
        result.mParagraphs.append(blockFormatFromArchive(value.toMap()));
    return result;
}

// Builds both archive forms on every call, so a comparison costs a walk through both texts.
bool QLRichText::operator==(const QLRichText& other) const
{
    return toArchive() == other.toArchive();
}
