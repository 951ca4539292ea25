/*
 * Plays the sound file of one shape through a small view with a loudspeaker picture, a play button
 * and a progress slider. The shape itself displays an image of that view, so each change of button
 * or slider ends in reloadDisplay, which captures the view again. While sound plays, a timer moves
 * the slider along with the player's position. A file without a known duration gets the same view
 * but no player, which is why most methods test for one.
 */
#include "media/QLAudioViewController.h"

#include "drawables/QLInteractiveShape.h"
#include "media/QLMovieFileProbe.h"
#include "media/QLPlayerControls.h"
#include "platform/LocalizedString.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QPainter>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The slider shows whole seconds, so five ticks a second keep it at most about a fifth of a second
// behind.
constexpr int kProgressIntervalMs = 200;
constexpr int kControlsHeight = 30;

// A loudspeaker with waves, the player's picture.
class SpeakerView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(0xee, 0xf2, 0xf6));
        const QPointF centre = QRectF(rect()).center();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2b, 0x6c, 0xc4));
        // The six points form a box 16 high on the left that widens into a cone 40 high, whose
        // mouth lies on the view's centre.
        painter.drawPolygon(QPolygonF({centre + QPointF(-24, -8), centre + QPointF(-12, -8), centre + QPointF(0, -20),
                                       centre + QPointF(0, 20), centre + QPointF(-12, 8), centre + QPointF(-24, 8)}));
        painter.setPen(QPen(QColor(0x2b, 0x6c, 0xc4), 4, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree from three o'clock, so each wave runs
        // from -50 to +50 degrees, open towards the speaker.
        for (qreal radius : {10.0, 20.0})
            painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -50 * 16, 100 * 16);
    }
};

}  // namespace

std::unique_ptr<QLAudioViewController> QLAudioViewController::controllerForElement(QLInteractiveShape* element)
{
    if (element == nullptr || !QFileInfo(element->resourcePath()).isFile()) {
        qWarning("Movie Creation Error... File path %s does not exists!!!",
                 element != nullptr ? qUtf8Printable(element->resourcePath()) : "");
        return nullptr;
    }
    // A duration that cannot be read counts as 0, and the constructor then makes no player.
    const qint64 duration = QLMovieFileProbe().durationMs(element->resourcePath()).value_or(0);
    return std::unique_ptr<QLAudioViewController>(new QLAudioViewController(element, duration));
}

QLAudioViewController::QLAudioViewController(QLInteractiveShape* element, qint64 durationMs)
    : QLPlayerViewController(element, QStringLiteral("QLAudioView")), mMovieDuration(QLTime::fromMilliseconds(durationMs))
{
    if (durationMs > 0) {
        mAudioMovie = std::make_unique<QMediaPlayer>();
        mAudio = std::make_unique<QAudioOutput>();
        // The player does not take ownership of the output, so mAudio has to outlive its use here.
        mAudioMovie->setAudioOutput(mAudio.get());
        mAudioMovie->setSource(QUrl::fromLocalFile(element->resourcePath()));
        connect(mAudioMovie.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                audioDidEnd();
        });
    }
    // The view gets its size in buildView, so this must come before the shape without a size takes
    // that size over.
    buildView();
    if (mElement->size().isEmpty())
        mElement->setSize(QSizeF(mView->size()));
    mElement->setImage(QImage());
    mProgressTimer.setInterval(kProgressIntervalMs);
    connect(&mProgressTimer, &QTimer::timeout, this,
            [this] { setProgressValue(QLTimeStrings::audioSecondsFromQTTime(currentTime().text())); });
}

QLAudioViewController::~QLAudioViewController()
{
    mProgressTimer.stop();
    // The player is destroyed here, while its audio output still exists.
    mAudioMovie.reset();
}

void QLAudioViewController::buildView()
{
    mView->resize(kSide, kSide);
    auto* column = new QVBoxLayout(mView.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch of 1 gives the picture all the height that the fixed controls leave.
    column->addWidget(new SpeakerView(mView.get()), 1);
    QWidget* controls = QLPlayerControls::controlsHolder(mView.get(), QStringLiteral("AudioControlsHolder"), kControlsHeight);
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(2, 2, 4, 2);
    row->setSpacing(2);
    mPlayButton = QLPlayerControls::controlButton(controls, QStringLiteral("Play"), QStringLiteral("PLAY_AUDIO"));
    mSlider = new QLSlider(controls);
    mSlider->setFixedHeight(20);
    mSlider->setOrientation(0);
    mSlider->setMinValue(0);
    // The maximum goes through the same conversion as the timer's position, so both are on one
    // scale of seconds.
    mSlider->setMaxValue(QLTimeStrings::audioSecondsFromQTTime(mMovieDuration.text()));
    mSlider->setValue(0.0);
    row->addWidget(mPlayButton);
    row->addWidget(mSlider, 1);
    column->addWidget(controls);
    connect(mPlayButton, &QAbstractButton::clicked, this, &QLAudioViewController::playButtonClicked);
    connect(mSlider, &QAbstractButton::clicked, this, &QLAudioViewController::progressSliderMoved);
}

void QLAudioViewController::addToView(QWidget* container)
{
    attach(container);
    update();
}

void QLAudioViewController::update()
{
    // The image is taken only when placeView reports success.
    if (placeView())
        reloadDisplay();
}

void QLAudioViewController::remove()
{
    // The timer stops before the view is detached, so no later tick moves the slider or captures
    // the view.
    mProgressTimer.stop();
    detach();
    if (mAudioMovie != nullptr)
        mAudioMovie->stop();
}

QLTime QLAudioViewController::currentTime() const
{
    // Without a player the time stays at zero.
    return QLTime::fromMilliseconds(mAudioMovie != nullptr ? mAudioMovie->position() : 0);
}

void QLAudioViewController::playButtonClicked()
{
    // The flag is flipped first and then decides everything below, so icon, player and timer
    // change together.
    mAudioInProgress = !mAudioInProgress;
    showPlayState(mAudioInProgress);
    if (mAudioInProgress) {
        if (mAudioMovie != nullptr)
            mAudioMovie->play();
        mProgressTimer.start();
    } else {
        if (mAudioMovie != nullptr)
            mAudioMovie->pause();
        mProgressTimer.stop();
    }
    reloadDisplay();
}

void QLAudioViewController::showPlayState(bool playing)
{
    // The button shows what the next press does: Pause while playing, Play otherwise.
    mPlayButton->setIcon(QLPlayerControls::glyph(playing ? QStringLiteral("Pause") : QStringLiteral("Play")));
    mPlayButton->setToolTip(platform::localizedString(playing ? QStringLiteral("PAUSE_AUDIO") : QStringLiteral("PLAY_AUDIO")));
}

void QLAudioViewController::progressSliderMoved()
{
    const QString time = QLTimeStrings::stringFromSeconds(mSlider->intValue());
    if (mAudioMovie != nullptr)
        mAudioMovie->setPosition(qint64(QLTimeStrings::secondsFromQTTime(time)) * 1000);
    // Puts the slider on the whole second that was sent to the player.
    setProgressValue(QLTimeStrings::secondsFromQTTime(time));
}

void QLAudioViewController::setProgressValue(int seconds)
{
    mSlider->setValue(double(seconds));
    reloadDisplay();
}

void QLAudioViewController::audioDidEnd()
{
    // Only the player's own status signal leads here, so mAudioMovie exists and needs no test.
    mProgressTimer.stop();
    mAudioInProgress = false;
    showPlayState(false);
    // The next press plays from the start.
    mAudioMovie->setPosition(0);
    setProgressValue(0);
}

void QLAudioViewController::reloadDisplay()
{
    // When there is no capture, the shape keeps the image it has.
    if (const QImage* capture = captureView())
        mElement->setImage(*capture);
}
