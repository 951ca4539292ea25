#pragma once

#include "canvas/QLLabelledWidget.h"
#include "drawables/QLImageShape.h"
#include "teaching/QLWidgetLayouts.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

class QLTextLabel;
class QPainter;
class QPainterPath;

// Widget types shared with the widget wizards.
inline constexpr int kQLWidgetTypeFraction = 1;
inline constexpr int kQLWidgetTypeGraph = 2;
inline constexpr int kQLWidgetTypeNumberGrid = 3;
inline constexpr int kQLWidgetTypeNumberLine = 4;

// Base of the maths widgets: an image object whose picture is rendered from the widget's
// values at the object's size times the view's zoom, once per size and zoom, and reused
// while neither changes. Every length of the picture scales with the object against the
// widget's natural size (originalSize). Widgets with number labels name them by element
// identifier only; the labels are ordinary page objects. A widget whose values it cannot
// draw has no picture and makes no labels. Main thread, except drawImage, which the page's
// cache renderer may call (the picture is swapped under the image object's lock).
class QLDrawableMathsWidget : public QLImageShape, public QLLabelledWidget {
public:
    virtual int type() const = 0;
    // A new widget of the same class and values, without geometry, identifier, label
    // identifiers, thumbnail or tooltip.
    virtual std::shared_ptr<QLDrawableMathsWidget> copyWidget() const = 0;
    // Same type and equal values; geometry, thumbnail, tooltip and labels do not count.
    virtual bool isEqualToWidget(const QLDrawableMathsWidget& other) const = 0;
    // Whether the values can be drawn; false for the values the validators keep out.
    virtual bool hasDrawableValues() const = 0;
    // The picture at a pixel size; null for a zero size or values that cannot be drawn.
    virtual QImage createImage(QSize pixels) const = 0;
    // The picture at the natural size for the page, scaled down to fit the size when it is
    // larger; null for values that cannot be drawn.
    QImage naturalPicture(QSizeF pageSize, QSizeF largest) const;
    // The natural size on a page of that size; zero for values that cannot be drawn.
    virtual QSizeF defaultSizeForPageSize(QSizeF pageSize) const { return originalSize(); }
    // The number labels for the widget placed with its top-left corner at the point on a
    // page of the size; none without number labels.
    virtual QList<std::shared_ptr<QLTextLabel>> labelsAtPoint(QPointF, QSizeF) const { return {}; }

    QSizeF originalSize() const { return mOriginalSize; }
    void setOriginalSize(QSizeF size) { mOriginalSize = size; }
    // Null until set (not known yet).
    const std::optional<QStringList>& childerenIDArray() const override { return mChildIds; }
    void setChilderenIDArray(const std::optional<QStringList>& ids) override { mChildIds = ids; }
    void renewElementReferences(const QHash<QString, QString>& renewedIds) override;
    // While a wizard edits the widget: each change of its values renews its thumbnail, then
    // tells the callback.
    void didBeginEditing(std::function<void()> changed);
    void didEndEditing();
    // Renders the thumbnail from the values; nothing for widgets whose thumbnail is a
    // resource picture.
    virtual void updateThumbnail() {}
    QImage thumbnail() const { return mThumbnail; }
    void setThumbnail(const QImage& thumbnail) { mThumbnail = thumbnail; }
    QString tooltip() const { return mTooltip; }
    void setTooltip(const QString& tooltip) { mTooltip = tooltip; }

    // Also renders the picture for the new size.
    void setSize(QSizeF size) override;
    // Renders first when the picture's size is not the object's size at the current zoom.
    void drawImage(bool withImage) const override;
    // How many pictures the widget has rendered.
    int renderCount() const { return mRenderCount; }

    bool isNativeWidget() const override { return true; }
    int toolBarItemType() const override { return 4; }

protected:
    // Pictures are laid over what is below them.
    QLDrawableMathsWidget();
    void copyInto(QLDrawableElement& copy) const override;
    // The object's size in device pixels at the current zoom.
    QSize pixelSize() const;
    // A widget without a natural size takes the default for its page, when it is on one.
    void takeOriginalSizeFromPage() const;
    // The page's label objects for the places, in the labels' default style.
    static QList<std::shared_ptr<QLTextLabel>> labelsForPlaces(const QList<QLWidgetLabelPlace>& places);
    // Fills the path with the linear gradient, start to end: at 0 degrees from left to
    // right, 90 from top to bottom, 180 from right to left, 270 from bottom to top.
    static void fillWithGradient(QPainter& painter, const QPainterPath& path, const QColor& start, const QColor& end,
                                 int angle);
    // A new clear picture of the size.
    static QImage clearImage(QSize pixels);
    // After the values changed: the thumbnail and the callback while edited.
    void componentsDidChange();
    // Archived label identifiers under "ChilderenIDArray".
    void encodeChildIds(platform::KeyedArchiver& coder) const;
    void decodeChildIds(platform::KeyedUnarchiver& coder);

private:
    QImage renderedImage(QSize pixels) const;

    mutable QSizeF mOriginalSize = QSizeF(0, 0);
    std::optional<QStringList> mChildIds;
    QImage mThumbnail;
    QString mTooltip;
    mutable std::atomic<int> mRenderCount{0};
    std::function<void()> mComponentsChanged;
};
