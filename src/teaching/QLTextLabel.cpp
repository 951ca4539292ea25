/*
 * Draws one line of text in two ways: directly with the painter on the main thread, and from a
 * prepared picture on other threads. Each setter that changes something ends in setTextAttributes,
 * which measures the text, paints the picture, swaps it in under mCacheLock and calls refresh.
 * drawContent chooses the way by thread, and both ways fit the natural size into textRect. Copying
 * and decoding write the fields directly and call setTextAttributes once at the end.
 */
#include "teaching/QLTextLabel.h"

#include "canvas/QLDrawingUtilities.h"
#include "drawables/QLDrawablePage.h"
#include "drawables/QLShapeGroup.h"
#include "drawables/QLTextShape.h"
#include "factory/QLTeachingObjectMaker.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/GraphicsContext.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QThread>

#include <cmath>

namespace {

// Pixels of the text's picture per unit of its natural size.
constexpr double kCacheResolution = 2.0;

// The archive's keys, for writing and reading.
constexpr const char* kTextKey = "text";
constexpr const char* kOriginalSizeKey = "originalSize";
constexpr const char* kFontNameKey = "fontName";
constexpr const char* kBoldKey = "bold";
constexpr const char* kItalicKey = "italic";
constexpr const char* kUnderlineKey = "underline";
constexpr const char* kColorKey = "color";
constexpr const char* kFontSizeKey = "fontSize";

// Without an application object every thread counts as the main one, so drawing then takes the
// direct way.
bool onMainThread()
{
    return QCoreApplication::instance() == nullptr || QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

// No picture is made yet: until the first text is set the natural size is 0 x 0 and nothing is
// drawn.
QLTextLabel::QLTextLabel()
{
    setCanFillPath(false);
    setElementType(kQLElementTypeWidgetLabel);
    setCommandTable(labelCommands());
}

const platform::CommandTable& QLTextLabel::labelCommands()
{
    // The text toolbar's wishes, as a text box takes them.
    static constexpr auto wish = [](const void* sender) -> const bool* {
        // The sender arrives untyped and is cast unchecked, so it must point to a
        // QLTextStateNumber or be null. A null sender or one without a value leaves the label as
        // it is.
        const auto* wish = static_cast<const QLTextStateNumber*>(sender);
        return wish != nullptr ? wish->get() : nullptr;
    };
    using Label = QLTextLabel;
    // Built once, on the first call, and shared by all labels; the shape's own table is its
    // parent.
    static const platform::ClassCommands<Label> commands(
        &shapeCommands(), {
                              {QStringLiteral("setBoldState:"),
                               [](Label& label, const void* sender) {
                                   if (const bool* bold = wish(sender))
                                       label.setBold(*bold);
                               }},
                              {QStringLiteral("setItalicState:"),
                               [](Label& label, const void* sender) {
                                   if (const bool* italic = wish(sender))
                                       label.setItalic(*italic);
                               }},
                              {QStringLiteral("setUnderlineState:"),
                               [](Label& label, const void* sender) {
                                   if (const bool* underline = wish(sender))
                                       label.setUnderline(*underline);
                               }},
                          });
    return commands;
}

std::shared_ptr<QLDrawableElement> QLTextLabel::copy() const
{
    return copyAs<QLTextLabel>();
}

// The target must be a QLTextLabel. Fields are written past the setters, so copying registers no
// undo here and renders once instead of once per property. Size and picture are not copied but
// made anew from the text; the base goes first because the picture depends on its opacity.
void QLTextLabel::copyInto(QLDrawableElement& target) const
{
    QLDrawableShape::copyInto(target);
    auto& copied = static_cast<QLTextLabel&>(target);
    copied.mText = mText;
    copied.mFontName = mFontName;
    copied.mFontSize = mFontSize;
    copied.mBold = mBold;
    copied.mItalic = mItalic;
    copied.mUnderline = mUnderline;
    copied.mColor = mColor;
    copied.setTextAttributes();
}

QString QLTextLabel::archiveClassName() const
{
    return QStringLiteral("QLTextLabel");
}

void QLTextLabel::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawableShape::encodeWithCoder(coder);
    coder.encodeString(kTextKey, mText);
    coder.encodeSize(kOriginalSizeKey, mOriginalSize);
    coder.encodeString(kFontNameKey, mFontName);
    coder.encodeBool(kBoldKey, mBold);
    coder.encodeBool(kItalicKey, mItalic);
    coder.encodeBool(kUnderlineKey, mUnderline);
    // Without a colour the key is left out, so the archive does not record the black that
    // drawingColor falls back to.
    if (mColor)
        coder.encodeVariant(kColorKey, QVariant::fromValue(*mColor));
    coder.encodeInt(kFontSizeKey, mFontSize);
}

// Fields are set directly, so loading registers no undo here, and a stored bold or italic is kept
// even if the family has no such face on this machine. setTextAttributes comes last because it
// needs text, font, style and colour together.
void QLTextLabel::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableShape::initWithCoder(coder);
    // The text's measure replaces the stored size; a label without text keeps it.
    mOriginalSize = coder.decodeSize(kOriginalSizeKey);
    mFontName = coder.decodeString(kFontNameKey);
    mBold = coder.decodeBool(kBoldKey);
    mItalic = coder.decodeBool(kItalicKey);
    mUnderline = coder.decodeBool(kUnderlineKey);
    mColor = coder.decodeValue<platform::Color>(kColorKey);
    mFontSize = coder.decodeInt(kFontSizeKey);
    mText = coder.decodeString(kTextKey);
    setTextAttributes();
}

// Unlike the style setters, this registers no undo.
void QLTextLabel::setText(const QString& text)
{
    if (text == mText)
        return;
    mText = text;
    setTextAttributes();
}

void QLTextLabel::setFontName(const QString& name)
{
    if (name == mFontName)
        return;
    // The undo step calls this setter again with the old name; that call registers the opposite
    // step, which is how redo comes about. The other style setters work the same way.
    registerUndo<QLTextLabel>([old = mFontName](QLTextLabel& self) { self.setFontName(old); });
    mFontName = name;
    setTextAttributes();
    const platform::UndoManager* undo = undoManager();
    // Only undo and redo announce the change, and only after the new name is in place.
    if (undo != nullptr && (undo->isUndoing() || undo->isRedoing()))
        platform::NotificationCenter::defaultCenter().post(kQLUpdateToolBarStatusNotification, this);
}

// The size is stored as given; font() limits it when the text is drawn.
void QLTextLabel::setFontSize(int size)
{
    if (size == mFontSize)
        return;
    registerUndo<QLTextLabel>([old = mFontSize](QLTextLabel& self) { self.setFontSize(old); });
    mFontSize = size;
    setTextAttributes();
}

// Called by the style setters before they change their own field, so the label still holds the old
// value here. The page's text state is set before the notification is posted, so it already has
// the restored value by then. A label without a page still posts.
void QLTextLabel::showRestoredStyle(void (QLTextDocumentState::*set)(bool), bool value) const
{
    const platform::UndoManager* undo = undoManager();
    if (undo == nullptr || !(undo->isUndoing() || undo->isRedoing()))
        return;
    if (const QLDrawablePage* page = drawing(); page != nullptr && page->textDocumentState() != nullptr)
        (page->textDocumentState()->*set)(value);
    platform::NotificationCenter::defaultCenter().post(kQLUpdateToolBarStatusNotification, this);
}

void QLTextLabel::setBold(bool bold)
{
    // The face is asked for in both directions, so turning bold off is also ignored for a family
    // without a bold face. Returning before registerUndo keeps an ignored call from leaving an
    // empty undo step.
    if (bold == mBold || !supportsBold())
        return;
    registerUndo<QLTextLabel>([old = mBold](QLTextLabel& self) { self.setBold(old); });
    showRestoredStyle(&QLTextDocumentState::setIsBold, bold);
    mBold = bold;
    setTextAttributes();
}

void QLTextLabel::setItalic(bool italic)
{
    if (italic == mItalic || !supportsItalic())
        return;
    registerUndo<QLTextLabel>([old = mItalic](QLTextLabel& self) { self.setItalic(old); });
    showRestoredStyle(&QLTextDocumentState::setIsItalic, italic);
    mItalic = italic;
    setTextAttributes();
}

void QLTextLabel::setUnderline(bool underline)
{
    if (underline == mUnderline)
        return;
    registerUndo<QLTextLabel>([old = mUnderline](QLTextLabel& self) { self.setUnderline(old); });
    showRestoredStyle(&QLTextDocumentState::setIsUnderline, underline);
    mUnderline = underline;
    setTextAttributes();
}

std::optional<platform::Color> QLTextLabel::color() const
{
    return mColor;
}

// No colour and black are different values although both draw black: setting black on an
// uncoloured label counts as a change and can be undone.
void QLTextLabel::setColor(const std::optional<platform::Color>& color)
{
    if (color == mColor)
        return;
    registerUndo<QLTextLabel>([old = mColor](QLTextLabel& self) { self.setColor(old); });
    mColor = color;
    setTextAttributes();
}

void QLTextLabel::setOpacityValue(double opacity)
{
    QLDrawableShape::setOpacityValue(opacity);
    // The opacity is painted into the picture, so a new one needs a new picture.
    setTextAttributes();
}

// A family that is not installed is asked of the face that draws it.
bool QLTextLabel::supportsBold() const
{
    return QLTextShape::isFontNamedHasTrait(QFontInfo(QFont(mFontName)).family(), true);
}

// The last argument picks the trait: false asks for italic, true for bold.
bool QLTextLabel::supportsItalic() const
{
    return QLTextShape::isFontNamedHasTrait(QFontInfo(QFont(mFontName)).family(), false);
}

QFont QLTextLabel::font() const
{
    QFont result(mFontName);
    // Qt refuses pixel sizes of zero or less, so a stored 0 is drawn as 1, and 5000 as 1000. This
    // is the natural size only; the size on the page comes from scaling into textRect.
    result.setPixelSize(std::clamp(mFontSize, 1, 1000));
    result.setBold(mBold);
    result.setItalic(mItalic);
    result.setUnderline(mUnderline);
    return result;
}

QColor QLTextLabel::drawingColor() const
{
    QColor colour = mColor ? mColor->toQColor() : QColor(Qt::black);
    // Replaces any alpha the colour itself has; the two are not multiplied.
    colour.setAlphaF(float(opacityIncludingParent()));
    return colour;
}

// A text measuring 30.2 x 14 gets a picture of 61 x 28 pixels: twice the size, rounded up so that
// no edge is cut off. Without text or font name the old size stays and the picture becomes null,
// which drawCachedText takes as nothing to draw. The picture is painted into a local image, so
// other threads wait for the swap only, not for the painting.
void QLTextLabel::setTextAttributes()
{
    QImage cache;
    if (!mText.isEmpty() && !mFontName.isEmpty()) {
        const QFontMetricsF metrics(font());
        mOriginalSize = QSizeF(metrics.horizontalAdvance(mText), metrics.height());
        const QSize pixels(int(std::ceil(mOriginalSize.width() * kCacheResolution)),
                           int(std::ceil(mOriginalSize.height() * kCacheResolution)));
        if (!pixels.isEmpty()) {
            cache = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined contents, so it must be cleared before text is painted
            // over it.
            cache.fill(Qt::transparent);
            QPainter painter(&cache);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.scale(kCacheResolution, kCacheResolution);
            painter.setFont(font());
            painter.setPen(drawingColor());
            painter.drawText(QRectF(QPointF(0, 0), mOriginalSize), Qt::AlignLeft | Qt::AlignTop, mText);
        }
    }
    {
        // The painter is already destroyed here, so the picture is finished before another thread
        // can get it. The block ends before refresh, because the mutex is not recursive and
        // anything in refresh that asked for the picture would block.
        std::lock_guard lock(mCacheLock);
        mRenderingCache = cache;
    }
    refresh();
}

// QImage shares its data, so the copy is cheap, and the caller can draw from it without the lock
// even if a new picture is swapped in meanwhile.
QImage QLTextLabel::renderingCache() const
{
    std::lock_guard lock(mCacheLock);
    return mRenderingCache;
}

// A text of 30 x 15 in a label of 120 x 30 could grow 4 times in width but only 2 times in height,
// so it becomes 60 x 30 with its top left at (-30, -15).
QRectF QLTextLabel::textRect() const
{
    const QSizeF s = size();
    return QLDrawingUtilities::aspectFitRect(mOriginalSize, QRectF(-s.width() / 2, -s.height() / 2, s.width(), s.height()));
}

bool QLTextLabel::pointHitsPath(QPointF point) const
{
    return renderingPath().contains(point);
}

void QLTextLabel::drawContent() const
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    if (!onMainThread()) {
        drawCachedText(*painter);
        return;
    }
    // A group's opacity is part of the picture but can change without a call to this label's
    // setters, so a grouped label renders its picture again whenever the main thread draws it. The
    // const_cast is needed because drawing is const.
    if (dynamic_cast<const QLShapeGroup*>(parent()) != nullptr)
        const_cast<QLTextLabel*>(this)->setTextAttributes();
    drawText(*painter);
    QLDrawableShape::drawContent();
}

void QLTextLabel::drawText(QPainter& painter) const
{
    // An empty size would also make the scale below divide by zero.
    if (mText.isEmpty() || mOriginalSize.isEmpty())
        return;
    platform::GraphicsStateSaver state;
    // True combines the transform with the painter's present one instead of replacing it, which
    // keeps the page's own position and zoom.
    painter.setTransform(textTransformIncludingParent(), true);
    const QRectF rect = textRect();
    painter.translate(rect.topLeft());
    // Text of 30 x 15 in a rectangle of 60 x 30 is scaled by 2. The translation comes first so
    // that the offset stays in label units and is not scaled too.
    painter.scale(rect.width() / mOriginalSize.width(), rect.height() / mOriginalSize.height());
    painter.setFont(font());
    painter.setPen(drawingColor());
    painter.drawText(QRectF(QPointF(0, 0), mOriginalSize), Qt::AlignLeft | Qt::AlignTop, mText);
}

// Font, colour and opacity are already in the picture, so only its place is worked out here;
// drawImage stretches it to textRect whatever its pixel size.
void QLTextLabel::drawCachedText(QPainter& painter) const
{
    const QImage cache = renderingCache();
    if (cache.isNull())
        return;
    platform::GraphicsStateSaver state;
    painter.setTransform(textTransformIncludingParent(), true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(textRect(), cache);
}
