/*
 * Drives a window's geometry from an animated value running from 0 to 1.
 */
#include "uicontrols/QLWindowAnimation.h"

#include <QWidget>

#include <cmath>

QLWindowAnimation::QLWindowAnimation(QObject* parent) : QVariantAnimation(parent)
{
    setStartValue(0.0);
    setEndValue(1.0);
}

void QLWindowAnimation::setWindow(QWidget* window)
{
    mAnimationWindow = window;
    mWindowFrame = window ? window->geometry() : QRect();
}

void QLWindowAnimation::setCurrentProgress(qreal progress)
{
    if (!mAnimationWindow)
        return;
    const int height = int(std::lround(progress * mWindowFrame.height()));
    // QRect::bottom() is y + height - 1, hence the + 1. For y 100 and height 200, progress 0.25
    // gives height 50 at y 250, ending at 300 as before.
    mAnimationWindow->setGeometry(mWindowFrame.x(), mWindowFrame.bottom() + 1 - height, mWindowFrame.width(), height);
}

void QLWindowAnimation::updateCurrentValue(const QVariant& value)
{
    setCurrentProgress(value.toReal());
}
