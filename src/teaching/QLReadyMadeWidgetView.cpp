/*
 * Holds the wizard's presets as a flat list model and draws each as a framed tile. The model
 * shares ownership of the widgets and hands out thumbnail and tooltip by role. The delegate
 * fetches the thumbnail through that role, so it needs no access to the widgets.
 */
#include "teaching/QLReadyMadeWidgetView.h"

#include "teaching/QLDrawableMathsWidget.h"

#include <QLinearGradient>
#include <QPainter>

int QLReadyMadeWidgetsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mWidgets.size());
}

QVariant QLReadyMadeWidgetsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= mWidgets.size())
        return {};
    // Dereferenced without a check, so a null widget must not be inserted.
    const QLDrawableMathsWidget& widget = *mWidgets[index.row()];
    if (role == Qt::DecorationRole)
        return widget.thumbnail();
    if (role == Qt::ToolTipRole)
        return widget.tooltip();
    return {};
}

void QLReadyMadeWidgetsModel::insertObjectInReadyMadeWidgetsCollectionAtIndex(
    std::shared_ptr<QLDrawableMathsWidget> widget, int index)
{
    // Views follow these calls, so the list must change between begin and end. The index runs from
    // 0 to the present count, which appends.
    beginInsertRows({}, index, index);
    mWidgets.insert(index, std::move(widget));
    endInsertRows();
}

void QLReadyMadeWidgetsModel::removeObjectFromReadyMadeWidgetsCollectionAtIndex(int index)
{
    beginRemoveRows({}, index, index);
    mWidgets.removeAt(index);
    endRemoveRows();
}

int QLReadyMadeWidgetsModel::indexOfWidget(const QLDrawableMathsWidget& widget) const
{
    for (int row = 0; row < mWidgets.size(); ++row)
        if (widget.isEqualToWidget(*mWidgets[row]))
            return row;
    return -1;
}

void QLReadyMadeWidgetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    painter->save();
    const QRectF bounds = option.rect;
    QLinearGradient ground(bounds.topLeft(), bounds.bottomLeft());
    ground.setColorAt(0.0, QColor::fromRgbF(0.765f, 0.78f, 0.878f));
    ground.setColorAt(0.7, Qt::white);
    ground.setColorAt(1.0, Qt::white);
    painter->fillRect(bounds, ground);
    const QImage thumbnail = index.data(Qt::DecorationRole).value<QImage>();
    if (!thumbnail.isNull()) {
        // Leaves 8 pixels on each side: a 150 x 110 item has room for 134 x 94, where a 200 x 100
        // thumbnail becomes 134 x 67. Smaller images are enlarged.
        const QSize fitted = thumbnail.size().scaled(option.rect.size() - QSize(16, 16), Qt::KeepAspectRatio);
        QRect place(QPoint(), fitted);
        place.moveCenter(option.rect.center());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(place, thumbnail);
    }
    const bool marked = option.state.testFlag(QStyle::State_Selected) || option.state.testFlag(QStyle::State_MouseOver);
    const double width = marked ? kHighlightBorder : kPlainBorder;
    // The stroke is centred on the bounds, as a rectangle's outline is.
    painter->setClipRect(option.rect);
    // The clip cuts off the outer half of the stroke, so 4.5 of the 9.0 or 1.5 of the 3.0 are
    // seen.
    painter->setPen(QPen(marked ? highlightColor() : QColor(Qt::black), width));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bounds);
    painter->restore();
}

QSize QLReadyMadeWidgetDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {kItemWidth, kItemHeight};
}
