/*
 * Puts list markers on the paragraphs of a text shape, swaps one marker format for another and
 * takes markers off again. A marker is real text at the start of a paragraph, paired with a marker
 * format in its block format, so both have to change together. applyBulletsToText and
 * removeAllBullets pick the target from the selection, the caret or the whole text and hand it on
 * as ranges. The editing methods build the new text in a scratch document and swap it in through
 * replaceStringInRange, which registers the undo step. mCurrentBullet must be set before markers
 * are written or compared.
 */
#include "drawables/QLTextDocumentState.h"
#include "drawables/QLTextEditView.h"
#include "drawables/QLTextMarkers.h"
#include "drawables/QLTextParagraphs.h"
#include "drawables/QLTextShape.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Takes the group by value, so the caller's list keeps its order. Text order matters because
// paragraphs are appended to the scratch document, and numbered, in the order of the list.
QList<QLTextRange> sortedByLocation(QList<QLTextRange> group)
{
    std::sort(group.begin(), group.end(),
              [](const QLTextRange& a, const QLTextRange& b) { return a.location < b.location; });
    return group;
}

// The paragraph format of a list paragraph of the marker format.
QTextBlockFormat listParagraph(const QTextBlockFormat& base, const QString& markerFormat)
{
    QTextBlockFormat format = base;
    QLTextAttributes::setListMarkerFormat(format, markerFormat);
    return format;
}

}  // namespace

// Widens the selection to whole paragraphs, terminators included; without an editor it covers the
// whole text. A caret gives its own paragraph, and a caret in an empty last paragraph gives an
// empty range.
QLTextRange QLTextShape::paragraphRangeForSelection() const
{
    if (mEditor == nullptr)
        return QLTextAttributes::wholeRange(*mText);
    const QTextCursor cursor = mEditor->textCursor();
    const QTextBlock first = mText->findBlock(cursor.selectionStart());
    QTextBlock last = mText->findBlock(cursor.selectionEnd());
    // A selection that ends at the very start of a paragraph holds none of its characters, so that
    // paragraph is left out. With paragraphs at 0 and 3, selecting 0 to 3 gives only the first.
    if (cursor.hasSelection() && last.position() == cursor.selectionEnd() && last != first)
        last = last.previous();
    const int textLength = mText->characterCount() - 1;
    // QTextDocument counts a final terminator that is not part of the text. For the paragraphs
    // "ab" and "cd" the last block starts at 3 with length 3, and the end is cut from 6 to 5.
    const int end = std::min(last.position() + last.length(), textLength);
    return {first.position(), end - first.position()};
}

QList<QList<QLTextRange>> QLTextShape::parsedGroupsForRange(QLTextRange range) const
{
    return QLTextParagraphs::groups(*mText, range);
}

// Compares start positions only, so a range over several paragraphs finds the group of its first
// one. A range that starts at no paragraph of the groups finds nothing.
std::optional<QList<QLTextRange>> QLTextShape::currentGroupFromGroup(const QList<QList<QLTextRange>>& groups,
                                                                     QLTextRange range) const
{
    for (const QList<QLTextRange>& group : groups) {
        for (const QLTextRange& paragraph : group) {
            if (paragraph.location == range.location)
                return group;
        }
    }
    return std::nullopt;
}

// Parses the whole text rather than the range, so the group can also hold list paragraphs outside
// the selection. The result is empty when no group has a paragraph starting at the range.
QList<QLTextRange> QLTextShape::groupHolding(QLTextRange range) const
{
    return currentGroupFromGroup(parsedGroupsForRange(QLTextAttributes::wholeRange(*mText)), range).value_or(
        QList<QLTextRange>());
}

// Stops at the first line that is already a list, so a mixed selection gives its leading plain
// paragraphs only.
QList<QLTextRange> QLTextShape::paragraphGroupFromSelectedRange(QLTextRange range) const
{
    QList<QLTextRange> result;
    for (const QLTextRange& line : QLTextParagraphs::lineRanges(*mText, range)) {
        if (QLTextParagraphs::isTextList(*mText, line))
            break;
        result.append(line);
    }
    return result;
}

// A marker runs through its second tab: a paragraph that starts with a tab, "1." and a tab has a
// marker of 4 characters. The result is 0 without a tab and the full range length with only one, a
// case removeBulletInSelectedGroup checks for.
int QLTextShape::existingBulletLengthInRange(QLTextRange range) const
{
    const QString characters = QLTextParagraphs::characters(*mText).mid(range.location, range.length);
    const qsizetype first = characters.indexOf(QLatin1Char('\t'));
    if (first < 0)
        return 0;
    const qsizetype second = characters.indexOf(QLatin1Char('\t'), first + 1);
    return second < 0 ? range.length : int(second + 1);
}

// Clamps the range to the text first, so a range that reaches past the end is accepted. An empty
// range counts as no list and turns the no-bullet state off.
bool QLTextShape::validateBulletRemovalButtonForRange(QLTextRange range)
{
    const int length = mText->characterCount() - 1;
    range.location = std::clamp(range.location, 0, length);
    range.length = std::clamp(range.length, 0, length - range.location);
    const bool list = !range.isEmpty() && QLTextParagraphs::isTextList(*mText, range);
    if (QLTextDocumentState* document = currentDocument())
        document->setIsNoBulletEnabled(list);
    return list;
}

// newSpan is in positions after the replacement, so it can be selected only once the text has been
// swapped.
void QLTextShape::replaceGroupSpan(QLTextRange oldSpan, const QLRichText& replacement, QLTextRange newSpan)
{
    replaceStringInRange(oldSpan, replacement);
    if (mEditor != nullptr && mShouldApplySelection)
        reselect(newSpan);
}

// Works as a toggle: a list that already has the chosen format loses its markers, a list of
// another format is changed, and plain paragraphs get markers.
void QLTextShape::applyBulletsToText()
{
    QLTextDocumentState* document = currentDocument();
    if (document == nullptr)
        return;
    mCurrentBullet = document->selectedBulletFormat();
    // Reset on each call, so that only a real selection is put back after the change and a bare
    // caret does not end up as a selected list.
    mShouldApplySelection = false;
    if (isEditing()) {
        const QLTextRange paragraphs = paragraphRangeForSelection();
        if (mEditor->textCursor().hasSelection()) {
            mShouldApplySelection = true;
            if (!paragraphs.isEmpty()) {
                if (QLTextParagraphs::isTextList(*mText, paragraphs))
                    setBulletToSelectedListGroup(groupHolding(paragraphs));
                else
                    setBulletToParagraphGroup(paragraphGroupFromSelectedRange(paragraphs));
                return;
            }
        } else if (!isEmptyText() && !paragraphs.isEmpty()) {
            if (!QLTextParagraphs::isTextList(*mText, paragraphs)) {
                setBulletToParagraphGroup({paragraphs});
                return;
            }
            const QList<QLTextRange> group = groupHolding(paragraphs);
            if (!group.isEmpty() && QLTextParagraphs::isTextList(*mText, group.first())) {
                // With a bare caret, taking the marker off touches the caret's paragraph alone,
                // while a new format goes to the whole group so that its items stay alike.
                if (QLTextParagraphs::markerFormatAt(*mText, group.first().location) == mCurrentBullet)
                    removeBulletInSelectedGroup({paragraphs});
                else
                    changeBulletInGroup(group);
            }
            return;
        }
        // Reached for an empty text or an empty paragraph range, such as a caret behind the final
        // terminator. The zero length makes this an insertion that replaces nothing.
        setBulletToEmptyTextForRange({isEmptyText() ? 0 : paragraphs.location, 0});
        return;
    }
    // Without editing the target is the whole text; if that counts as a list, the group at its
    // start is the one changed.
    const QLTextRange whole = QLTextAttributes::wholeRange(*mText);
    if (isEmptyText())
        setBulletToEmptyTextForRange({0, 0});
    else if (QLTextParagraphs::isTextList(*mText, whole))
        setBulletToSelectedListGroup(groupHolding(whole));
    else
        setBulletToParagraphGroup(paragraphGroupFromSelectedRange(whole));
    validateBulletRemovalButtonForRange(QLTextAttributes::wholeRange(*mText));
    refresh();
}

// The format of the first paragraph decides for the whole group. An empty group, which
// groupHolding gives when it finds nothing, leaves the text alone.
void QLTextShape::setBulletToSelectedListGroup(const QList<QLTextRange>& group)
{
    if (group.isEmpty())
        return;
    if (QLTextParagraphs::markerFormatAt(*mText, group.first().location) == mCurrentBullet)
        removeBulletInSelectedGroup(group);
    else
        changeBulletInGroup(group);
}

// There are no characters here to copy a format from, so it comes from the editor's typing state
// or, without an editor, from the active font and the document's settings.
void QLTextShape::setBulletToEmptyTextForRange(QLTextRange range)
{
    const QLTextDocumentState* document = currentDocument();
    QTextCharFormat characters;
    QTextBlockFormat paragraph;
    if (mEditor != nullptr) {
        characters = mEditor->currentCharFormat();
        paragraph.setAlignment(mEditor->alignment());
    } else {
        QLTextAttributes::setFamily(characters, activeFontName());
        characters.setFontPointSize(activeFontSize());
        if (document != nullptr) {
            characters.setForeground(document->textFillColor().value_or(platform::Color::blackColor()).toQColor());
            paragraph.setAlignment(QLTextAttributes::alignmentForCode(document->currentTextAlignment()));
        }
    }
    paragraph = listParagraph(paragraph, mCurrentBullet);
    QTextDocument scratch;
    QTextCursor cursor(&scratch);
    cursor.setBlockFormat(paragraph);
    cursor.insertText(QLTextMarkers::markerString(mCurrentBullet, 1), characters);
    replaceStringInRange(range, QLRichText::fromDocument(scratch));
    if (mEditor != nullptr) {
        QTextCursor caret(mText.get());
        // The caret goes behind the marker, so that typing continues the new item.
        caret.setPosition(range.location + int(QLTextMarkers::markerString(mCurrentBullet, 1).size()));
        mEditor->setTextCursor(caret);
        // Set after the cursor, because the typing format belongs to the cursor and would be lost
        // when another one takes its place.
        mEditor->setCurrentCharFormat(characters);
    }
}

// Copies each paragraph behind a new marker, numbering the items from 1 in text order. A marker
// takes the character format of the first character of its paragraph.
void QLTextShape::setBulletToParagraphGroup(QList<QLTextRange> group)
{
    if (group.isEmpty())
        return;
    group = sortedByLocation(group);
    QTextDocument scratch;
    QTextCursor cursor(&scratch);
    int item = 1;
    int markers = 0;
    for (const QLTextRange& paragraph : group) {
        const QString marker = QLTextMarkers::markerString(mCurrentBullet, item++);
        markers += int(marker.size());
        // The paragraph keeps its own block format except for the marker format and, while
        // editing, the alignment.
        QTextBlockFormat format = mText->findBlock(paragraph.location).blockFormat();
        if (mEditor != nullptr)
            format.setAlignment(mEditor->alignment());
        const QList<QLTextAttributes::Run> first = QLTextAttributes::runs(*mText, {paragraph.location, 1});
        cursor.setBlockFormat(listParagraph(format, mCurrentBullet));
        cursor.insertText(marker, first.isEmpty() ? QTextCharFormat() : first.first().format);
        QLRichText::fromRange(*mText, paragraph).insertAt(cursor);
    }
    const QLTextRange oldSpan = QLTextParagraphs::spanOfGroup(group);
    // The span grows by the markers alone: two markers of 3 characters turn a span of 5 into one
    // of 11.
    replaceGroupSpan(oldSpan, QLRichText::fromDocument(scratch), {oldSpan.location, oldSpan.length + markers});
}

// Edits a scratch copy of the whole text, so its positions match those of mText apart from the
// shift. The group must already be in text order, since the shift counts the paragraphs handled so
// far.
void QLTextShape::changeBulletInGroup(const QList<QLTextRange>& group)
{
    if (group.isEmpty())
        return;
    QTextDocument scratch;
    richText().replaceContents(scratch);
    const QLTextRange oldSpan = QLTextParagraphs::spanOfGroup(group);
    int shift = 0;
    int newLength = 0;
    int item = 1;
    for (const QLTextRange& paragraph : group) {
        const QLTextRange moved{paragraph.location + shift, paragraph.length};
        // Measured in mText, which does not change during the loop, hence the location without the
        // shift.
        const int old = existingBulletLengthInRange(QLTextRange{paragraph.location, paragraph.length});
        const QString marker = QLTextMarkers::markerString(mCurrentBullet, item++);
        QLTextAttributes::changeParagraphs(scratch, {moved.location, 0}, [this](QTextBlockFormat& format) {
            QLTextAttributes::setListMarkerFormat(format, mCurrentBullet);
        });
        QTextCursor cursor(&scratch);
        cursor.setPosition(moved.location);
        cursor.setPosition(moved.location + old, QTextCursor::KeepAnchor);
        // Read before the insertion removes the old marker, so that the new marker keeps its
        // character format.
        const QList<QLTextAttributes::Run> first = QLTextAttributes::runs(scratch, {moved.location, 1});
        cursor.insertText(marker, first.isEmpty() ? QTextCharFormat() : first.first().format);
        // Replacing a marker of 3 characters by one of 4 moves the later paragraphs by 1, so a
        // paragraph at 10 is edited at 11.
        shift += int(marker.size()) - old;
        newLength += paragraph.length + int(marker.size()) - old;
    }
    // The summed lengths match the span only if the paragraphs follow one another without gaps,
    // terminators counted.
    const QLTextRange newSpan{oldSpan.location, newLength};
    replaceStringInRange(oldSpan, QLRichText::fromRange(scratch, newSpan));
    if (mEditor == nullptr)
        return;
    if (mShouldApplySelection) {
        reselect(newSpan);
    } else {
        // The caret goes to the end of the changed list, before its last terminator.
        const bool terminated = newSpan.end() < mText->characterCount() - 1;
        // With a list that ends at 8 in a text of 12 characters the caret goes to 7; at 8 it would
        // stand in the paragraph after the list.
        reselect({newSpan.end() - (terminated ? 1 : 0), 0});
    }
}

// Rebuilds the paragraphs from what follows their markers. The ranges may come in any order, as
// they are sorted here.
void QLTextShape::removeBulletInSelectedGroup(QList<QLTextRange> group)
{
    if (group.isEmpty())
        return;
    group = sortedByLocation(group);
    QTextDocument scratch;
    QTextCursor cursor(&scratch);
    int newLength = 0;
    for (const QLTextRange& paragraph : group) {
        int marker = existingBulletLengthInRange(paragraph);
        // A paragraph with one tab only keeps what follows that tab.
        if (marker == paragraph.length) {
            const QString characters = QLTextParagraphs::characters(*mText).mid(paragraph.location, paragraph.length);
            marker = int(characters.indexOf(QLatin1Char('\t')) + 1);
        }
        const QLTextRange rest{paragraph.location + marker, paragraph.length - marker};
        const int blockStart = cursor.position();
        // Nothing is left to insert, so the block format of the paragraph has to be carried over
        // separately.
        if (rest.isEmpty()) {
            cursor.setBlockFormat(mText->findBlock(paragraph.location).blockFormat());
        } else {
            QLRichText::fromRange(*mText, rest).insertAt(cursor);
        }
        // A block format taken from a list paragraph still holds its marker format, which would
        // keep it a list without a marker. blockStart is noted before the insertion because the
        // cursor moves on with it.
        QLTextAttributes::changeParagraphs(scratch, {blockStart, 0}, [](QTextBlockFormat& format) {
            QLTextAttributes::setListMarkerFormat(format, QString());
        });
        newLength += rest.length;
    }
    // Also reaches paragraphs the loop did not start at, such as one opened by the last
    // terminator.
    QLTextAttributes::changeParagraphs(scratch, QLTextAttributes::wholeRange(scratch), [](QTextBlockFormat& format) {
        QLTextAttributes::setListMarkerFormat(format, QString());
    });
    const QLTextRange oldSpan = QLTextParagraphs::spanOfGroup(group);
    // Paragraphs of 8 and 6 characters with markers of 3 leave 5 and 3, so 8 characters replace
    // the old 14.
    replaceGroupSpan(oldSpan, QLRichText::fromRange(scratch, {0, newLength}), {oldSpan.location, newLength});
}

// Clears at most one group: the one holding the first selected paragraph, only the caret's
// paragraph when nothing is selected, or the group at the start of the text when the shape is not
// being edited.
void QLTextShape::removeAllBullets()
{
    QLTextDocumentState* document = currentDocument();
    if (document == nullptr)
        return;
    mCurrentBullet = document->selectedBulletFormat();
    if (isEditing()) {
        const QLTextRange paragraphs = paragraphRangeForSelection();
        if (paragraphs.isEmpty() || isEmptyText() || !QLTextParagraphs::isTextList(*mText, paragraphs))
            return;
        if (mEditor->textCursor().hasSelection())
            removeBulletInSelectedGroup(groupHolding(paragraphs));
        else
            removeBulletInSelectedGroup({paragraphs});
        return;
    }
    const QLTextRange whole = QLTextAttributes::wholeRange(*mText);
    if (isEmptyText() || !QLTextParagraphs::isTextList(*mText, whole))
        return;
    removeBulletInSelectedGroup(groupHolding(whole));
    refresh();
}
