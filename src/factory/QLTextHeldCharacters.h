#pragma once

#include "drawables/QLTextRange.h"

#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

// Characters of lesson text that a text box would take as a line or paragraph end (line
// feed, carriage return, next line, line and paragraph separators, Qt's frame marks) are held
// inside their line: each is stored as an invisible word joiner that carries the original
// character as a property, and given back when the text is written.
namespace QLTextHeldCharacters {

// Inserts the text at the cursor in the format, holding the characters above.
void insertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);

// A maximal stretch of equal character attributes with its text, held characters given back
// and a read-with-me lift taken off.
struct HeldRun {
    QLTextRange range;
    QString text;
    QTextCharFormat format;
};
// The runs inside the range, in text order, clipped to it.
QList<HeldRun> runs(const QTextDocument& text, QLTextRange range);

}  // namespace QLTextHeldCharacters
