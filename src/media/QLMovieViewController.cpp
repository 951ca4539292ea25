/*
 * Joins a decoder, a picture widget and a strip of controls into one player and copies what it
 * shows into the element's image. Frames enter through setImage, from the decoder or from
 * reloadDisplay when a timer fires; there they are flipped, given the element's effect, stored in
 * mPicture and captured. The buttons and the slider act on the decoder, and delayed redraws share
 * one single-shot timer. mMovieInProgress decides whether a new layout or slider position needs
 * such a redraw.
 */
#include "media/QLMovieViewController.h"

#include "drawables/QLElementEffect.h"
#include "drawables/QLInteractiveShape.h"
#include "media/QLPlayerControls.h"
#include "media/QLTime.h"
#include "platform/LocalizedString.h"
#include "uicontrols/QLSlider.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kReloadDelayMs = 200;
constexpr int kSeekReloadDelayMs = 500;
constexpr int kFirstImageIntervalMs = 100;
constexpr int kMovieProgressIntervalMs = 1000;

// The player's picture: the composed frame, drawn by the player itself.
class PictureView : public QWidget {
public:
    PictureView(QWidget* parent, const QImage& picture) : QWidget(parent), mPicture(picture) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (!mPicture.isNull())
            painter.drawImage(QLMovieViewController::aspectRatioForImage(mPicture.size(), QRectF(rect())), mPicture);
    }

private:
    // A reference to the controller's own picture: a new frame needs only an update() here, and
    // the controller's image must exist whenever this widget paints.
    const QImage& mPicture;
};

}  // namespace

std::unique_ptr<QLMovieViewController> QLMovieViewController::controllerForElement(QLInteractiveShape* element)
{
    if (element == nullptr || !QFileInfo(element->resourcePath()).isFile()) {
        qWarning("Movie Creation Error... File path %s does not exists!!!",
                 element != nullptr ? qUtf8Printable(element->resourcePath()) : "");
        return nullptr;
    }
    QLMovieError error;
    auto decoder = std::make_unique<QLMovieDecoder>(element->resourcePath(), &error);
    if (!decoder->isOpen())
        return nullptr;
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<QLMovieViewController>(new QLMovieViewController(element, std::move(decoder)));
}

QLMovieViewController::QLMovieViewController(QLInteractiveShape* element, std::unique_ptr<QLMovieDecoder> decoder)
    : QLPlayerViewController(element, QStringLiteral("QLMovieView")), mDecoder(std::move(decoder))
{
    // The decoder keeps a plain pointer to this controller, so it must not outlive it. For an
    // element without a size, a 640x360 movie gives 640x396, the extra 36 being the controls.
    mDecoder->setDelegate(this);
    // A new element takes the movie's size with the controls under it.
    if (mElement->size().isEmpty() && !mDecoder->movieSize().isEmpty())
        mElement->setSize(QSizeF(mDecoder->movieSize()) + QSizeF(0, kControlsHeight));
    buildView();
    mReloadTimer.setSingleShot(true);
    connect(&mReloadTimer, &QTimer::timeout, this, [this] { reloadDisplay(); });
    mFirstImageTimer.setInterval(kFirstImageIntervalMs);
    connect(&mFirstImageTimer, &QTimer::timeout, this, [this] { reloadDisplay(); });
    // Runs from construction, before there is a container. Until the view is attached and partly
    // visible captureView gives null, so the timer keeps trying.
    mFirstImageTimer.start();
    mProgressTimer.setInterval(kMovieProgressIntervalMs);
    connect(&mProgressTimer, &QTimer::timeout, this, [this] { updateProgressSliderValue(); });
}

QLMovieViewController::~QLMovieViewController()
{
    mReloadTimer.stop();
    mFirstImageTimer.stop();
    mProgressTimer.stop();
    // mDecoder is declared first and would otherwise be destroyed last, after the picture and
    // timers that its delegate calls use.
    mDecoder.reset();
}

void QLMovieViewController::buildView()
{
    auto* column = new QVBoxLayout(mView.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    mPictureView = new PictureView(mView.get(), mPicture);
    // The stretch of 1 gives the picture all the height that the fixed-height controls leave.
    column->addWidget(mPictureView, 1);
    mControls = QLPlayerControls::controlsHolder(mView.get(), QStringLiteral("MovieControlsHolder"), kControlsHeight);
    auto* row = new QHBoxLayout(mControls);
    row->setContentsMargins(6, 4, 6, 4);
    mBackwardButton = QLPlayerControls::controlButton(mControls, QStringLiteral("Backward"), QStringLiteral("BACKWARD_VIDEO"));
    mPlayButton = QLPlayerControls::controlButton(mControls, QStringLiteral("Play"), QStringLiteral("PLAY_VIDEO"));
    mForwardButton = QLPlayerControls::controlButton(mControls, QStringLiteral("Forward"), QStringLiteral("FORWARD_VIDEO"));
    // A button held down keeps sending clicked, and each click is one more step of the decoder.
    mBackwardButton->setAutoRepeat(true);
    mForwardButton->setAutoRepeat(true);
    mSlider = new QLSlider(mControls);
    mSlider->setFixedHeight(20);
    mSlider->setOrientation(0);
    mSlider->setMinValue(0);
    // The slider counts in seconds; progressSliderChanged multiplies by 1000 to get back to
    // milliseconds.
    mSlider->setMaxValue(QLTimeStrings::secondsFromQTTime(mDecoder->movieDuration().text()));
    mSlider->setValue(0.0);
    for (QWidget* control : {static_cast<QWidget*>(mBackwardButton), static_cast<QWidget*>(mPlayButton),
                             static_cast<QWidget*>(mForwardButton)})
        row->addWidget(control);
    row->addWidget(mSlider, 1);
    column->addWidget(mControls);
    connect(mPlayButton, &QAbstractButton::clicked, this, &QLMovieViewController::playButtonClicked);
    connect(mBackwardButton, &QAbstractButton::clicked, this, [this] { mDecoder->backward(); });
    connect(mForwardButton, &QAbstractButton::clicked, this, [this] { mDecoder->forward(); });
    connect(mSlider, &QAbstractButton::clicked, this, &QLMovieViewController::progressSliderChanged);
}

void QLMovieViewController::addToView(QWidget* container)
{
    // The order matters: placing needs the container set by attach, and the capture made by
    // reloadDisplay takes its size from the placed view.
    attach(container);
    update();
    reloadDisplay();
}

void QLMovieViewController::update()
{
    if (placeView() && !mMovieInProgress)
        scheduleReload(kReloadDelayMs);
}

void QLMovieViewController::remove()
{
    // The timers stop first, so no delayed redraw or slider update reaches the player after its
    // movie has been left.
    mReloadTimer.stop();
    mFirstImageTimer.stop();
    mProgressTimer.stop();
    mDecoder->exitMovie();
    detach();
}

void QLMovieViewController::playButtonClicked()
{
    // Pausing can go through setIsMovieInProgress, which also updates the button and the decoder.
    // Starting is spelled out here because that method only sets the flag when given true.
    if (mMovieInProgress) {
        setIsMovieInProgress(false);
    } else {
        showPlayState(true);
        mDecoder->resumeMovie();
        mMovieInProgress = true;
        mProgressTimer.start();
    }
    scheduleReload(kReloadDelayMs);
}

void QLMovieViewController::showPlayState(bool playing)
{
    const QString name = playing ? QStringLiteral("Pause") : QStringLiteral("Play");
    mPlayButton->setIcon(QLPlayerControls::glyph(name));
    mPlayButton->setToolTip(platform::localizedString(playing ? QStringLiteral("PAUSE_VIDEO") : QStringLiteral("PLAY_VIDEO")));
}

void QLMovieViewController::setIsMovieInProgress(bool inProgress)
{
    // An unchanged value ends here, and the flag is set before the decoder is paused, so a nested
    // call with the same value does no work.
    if (inProgress == mMovieInProgress)
        return;
    mMovieInProgress = inProgress;
    if (!inProgress) {
        showPlayState(false);
        mDecoder->pauseMovie();
        mProgressTimer.stop();
    }
}

void QLMovieViewController::movieDidEnd()
{
    setIsMovieInProgress(false);
    // Outside setIsMovieInProgress, so the slider returns to the start even if the flag was
    // already cleared.
    mSlider->setValue(0.0);
    scheduleReload(kReloadDelayMs);
}

void QLMovieViewController::updateProgressSliderValue()
{
    mSlider->setValue(double(QLTimeStrings::secondsFromQTTime(mDecoder->currentTime().text())));
    // While playing, the decoder's frames show the new place.
    if (!mMovieInProgress)
        scheduleReload(kSeekReloadDelayMs);
}

void QLMovieViewController::progressSliderChanged()
{
    // A slider value of 12 seeks to 12000 ms; the product is computed in 64 bits.
    mDecoder->setCurrentTime(QLTime::fromMilliseconds(qint64(mSlider->intValue()) * 1000));
    scheduleReload(kSeekReloadDelayMs);
}

void QLMovieViewController::scheduleReload(int delayMs)
{
    // Starting a running timer restarts it, so several requests in a row give one redraw, after
    // the delay of the last.
    mReloadTimer.start(delayMs);
}

void QLMovieViewController::reloadDisplay()
{
    setImage(mDecoder->currentFrameImage());
}

QRectF QLMovieViewController::aspectRatioForImage(QSizeF image, const QRectF& bounds)
{
    // Also keeps the divisions below from meeting a zero height.
    if (image.isEmpty() || bounds.isEmpty())
        return bounds;
    const qreal ratio = image.width() / image.height();
    qreal width = bounds.width();
    qreal height = bounds.height();
    // A 640x360 image has a ratio of about 1.78. In bounds of 800x360 the width shrinks to 640,
    // leaving 80 on each side; in 400x400 the height shrinks to 225, leaving 87.5 above and below.
    if (width / height > ratio)
        width = height * ratio;
    else if (width / height < ratio)
        height = width / ratio;
    return {bounds.x() + bounds.width() / 2 - width / 2, bounds.y() + bounds.height() / 2 - height / 2, width, height};
}

QImage QLMovieViewController::flipImage(const QImage& image, bool vertically, bool horizontally)
{
    if (!vertically && !horizontally)
        return image;
    // mirrored takes the horizontal flag first, the reverse of this method's order.
    return image.mirrored(horizontally, vertically);
}

void QLMovieViewController::setImage(const QImage& frame)
{
    // A null frame keeps the former picture, but the view is still redrawn and captured, so a
    // change of layout reaches the element.
    if (!frame.isNull()) {
        QImage picture = flipImage(frame, mElement->flipV(), mElement->flipH());
        // The enabled effect works on every frame at the size the picture is shown.
        if (QLElementEffect* effect = mElement->effect(); effect != nullptr && effect->isEnabled()) {
            const QSizeF shown = aspectRatioForImage(picture.size(), QRectF(mPictureView->rect())).size();
            const QImage applied = effect->applyEffectWithElementImage(picture, shown);
            // An effect that yields nothing leaves the flipped frame in use.
            if (!applied.isNull())
                picture = applied;
        }
        mPicture = picture;
    }
    if (mPictureView != nullptr)
        mPictureView->update();
    // The capture holds the whole view, controls included. The first one that succeeds ends the
    // repeated redraws started in the constructor.
    if (const QImage* capture = captureView()) {
        mFirstImageTimer.stop();
        mElement->setImage(*capture);
    }
}
