// The lesson's attributes of new objects and the notifications that tell the toolbars.

#include "shell/QLUDocument.h"

#include "toolbars/QLDocumentAttributeNotifications.h"

#include <cmath>

namespace {

QVariant identity(const QLCanvasDocument* document)
{
    // QVariant takes a void pointer without const, hence the casts. The address serves to tell
    // lessons apart and carries no type.
    return QVariant::fromValue(const_cast<void*>(static_cast<const void*>(document)));
}

}  // namespace

void QLUDocument::postAttributeChange(const QString& name) const
{
    // The conversion to the base matters: with several bases, the QLCanvasDocument part can lie at
    // another address than the whole object, and identity() keeps a bare address. Sender and key
    // thus agree.
    const QLCanvasDocument* self = this;
    platform::NotificationCenter::defaultCenter().post(name, self, {{kCurrentDocumentKey, identity(self)}});
}

void QLUDocument::setStrokeColor(const std::optional<platform::Color>& colour)
{
    // Stored before the post, so an observer that reads the colour back gets the new one. There is
    // no test for an equal value: setting the same colour, or no colour, posts again.
    mStrokeColor = colour;
    postAttributeChange(kStrokeColorDidChanged);
}

void QLUDocument::setFillColor(const std::optional<platform::Color>& colour)
{
    mFillColor = colour;
    postAttributeChange(kFillColorDidChanged);
}

void QLUDocument::setTextStrokeColor(const std::optional<platform::Color>& colour)
{
    mTextStrokeColor = colour;
    postAttributeChange(kTextStrokeColorDidChanged);
}

void QLUDocument::setTextFillColor(const std::optional<platform::Color>& colour)
{
    mTextFillColor = colour;
    postAttributeChange(kTextFillColorDidChanged);
}

void QLUDocument::setStrokeWidth(int width)
{
    // Unlike the colours, an unchanged width posts nothing.
    if (width == mStrokeWidth)
        return;
    mStrokeWidth = width;
    postAttributeChange(kStrokeWodthDidChanged);
}

void QLUDocument::setCurrentFontSize(int size)
{
    if (size == mCurrentFontSize)
        return;
    mCurrentFontSize = size;
    postAttributeChange(kCurrentFontSizeDidChangeNotification);
}

void QLUDocument::setCurrentFontName(const QString& name)
{
    mCurrentFontName = name;
    postAttributeChange(kCurrentFontNameDidChangeNotification);
}

void QLUDocument::setOpacityValue(double value)
{
    // NaN equals nothing, itself included, so it is stored and posted each time; 0.5 over 0.5
    // returns here.
    if (value == mOpacity && !std::isnan(value))
        return;
    mOpacity = value;
    postAttributeChange(kCurrentOpacityDidChangeNotification);
}

void QLUDocument::readColorForControl(const platform::Color& colour, int control)
{
    const QLCanvasDocument* self = this;
    // The sender is null, so observers find the lesson under kCurrentDocumentKey. The control
    // number is cut to 16 bits: 5 stays 5, but 65537 arrives as 1.
    platform::NotificationCenter::defaultCenter().post(kColorDidSelectedInDrawingView, nullptr,
                                                       {{kSelectedColorInDrawingViewKey, QVariant::fromValue(colour)},
                                                        {kControlForEyeDropperKey, int(qint16(control))},
                                                        {kCurrentDocumentKey, identity(self)}});
    // One reading ends the eyedropper, after the colour has been posted.
    setIsEyeDropperSelected(false);
}
