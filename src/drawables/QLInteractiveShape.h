#pragma once

#include "drawables/QLImageShape.h"
#include "platform/NotificationCenter.h"

#include <QVariantMap>

// Element-type codes of media and widget placeholders.
inline constexpr int kQLElementTypeDocument = 27;
inline constexpr int kQLElementTypeVideo = 50;
inline constexpr int kQLElementTypeAudio = 51;
inline constexpr int kQLElementTypeFlash = 52;
inline constexpr int kQLElementTypeWebWidget = 53;

// Media types of the items placeholders are made from.
inline constexpr int kQLMediaTypeDocument = 0;
inline constexpr int kQLMediaTypeAudio = 3;
inline constexpr int kQLMediaTypeVideo = 4;
inline constexpr int kQLMediaTypeInteractive = 5;
inline constexpr int kQLMediaTypeWidget = 7;

// The stand-in on a page for an item that a native view over the canvas plays or runs:
// a document (opened in its own application by a double click), an audio clip, a video,
// a Flash movie or a web widget. The view is kept by the page's container view, which
// asks the object where to put it; the object tells the container of every change and
// switches the view off while the object is selected.
class QLInteractiveShape : public QLImageShape {
public:
    QLInteractiveShape();

    using QLImageShape::initWithRect;
    // The element type follows from the media type; an unknown media type is taken as it is.
    void initWithRect(const QRectF& rect, int mediaType);
    static int elementTypeForMediaType(int mediaType);

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // What the media controllers read: the item's description, and what the native view
    // loads or restores (a web widget's saved state).
    QVariantMap resourceInfo() const { return mResourceInfo; }
    void setResourceInfo(const QVariantMap& info) { mResourceInfo = info; }
    QString loadData() const { return mLoadData; }
    void setLoadData(const QString& data) { mLoadData = data; }

    // The visible frame at the view's zoom.
    QRectF frameForContainerView() const;
    // Also updates the native view.
    void refresh() override;
    // Refreshes the object, not the native view.
    void setImage(const QImage& image) override;
    // Documents and audio clips are always 100 x 100.
    void setSize(QSizeF size) override;
    void mouseDoubleClickedAtPoint(QPointF point, int partcode, const platform::MouseEvent& event) override;

    bool requireRenderingView() const override;
    bool canApplyEffect() const override;
    bool shouldRenderEffect() const override;
    bool supportsFlippingInRederingView() const override;
    // Flash and web widgets outside play mode.
    bool requireSelectionTool() const override;
    int toolBarItemType() const override;

protected:
    void copyInto(QLDrawableElement& copy) const override;

private:
    // Selections change on every lesson's pages: only this object's document counts.
    void selectedStateChanged(const platform::Notification& notification);
    void openDocument() const;

    QVariantMap mResourceInfo;
    QString mLoadData;
    platform::ObserverToken mSelectionObserver;
};
