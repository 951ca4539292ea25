#pragma once

// The live player of an audio element: a loudspeaker over a strip with play or pause and
// the progress slider, on a dialog background that tells the canvas of clicks beside the
// controls. The element's image on the page is a capture of the player.

#include "media/QLPlayerViewController.h"
#include "media/QLTime.h"
#include "uicontrols/QLSlider.h"

#include <QAbstractButton>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QAudioOutput;
class QLInteractiveShape;
class QMediaPlayer;

class QLAudioViewController : public QLPlayerViewController {
    Q_OBJECT
public:
    static constexpr int kSide = 100;

    // Null when the element's file is missing; a file that cannot be played gives a player
    // without sound.
    static std::unique_ptr<QLAudioViewController> controllerForElement(QLInteractiveShape* element);
    ~QLAudioViewController() override;

    // QLElementViewController
    void addToView(QWidget* container) override;
    void update() override;
    void remove() override;

    void playButtonClicked();
    void progressSliderMoved();
    bool audioInProgress() const { return mAudioInProgress; }
    QLTime currentTime() const;
    QAbstractButton* playButton() const { return mPlayButton; }
    QLSlider* progressSlider() const { return mSlider; }

private:
    QLAudioViewController(QLInteractiveShape* element, qint64 durationMs);
    void buildView();
    void setProgressValue(int seconds);
    void showPlayState(bool playing);
    void audioDidEnd();
    void reloadDisplay();

    std::unique_ptr<QMediaPlayer> mAudioMovie;
    std::unique_ptr<QAudioOutput> mAudio;
    QLTime mMovieDuration;
    QPointer<QAbstractButton> mPlayButton;
    QPointer<QLSlider> mSlider;
    QTimer mProgressTimer;
    bool mAudioInProgress = false;
};
