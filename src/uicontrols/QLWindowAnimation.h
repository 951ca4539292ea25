#pragma once

#include <QPointer>
#include <QRect>
#include <QVariantAnimation>

// Grows a window's height from 0 to its full height with the bottom edge fixed.
class QLWindowAnimation : public QVariantAnimation {
    Q_OBJECT
public:
    explicit QLWindowAnimation(QObject* parent = nullptr);

    QWidget* window() const { return mAnimationWindow; }
    // Takes the window and its current frame as the full frame.
    void setWindow(QWidget* window);
    QRect windowFrame() const { return mWindowFrame; }
    void setWindowFrame(const QRect& frame) { mWindowFrame = frame; }

    // Progress 0 to 1: the captured origin and width, the height that part of the full one.
    void setCurrentProgress(qreal progress);

protected:
    void updateCurrentValue(const QVariant& value) override;

private:
    QPointer<QWidget> mAnimationWindow;
    QRect mWindowFrame;
};
