/*
 * Lays out a text box, maps points to characters, and turns the text into outlines or pixels. A
 * page point first passes through transformedPointForPoint, which gives coordinates from the box's
 * top-left corner, and then through layoutPointForTextPoint, which gives those of the layout. Hit
 * tests, measurements and outlines all walk the lines with forEachLine, and need layOut to have
 * run first. Drawing and outlines place the layout by textOriginForSize, so hit testing agrees
 * with what is drawn. While an editor is open, the box leaves its text and selection marks
 * undrawn.
 */
#include "drawables/QLTextEditView.h"
#include "drawables/QLTextShape.h"
#include "platform/gui/GraphicsContext.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>

#include <cmath>

namespace {

// Calls visit(line, top-left of the line in layout coordinates) for every laid-out line.
template <class Visit>
void forEachLine(const QTextDocument& text, Visit visit)
{
    // visit returns true to go on to the next line and false to end the whole walk, not just the
    // current block.
    const QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (lines == nullptr)
            continue;
        const QPointF blockTop = layout->blockBoundingRect(block).topLeft();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (!visit(block, line, blockTop + line.position()))
                return;
        }
    }
}

}  // namespace

// Layout.

QSizeF QLTextShape::containerSize() const
{
    // Sizes can be negative, hence the absolute values. mTextRect holds fractions of the box: a
    // 200 by 100 box with a rectangle 0.5 wide and 1 high gives 100 by 100.
    const QSizeF box(std::abs(size().width()), std::abs(size().height()));
    if (mTextRect.isNull())
        return box;
    return QSizeF(box.width() * mTextRect.width(), box.height() * mTextRect.height());
}

// Sets the width only when it differs, because setTextWidth lays the document out again. The size
// asked for at the end is dropped; the call makes the layout finish before anyone reads its lines.
void QLTextShape::layOut() const
{
    // The editor lays the text out at its own width while it is open.
    if (mEditor == nullptr && !qFuzzyCompare(mText->textWidth(), containerSize().width()))
        mText->setTextWidth(containerSize().width());
    mText->documentLayout()->documentSize();
}

// Takes the width from the widest line's natural extent, as the document's own width follows the
// width set for wrapping. line.x() counts too: a line starting at 30 with 50 of text reaches 80.
QSizeF QLTextShape::usedSize() const
{
    double width = 0.0;
    forEachLine(*mText, [&](const QTextBlock&, const QTextLine& line, QPointF) {
        width = std::max(width, line.x() + line.naturalTextWidth());
        return true;
    });
    return QSizeF(width, mText->documentLayout()->documentSize().height());
}

// A box 50 wide and 20 high may grow to 400 by 200, one 100 wide to 500 by 200.
QSizeF QLTextShape::maxSize() const
{
    const QSizeF box(std::abs(size().width()), std::abs(size().height()));
    return QSizeF(std::max(5.0 * box.width(), 400.0), 10.0 * box.height());
}

// Measures the text as wrapped at the present width, then applies the minimums: 3 by 10 of text
// gives 12 by 16.
QSizeF QLTextShape::idealTextSize() const
{
    if (isEmptyText())
        return minSize();
    layOut();
    const QSizeF used = usedSize();
    return QSizeF(std::max(used.width(), 10.0) + 2, std::max(used.height(), 16.0));
}

// Sets the width as well as the height.
void QLTextShape::sizeVerticallyToFitText()
{
    setSize(idealTextSize());
}

// The result is relative to the box's centre. For a box 100 high without a text rectangle and text
// 40 high, y before the inset is -50 at the top, -20 in the middle and 10 at the bottom.
QPointF QLTextShape::textOriginForSize(QSizeF used) const
{
    const QSizeF box = size();
    const double room = mTextRect.isNull() ? box.height() : box.height() * mTextRect.height();
    double x = -box.width() * 0.5 + kTextInset + mTextRect.x() * box.width();
    double y = -box.height() * 0.5 + mTextRect.y() * box.height() + kTextInset;
    if (mVertAlign == kAlignMiddle)
        y += (room - used.height()) * 0.5;
    else if (mVertAlign == kAlignBottom)
        y += room - used.height();
    return QPointF(x, y);
}

// Undoes the placing of the box step by step: rotation about location(), then the offset, a
// fraction of the size, then the flips. The last step moves the origin from the centre to the
// top-left corner, so in an unrotated 100 by 40 box without offset, location() maps to (50, 20).
QPointF QLTextShape::transformedPointForPoint(QPointF point) const
{
    QTransform unrotate;
    unrotate.rotateRadians(-angle());
    QPointF local = unrotate.map(point - location());
    local += QPointF(offset().width() * size().width(), offset().height() * size().height());
    if (flipH())
        local.setX(-local.x());
    if (flipV())
        local.setY(-local.y());
    return local + QPointF(size().width() * 0.5, size().height() * 0.5);
}

// Includes the open editor's frame with a margin of 2. Code that needs the box alone, such as
// renderToTexture, calls the base version.
QRectF QLTextShape::bounds() const
{
    const QRectF own = QLDrawableShape::bounds();
    if (mEditor == nullptr)
        return own;
    return own.united(mEditor->frame().adjusted(-2, -2, 2, 2));
}

// Hit testing.

QPointF QLTextShape::layoutPointForTextPoint(QPointF textPoint) const
{
    // From the box's top-left corner to where the laid-out text starts; top-aligned text
    // starts where it starts whatever its height.
    const QSizeF used = mVertAlign == kAlignTop ? QSizeF() : usedSize();
    // For top-aligned text without a text rectangle, a 100 by 40 box turns (50, 20) into the same
    // point less the inset on both axes.
    return textPoint - textOriginForSize(used) - QPointF(size().width() * 0.5, size().height() * 0.5);
}

int QLTextShape::glyphIndexAtPoint(QPointF textPoint) const
{
    if (isEmptyText())
        return kNoGlyph;
    layOut();
    const QPointF point = layoutPointForTextPoint(textPoint);
    int found = kNoGlyph;
    forEachLine(*mText, [&](const QTextBlock& block, const QTextLine& line, QPointF topLeft) {
        // The band excludes its bottom edge, so a point where two lines meet belongs to the lower
        // one.
        if (point.y() < topLeft.y() || point.y() >= topLeft.y() + line.height())
            return true;
        // The line names the character under the point; only at the line's ends may the
        // point lie beyond every glyph, so that there the character's rectangle (or that of
        // one beside it) decides.
        const double x = point.x() - topLeft.x() + line.x();
        const int near = line.xToCursor(x, QTextLine::CursorOnCharacter);
        const int first = line.textStart();
        const int end = line.textStart() + line.textLength();
        if (near > first && near < end - 1) {
            found = block.position() + near;
            return false;
        }
        // cursorToX falls as the index rises in right-to-left text, hence min and max around the
        // two edges.
        for (const int i : {near, near - 1, near + 1}) {
            if (i < first || i >= end)
                continue;
            const double a = line.cursorToX(i);
            const double b = line.cursorToX(i + 1);
            if (x >= std::min(a, b) && x < std::max(a, b)) {
                found = block.position() + i;
                return false;
            }
        }
        return false;
    });
    return found;
}

int QLTextShape::caretPositionAtPoint(QPointF textPoint) const
{
    if (isEmptyText())
        return 0;
    layOut();
    const QPointF point = layoutPointForTextPoint(textPoint);
    // The line whose band holds the point, the first above the text, the last below it; in
    // that line the layout finds the nearest boundary, in visual order for mixed directions.
    int found = 0;
    forEachLine(*mText, [&](const QTextBlock& block, const QTextLine& line, QPointF topLeft) {
        const double x = point.x() - topLeft.x() + line.x();
        found = block.position() + line.xToCursor(x, QTextLine::CursorBetweenCharacters);
        // Keeps walking while the point lies below this line, each line overwriting found; a point
        // above the text stops at the first line.
        return point.y() >= topLeft.y() + line.height();
    });
    return found;
}

// Rectangles are in layout coordinates. Paragraph separators get none, so "a" and "b" in two
// paragraphs give two rectangles though b is at position 2.
QList<QRectF> QLTextShape::rectArrayOfChars() const
{
    QList<QRectF> result;
    if (isEmptyText())
        return result;
    layOut();
    forEachLine(*mText, [&](const QTextBlock&, const QTextLine& line, QPointF topLeft) {
        for (int i = line.textStart(); i < line.textStart() + line.textLength(); ++i) {
            const double a = line.cursorToX(i);
            const double b = line.cursorToX(i + 1);
            result.append(QRectF(topLeft.x() - line.x() + std::min(a, b), topLeft.y(), std::abs(b - a), line.height()));
        }
        return true;
    });
    return result;
}

// A miss gives 0, the same as a hit on the first character; wordAtPoint and rangeAtPoint return an
// empty result instead.
int QLTextShape::characterAtPoint(QPointF point) const
{
    const int glyph = glyphIndexAtPoint(transformedPointForPoint(point));
    return glyph == kNoGlyph ? 0 : glyph;
}

// Only spaces and line feeds separate, so punctuation stays with its word. In "to be", index 4
// gives {3, 2}; index 2, the space itself, gives the word before it, {0, 2}.
QLTextRange QLTextShape::wordRangeContainingCharacterAtIndex(int index) const
{
    const QString characters = string();
    const auto separates = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\n'); };
    const int length = int(characters.size());
    index = std::clamp(index, 0, length);
    int end = index;
    while (end < length && !separates(characters[end]))
        ++end;
    int start = index;
    while (start > 0 && !separates(characters[start - 1]))
        --start;
    return {start, end - start};
}

QString QLTextShape::wordAtPoint(QPointF point) const
{
    const int glyph = glyphIndexAtPoint(transformedPointForPoint(point));
    if (glyph == kNoGlyph)
        return {};
    const QLTextRange word = wordRangeContainingCharacterAtIndex(glyph);
    return string().mid(word.location, word.length);
}

QLTextRange QLTextShape::rangeAtPoint(QPointF point) const
{
    const int glyph = glyphIndexAtPoint(transformedPointForPoint(point));
    if (glyph == kNoGlyph)
        return {};
    return wordRangeContainingCharacterAtIndex(glyph);
}

int QLTextShape::hitPart(QPointF point) const
{
    const int part = QLDrawableShape::hitPart(point);
    if (part != kPartNone)
        return part;
    // Points the base class does not claim still count as body when they lie inside the box's
    // path.
    return transformedPath().toQPainterPath().contains(point) ? kPartBody : kPartNone;
}

bool QLTextShape::pointHitsPath(QPointF point) const
{
    return renderingPath().toQPainterPath().contains(point);
}

QImage QLTextShape::pathBitmap() const
{
    const QRectF area = QLDrawableShape::bounds();
    return renderHitBitmap(area, [this] {
        if (QPainter* painter = platform::GraphicsContext::currentPainter())
            painter->fillPath(textPath().toQPainterPath(), Qt::black);
    });
}

// Outlines.

QList<QPainterPath> QLTextShape::glyphOutlines(QSizeF* used) const
{
    layOut();
    QList<QPainterPath> outlines;
    forEachLine(*mText, [&](const QTextBlock& block, const QTextLine& line, QPointF topLeft) {
        // Glyph positions are relative to the block, not the line, so the line's own position is
        // taken off again.
        const QPointF blockTop = topLeft - line.position();
        for (const QGlyphRun& run : block.layout()->glyphRuns(line.textStart(), line.textLength())) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                QPainterPath glyph = font.pathForGlyph(indexes[i]);
                glyph.translate(blockTop + positions[i]);
                outlines.append(glyph);
            }
        }
        return true;
    });
    if (used != nullptr)
        *used = usedSize();
    return outlines;
}

QList<platform::BezierPath> QLTextShape::textPathGlyphs(QSizeF* used) const
{
    QList<platform::BezierPath> result;
    for (const QPainterPath& glyph : glyphOutlines(used))
        result.append(platform::BezierPath::fromQPainterPath(glyph));
    return result;
}

platform::BezierPath QLTextShape::textPath() const
{
    QSizeF used;
    QPainterPath outlines;
    for (const QPainterPath& glyph : glyphOutlines(&used))
        outlines.addPath(glyph);
    // The translation applies first and textTransform() second: the outlines are put in place
    // around the box's centre before the box's transform moves them.
    QTransform placed;
    const QPointF origin = textOriginForSize(used);
    placed.translate(origin.x(), origin.y());
    return platform::BezierPath::fromQPainterPath((placed * textTransform()).map(outlines));
}

std::shared_ptr<QLDrawableShape> QLTextShape::makeShapeWithText() const
{
    auto shape = drawableShapeWithPath(textPath(), angle(), strokeColor(), strokeWidth());
    shape->setOriginalText(string());
    return shape;
}

// Drawing.

void QLTextShape::drawContent() const
{
    // A box lives on the thread of its text: the main thread for a page's boxes, a worker
    // for the copy it decoded to draw a thumbnail.
    if (mText->thread() == QThread::currentThread()) {
        // QTextDocument is a QObject and its layout must not be used from two threads at once, so
        // only the owning thread renders. Elsewhere nothing appears if there is no cached image or
        // an editor is open.
        renderText();
        return;
    }
    // The page's background pass records boxes on the main thread; another thread only
    // ever draws the image made there.
    QPainter* painter = platform::GraphicsContext::currentPainter();
    const QImage cache = renderingCache();
    if (painter != nullptr && mEditor == nullptr && !cache.isNull())
        painter->drawImage(QLDrawableShape::bounds(), cache);
}

void QLTextShape::renderText() const
{
    if (mEditor == nullptr)
        drawText();
    QLDrawableShape::drawContent();
}

void QLTextShape::drawText() const
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr || isEmptyText())
        return;
    layOut();
    painter->save();
    // The clip is set before the text transform is combined, so the path is read in the painter's
    // incoming coordinates.
    painter->setClipPath(renderingPath().toQPainterPath(), Qt::IntersectClip);
    painter->setTransform(textTransformIncludingParent(), true);
    // The run colours already carry the box's own opacity from applyAlphaComponent, so it is
    // divided out here to avoid applying it twice: 0.4 in total with 0.5 of its own leaves 0.8.
    // The test also prevents division by zero.
    if (opacity() > 0.0)
        painter->setOpacity(painter->opacity() * opacityIncludingParent() / opacity());
    painter->translate(textOriginForSize(usedSize()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    mText->documentLayout()->draw(painter, context);
    painter->restore();
}

void QLTextShape::renderToTexture()
{
    const QRectF area = QLDrawableShape::bounds();
    // An empty or too large area clears the cache, so no outdated image remains for drawContent to
    // use.
    if (area.isEmpty() || !hitBitmapFits(area)) {
        setRenderingCache({});
        return;
    }
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    {
        // renderText finds its painter through the current context, which must therefore exist
        // around the call and is gone again before the painter ends.
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        renderText();
    }
    painter.end();
    setRenderingCache(image);
}

void QLTextShape::drawSelectedState() const
{
    if (mEditor == nullptr)
        QLDrawableShape::drawSelectedState();
}
