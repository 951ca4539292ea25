#pragma once

#include "drawables/QLDrawableShape.h"
#include "drawables/QLRichText.h"
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextDocumentState.h"
#include "drawables/QLTextEditView.h"
#include "drawables/QLTextEditorHost.h"
#include "drawables/QLTextRange.h"
#include "platform/NotificationCenter.h"

#include <QPointer>

#include <climits>
#include <memory>
#include <mutex>

class QTextDocument;

namespace platform {
class Pasteboard;
}

// Posted with a text box as sender when the text toolbar should show the box's states.
inline const QString kQLUpdateToolBarStatusNotification = QStringLiteral("UpateToolBarStatus");

// A box of rich text on a page (element type 25): a shape whose rectangle holds a text
// that it lays out at the box's size (design metrics), draws, hit-tests by character,
// converts to outlines, archives and copies. The text is typed into in place through an
// editor that the page's view makes on the box's own text. Commands act on the editor's
// selection while the box is edited and has the focus, else on the whole text.
//
// Lists are literal text: each list paragraph begins with tab, marker, tab and carries
// its marker format as a paragraph property.
class QLTextShape : public QLDrawableShape, public QLTextEditorDelegate {
public:
    // Vertical alignments.
    static constexpr int kAlignTop = 0;
    static constexpr int kAlignMiddle = 1;
    static constexpr int kAlignBottom = 2;
    // The inset of the text inside the box.
    static constexpr double kTextInset = 2.0;
    // What glyphIndexAtPoint answers when no glyph is hit.
    static constexpr int kNoGlyph = INT_MAX;
    // Active tool ids that a click on a box obeys.
    static constexpr quint32 kToolReadAll = 3026;
    static constexpr quint32 kToolReadWord = 3027;
    static constexpr quint32 kToolCloze = 3050;
    static constexpr quint32 kToolReadWithMe = 3054;
    using StateNumber = QLTextStateNumber;

    QLTextShape();
    ~QLTextShape() override;

    // The text new boxes start with.
    static QString defaultTextString();
    static void setDefaultTextString(const QString& text);
    static std::shared_ptr<QLTextShape> textShapeWithString(const QString& string, const QRectF& rect);
    static std::shared_ptr<QLTextShape> textShapeWithRTFData(const QByteArray& rtf, const QRectF& rect);

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // The text.
    QTextDocument& text() const { return *mText; }
    QString string() const;
    bool isEmptyText() const;
    QLRichText richText() const { return QLRichText::fromDocument(*mText); }
    // Undoable; refreshes and reports the whole text to the toolbar.
    void setText(const QLRichText& text);
    void setText(const QString& string) { setText(QLRichText::fromPlainText(string)); }
    // No undo, no refresh.
    void setTextData(const QLRichText& text);
    // No undo; refreshes.
    void appendString(const QString& string);
    QFont font() const;
    double fontSize() const { return font().pointSizeF(); }
    // Whole-text replacement from the pasteboard's text (RTF, HTML or plain), or only its
    // plain characters; false when it holds no text.
    bool pasteTextFromPasteboard(const platform::Pasteboard& pasteboard, bool ignoreFormatting);
    static bool canPasteText(const platform::Pasteboard& pasteboard);

    // Fields.
    QRectF textRect() const { return mTextRect; }
    void setTextRect(const QRectF& rect);
    int verticalAlignment() const { return mVertAlign; }
    // Ignored on a locked box; undoable.
    void setVerticalAlignment(int alignment);
    bool hasAllBold() const { return mHasAllBold; }
    void setHasAllBold(bool all) { mHasAllBold = all; }
    bool hasAllItalic() const { return mHasAllItalic; }
    bool hasAllUnderline() const { return mHasAllUnderline; }
    bool isReadWithMe() const { return mIsReadWithMe; }
    void setIsReadWithMe(bool reading) { mIsReadWithMe = reading; }
    bool isClozeToolActive() const { return mIsClozeToolActive; }
    bool isValidToClozeDrop() const { return mIsValidToClozeDrop; }
    void setIsValidToClozeDrop(bool valid) { mIsValidToClozeDrop = valid; }
    int startingFontSize() const { return mStartingFontSize; }
    int currentFontSize() const { return mCurrentFontSize; }
    QString currentFontName() const { return mCurrentFontName; }
    StateNumber boldState() const { return mBoldState; }
    StateNumber italicState() const { return mItalicState; }
    StateNumber underlineState() const { return mUnderlineState; }
    bool isInvalid() const { return mIsInvalid; }
    void setIsInvalid(bool invalid) { mIsInvalid = invalid; }
    QString editFontName() const { return mEditFontName; }
    void setEditFontName(const QString& name) { mEditFontName = name; }
    int editFontSize() const { return mEditFontSize; }
    void setEditFontSize(int size) { mEditFontSize = size; }
    QString currentBullet() const { return mCurrentBullet; }
    void setCurrentBullet(const QString& format) { mCurrentBullet = format; }
    bool hasBullet() const { return mHasBullet; }
    void setHasBullet(bool has) { mHasBullet = has; }
    bool shouldApplySelection() const { return mShouldApplySelection; }
    void setShouldApplySelection(bool apply) { mShouldApplySelection = apply; }
    bool isDoubleClicked() const { return mIsDoubleClicked; }
    QImage renderingCache() const;
    void setRenderingCache(const QImage& image);
    void dropDrawingCaches() override;
    QLTextEditView* activeEditor() const { return mEditor; }
    bool isEditState() const { return mEditor != nullptr; }
    // The document of the page; null outside a page.
    QLTextDocumentState* currentDocument() const;

    // Layout and geometry.
    QSizeF minSize() const { return QSizeF(10, 16); }
    QSizeF maxSize() const;
    // The size the text takes at the box's width.
    QSizeF idealTextSize() const;
    void sizeVerticallyToFitText();
    // Where the laid-out text of the used size starts, from the box's centre.
    QPointF textOriginForSize(QSizeF used) const;
    // The size the text is laid out at.
    QSizeF containerSize() const;
    // A page point in the coordinates of the unrotated box, from its top-left corner.
    QPointF transformedPointForPoint(QPointF point) const;
    QRectF bounds() const override;

    // Hit testing by character; glyphs are counted as characters.
    int glyphIndexAtPoint(QPointF textPoint) const;
    // The caret position whose character boundary lies nearest the point, as editors place
    // the caret on a click: a click on a character's right half goes after it.
    int caretPositionAtPoint(QPointF textPoint) const;
    QList<QRectF> rectArrayOfChars() const;
    // 0 when no character is under the page point.
    int characterAtPoint(QPointF point) const;
    // Words are separated by spaces and line feeds only.
    QLTextRange wordRangeContainingCharacterAtIndex(int index) const;
    // Null when no glyph is under the page point.
    QString wordAtPoint(QPointF point) const;
    int hitPart(QPointF point) const override;
    bool pointHitsPath(QPointF point) const override;
    QImage pathBitmap() const override;

    // Outlines of the glyphs, in the order of the text; the path in page coordinates.
    QList<platform::BezierPath> textPathGlyphs(QSizeF* usedSize = nullptr) const;
    platform::BezierPath textPath() const;
    std::shared_ptr<QLDrawableShape> makeShapeWithText() const;

    // Drawing.
    void drawContent() const override;
    void renderText() const;
    void drawText() const;
    void renderToTexture();
    void drawSelectedState() const override;

    // Shape behaviour.
    const QLTextShape* asTextShape() const override { return this; }
    int knobMask() const override;
    int toolBarItemType() const override { return 2; }
    bool shouldConsiderFlipConstants() const override { return false; }
    void setStrokeWidth(int width) override;
    void objectIsNoLongerSelected() override;
    void mouseDownAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;
    void mouseDraggedAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;
    void mouseUpAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;
    void mouseDoubleClickedAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;

    // In-place editing.
    void startEditingInView(QLTextEditorHost* host, int mouseClickedValue);
    // Editing in the page's view with the cursor at the character boundary nearest the
    // page point; nothing on a flipped box.
    void startEditingAtPoint(QPointF point);
    virtual void endEditing();
    void textDidChange() override;
    void textViewDidChangeSelection() override;
    void setDefaultTypingProperties();
    void resetAutoResizeTextWithCanvasView(QLTextEditorHost* host);
    void resetAutoResizeText();
    // The editor has the keyboard focus: commands act on its selection.
    bool isEditing() const;

    // Formatting.
    void setBoldState(StateNumber state);
    void setItalicState(StateNumber state);
    void setUnderlineState(StateNumber state);
    void changeToBold();
    void changeToItalic();
    void changeToUnderline();
    void updateBIUStateForText();
    bool supportsBold() const;
    bool supportsItalic() const;
    static bool isFontNamedHasTrait(const QString& family, bool bold);
    void setCurrentFontName(const QString& name);
    void setCurrentFontSize(int size);
    void changeFontName(const QString& family);
    void changeToNewFont(const QFont& font);
    void changeFontSize(int size);
    QFont validatedFontForChangedName(const QString& family, int size) const;
    QString activeFontName() const;
    int activeFontSize() const;
    QString combinedFontName() const;
    int combinedFontSize() const;
    void setFillColor(const std::optional<platform::Color>& color) override;
    platform::Color currentFillColor() const;
    void fontColorShouldBeChanged();
    platform::Color textColor() const;
    void applyAlphaComponent(double alpha);
    void setOpacityValue(double opacity) override;
    void applySuperScript();
    void applySubscript();
    // 0 left, 1 right, 2 centre, 3 justified.
    void align(int alignment);
    int alignment() const;
    void removeCapitals();
    void removePunctuation();
    void validateTextToolsForRange(QLTextRange range);
    // The whole text's runs, keyed by their ranges in text order.
    QList<QLTextAttributes::Run> constructAttributedDictForStr() const;

    // Lists.
    void applyBulletsToText();
    void removeAllBullets();
    void setBulletToEmptyTextForRange(QLTextRange range);
    void setBulletToParagraphGroup(QList<QLTextRange> group);
    void changeBulletInGroup(const QList<QLTextRange>& group);
    void removeBulletInSelectedGroup(QList<QLTextRange> group);
    void setBulletToSelectedListGroup(const QList<QLTextRange>& group);
    QList<QLTextRange> paragraphGroupFromSelectedRange(QLTextRange range) const;
    QList<QList<QLTextRange>> parsedGroupsForRange(QLTextRange range) const;
    // Null when no group holds a paragraph that starts where the range starts.
    std::optional<QList<QLTextRange>> currentGroupFromGroup(const QList<QList<QLTextRange>>& groups,
                                                            QLTextRange range) const;
    int existingBulletLengthInRange(QLTextRange range) const;
    bool validateBulletRemovalButtonForRange(QLTextRange range);

    // Text tools.
    void readOutAllText();
    void readWordAtPoint(QPointF point);
    void readWithMeAllText();
    void getWordAtPoint(QPointF point);
    QLTextRange rangeAtPoint(QPointF point) const;
    QLTextRange getPunctuationSeparatedRange(QLTextRange range) const;
    static bool isClozePunctuation(QChar c);
    void replaceStringForClozeToolInRange(QLTextRange range, const QString& string);
    void replaceCharacterForClozeToolInRange(QLTextRange range, const QString& string);
    void replaceStringInRange(QLTextRange range, const QLRichText& text);

protected:
    void copyInto(QLDrawableElement& copy) const override;
    bool validateMenuItem(platform::MenuItem& item) override;
    // The editor's text mode and rectangle reduction.
    virtual bool growsWithText() const { return false; }

private:
    struct Layout;
    static const platform::CommandTable& textCommands();
    // Lays the text out at the container size.
    void layOut() const;
    QSizeF usedSize() const;
    // A point of the box (from its top-left corner) in the coordinates of the laid-out text.
    QPointF layoutPointForTextPoint(QPointF textPoint) const;
    QList<QPainterPath> glyphOutlines(QSizeF* usedSize) const;
    // Whether a command acts on the editor's selection; the range it acts on.
    QLTextRange selectedRange() const;
    QLTextRange paragraphRangeForSelection() const;
    void changeSelectedRuns(const std::function<void(QTextCharFormat&)>& change);
    void applyBIUState(StateNumber QLTextShape::*field, StateNumber state, void (QLTextShape::*apply)());
    void applyTrait(bool bold);
    void applyScript(bool super);
    void reselect(QLTextRange range);
    void postToolBarStatus();
    // The editor's selection, else the whole text of a selected box; the edit is ended.
    std::optional<QLTextRange> caseCommandRange();
    void removeCharacters(const std::function<bool(QChar)>& remove);
    void resetFromReadWithMeState(const void* sender);
    QList<QLTextRange> groupHolding(QLTextRange range) const;
    void replaceGroupSpan(QLTextRange oldSpan, const QLRichText& replacement, QLTextRange newSpan);
    // The cloze replacement: a word replaced by the gap goes onto the page's list, any other
    // string leaves it.
    void replaceForCloze(QLTextRange range, const QString& string, const QString& gap, bool refit);

    std::unique_ptr<QTextDocument> mText;
    QPointer<QLTextEditView> mEditor;
    QRectF mTextRect;
    int mVertAlign = kAlignTop;
    bool mHasAllBold = false;
    bool mHasAllItalic = false;
    bool mHasAllUnderline = false;
    bool mIsReadWithMe = false;
    bool mIsClozeToolActive = false;
    bool mIsValidToClozeDrop = true;
    QPointF mMouseDownPoint;
    int mStartingFontSize = 0;
    int mCurrentFontSize = -1;
    QString mCurrentFontName;
    StateNumber mBoldState;
    StateNumber mItalicState;
    StateNumber mUnderlineState;
    bool mIsInvalid = false;
    QString mEditFontName;
    int mEditFontSize = INT_MIN;
    QString mCurrentBullet;
    bool mHasBullet = false;
    bool mShouldApplySelection = false;
    bool mIsDoubleClicked = false;
    mutable std::mutex mCacheLock;
    QImage mRenderingCache;
    platform::ObserverToken mReadWithMeObserver;
};
