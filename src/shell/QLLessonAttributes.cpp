// The lesson's attributes of new objects and the notifications that tell the toolbars.

#include "shell/QLLessonAttributes.h"

#include "platform/NotificationCenter.h"
#include "toolbars/QLDocumentAttributeNotifications.h"

#include <cmath>

namespace {

// The lesson's address as a plain value, to be compared and not used for access. It is taken from
// the QLCanvasDocument pointer, since a pointer to another base of the same object may hold a
// different address. QVariant stores a non-const void*, hence the cast.
QVariant identity(const QLCanvasDocument* document)
{
    return QVariant::fromValue(const_cast<void*>(static_cast<const void*>(document)));
}

}  // namespace

// Goes through the setters so that the toolbars hear of the start values; a width or font size
// that is already set posts nothing. Taking current as previous comes last, when all the values
// are in place.
void QLLessonAttributes::startWith(const QLDrawingAttributes& start)
{
    setStrokeColor(start.current.stroke);
    setFillColor(start.current.fill);
    setCurrentFontSize(start.fontSize);
    setCurrentFontName(start.fontName);
    setTextStrokeColor(start.current.textStroke);
    setTextFillColor(start.current.textFill);
    setStrokeWidth(start.strokeWidth);
    mAttributes.takeCurrentAsPrevious();
}

// Sender and user info name the same document, so an observer can tell lessons apart by either.
void QLLessonAttributes::postAttributeChange(const QString& name) const
{
    const QLCanvasDocument* self = this;
    platform::NotificationCenter::defaultCenter().post(name, self, {{kCurrentDocumentKey, identity(self)}});
}

// Posts even when the colour is unchanged, as do the other colour setters and the font name; an
// empty optional is stored like a colour.
void QLLessonAttributes::setStrokeColor(const std::optional<platform::Color>& colour)
{
    mAttributes.current.stroke = colour;
    postAttributeChange(kStrokeColorDidChanged);
}

void QLLessonAttributes::setFillColor(const std::optional<platform::Color>& colour)
{
    mAttributes.current.fill = colour;
    postAttributeChange(kFillColorDidChanged);
}

void QLLessonAttributes::setTextStrokeColor(const std::optional<platform::Color>& colour)
{
    mAttributes.current.textStroke = colour;
    postAttributeChange(kTextStrokeColorDidChanged);
}

void QLLessonAttributes::setTextFillColor(const std::optional<platform::Color>& colour)
{
    mAttributes.current.textFill = colour;
    postAttributeChange(kTextFillColorDidChanged);
}

void QLLessonAttributes::setStrokeWidth(int width)
{
    // An unchanged width is not announced: 3 set over 3 posts nothing.
    if (width == mAttributes.strokeWidth)
        return;
    mAttributes.strokeWidth = width;
    postAttributeChange(kStrokeWodthDidChanged);
}

void QLLessonAttributes::setCurrentFontSize(int size)
{
    if (size == mAttributes.fontSize)
        return;
    mAttributes.fontSize = size;
    postAttributeChange(kCurrentFontSizeDidChangeNotification);
}

void QLLessonAttributes::setCurrentFontName(const QString& name)
{
    mAttributes.fontName = name;
    postAttributeChange(kCurrentFontNameDidChangeNotification);
}

void QLLessonAttributes::setOpacityValue(double value)
{
    // NaN equals nothing, itself included, so setting it is stored and posted each time.
    if (value == mAttributes.opacity && !std::isnan(value))
        return;
    mAttributes.opacity = value;
    postAttributeChange(kCurrentOpacityDidChangeNotification);
}

// A format chosen for this lesson wins; an empty one falls back to the base class.
QString QLLessonAttributes::selectedBulletFormat() const
{
    return mAttributes.text.selectedBulletFormat.isEmpty() ? QLCanvasDocument::selectedBulletFormat()
                                                           : mAttributes.text.selectedBulletFormat;
}

// Posted without a sender, so observers find the lesson through the user info. The control number
// is cut to 16 bits: 300 stays 300, but 70000 arrives as 4464. The eye dropper is switched off
// after the post, so one pick ends its use.
void QLLessonAttributes::readColorForControl(const platform::Color& colour, int control)
{
    const QLCanvasDocument* self = this;
    platform::NotificationCenter::defaultCenter().post(kColorDidSelectedInDrawingView, nullptr,
                                                       {{kSelectedColorInDrawingViewKey, QVariant::fromValue(colour)},
                                                        {kControlForEyeDropperKey, int(qint16(control))},
                                                        {kCurrentDocumentKey, identity(self)}});
    setIsEyeDropperSelected(false);
}
