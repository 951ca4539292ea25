#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <memory>

class QLDrawableMathsWidget;

// The wizard's collection of presets: rows are inserted and removed one at a time while the
// dialog runs; each shows its widget's thumbnail and tooltip.
class QLReadyMadeWidgetsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const QList<std::shared_ptr<QLDrawableMathsWidget>>& readyMadeWidgetsCollection() const { return mWidgets; }
    void insertObjectInReadyMadeWidgetsCollectionAtIndex(std::shared_ptr<QLDrawableMathsWidget> widget, int index);
    void removeObjectFromReadyMadeWidgetsCollectionAtIndex(int index);
    // The first row whose widget equals it (isEqualToWidget); -1 for none.
    int indexOfWidget(const QLDrawableMathsWidget& widget) const;

private:
    QList<std::shared_ptr<QLDrawableMathsWidget>> mWidgets;
};

// Draws one preset: a gradient from lavender at the top to white, the thumbnail, and a
// border 9.0 wide in the highlight colour when the item is selected or under the mouse,
// else 3.0 black.
class QLReadyMadeWidgetDelegate : public QStyledItemDelegate {
public:
    static constexpr int kItemWidth = 150;
    static constexpr int kItemHeight = 110;
    static constexpr double kHighlightBorder = 9.0;
    static constexpr double kPlainBorder = 3.0;
    static QColor highlightColor() { return QColor::fromRgbF(0.251f, 0.133f, 0.474f); }

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
