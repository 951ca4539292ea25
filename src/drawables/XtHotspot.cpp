/*
 * Keeps the place and part code of a handle, archives them, and passes mouse tracking to the
 * delegate and drawing to the owner. Both are plain pointers that may be null, and then the call
 * does nothing.
 */
#include "drawables/XtHotspot.h"

#include "drawables/QLDrawableShape.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

XtHotspot::XtHotspot(QLDrawableShape* owner, int partcode, XtHotspotDelegate* delegate)
    : mDelegate(delegate)
{
    setOwner(owner, partcode);
}

QString XtHotspot::archiveClassName() const
{
    return QStringLiteral("XtHotspot");
}

void XtHotspot::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    coder.encodePoint("relative_location", mRelLoc);
    coder.encodeInt("partcode", mPartcode);
    coder.encodeConditionalObject("owner", mOwner);
    // A delegate that is not Archivable itself casts to null here, so it has to be set again after
    // decoding.
    coder.encodeConditionalObject("delegate", dynamic_cast<const platform::Archivable*>(mDelegate));
}

void XtHotspot::initWithCoder(platform::KeyedUnarchiver& coder)
{
    mRelLoc = coder.decodePoint("relative_location");
    mPartcode = coder.decodeInt("partcode");
    // Only objects still being decoded come back: the shape that holds the list.
    mOwner = dynamic_cast<QLDrawableShape*>(coder.decodeBackReference<platform::Archivable>("owner").get());
    // An object that does not implement XtHotspotDelegate casts to null, which turns the tracking
    // reports off.
    mDelegate = dynamic_cast<XtHotspotDelegate*>(coder.decodeBackReference<platform::Archivable>("delegate").get());
}

// The copy neither draws nor reports until it is given an owner and a delegate, so it does not act
// on the shape it came from.
std::shared_ptr<XtHotspot> XtHotspot::copy() const
{
    auto result = std::make_shared<XtHotspot>();
    result->mRelLoc = mRelLoc;
    result->mPartcode = mPartcode;
    return result;
}

void XtHotspot::setOwner(QLDrawableShape* owner, int partcode)
{
    setOwner(owner);
    setPartcode(partcode);
}

void XtHotspot::startMouseTracking(const platform::MouseEvent& event)
{
    if (mDelegate != nullptr)
        mDelegate->hotspotWillBeginTrackingWithEvent(*this, event);
}

void XtHotspot::continueMouseTracking(const platform::MouseEvent& event)
{
    if (mDelegate != nullptr)
        mDelegate->hotspotIsTrackingWithEvent(*this, event);
}

void XtHotspot::endMouseTracking(const platform::MouseEvent& event)
{
    if (mDelegate != nullptr)
        mDelegate->hotspotDidEndTrackingWithEvent(*this, event);
}

void XtHotspot::drawHotspotAtPoint(QPointF point, int state) const
{
    if (mOwner != nullptr)
        mOwner->drawHotspotAtPoint(point, state);
}
