#include "uicontrols/QLToolbarViews.h"

#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPainter>

QLToolbarPatternView::QLToolbarPatternView(const char* patternName, QWidget* parent)
    : QWidget(parent),
      mBackgroundPattern(QLUIControlsManager::sharedManager().requireImageNamed(
          QString::fromLatin1(patternName), QStringLiteral("tiff"),
          "Could not locate and find the main toolbar background pattern image"))
{
}

void QLToolbarPatternView::setBackgroundPattern(const QImage& pattern)
{
    mBackgroundPattern = pattern;
    mStretched = QPixmap();
    update();
}

void QLToolbarPatternView::paintEvent(QPaintEvent*)
{
    if (mStretched.size() != size()) {
        mStretched = QPixmap(size());
        mStretched.fill(Qt::transparent);
        QPainter stretching(&mStretched);
        skin::drawStretched(stretching, rect(), mBackgroundPattern);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, mStretched);
}

QLMainToobarView::QLMainToobarView(QWidget* parent) : QLToolbarPatternView("PrimaryToolbarPattern", parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QLAuxiliaryToolbarView::QLAuxiliaryToolbarView(QWidget* parent) : QLToolbarPatternView("SecondaryToolbarPattern", parent)
{
}
