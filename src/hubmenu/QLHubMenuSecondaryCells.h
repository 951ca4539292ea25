#pragma once

#include "hubmenu/QLHubMenuPrimaryCells.h"

// Titles of the view-mode list (switched) and file names of the recent-documents list
// (not switched).
class QLHubMenuSecondaryListTextCell : public QLHubMenuTextCell {
public:
    static constexpr qreal kRecentNameInset = 12;

    bool isSwitched() const { return mIsSwitched; }
    void setIsSwitched(bool switched) { mIsSwitched = switched; }
    bool isSeparator() const { return mIsSeparator; }
    void setIsSeparator(bool separator) { mIsSeparator = separator; }
    bool isRowSelected() const { return mIsRowSelected; }
    void setIsRowSelected(bool selected) { mIsRowSelected = selected; }

    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString& column) override;

    // The title colour of a view mode the document does not allow now.
    static QColor disabledTextColour();

private:
    bool mIsSwitched = false;
    bool mIsSeparator = false;
    bool mIsRowSelected = false;
};

// Pictures of the view-mode list.
class QLHubMenuSecondoryListIconCell : public QLHubMenuCell {
public:
    bool isSeparator() const { return mIsSeparator; }
    void setIsSeparator(bool separator) { mIsSeparator = separator; }
    bool isRowSelected() const { return mIsRowSelected; }
    void setIsRowSelected(bool selected) { mIsRowSelected = selected; }

    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString& column) override;

private:
    bool mIsSeparator = false;
    bool mIsRowSelected = false;
};

// The separator picture over the whole frame.
class QLSeparatorCell : public QLHubMenuCell {
public:
    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString& column) override;
};

// The fill of a selected view-mode row and of the view-mode list.
QBrush secondaryListPattern();
