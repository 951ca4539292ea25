/*
 * Reads and writes styling on Qt's character and block formats, and applies such changes to ranges
 * of a document. The format helpers alter only the format they are given; text changes when
 * changeRuns or changeParagraphs writes a format back through a cursor. Superscript level and list
 * marker live in custom properties beside Qt's own. Ranges count document positions, and their end
 * is exclusive.
 */
#include "drawables/QLTextAttributes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>


namespace QLTextAttributes {

namespace {

// Baseline shifts, as a percentage of the font height, of raised and lowered runs.
constexpr double kSuperscriptBaseline = 40.0;
constexpr double kSubscriptBaseline = -20.0;

}  // namespace

int alignmentCode(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return 1;
    if (alignment & Qt::AlignHCenter)
        return 2;
    if (alignment & Qt::AlignJustify)
        return 3;
    return 0;
}

// Undoes alignmentCode; an unknown code falls back to left. AlignAbsolute keeps left and right
// from swapping in right-to-left paragraphs.
Qt::Alignment alignmentForCode(int code)
{
    switch (code) {
    case 1:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}

// A format without the saved offset is left alone, so a second call does nothing.
void putBackOnTheLine(QTextCharFormat& format)
{
    if (!format.hasProperty(kUnliftedBaselineProperty))
        return;
    const double own = format.doubleProperty(kUnliftedBaselineProperty);
    format.clearProperty(kUnliftedBaselineProperty);
    // Clearing rather than storing zero makes the format equal to one that never had an offset,
    // which matters where formats are compared.
    if (own == 0.0)
        format.clearProperty(QTextFormat::TextBaselineOffset);
    else
        format.setBaselineOffset(own);
}

int superscript(const QTextCharFormat& format)
{
    return format.intProperty(kSuperscriptProperty);
}

// Only the sign picks the shift: 1 and 2 both raise by 40, while the value itself is kept for
// superscript to return. Zero also drops the baseline offset, whatever set it.
void setSuperscript(QTextCharFormat& format, int value)
{
    if (value == 0) {
        format.clearProperty(kSuperscriptProperty);
        format.clearProperty(QTextFormat::TextBaselineOffset);
        return;
    }
    format.setProperty(kSuperscriptProperty, value);
    format.setBaselineOffset(value > 0 ? kSuperscriptBaseline : kSubscriptBaseline);
}

bool isBold(const QTextCharFormat& format)
{
    return format.fontWeight() >= QFont::Bold;
}

void setBold(QTextCharFormat& format, bool bold)
{
    // Turning bold off gives the normal weight, not the weight the text had before.
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

QString family(const QTextCharFormat& format)
{
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

void setFamily(QTextCharFormat& format, const QString& family)
{
    // Replaces the whole list, so fallback families are dropped.
    format.setFontFamilies(QStringList{family});
}

QString listMarkerFormat(const QTextBlockFormat& format)
{
    return format.stringProperty(kListMarkerFormatProperty);
}

void setListMarkerFormat(QTextBlockFormat& format, const QString& markerFormat)
{
    if (markerFormat.isEmpty())
        format.clearProperty(kListMarkerFormatProperty);
    else
        format.setProperty(kListMarkerFormatProperty, markerFormat);
}

// The character count includes the final paragraph separator, which is left out here: "abc" counts
// 4 and gives a length of 3, an empty document 0.
QLTextRange wholeRange(const QTextDocument& text)
{
    return {0, text.characterCount() - 1};
}

// Clips each fragment to the range: positions 2 to 7 over a fragment from 0 to 4 yield 2 to 4.
// Touching pieces of equal format join, but not across paragraphs, because the separator between
// them belongs to no fragment.
QList<Run> runs(const QTextDocument& text, QLTextRange range)
{
    QList<Run> result;
    for (QTextBlock block = text.findBlock(range.location); block.isValid() && block.position() < range.end();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), range.location);
            const int end = std::min(fragment.position() + fragment.length(), range.end());
            if (start >= end)
                continue;
            if (!result.isEmpty() && result.last().range.end() == start && result.last().format == fragment.charFormat())
                result.last().range.length += end - start;
            else
                result.append({{start, end - start}, fragment.charFormat()});
        }
    }
    return result;
}

QList<Run> runs(const QTextDocument& text)
{
    return runs(text, wholeRange(text));
}

void changeRuns(QTextDocument& text, QLTextRange range, const std::function<void(QTextCharFormat&)>& change)
{
    QTextCursor cursor(&text);
    // The runs are collected before the first edit, and changing formats moves no positions, so
    // the later ranges stay right.
    for (Run& run : runs(text, range)) {
        const QTextCharFormat before = run.format;
        change(run.format);
        if (run.format == before)
            continue;
        cursor.setPosition(run.range.location);
        cursor.setPosition(run.range.end(), QTextCursor::KeepAnchor);
        // Sets the whole format rather than merging it, so that properties the change cleared
        // really go.
        cursor.setCharFormat(run.format);
    }
}

void changeParagraphs(QTextDocument& text, QLTextRange range, const std::function<void(QTextBlockFormat&)>& change)
{
    QTextCursor cursor(&text);
    for (QTextBlock block = text.findBlock(range.location); block.isValid(); block = block.next()) {
        // A paragraph starting exactly at the end is left out unless the range is empty. With
        // paragraphs at 0 and 4, the range 0 to 4 changes the first only, while a bare caret at 4
        // changes the second.
        if (block.position() > range.end() || (block.position() == range.end() && !range.isEmpty()))
            break;
        QTextBlockFormat format = block.blockFormat();
        change(format);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

}  // namespace QLTextAttributes
