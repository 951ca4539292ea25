/*
 * Holds the text of a text box and covers its creation, replacement of the text, copying,
 * archiving and the table of commands that menus and the toolbar send. The text lives in a
 * QTextDocument owned by the shape, and QLRichText values carry it in and out. setText is the full
 * path, with an undo step, a refresh and an update of the text tools; setTextData is the bare path
 * that construction, copying and decoding share. Both drop the hit cache, which would otherwise
 * describe the old text. The rendered image has a lock of its own.
 */
#include "drawables/QLTextShape.h"

#include "drawables/QLDrawablePage.h"
#include "drawables/QLTextDocumentState.h"
#include "drawables/QLTextImport.h"
#include "drawables/QLTextToolServices.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"

#include <QTextDocument>
#include <QTextCursor>
#include <QTextOption>

namespace {

// One text shared by all boxes; a change shows only in boxes constructed afterwards.
QString& defaultText()
{
    static QString text;
    return text;
}

// A text box's own text: laid out with design metrics, no margin, tabs for list markers.
std::unique_ptr<QTextDocument> makeTextStorage()
{
    auto text = std::make_unique<QTextDocument>();
    text->setUseDesignMetrics(true);
    text->setDocumentMargin(0);
    // Text changes are undone through registerUndo, so the document keeps no history of its own.
    text->setUndoRedoEnabled(false);
    QTextOption option = text->defaultTextOption();
    option.setTabStopDistance(24);
    // Lines break between words, and inside a word only when it does not fit on a line by itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setDefaultTextOption(option);
    return text;
}

// A state has three values: unset, true and false. Unset writes no key, and takeState reads a
// missing key back as null, so the difference survives an archive.
void putState(platform::KeyedArchiver& coder, const QString& key, const QLTextShape::StateNumber& state)
{
    if (state != nullptr)
        coder.encodeBool(key, *state);
}

QLTextShape::StateNumber takeState(platform::KeyedUnarchiver& coder, const QString& key)
{
    const QVariant value = coder.decodeVariant(key);
    if (!value.isValid())
        return nullptr;
    return std::make_shared<const bool>(value.toBool());
}

}  // namespace

// Uses setTextData and not setText, so a new box starts without an undo step for its default text.
QLTextShape::QLTextShape()
    : mText(makeTextStorage())
{
    markAsTextShape();
    setElementType(kQLElementTypeTextShape);
    initWithRect(unitRectAtOrigin());
    setTextData(QLRichText::fromPlainText(defaultText()));
    setCommandTable(textCommands());
}

// The services are told first, so that they do not keep a pointer to a box that is gone. The
// delegate is cleared before the editor is closed, because closing could otherwise call back into
// this half-destroyed object.
QLTextShape::~QLTextShape()
{
    if (QLReadWithMeService* reading = QLReadWithMeService::shared())
        reading->forgetTextShape(this);
    if (QLClozeService* cloze = QLClozeService::shared())
        cloze->forgetTextShape(this);
    setRenderingCache({});
    if (mEditor != nullptr) {
        mEditor->setTextDelegate(nullptr);
        mEditor->host().endTextEditing();
    }
}

QString QLTextShape::defaultTextString()
{
    return defaultText();
}

void QLTextShape::setDefaultTextString(const QString& text)
{
    defaultText() = text;
}

std::shared_ptr<QLTextShape> QLTextShape::textShapeWithString(const QString& string, const QRectF& rect)
{
    // The constructor has already filled in the default text and the unit rectangle; both are
    // replaced here.
    auto shape = std::make_shared<QLTextShape>();
    shape->initWithRect(rect);
    shape->setText(string);
    return shape;
}

std::shared_ptr<QLTextShape> QLTextShape::textShapeWithRTFData(const QByteArray& rtf, const QRectF& rect)
{
    auto shape = std::make_shared<QLTextShape>();
    shape->initWithRect(rect);
    shape->setText(QLTextImport::fromRTF(rtf));
    return shape;
}

QString QLTextShape::archiveClassName() const
{
    return QStringLiteral("QLTextShape");
}

// Text storage.

QString QLTextShape::string() const
{
    return QLRichText::fromDocument(*mText).string();
}

bool QLTextShape::isEmptyText() const
{
    // An empty QTextDocument still counts one character, its closing paragraph end.
    return mText->characterCount() <= 1;
}

void QLTextShape::setText(const QLRichText& text)
{
    // Read before the contents are replaced and captured by value, so the undo step does not
    // depend on the live document. Undoing calls setText again, which registers the opposite step
    // in turn.
    const QLRichText previous = richText();
    registerUndo<QLTextShape>([previous](QLTextShape& self) { self.setText(previous); });
    text.replaceContents(*mText);
    invalidateHitCache();
    refresh();
    validateTextToolsForRange(QLTextAttributes::wholeRange(*mText));
}

// Registers no undo step and does not refresh; a caller that changes a visible box has to do both
// itself.
void QLTextShape::setTextData(const QLRichText& text)
{
    text.replaceContents(*mText);
    invalidateHitCache();
}

void QLTextShape::appendString(const QString& string)
{
    QTextCursor cursor(mText.get());
    cursor.movePosition(QTextCursor::End);
    // Takes the character format found at the end, so the added text looks like the text before
    // it.
    QLRichText::fromPlainText(string, cursor.charFormat()).insertAt(cursor);
    invalidateHitCache();
    refresh();
}

QFont QLTextShape::font() const
{
    const QList<QLTextAttributes::Run> runs = QLTextAttributes::runs(*mText);
    // The first run stands for the whole box, even when later runs use other fonts. A text without
    // runs gives the document's default font.
    return runs.isEmpty() ? mText->defaultFont() : runs.first().format.font();
}

bool QLTextShape::canPasteText(const platform::Pasteboard& pasteboard)
{
    return !pasteboard.availableTypeFromArray(QLTextImport::pasteboardTypes()).isEmpty();
}

bool QLTextShape::pasteTextFromPasteboard(const platform::Pasteboard& pasteboard, bool ignoreFormatting)
{
    const std::optional<QLRichText> pasted = QLTextImport::fromPasteboard(pasteboard);
    if (!pasted)
        return false;
    // Going through string() drops all attributes. setText registers the undo step, so the caller
    // only has to name it.
    setText(ignoreFormatting ? QLRichText::fromPlainText(pasted->string()) : *pasted);
    return true;
}

// Fields.

void QLTextShape::setTextRect(const QRectF& rect)
{
    if (rect == mTextRect)
        return;
    mTextRect = rect;
    invalidateHitCache();
    refresh();
}

void QLTextShape::setVerticalAlignment(int alignment)
{
    // A locked box or an unchanged value returns before registerUndo, so no empty undo step
    // arises.
    if (lockState() != kQLLockStateNone || alignment == mVertAlign)
        return;
    const int previous = mVertAlign;
    registerUndo<QLTextShape>([previous](QLTextShape& self) { self.setVerticalAlignment(previous); });
    mVertAlign = alignment;
    refresh();
    invalidateHitCache();
}

QImage QLTextShape::renderingCache() const
{
    // The lock covers only the copying of the QImage handle. Its pixels are implicitly shared, so
    // the caller can go on using the returned image after another thread replaces the cache.
    std::lock_guard lock(mCacheLock);
    return mRenderingCache;
}

void QLTextShape::setRenderingCache(const QImage& image)
{
    std::lock_guard lock(mCacheLock);
    mRenderingCache = image;
}

void QLTextShape::dropDrawingCaches()
{
    QLDrawableShape::dropDrawingCaches();
    setRenderingCache({});
}

QLTextDocumentState* QLTextShape::currentDocument() const
{
    // Null both for a box on no page and for a page without a text state, so callers have to test
    // the result.
    const QLDrawablePage* page = drawing();
    return page != nullptr ? page->textDocumentState() : nullptr;
}

void QLTextShape::setStrokeWidth(int)
{
    // The argument is ignored: a text box keeps a stroke width of 1.
    QLDrawableShape::setStrokeWidth(1);
}

int QLTextShape::knobMask() const
{
    // Clears one bit of the shape's mask, so the box offers no origin knob while its other knobs
    // stay.
    return QLDrawableShape::knobMask() & ~kPartOrigin;
}

// Copy and archive.

std::shared_ptr<QLDrawableElement> QLTextShape::copy() const
{
    return copyAs<QLTextShape>();
}

// The target must be a QLTextShape, as the cast is not checked; copy meets this through copyAs.
// Most fields carry over, but what belongs to a running session does not: the read with me flag,
// the remembered edit font and the rendered image start afresh.
void QLTextShape::copyInto(QLDrawableElement& target) const
{
    QLDrawableShape::copyInto(target);
    auto& copied = static_cast<QLTextShape&>(target);
    copied.mTextRect = mTextRect;
    // Set directly: the undoable setter ignores locked boxes.
    copied.mVertAlign = mVertAlign;
    copied.mHasAllBold = mHasAllBold;
    copied.mHasAllItalic = mHasAllItalic;
    copied.mHasBullet = mHasBullet;
    copied.mHasAllUnderline = mHasAllUnderline;
    copied.mIsReadWithMe = false;
    copied.mStartingFontSize = mStartingFontSize;
    copied.mCurrentFontSize = mCurrentFontSize;
    copied.mCurrentFontName = mCurrentFontName;
    // The copy shares these state objects with the original. They are const, so neither box can
    // change the other's value.
    copied.mBoldState = mBoldState;
    copied.mItalicState = mItalicState;
    copied.mUnderlineState = mUnderlineState;
    copied.mIsInvalid = mIsInvalid;
    copied.mEditFontName.clear();
    copied.mEditFontSize = -1;
    // Passed as a QLRichText value into the copy's own document, so later edits in one box do not
    // reach the other.
    copied.setTextData(richText());
    copied.setRenderingCache({});
}

// The keys and value types have to match those in initWithCoder. Flags of the moment, such as
// mIsReadWithMe, mIsInvalid and the cloze flags, are not written; decoding resets them.
void QLTextShape::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawableShape::encodeWithCoder(coder);
    coder.encodeVariant(QStringLiteral("text"), richText().toArchive());
    coder.encodeRect(QStringLiteral("textRect"), mTextRect);
    coder.encodeInt(QStringLiteral("vAlign"), mVertAlign);
    coder.encodeBool(QStringLiteral("hasAllBold"), mHasAllBold);
    coder.encodeBool(QStringLiteral("hasAllItalic"), mHasAllItalic);
    coder.encodeBool(QStringLiteral("hasBullet"), mHasBullet);
    coder.encodeBool(QStringLiteral("hasAllUnderline"), mHasAllUnderline);
    coder.encodeInt(QStringLiteral("startingFontSize"), mStartingFontSize);
    coder.encodeInt(QStringLiteral("currentFontSize"), mCurrentFontSize);
    coder.encodeString(QStringLiteral("currentFontName"), mCurrentFontName);
    putState(coder, QStringLiteral("boldState"), mBoldState);
    putState(coder, QStringLiteral("italicState"), mItalicState);
    putState(coder, QStringLiteral("underlineState"), mUnderlineState);
}

// Fields of the base shape are read first, as they were written first. A vertical alignment
// outside kAlignTop to kAlignBottom is moved to the nearer end, so a bad archive cannot bring in
// an unknown code.
void QLTextShape::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableShape::initWithCoder(coder);
    mTextRect = coder.decodeRect(QStringLiteral("textRect"));
    // Set directly: the undoable setter ignores locked boxes.
    mVertAlign = std::clamp(coder.decodeInt(QStringLiteral("vAlign")), kAlignTop, kAlignBottom);
    mHasAllBold = coder.decodeBool(QStringLiteral("hasAllBold"));
    mHasAllItalic = coder.decodeBool(QStringLiteral("hasAllItalic"));
    mHasBullet = coder.decodeBool(QStringLiteral("hasBullet"));
    mHasAllUnderline = coder.decodeBool(QStringLiteral("hasAllUnderline"));
    mIsReadWithMe = false;
    // A decoded box takes no cloze drops until the cloze tool cuts a word in it.
    mIsValidToClozeDrop = false;
    mIsClozeToolActive = false;
    mCurrentBullet.clear();
    mShouldApplySelection = false;
    mIsDoubleClicked = false;
    mStartingFontSize = coder.decodeInt(QStringLiteral("startingFontSize"));
    mCurrentFontName = coder.decodeString(QStringLiteral("currentFontName"));
    mCurrentFontSize = coder.decodeInt(QStringLiteral("currentFontSize"));
    mBoldState = takeState(coder, QStringLiteral("boldState"));
    mItalicState = takeState(coder, QStringLiteral("italicState"));
    mUnderlineState = takeState(coder, QStringLiteral("underlineState"));
    mIsInvalid = false;
    mEditFontName.clear();
    mEditFontSize = -1;
    const std::optional<QLRichText> text = QLRichText::fromArchive(coder.decodeVariantMap(QStringLiteral("text")));
    // Text that cannot be read becomes a default QLRichText, which also replaces the default text
    // that the constructor put in.
    setTextData(text.value_or(QLRichText()));
    setRenderingCache({});
}

// Commands.

const platform::CommandTable& QLTextShape::textCommands()
{
    using Text = QLTextShape;
    // Static, so that the lambdas in the table can use it without capturing anything.
    static constexpr auto unlocked = [](const Text& text) { return text.lockState() == kQLLockStateNone; };
    // The text toolbar's wishes; a sender of another kind cannot come with these commands.
    static constexpr auto wish = [](const void* sender) -> const StateNumber& { return *static_cast<const StateNumber*>(sender); };
    // Built once at the first call and shared by all text boxes. It is linked to the table of the
    // plain shape, so only the commands that text boxes add or change are listed here.
    static const platform::ClassCommands<Text> commands(
        &shapeCommands(),
        {
            {QStringLiteral("paste:"),
             [](Text& text, const void*) {
                 // Tested before anything happens, so a refused paste does not give its name to an
                 // undo step.
                 if (!unlocked(text) || !text.canPasteText(platform::Pasteboard::general()))
                     return;
                 text.pasteTextFromPasteboard(platform::Pasteboard::general(), false);
                 text.nameUndo(QStringLiteral("Paste Text"));
             }},
            {QStringLiteral("verticalAlign:"),
             [](Text& text, const void* sender) {
                 if (!unlocked(text) || sender == nullptr)
                     return;
                 // The sender has to be a menu item whose tag is the alignment code; the cast does
                 // not check this.
                 text.setVerticalAlignment(static_cast<const platform::MenuItem*>(sender)->tag);
                 text.nameUndo(QStringLiteral("Vertical Alignment"));
             }},
            {QStringLiteral("fitToText:"),
             [](Text& text, const void*) {
                 if (!unlocked(text))
                     return;
                 text.sizeVerticallyToFitText();
                 text.nameUndo(QStringLiteral("Fit To Text"));
             }},
            {QStringLiteral("alignLeft:"), [](Text& text, const void*) { text.align(0); }},
            {QStringLiteral("alignRight:"), [](Text& text, const void*) { text.align(1); }},
            {QStringLiteral("alignCenter:"), [](Text& text, const void*) { text.align(2); }},
            {QStringLiteral("alignJustified:"), [](Text& text, const void*) { text.align(3); }},
            {QStringLiteral("applySuperScript:"), [](Text& text, const void*) { text.applySuperScript(); }},
            {QStringLiteral("applySubscript:"), [](Text& text, const void*) { text.applySubscript(); }},
            {QStringLiteral("setBoldState:"),
             [](Text& text, const void* sender) {
                 // The sender points to the shared pointer itself, not to the bool inside. wish
                 // dereferences it, so a null sender has to be caught here.
                 if (sender != nullptr)
                     text.setBoldState(wish(sender));
             }},
            {QStringLiteral("setItalicState:"),
             [](Text& text, const void* sender) {
                 if (sender != nullptr)
                     text.setItalicState(wish(sender));
             }},
            {QStringLiteral("setUnderlineState:"),
             [](Text& text, const void* sender) {
                 if (sender != nullptr)
                     text.setUnderlineState(wish(sender));
             }},
            {QStringLiteral("removeCapitals:"), [](Text& text, const void*) { text.removeCapitals(); }},
            {QStringLiteral("removePunctuation:"), [](Text& text, const void*) { text.removePunctuation(); }},
            {QStringLiteral("applyBulletsToText:"), [](Text& text, const void*) { text.applyBulletsToText(); }},
            {QStringLiteral("removeAllBullets:"), [](Text& text, const void*) { text.removeAllBullets(); }},
            {QStringLiteral("underline:"),
             [](Text& text, const void*) {
                 // Makes a new object for each command, because a box ignores the same state
                 // object sent twice. If all the text is underlined the wish is false, otherwise
                 // true.
                 text.setUnderlineState(std::make_shared<const bool>(!text.mHasAllUnderline));
             }},
        });
    return commands;
}

bool QLTextShape::validateMenuItem(platform::MenuItem& item)
{
    static const QStringList lockedOff{
        QStringLiteral("fitToText:"),     QStringLiteral("convertToShapeGroup:"), QStringLiteral("verticalAlign:"),
        QStringLiteral("convertToShape:"), QStringLiteral("changeFont:"),         QStringLiteral("changeFontSize:"),
        QStringLiteral("editText:"),      QStringLiteral("underline:")};
    // The order is the alignment code: "alignCenter:" stands at index 2, the code for centre.
    // Moving an entry would tick the wrong menu item.
    static const QStringList alignments{QStringLiteral("alignLeft:"), QStringLiteral("alignRight:"),
                                        QStringLiteral("alignCenter:"), QStringLiteral("alignJustified:")};
    const bool unlocked = lockState() == kQLLockStateNone;
    bool enabled = false;
    if (lockedOff.contains(item.command)) {
        enabled = unlocked;
    } else if (const qsizetype code = alignments.indexOf(item.command); code >= 0) {
        enabled = unlocked;
        item.state = alignment() == code ? 1 : 0;
    } else if (item.command == QLatin1String("paste:")) {
        enabled = canPasteText(platform::Pasteboard::general());
    }
    // The base call stands on the left of the ||, so it runs for each item, even one already
    // enabled here. Either side's yes enables the item.
    return QLDrawableShape::validateMenuItem(item) || enabled;
}
