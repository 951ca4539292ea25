#pragma once

#include "uicontrols/QLPopUpTableViewCell.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLPopUpButton;
class QLPopUpTableView;

// The rounded white background of a pop-up list.
class QLPopUpTVBackgroundView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Runs the list of a pop-up button: its view (the background with the scrolled table),
// the rows' texts and heights from the button, and the search by typed text.
class QLPopUpTableViewController : public QObject {
    Q_OBJECT
public:
    static constexpr int kStandardRowHeight = 17;
    static constexpr int kFontRowHeight = 30;
    // The background's margin around the table.
    static constexpr int kInset = 5;

    explicit QLPopUpTableViewController(bool wantsVariableRowHeight);
    ~QLPopUpTableViewController() override;

    QWidget* view() const { return mView; }
    QLPopUpTableView* tableView() const { return mTableView; }

    QLPopUpButton* delegate() const { return mDelegate; }
    void setDelegate(QLPopUpButton* button) { mDelegate = button; }
    int dataSourceCount() const { return mDataSourceCount; }
    void setDataSourceCount(int count) { mDataSourceCount = count; }
    bool wantsVariableRowHeight() const { return mWantsVariableRowHeight; }

    int numberOfRows() const;
    QString objectValue(int row) const;
    int heightOfRow(int row) const;
    // A line-width row: 17, or the width + 4 above 16.
    static int lineWidthRowHeight(int width);
    QLPopUpTableViewCell::Kind rowKind() const;
    // The first entry whose beginning equals the text, ignoring case; the entry count when
    // none does.
    int findIndexInArrayForString(const QString& text) const;

    // Hands a picked row (or -1) to the button.
    void rowPicked(int row) const;

private:
    QPointer<QLPopUpTVBackgroundView> mView;
    QLPopUpTableView* mTableView;
    QLPopUpButton* mDelegate = nullptr;
    int mDataSourceCount = 0;
    bool mWantsVariableRowHeight;
};
