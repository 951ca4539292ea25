/*
 * Stores characters that would break a line as placeholder characters with a property, and
 * restores them on reading. insertText cuts the text at each such character; runs replaces the
 * placeholders, drops the property and joins the pieces again. One placeholder stands for one
 * character, so positions and lengths stay the same in both directions.
 */
#include "factory/QLTextHeldCharacters.h"

#include "drawables/QLTextAttributes.h"

#include <QTextCursor>
#include <QTextDocument>

namespace QLTextHeldCharacters {

namespace {

constexpr QChar kPlaceholder(0x2060);

bool isHeld(QChar c)
{
    switch (c.unicode()) {
    case '\n':
    case '\r':
    case 0x85:
    case 0x2028:
    case 0x2029:
    case 0xFDD0:
    case 0xFDD1:
        return true;
    default:
        return false;
    }
}

}  // namespace

void insertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format)
{
    // The start of the text not yet inserted. For "a\nb" the loop inserts "a" and a placeholder
    // and sets this to 2, leaving "b" for the end.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isHeld(text[i]))
            continue;
        if (i > start)
            cursor.insertText(text.mid(start, i - start), format);
        QTextCharFormat held = format;
        held.setProperty(QLTextAttributes::kHeldCharacterProperty, int(text[i].unicode()));
        cursor.insertText(QString(kPlaceholder), held);
        start = i + 1;
    }
    // Still 0 only when nothing was held, since a held first character already moves it to 1.
    if (start == 0)
        cursor.insertText(text, format);
    else if (start < text.size())
        cursor.insertText(text.mid(start), format);
}

QList<HeldRun> runs(const QTextDocument& text, QLTextRange range)
{
    const QString characters = text.toRawText();
    QList<HeldRun> result;
    for (QLTextAttributes::Run stretch : QLTextAttributes::runs(text, range)) {
        QString string = characters.mid(stretch.range.location, stretch.range.length);
        if (stretch.format.hasProperty(QLTextAttributes::kHeldCharacterProperty)) {
            const QChar original(char16_t(stretch.format.intProperty(QLTextAttributes::kHeldCharacterProperty)));
            // The property is part of the format, so all placeholders in one stretch stand for the
            // same character. A word joiner in a stretch without the property is left alone.
            string.replace(kPlaceholder, original);
            stretch.format.clearProperty(QLTextAttributes::kHeldCharacterProperty);
        }
        QLTextAttributes::putBackOnTheLine(stretch.format);
        // With the property cleared, the three stretches of "a\nb" have equal formats again and
        // become one run of length 3.
        if (!result.isEmpty() && result.last().range.end() == stretch.range.location
            && result.last().format == stretch.format) {
            result.last().range.length += stretch.range.length;
            result.last().text += string;
        } else {
            result.append({stretch.range, string, stretch.format});
        }
    }
    return result;
}

}  // namespace QLTextHeldCharacters
