#pragma once

#include "hubmenu/QLHubMenuCell.h"

// The primary list's cells: a row that stands for the open sub-list shows the selection
// picture, the row under the mouse the tracking picture, the others the background.
class QLHubMenuPrimaryRowCell : public QLHubMenuCell {
public:
    bool isSelected() const { return mIsSelected; }
    void setIsSelected(bool selected) { mIsSelected = selected; }
    // Set by the delegates; no drawing reads it.
    bool isRowActive() const { return mIsRowActive; }
    void setIsRowActive(bool active) { mIsRowActive = active; }

protected:
    void drawStateImage(QPainter& painter, const QRectF& frame) const;

private:
    bool mIsSelected = false;
    bool mIsRowActive = true;
};

// The titles of the primary list ("PrimaryText"): the key row's top and bottom lines, the
// text in the attributes the panel gives it.
class QLHubMenuTextCell : public QLHubMenuPrimaryRowCell {
public:
    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString& column) override;
};

// The pictures of the primary list ("PrimaryImage", "secImage"): the key row's outline
// closes at the outer columns.
class QLIconCell : public QLHubMenuPrimaryRowCell {
public:
    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QString& column) override;
};
