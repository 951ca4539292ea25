/*
 * Frames a document view in a two by two grid: the corner and the horizontal ruler above, the
 * vertical ruler and the document view below. Hidden rulers give their row and column back to the
 * view. The rulers get no client here, so they stay without marks until setClientView() is called
 * on them.
 */
#include "platform/gui/ScrollView.h"

#include "platform/gui/RulerView.h"

#include <QGridLayout>

namespace platform {

ScrollView::ScrollView(QWidget* parent)
    : QWidget(parent),
      mLayout(new QGridLayout(this)),
      mCorner(new QWidget(this)),
      mHorizontalRuler(new RulerView(Qt::Horizontal, this)),
      mVerticalRuler(new RulerView(Qt::Vertical, this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mCorner->setFixedSize(RulerView::kThickness, RulerView::kThickness);
    // Without this the corner would not paint the palette colour below, which matches the rulers'
    // background.
    mCorner->setAutoFillBackground(true);
    QPalette palette = mCorner->palette();
    palette.setColor(QPalette::Window, QColor(0xf2, 0xf2, 0xf2));
    mCorner->setPalette(palette);
    mLayout->addWidget(mCorner, 0, 0);
    mLayout->addWidget(mHorizontalRuler, 0, 1);
    mLayout->addWidget(mVerticalRuler, 1, 0);
    setRulersVisible(false);
}

void ScrollView::setDocumentView(QWidget* view)
{
    // This only takes the old view out of the grid; it stays a child widget.
    if (mDocumentView != nullptr)
        mLayout->removeWidget(mDocumentView);
    mDocumentView = view;
    if (view != nullptr)
        mLayout->addWidget(view, 1, 1);
}

void ScrollView::setRulersVisible(bool visible)
{
    mRulersVisible = visible;
    for (QWidget* part : {mCorner, static_cast<QWidget*>(mHorizontalRuler), static_cast<QWidget*>(mVerticalRuler)})
        part->setVisible(visible);
}

ScrollView* ScrollView::enclosingScrollView(const QWidget* widget)
{
    // The search starts at the parent, so a scroll view is not its own answer.
    for (QWidget* up = widget != nullptr ? widget->parentWidget() : nullptr; up != nullptr; up = up->parentWidget())
        if (auto* scroll = dynamic_cast<ScrollView*>(up))
            return scroll;
    return nullptr;
}

}  // namespace platform
