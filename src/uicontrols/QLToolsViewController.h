#pragma once

#include "uicontrols/QLToolsItem.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QLToolsMatrix;

// The plain view of a palette.
class QLToolsView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// The rounded background of a palette's floating window.
class QLToolsWindowCV : public QWidget {
    Q_OBJECT
public:
    explicit QLToolsWindowCV(QWidget* parent = nullptr);
    // "ToolsWindowBkg"; raises "Tools window Background image not found" without it.
    static QImage backgroundImage();

protected:
    void paintEvent(QPaintEvent* event) override;
};

using QLToolsItems = std::vector<std::shared_ptr<QLToolsItem>>;

// A palette of at most 9 tools in three rows of three.
class QLToolsViewController : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaximumItems = 9;
    static constexpr int kCellSide = 40;
    static constexpr int kSpacing = 4;
    static constexpr int kMargin = 5;

    QLToolsViewController();
    ~QLToolsViewController() override;

    QWidget* view() const { return mView; }
    QLToolsMatrix* toolsMatrix() const { return mToolsMatrix; }
    const QLToolsItems& toolItems() const { return mToolItems; }
    // More than 9 raise "Cannot accomodate more than 9 tool items".
    void setToolItems(QLToolsItems items);
    void setDelegate(QLToolsViewControllerDelegate* delegate) { mDelegate = delegate; }

    void updateMatrices();
    void selectTool();

private:
    QPointer<QLToolsView> mView;
    QLToolsMatrix* mToolsMatrix;
    QLToolsItems mToolItems;
    QLToolsViewControllerDelegate* mDelegate = nullptr;
};

// A palette of tools in one column, 42 points wide.
class QLListToolViewController : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 42;
    static constexpr int kCellSide = 32;
    static constexpr int kSpacing = 4;
    static constexpr int kMargin = 5;

    QLListToolViewController();
    ~QLListToolViewController() override;

    QWidget* view() const { return mView; }
    QLToolsMatrix* listView() const { return mListView; }
    const QLToolsItems& toolsList() const { return mToolsList; }
    void setToolsList(QLToolsItems items);
    void setDelegate(QLListToolViewControllerDataDelegate* delegate) { mDelegate = delegate; }
    // (42, 36n + 6) for n items.
    QSize viewSize() const;

    void updateMatrices();
    void didSelectItemInList();

private:
    QPointer<QLToolsView> mView;
    QLToolsMatrix* mListView;
    QLToolsItems mToolsList;
    QLListToolViewControllerDataDelegate* mDelegate = nullptr;
};
