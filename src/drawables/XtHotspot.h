#pragma once

#include "platform/Archivable.h"
#include "platform/gui/MouseEvent.h"

#include <QPointF>

#include <memory>

class QLDrawableShape;
class XtHotspot;

// Receives what happens to a hotspot under the mouse; every report is optional.
class XtHotspotDelegate {
public:
    virtual ~XtHotspotDelegate() = default;

    virtual void hotspotWillBeginTrackingWithEvent(XtHotspot&, const platform::MouseEvent&) {}
    virtual void hotspotIsTrackingWithEvent(XtHotspot&, const platform::MouseEvent&) {}
    virtual void hotspotDidEndTrackingWithEvent(XtHotspot&, const platform::MouseEvent&) {}
};

// A small extra handle at a fixed point of a shape's canonical square, (0, 0) its centre,
// so that it follows the shape. Its part code is 1000 or more once a shape carries it; the
// shape hands it the mouse-down and mouse-up of that part code. Neither the owner nor the
// delegate is owned; the delegate must outlive the hotspot or be cleared first.
class XtHotspot : public platform::Archivable {
public:
    XtHotspot() = default;
    XtHotspot(QLDrawableShape* owner, int partcode, XtHotspotDelegate* delegate);

    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;
    // Same place and part code; no owner, no delegate.
    std::shared_ptr<XtHotspot> copy() const;

    QLDrawableShape* owner() const { return mOwner; }
    void setOwner(QLDrawableShape* owner) { mOwner = owner; }
    void setOwner(QLDrawableShape* owner, int partcode);
    int partcode() const { return mPartcode; }
    void setPartcode(int partcode) { mPartcode = partcode; }
    QPointF relativeLocation() const { return mRelLoc; }
    void setRelativeLocation(QPointF location) { mRelLoc = location; }
    XtHotspotDelegate* delegate() const { return mDelegate; }
    void setDelegate(XtHotspotDelegate* delegate) { mDelegate = delegate; }

    void startMouseTracking(const platform::MouseEvent& event);
    void continueMouseTracking(const platform::MouseEvent& event);
    void endMouseTracking(const platform::MouseEvent& event);
    // Drawn by the owner.
    void drawHotspotAtPoint(QPointF point, int state) const;

private:
    int mPartcode = 0;
    QPointF mRelLoc = QPointF(0, 0);
    XtHotspotDelegate* mDelegate = nullptr;
    QLDrawableShape* mOwner = nullptr;
};
