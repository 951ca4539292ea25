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
    update();
}

void QLToolbarPatternView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    skin::drawStretched(painter, rect(), mBackgroundPattern);
}

QLMainToobarView::QLMainToobarView(QWidget* parent) : QLToolbarPatternView("PrimaryToolbarPattern", parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QLAuxiliaryToolbarView::QLAuxiliaryToolbarView(QWidget* parent) : QLToolbarPatternView("SecondaryToolbarPattern", parent)
{
}
