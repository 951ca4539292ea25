/*
 * Applies character and paragraph formatting to a text box and reports the formatting it finds.
 * Font, size, colour and script changes pass through changeSelectedRuns, which picks the target:
 * the editor's typing format, its selection, or the whole text when no editor is open. Opacity
 * changes mText in place, as do bold, italic and underline outside the editor. The current
 * document state holds flags shared by these paths: validateTextToolsForRange writes them from the
 * runs, while validatedFontForChangedName and applyScript read them back. Without a current
 * document some commands do nothing.
 */
#include "drawables/QLTextDocumentState.h"
#include "drawables/QLTextEditView.h"
#include "drawables/QLTextParagraphs.h"
#include "drawables/QLTextShape.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

using QLTextAttributes::Run;

// The range's text with the change applied to every run.
QLRichText changedCopy(const QTextDocument& text, QLTextRange range, const std::function<void(QTextCharFormat&)>& change)
{
    QTextDocument scratch;
    QLRichText::fromRange(text, range).replaceContents(scratch);
    QLTextAttributes::changeRuns(scratch, QLTextAttributes::wholeRange(scratch), change);
    return QLRichText::fromDocument(scratch);
}

// Drops the fraction; a format with no point size gives 0. Sizes are compared in this form, so
// runs of 12.2 and 12.9 count as equal.
int truncatedSize(const QTextCharFormat& format)
{
    return int(format.fontPointSize());
}

// The family's bold or italic faces: those of the family drawn for it when it is not
// installed. No family (text of several families) leaves both possible.
bool familyHasTrait(const QString& family, bool bold)
{
    if (family.isEmpty())
        return true;
    const QString drawn = QFontInfo(QFont(family)).family();
    const QStringList styles = QFontDatabase::styles(drawn);
    return std::any_of(styles.cbegin(), styles.cend(), [&](const QString& style) {
        return bold ? QFontDatabase::bold(drawn, style) : QFontDatabase::italic(drawn, style);
    });
}

}  // namespace

QList<Run> QLTextShape::constructAttributedDictForStr() const
{
    return QLTextAttributes::runs(*mText);
}

// Without an open editor the whole text counts as selected. An empty range while editing means a
// bare caret, not missing text.
QLTextRange QLTextShape::selectedRange() const
{
    if (!isEditing())
        return QLTextAttributes::wholeRange(*mText);
    const QTextCursor cursor = mEditor->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

// Anchors at the start and puts the caret at the end, so a selection dragged backwards comes back
// running forwards. The range must still lie inside mText.
void QLTextShape::reselect(QLTextRange range)
{
    if (mEditor == nullptr)
        return;
    QTextCursor cursor(mText.get());
    cursor.setPosition(range.location);
    cursor.setPosition(range.end(), QTextCursor::KeepAnchor);
    mEditor->setTextCursor(cursor);
}

// A caret changes only the format of what is typed next, a selection is replaced by a changed
// copy, and without an editor the whole text is replaced. Empty text outside the editor is left
// alone.
void QLTextShape::changeSelectedRuns(const std::function<void(QTextCharFormat&)>& change)
{
    if (isEditing()) {
        const QLTextRange selection = selectedRange();
        if (selection.isEmpty()) {
            QTextCharFormat typing = mEditor->currentCharFormat();
            change(typing);
            mEditor->setCurrentCharFormat(typing);
            return;
        }
        replaceStringInRange(selection, changedCopy(*mText, selection, change));
        // The same range still fits, because only formats changed and not the number of
        // characters.
        reselect(selection);
        return;
    }
    if (!isEmptyText())
        setText(changedCopy(*mText, QLTextAttributes::wholeRange(*mText), change));
}

void QLTextShape::postToolBarStatus()
{
    platform::NotificationCenter::defaultCenter().post(kQLUpdateToolBarStatusNotification, this);
}

// Bold, italic, underline.

void QLTextShape::applyBIUState(StateNumber QLTextShape::*field, StateNumber state, void (QLTextShape::*apply)())
{
    // With an editor open, state is neither compared nor stored and no undo is registered here:
    // apply toggles the editor's format by itself. Otherwise the field must be set before apply
    // runs, since apply reads the wanted value from it.
    if (mEditor == nullptr) {
        if (state == this->*field)
            return;
        const StateNumber previous = this->*field;
        if (previous != nullptr) {
            registerUndo<QLTextShape>([field, previous, apply](QLTextShape& self) {
                self.applyBIUState(field, previous, apply);
            });
        } else {
            // With no previous state there is nothing to apply again, as applyTrait and
            // changeToUnderline return at once on null. The text is captured before apply changes
            // it, and undo restores it whole.
            const QLRichText text = richText();
            registerUndo<QLTextShape>([text](QLTextShape& self) { self.setText(text); });
        }
        this->*field = state;
    }
    (this->*apply)();
}

void QLTextShape::setBoldState(StateNumber state)
{
    applyBIUState(&QLTextShape::mBoldState, std::move(state), &QLTextShape::changeToBold);
}

void QLTextShape::setItalicState(StateNumber state)
{
    applyBIUState(&QLTextShape::mItalicState, std::move(state), &QLTextShape::changeToItalic);
}

void QLTextShape::setUnderlineState(StateNumber state)
{
    applyBIUState(&QLTextShape::mUnderlineState, std::move(state), &QLTextShape::changeToUnderline);
}

void QLTextShape::applyTrait(bool bold)
{
    if (isEditing()) {
        // Toggles the trait on the selection, or on what is typed next.
        QTextCharFormat current = mEditor->currentCharFormat();
        // Only this one property is merged, so families, sizes and colours that differ across the
        // selection survive.
        QTextCharFormat change;
        if (bold)
            QLTextAttributes::setBold(change, !QLTextAttributes::isBold(current));
        else
            change.setFontItalic(!current.fontItalic());
        mEditor->mergeCurrentCharFormat(change);
        return;
    }
    const StateNumber state = bold ? mBoldState : mItalicState;
    if (isEmptyText() || state == nullptr)
        return;
    const bool on = *state;
    QLTextAttributes::changeRuns(*mText, QLTextAttributes::wholeRange(*mText), [bold, on](QTextCharFormat& format) {
        if (bold)
            QLTextAttributes::setBold(format, on);
        else
            format.setFontItalic(on);
    });
    // The runs were changed in place, so the glyph shapes no longer match what the hit cache was
    // made from.
    invalidateHitCache();
    QLTextDocumentState* document = currentDocument();
    if (document != nullptr) {
        if (bold)
            document->setIsBold(on);
        else
            document->setIsItalic(on);
    }
    if (bold) {
        validateTextToolsForRange(QLTextAttributes::wholeRange(*mText));
        updateBIUStateForText();
    } else {
        updateBIUStateForText();
        validateTextToolsForRange(QLTextAttributes::wholeRange(*mText));
    }
    postToolBarStatus();
    refresh();
}

void QLTextShape::changeToBold()
{
    applyTrait(true);
}

void QLTextShape::changeToItalic()
{
    applyTrait(false);
}

// The underline counterpart of applyTrait: toggles in the editor, applies the stored state outside
// it. Underline needs no special face, so the family checks do not affect it.
void QLTextShape::changeToUnderline()
{
    if (isEditing()) {
        QTextCharFormat change;
        change.setFontUnderline(!mEditor->currentCharFormat().fontUnderline());
        mEditor->mergeCurrentCharFormat(change);
        return;
    }
    if (isEmptyText() || mUnderlineState == nullptr)
        return;
    const bool on = *mUnderlineState;
    QLTextAttributes::changeRuns(*mText, QLTextAttributes::wholeRange(*mText),
                                 [on](QTextCharFormat& format) { format.setFontUnderline(on); });
    invalidateHitCache();
    if (QLTextDocumentState* document = currentDocument())
        document->setIsUnderline(on);
    updateBIUStateForText();
    validateTextToolsForRange(QLTextAttributes::wholeRange(*mText));
    postToolBarStatus();
    refresh();
}

// Recomputes the box's own summary flags from its text. With two of three runs bold, mHasAllBold
// is false.
void QLTextShape::updateBIUStateForText()
{
    const QList<Run> runs = QLTextAttributes::runs(*mText);
    // all_of is true for an empty list, so without this exit an empty box would report itself as
    // all bold, italic and underlined.
    if (runs.isEmpty()) {
        mHasAllBold = mHasAllItalic = mHasAllUnderline = mHasBullet = false;
        return;
    }
    const auto every = [&](const std::function<bool(const QTextCharFormat&)>& test) {
        return std::all_of(runs.cbegin(), runs.cend(), [&](const Run& run) { return test(run.format); });
    };
    mHasAllBold = every(QLTextAttributes::isBold);
    mHasAllItalic = every([](const QTextCharFormat& format) { return format.fontItalic(); });
    mHasAllUnderline = every([](const QTextCharFormat& format) { return format.fontUnderline(); });
    mHasBullet = validateBulletRemovalButtonForRange(QLTextAttributes::wholeRange(*mText));
}

bool QLTextShape::isFontNamedHasTrait(const QString& family, bool bold)
{
    return familyHasTrait(family, bold);
}

bool QLTextShape::supportsBold() const
{
    return mCurrentFontName.isEmpty() || familyHasTrait(mCurrentFontName, true);
}

bool QLTextShape::supportsItalic() const
{
    return mCurrentFontName.isEmpty() || familyHasTrait(mCurrentFontName, false);
}

// Fonts and sizes.

void QLTextShape::setCurrentFontName(const QString& name)
{
    // A null name is only recorded, which lets the field be cleared without touching the text.
    mCurrentFontName = name;
    if (!name.isNull())
        changeFontName(name);
}

// Zero and negative sizes are recorded but not applied; -1 is also what combinedFontSize returns
// for mixed sizes.
void QLTextShape::setCurrentFontSize(int size)
{
    mCurrentFontSize = size;
    if (size > 0)
        changeFontSize(size);
}

void QLTextShape::changeFontName(const QString& family)
{
    if (currentDocument() == nullptr)
        return;
    changeToNewFont(validatedFontForChangedName(family, mCurrentFontSize));
}

// Builds the font and, although const, also updates the document: a trait the family lacks is
// disabled and switched off there. With bold on and a family without bold faces, isBold becomes
// false and the font is not bold. A size of zero or less leaves the default size.
QFont QLTextShape::validatedFontForChangedName(const QString& family, int size) const
{
    QFont font(family);
    if (size > 0)
        font.setPointSize(size);
    QLTextDocumentState* document = currentDocument();
    if (document == nullptr)
        return font;
    const bool hasBold = familyHasTrait(family, true);
    const bool hasItalic = familyHasTrait(family, false);
    document->setIsBoldEnabled(hasBold);
    if (!hasBold)
        document->setIsBold(false);
    document->setIsItalicEnabled(hasItalic);
    if (!hasItalic)
        document->setIsItalic(false);
    font.setBold(document->isBold() && hasBold);
    font.setItalic(document->isItalic() && hasItalic);
    return font;
}

void QLTextShape::changeToNewFont(const QFont& font)
{
    const QString family = font.family();
    const bool bold = font.bold();
    const bool italic = font.italic();
    changeSelectedRuns([&](QTextCharFormat& format) {
        QLTextAttributes::setFamily(format, family);
        QLTextAttributes::setBold(format, bold);
        format.setFontItalic(italic);
        if (format.hasProperty(QTextFormat::FontPointSize))
            format.setFontPointSize(truncatedSize(format));
    });
    refresh();
}

void QLTextShape::changeFontSize(int size)
{
    // changeSelectedRuns would handle a caret too, but would set the size alone; here the typing
    // format also gets an explicit family.
    if (isEditing() && selectedRange().isEmpty()) {
        QTextCharFormat typing = mEditor->currentCharFormat();
        QLTextAttributes::setFamily(typing, activeFontName());
        typing.setFontPointSize(size);
        mEditor->setCurrentCharFormat(typing);
        return;
    }
    changeSelectedRuns([size](QTextCharFormat& format) { format.setFontPointSize(size); });
    refresh();
}

QString QLTextShape::activeFontName() const
{
    if (!mCurrentFontName.isEmpty())
        return mCurrentFontName;
    if (const QLTextDocumentState* document = currentDocument()) {
        if (!document->currentFontName().isEmpty())
            return document->currentFontName();
        if (!document->fontNameBeforeEmpty().isEmpty())
            return document->fontNameBeforeEmpty();
    }
    return QStringLiteral("Arial");
}

// Asks the box, then the document, in the same order as activeFontName. Both 0 and -1 count as
// unset, so the marker for mixed sizes is not taken for a size to type with.
int QLTextShape::activeFontSize() const
{
    const auto chosen = [](int size) { return size != -1 && size != 0; };
    if (chosen(mCurrentFontSize))
        return mCurrentFontSize;
    if (const QLTextDocumentState* document = currentDocument()) {
        if (chosen(document->currentFontSize()))
            return document->currentFontSize();
        if (chosen(document->fontSizeBeforeEmpty()))
            return document->fontSizeBeforeEmpty();
    }
    return 20;
}

QString QLTextShape::combinedFontName() const
{
    const QList<Run> runs = QLTextAttributes::runs(*mText);
    if (runs.isEmpty())
        return mCurrentFontName;
    const QString first = QLTextAttributes::family(runs.first().format);
    for (const Run& run : runs) {
        if (QLTextAttributes::family(run.format) != first)
            return QString(QLatin1String(""));
    }
    return first;
}

// Runs of 14.0 and 14.6 share the size 14; 14 and 15 give -1. Without runs the recorded size
// stands in.
int QLTextShape::combinedFontSize() const
{
    const QList<Run> runs = QLTextAttributes::runs(*mText);
    if (runs.isEmpty())
        return mCurrentFontSize;
    const int first = truncatedSize(runs.first().format);
    for (const Run& run : runs) {
        if (truncatedSize(run.format) != first)
            return -1;
    }
    return first;
}

// Colour and opacity.

void QLTextShape::setFillColor(const std::optional<platform::Color>& color)
{
    if (color == fillColor())
        return;
    // The base class must store the colour first, because fontColorShouldBeChanged reads it back
    // through fillColor().
    QLDrawableShape::setFillColor(color);
    fontColorShouldBeChanged();
    refresh();
}

// The document's opacity replaces the fill's alpha instead of multiplying it: alpha 0.5 with a
// document opacity of 0.8 gives 0.8. A clear fill is returned untouched, or it would gain an alpha
// and become visible.
platform::Color QLTextShape::currentFillColor() const
{
    const platform::Color fill = fillColor().value_or(platform::Color::clearColor());
    const QLTextDocumentState* document = currentDocument();
    if (fill == platform::Color::clearColor() || document == nullptr)
        return fill;
    return platform::Color(fill.red(), fill.green(), fill.blue(), float(document->opacity()));
}

void QLTextShape::fontColorShouldBeChanged()
{
    const QColor colour = currentFillColor().toQColor();
    changeSelectedRuns([&](QTextCharFormat& format) { format.setForeground(colour); });
}

// While mIsDoubleClicked is set, the colour saved in the document answers instead of the runs.
// Otherwise a clear result can mean that the runs differ, not just that the text is transparent.
platform::Color QLTextShape::textColor() const
{
    const QLTextDocumentState* document = currentDocument();
    if (mIsDoubleClicked && document != nullptr)
        return document->previousTextFillColor().value_or(platform::Color::clearColor());
    const QList<Run> runs = QLTextAttributes::runs(*mText);
    if (runs.isEmpty())
        return fillColor().value_or(platform::Color::clearColor());
    const QBrush first = runs.first().format.foreground();
    for (const Run& run : runs) {
        if (run.format.foreground() != first)
            return platform::Color::clearColor();
    }
    return platform::Color::fromQColor(first.color());
}

// Replaces the alpha of each run's colour and keeps the rest, so differently coloured runs stay
// different. Applying 0.5 twice leaves 0.5. A run with no foreground becomes black at the given
// alpha.
void QLTextShape::applyAlphaComponent(double alpha)
{
    if (isEmptyText())
        return;
    const float clamped = float(std::clamp(alpha, 0.0, 1.0));
    QLTextAttributes::changeRuns(*mText, QLTextAttributes::wholeRange(*mText), [clamped](QTextCharFormat& format) {
        QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                         : QColor(0, 0, 0, 0);
        colour.setAlphaF(clamped);
        format.setForeground(colour);
    });
}

void QLTextShape::setOpacityValue(double opacity)
{
    if (opacity == this->opacity())
        return;
    QLDrawableShape::setOpacityValue(opacity);
    applyAlphaComponent(opacity);
    refresh();
}

// Script.

void QLTextShape::applySuperScript()
{
    applyScript(true);
}

void QLTextShape::applySubscript()
{
    applyScript(false);
}

// The document's flag decides: if the wanted script is active, runs get half size and a raised or
// lowered position; otherwise they return to the starting size and normal position. The flag is
// not switched on here. The opposite script's flag is cleared, as the two exclude each other.
void QLTextShape::applyScript(bool super)
{
    QLTextDocumentState* document = currentDocument();
    if (document == nullptr)
        return;
    // Recorded once, so that repeated use halves the same base: 20 gives 10 each time, not 10 and
    // then 5. The halving is integer division, so 15 gives 7.
    if (mStartingFontSize == 0)
        mStartingFontSize = activeFontSize();
    if (super && document->isSubscriptActive())
        document->setIsSubscriptActive(false);
    if (!super && document->isSuperscriptActive())
        document->setIsSuperscriptActive(false);
    const auto active = [&] { return super ? document->isSuperscriptActive() : document->isSubscriptActive(); };
    const auto switchOff = [&] {
        if (super)
            document->setIsSuperscriptActive(false);
        else
            document->setIsSubscriptActive(false);
    };
    const int value = super ? 2 : -2;
    const int starting = mStartingFontSize;
    const bool on = active();
    const auto rule = [&](QTextCharFormat& format) {
        if (on) {
            format.setFontPointSize(starting / 2);
            QLTextAttributes::setSuperscript(format, value);
        } else {
            format.setFontPointSize(starting);
            QLTextAttributes::setSuperscript(format, 0);
        }
    };
    if (!on)
        switchOff();
    if (isEditing() && isEmptyText()) {
        // Superscript cannot be started in an empty box.
        QTextCharFormat typing = mEditor->currentCharFormat();
        QLTextAttributes::setFamily(typing, activeFontName());
        typing.setFontPointSize(starting);
        QLTextAttributes::setSuperscript(typing, 0);
        mEditor->setCurrentCharFormat(typing);
        switchOff();
    } else if (isEditing() && selectedRange().isEmpty()) {
        QTextCharFormat typing = mEditor->currentCharFormat();
        QLTextAttributes::setFamily(typing, activeFontName());
        rule(typing);
        mEditor->setCurrentCharFormat(typing);
    } else {
        changeSelectedRuns(rule);
    }
    refresh();
    postToolBarStatus();
}

// Alignment.

void QLTextShape::align(int alignment)
{
    // Alignment belongs to paragraphs, so changeSelectedRuns cannot carry it. Outside the editor a
    // scratch copy is realigned and then put back with setText.
    const Qt::Alignment flags = QLTextAttributes::alignmentForCode(alignment);
    if (isEditing()) {
        mEditor->setAlignment(flags);
        return;
    }
    if (isEmptyText())
        return;
    QTextDocument scratch;
    richText().replaceContents(scratch);
    QLTextAttributes::changeParagraphs(scratch, QLTextAttributes::wholeRange(scratch),
                                       [flags](QTextBlockFormat& format) { format.setAlignment(flags); });
    setText(QLRichText::fromDocument(scratch));
    refresh();
}

int QLTextShape::alignment() const
{
    return QLTextAttributes::alignmentCode(mText->begin().blockFormat().alignment());
}

// Case and punctuation.

std::optional<QLTextRange> QLTextShape::caseCommandRange()
{
    std::optional<QLTextRange> range;
    if (isEditing() && !selectedRange().isEmpty())
        range = selectedRange();
    else if (selected())
        range = QLTextAttributes::wholeRange(*mText);
    // The editor closes only after the range has been read, since without an editor
    // selectedRange() returns the whole text.
    if (range)
        endEditing();
    return range;
}

void QLTextShape::removeCharacters(const std::function<bool(QChar)>& remove)
{
    const std::optional<QLTextRange> chosen = caseCommandRange();
    if (!chosen)
        return;
    const QLTextRange range = *chosen;
    // One snapshot serves the whole loop. A removed character becomes one space, so positions do
    // not shift: "a,b" turns into "a b" and the b is still at 2.
    const QString characters = QLTextParagraphs::characters(*mText);
    for (int i = range.location; i < range.end() && i < characters.size(); ++i) {
        if (!remove(characters[i]))
            continue;
        // Each replacement is an undo step of its own.
        platform::UndoManager* undo = undoManager();
        if (undo != nullptr) {
            undo->closeEventGroup();
            undo->beginUndoGrouping();
        }
        replaceCharacterForClozeToolInRange({i, 1}, QStringLiteral(" "));
        if (undo != nullptr)
            undo->endUndoGrouping();
    }
    refresh();
}

void QLTextShape::removeCapitals()
{
    const std::optional<QLTextRange> range = caseCommandRange();
    if (!range)
        return;
    const QLRichText original = QLRichText::fromRange(*mText, *range);
    QString lower = original.string();
    // Lowering one QChar at a time keeps the length, so the result still fits the range; lowering
    // a whole QString can lengthen it, as with İ.
    for (QChar& c : lower)
        c = c.toLower();
    if (lower == original.string())
        return;
    replaceStringInRange(*range, original.withString(lower));
    refresh();
}

void QLTextShape::removePunctuation()
{
    removeCharacters(isClozePunctuation);
}

// Reports.

void QLTextShape::validateTextToolsForRange(QLTextRange range)
{
    // QTextDocument counts the final paragraph separator, so an empty text has a character count
    // of 1 and a length of 0.
    const int length = mText->characterCount() - 1;
    if (range.isEmpty() || length == 0 || range.location > length)
        return;
    range.length = std::min(range.length, length - range.location);
    const QList<Run> runs = QLTextAttributes::runs(*mText, range);
    QLTextDocumentState* document = currentDocument();
    if (runs.isEmpty() || document == nullptr)
        return;
    const QString family = QLTextAttributes::family(runs.first().format);
    const int size = truncatedSize(runs.first().format);
    qsizetype bold = 0, italic = 0, underline = 0, families = 0, sizes = 0, raised = 0, lowered = 0;
    // Counts the runs that have each property; a flag is set only if its count equals the number
    // of runs.
    for (const Run& run : runs) {
        bold += QLTextAttributes::isBold(run.format);
        italic += run.format.fontItalic();
        underline += run.format.fontUnderline();
        families += QLTextAttributes::family(run.format) == family;
        sizes += truncatedSize(run.format) == size;
        raised += QLTextAttributes::superscript(run.format) == 2;
        lowered += QLTextAttributes::superscript(run.format) == -2;
        // Only explicitly aligned paragraphs report, and the last of them wins, since each
        // overwrites the one before.
        const QTextBlockFormat paragraph = mText->findBlock(run.range.location).blockFormat();
        if (paragraph.hasProperty(QTextFormat::BlockAlignment))
            document->setCurrentTextAlignment(QLTextAttributes::alignmentCode(paragraph.alignment()));
    }
    const qsizetype all = runs.size();
    document->setIsBold(bold == all);
    document->setIsItalic(italic == all);
    document->setIsUnderline(underline == all);
    // These two fields hold values only until the end of this method, which spans the post below.
    // There -1 means mixed sizes, while the INT_MIN set afterwards means no report is under way.
    mEditFontName = families == all ? family : QString(QLatin1String(""));
    mEditFontSize = sizes == all ? size : -1;
    document->setIsSuperscriptActive(raised == all);
    document->setIsSubscriptActive(lowered == all);
    // Called for its effect on the document, with the result dropped. It must follow setIsBold and
    // setIsItalic, because it clears them again for a family without such faces.
    validatedFontForChangedName(mEditFontName, mEditFontSize);
    if (mEditor != nullptr)
        validateBulletRemovalButtonForRange(paragraphRangeForSelection());
    postToolBarStatus();
    mEditFontName = QString();
    mEditFontSize = INT_MIN;
}
