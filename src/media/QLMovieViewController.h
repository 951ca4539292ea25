#pragma once

// The live player of a video element: the picture over a strip of controls (backward, play
// or pause, forward, the progress slider), on a dialog background that tells the canvas of
// clicks beside the controls. The element's image on the page is a capture of the player
// with the current frame, mirrored by the element's flips (the controls never are).

#include "media/QLMovieDecoder.h"
#include "media/QLPlayerViewController.h"

#include "uicontrols/QLSlider.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <memory>

class QLInteractiveShape;

class QLMovieViewController : public QLPlayerViewController, public QLMovieViewDelegate {
    Q_OBJECT
public:
    static constexpr int kControlsHeight = 36;

    // Null when the element's file is missing or cannot be played.
    static std::unique_ptr<QLMovieViewController> controllerForElement(QLInteractiveShape* element);
    ~QLMovieViewController() override;

    // QLElementViewController
    void addToView(QWidget* container) override;
    // Lays the view out (on the element, or parked at the visible area's far corner while
    // inactive) and shows the current frame when nothing plays.
    void update() override;
    void remove() override;

    // QLMovieViewDelegate
    // Draws the frame into the picture and hands the capture to the element.
    void setImage(const QImage& frame) override;
    bool isMovieInProgress() const override { return mMovieInProgress; }
    void setIsMovieInProgress(bool inProgress) override;
    void movieDidEnd() override;
    void updateProgressSliderValue() override;

    void playButtonClicked();
    void progressSliderChanged();
    QLMovieDecoder& decoder() { return *mDecoder; }
    QAbstractButton* playButton() const { return mPlayButton; }
    QAbstractButton* backwardButton() const { return mBackwardButton; }
    QAbstractButton* forwardButton() const { return mForwardButton; }
    QLSlider* progressSlider() const { return mSlider; }
    // The frame drawn last, as the picture shows it.
    QImage pictureImage() const { return mPicture; }
    bool isWaitingForFirstImage() const { return mFirstImageTimer.isActive(); }

    // The rectangle of that aspect ratio fitted and centred in the bounds.
    static QRectF aspectRatioForImage(QSizeF image, const QRectF& bounds);
    static QImage flipImage(const QImage& image, bool vertically, bool horizontally);

private:
    QLMovieViewController(QLInteractiveShape* element, std::unique_ptr<QLMovieDecoder> decoder);
    void buildView();
    void reloadDisplay();
    void scheduleReload(int delayMs);
    void showPlayState(bool playing);

    std::unique_ptr<QLMovieDecoder> mDecoder;
    QPointer<QWidget> mPictureView;
    QPointer<QWidget> mControls;
    QPointer<QAbstractButton> mPlayButton;
    QPointer<QAbstractButton> mBackwardButton;
    QPointer<QAbstractButton> mForwardButton;
    QPointer<QLSlider> mSlider;
    QImage mPicture;
    QTimer mReloadTimer;
    // Redraws the still frame every 0.1 s until a capture reaches the element.
    QTimer mFirstImageTimer;
    QTimer mProgressTimer;
    bool mMovieInProgress = false;
};
