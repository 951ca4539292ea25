#pragma once

#include "drawables/QLTextRange.h"

#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <functional>

class QTextDocument;

// The attributes a text box's runs and paragraphs carry beyond Qt's own, and the walks over
// a text's attribute runs.
namespace QLTextAttributes {

// Character property: 2 superscript, -2 subscript, 0 or absent normal.
inline constexpr int kSuperscriptProperty = QTextFormat::UserProperty + 0x51;
// Paragraph property: the marker format of the paragraph's text list; absent for no list.
inline constexpr int kListMarkerFormatProperty = QTextFormat::UserProperty + 0x52;
// Character properties a lesson's text keeps for writing back: the family it named while
// the text is drawn in another, the size it named while the text is drawn at another, and
// the character that a held character's stand-in replaces.
inline constexpr int kNamedFamilyProperty = QTextFormat::UserProperty + 0x53;
inline constexpr int kNamedSizeProperty = QTextFormat::UserProperty + 0x54;
inline constexpr int kHeldCharacterProperty = QTextFormat::UserProperty + 0x55;
// Character property of a run that read with me lifts: the run's own baseline offset, which
// copies and archives keep instead of the lifted one.
inline constexpr int kUnliftedBaselineProperty = QTextFormat::UserProperty + 0x56;

// A lifted run's own baseline offset back in place of the lift; other runs unchanged.
void putBackOnTheLine(QTextCharFormat& format);

// Alignment codes: 0 left, 1 right, 2 centre, 3 justified.
int alignmentCode(Qt::Alignment alignment);
Qt::Alignment alignmentForCode(int code);

int superscript(const QTextCharFormat& format);
// Also raises or lowers the baseline for drawing; the font is left as it is.
void setSuperscript(QTextCharFormat& format, int value);
bool isBold(const QTextCharFormat& format);
void setBold(QTextCharFormat& format, bool bold);
QString family(const QTextCharFormat& format);
void setFamily(QTextCharFormat& format, const QString& family);

// The paragraph's marker format; null for a paragraph outside any list.
QString listMarkerFormat(const QTextBlockFormat& format);
void setListMarkerFormat(QTextBlockFormat& format, const QString& markerFormat);

// A maximal stretch of equal character attributes; paragraph ends are not part of any.
struct Run {
    QLTextRange range;
    QTextCharFormat format;
};
// The runs inside the range, in text order, clipped to it.
QList<Run> runs(const QTextDocument& text, QLTextRange range);
QList<Run> runs(const QTextDocument& text);
// Changes every run of the range in place.
void changeRuns(QTextDocument& text, QLTextRange range, const std::function<void(QTextCharFormat&)>& change);
// Changes every paragraph that the range touches in place.
void changeParagraphs(QTextDocument& text, QLTextRange range, const std::function<void(QTextBlockFormat&)>& change);
// The whole text.
QLTextRange wholeRange(const QTextDocument& text);

}  // namespace QLTextAttributes
