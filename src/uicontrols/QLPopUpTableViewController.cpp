/*
 * Builds the list's widgets and answers the table's questions about its rows. Counts, texts and
 * types are read from the button at each call, so nothing is cached here except the separately set
 * entry count. Row kind and row height are both derived from the button's type and must agree,
 * since one decides what is drawn and the other the space for it. Picks travel back to the button
 * the same way.
 */
#include "uicontrols/QLPopUpTableViewController.h"

#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLPopUpTableView.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr qreal kBackgroundRadius = 8;
constexpr int kLineWidthPadding = 4;
constexpr int kLineWidthTallestPlainRow = 16;

}  // namespace

void QLPopUpTVBackgroundView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The half-point inset centres the 1-point outline on whole pixels and keeps it inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kBackgroundRadius, kBackgroundRadius);
}

QLPopUpTableViewController::QLPopUpTableViewController(bool wantsVariableRowHeight)
    : mView(new QLPopUpTVBackgroundView), mWantsVariableRowHeight(wantsVariableRowHeight)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area stretches the table to fill the viewport; the minimum height set by the
    // table's reloadData() is what makes longer lists scroll.
    scroll->setWidgetResizable(true);
    mTableView = new QLPopUpTableView(this, scroll);
    scroll->setWidget(mTableView);
    auto* layout = new QVBoxLayout(mView);
    layout->setContentsMargins(kInset, kInset, kInset, kInset);
    layout->addWidget(scroll);
}

QLPopUpTableViewController::~QLPopUpTableViewController()
{
    // The view is created without a parent, so it is deleted here, taking the scroll area and
    // table with it. If something else deleted it earlier, the QPointer is null and this does
    // nothing.
    delete mView;
}

int QLPopUpTableViewController::numberOfRows() const
{
    return mDelegate ? int(mDelegate->popUpButtonDataSource().size()) : 0;
}

QString QLPopUpTableViewController::objectValue(int row) const
{
    return mDelegate ? mDelegate->entryText(row) : QString();
}

QLPopUpTableViewCell::Kind QLPopUpTableViewController::rowKind() const
{
    const int type = mDelegate ? mDelegate->dataSourceType() : QLPopUpButton::kPlainList;
    if (type == QLPopUpButton::kFontList)
        return QLPopUpTableViewCell::Kind::FontName;
    // Without variable row heights, line widths fall back to plain text rows, matching the
    // standard height that heightOfRow() then returns.
    if (type == QLPopUpButton::kLineWidthList && mWantsVariableRowHeight)
        return QLPopUpTableViewCell::Kind::LineWidth;
    return QLPopUpTableViewCell::Kind::Text;
}

int QLPopUpTableViewController::heightOfRow(int row) const
{
    const int type = mDelegate ? mDelegate->dataSourceType() : QLPopUpButton::kPlainList;
    if (type == QLPopUpButton::kFontList)
        return kFontRowHeight;
    if (!mWantsVariableRowHeight || type != QLPopUpButton::kLineWidthList)
        return kStandardRowHeight;
    return lineWidthRowHeight(objectValue(row).toInt());
}

int QLPopUpTableViewController::lineWidthRowHeight(int width)
{
    // A width of 16 still gets the standard 17, while 17 gets 21.
    return width > kLineWidthTallestPlainRow ? width + kLineWidthPadding : kStandardRowHeight;
}

int QLPopUpTableViewController::findIndexInArrayForString(const QString& text) const
{
    const int rows = numberOfRows();
    // An empty text matches the first entry, if there is one.
    const QString wanted = text.toLower();
    for (int row = 0; row < rows; ++row) {
        const QString entry = objectValue(row);
        // Entries shorter than the text never match; only the entry's first characters are read.
        if (entry.size() >= text.size() && entry.left(text.size()).toLower() == wanted)
            return row;
    }
    // One past the last row means no match, so callers must check it before using it as an index.
    return rows;
}

// The row is passed on unchecked, -1 included; the button does the range check.
void QLPopUpTableViewController::rowPicked(int row) const
{
    if (mDelegate)
        mDelegate->popButtonSelectionDidChange(row);
}
