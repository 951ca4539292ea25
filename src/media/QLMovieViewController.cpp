#include "media/QLMovieViewController.h"

#include "drawables/QLElementEffect.h"
#include "drawables/QLInteractiveShape.h"
#include "media/QLTime.h"
#include "platform/LocalizedString.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLDialogBackgrounds.h"
#include "uicontrols/QLSlider.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kReloadDelayMs = 200;
constexpr int kProgressIntervalMs = 1000;
const QColor kGlyph(0xff, 0xff, 0xff);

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
    const QImage& mPicture;
};

// "Play", "Pause", and the step glyphs, drawn for the buttons.
QIcon glyph(const QString& name)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGlyph);
    if (name == QLatin1String("Play")) {
        painter.drawPolygon(QPolygonF({{7, 4}, {20, 12}, {7, 20}}));
    } else if (name == QLatin1String("Pause")) {
        painter.drawRect(QRectF(6, 5, 4, 14));
        painter.drawRect(QRectF(14, 5, 4, 14));
    } else {
        const bool back = name == QLatin1String("Backward");
        for (qreal x : {3.0, 12.0})
            painter.drawPolygon(back ? QPolygonF({{x + 9, 5}, {x, 12}, {x + 9, 19}})
                                     : QPolygonF({{x, 5}, {x + 9, 12}, {x, 19}}));
    }
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

QToolButton* controlButton(QWidget* parent, const QString& name, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyph(name));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setToolTip(platform::localizedString(tip));
    return button;
}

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
    return std::unique_ptr<QLMovieViewController>(new QLMovieViewController(element, std::move(decoder)));
}

QLMovieViewController::QLMovieViewController(QLInteractiveShape* element, std::unique_ptr<QLMovieDecoder> decoder)
    : mElement(element), mDecoder(std::move(decoder))
{
    mDecoder->setDelegate(this);
    // A new element takes the movie's size with the controls under it.
    if (mElement->size().isEmpty() && !mDecoder->movieSize().isEmpty())
        mElement->setSize(QSizeF(mDecoder->movieSize()) + QSizeF(0, kControlsHeight));
    buildView();
    mReloadTimer.setSingleShot(true);
    connect(&mReloadTimer, &QTimer::timeout, this, [this] { reloadDisplay(); });
    mProgressTimer.setInterval(kProgressIntervalMs);
    connect(&mProgressTimer, &QTimer::timeout, this, [this] { updateProgressSliderValue(); });
    mMouseHitObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLMosueHit, mView.get(), [this](const platform::Notification&) { mIsMouseHit = true; });
}

QLMovieViewController::~QLMovieViewController()
{
    mReloadTimer.stop();
    mProgressTimer.stop();
    mMouseHitObserver.reset();
    mDecoder.reset();
}

void QLMovieViewController::buildView()
{
    mView = std::make_unique<QLDailogWindowBackGroundFlippedView>();
    mView->setObjectName(QStringLiteral("QLMovieView"));
    auto* column = new QVBoxLayout(mView.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    mPictureView = new PictureView(mView.get(), mPicture);
    column->addWidget(mPictureView, 1);
    mControls = new QWidget(mView.get());
    mControls->setObjectName(QStringLiteral("MovieControlsHolder"));
    mControls->setFixedHeight(kControlsHeight);
    auto* row = new QHBoxLayout(mControls);
    row->setContentsMargins(6, 4, 6, 4);
    mBackwardButton = controlButton(mControls, QStringLiteral("Backward"), QStringLiteral("BACKWARD_VIDEO"));
    mPlayButton = controlButton(mControls, QStringLiteral("Play"), QStringLiteral("PLAY_VIDEO"));
    mForwardButton = controlButton(mControls, QStringLiteral("Forward"), QStringLiteral("FORWARD_VIDEO"));
    mBackwardButton->setAutoRepeat(true);
    mForwardButton->setAutoRepeat(true);
    mSlider = new QLSlider(mControls);
    mSlider->setFixedHeight(20);
    mSlider->setOrientation(0);
    mSlider->setMinValue(0);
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
    mControls->setStyleSheet(QStringLiteral("background-color: rgba(34, 57, 90, 220);"));
}

void QLMovieViewController::addToView(QWidget* container)
{
    mContainer = container;
    mView->setParent(container);
    mView->show();
    update();
    reloadDisplay();
}

QWidget* QLMovieViewController::view() const
{
    return mView.get();
}

QWidget* QLMovieViewController::postEventView() const
{
    return mView.get();
}

void QLMovieViewController::update()
{
    if (mContainer == nullptr)
        return;
    const QRectF frame = mElement->frameForContainerView();
    QRect placed = frame.toRect();
    if (!mActive) {
        const QRect visible = mContainer->rect();
        placed.moveTopLeft(QPoint(visible.x() + visible.width() - 1, visible.y() + visible.height() - 1));
    }
    mView->setGeometry(placed);
    mView->layout()->activate();
    mView->QWidget::update();
    if (!mMovieInProgress)
        scheduleReload();
}

void QLMovieViewController::remove()
{
    mReloadTimer.stop();
    mProgressTimer.stop();
    mDecoder->exitMovie();
    mView->hide();
    mView->setParent(nullptr);
    mContainer = nullptr;
}

void QLMovieViewController::setActivate(bool activate)
{
    mActive = activate;
    update();
}

void QLMovieViewController::playButtonClicked()
{
    if (mMovieInProgress) {
        setIsMovieInProgress(false);
    } else {
        showPlayState(true);
        mDecoder->resumeMovie();
        mMovieInProgress = true;
        mProgressTimer.start();
    }
    scheduleReload();
}

void QLMovieViewController::showPlayState(bool playing)
{
    const QString name = playing ? QStringLiteral("Pause") : QStringLiteral("Play");
    mPlayButton->setIcon(glyph(name));
    mPlayButton->setToolTip(platform::localizedString(playing ? QStringLiteral("PAUSE_VIDEO") : QStringLiteral("PLAY_VIDEO")));
}

void QLMovieViewController::setIsMovieInProgress(bool inProgress)
{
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
    mSlider->setValue(0.0);
    scheduleReload();
}

void QLMovieViewController::updateProgressSliderValue()
{
    mSlider->setValue(double(QLTimeStrings::secondsFromQTTime(mDecoder->currentTime().text())));
}

void QLMovieViewController::progressSliderChanged()
{
    mDecoder->setCurrentTime(QLTime::fromMilliseconds(qint64(mSlider->intValue()) * 1000));
    scheduleReload();
}

void QLMovieViewController::scheduleReload()
{
    mReloadTimer.start(kReloadDelayMs);
}

void QLMovieViewController::reloadDisplay()
{
    setImage(mDecoder->currentFrameImage());
}

QRectF QLMovieViewController::aspectRatioForImage(QSizeF image, const QRectF& bounds)
{
    if (image.isEmpty() || bounds.isEmpty())
        return bounds;
    const qreal ratio = image.width() / image.height();
    qreal width = bounds.width();
    qreal height = bounds.height();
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
    return image.mirrored(horizontally, vertically);
}

void QLMovieViewController::setImage(const QImage& frame)
{
    if (!frame.isNull()) {
        QImage picture = flipImage(frame, mElement->flipV(), mElement->flipH());
        // The enabled effect works on every frame at the size the picture is shown.
        if (QLElementEffect* effect = mElement->effect(); effect != nullptr && effect->isEnabled()) {
            const QSizeF shown = aspectRatioForImage(picture.size(), QRectF(mPictureView->rect())).size();
            const QImage applied = effect->applyEffectWithElementImage(picture, shown);
            if (!applied.isNull())
                picture = applied;
        }
        mPicture = picture;
    }
    if (mPictureView != nullptr)
        mPictureView->update();
    if (const QImage* capture = focusedScreenshot())
        mElement->setImage(*capture);
}

const QImage* QLMovieViewController::focusedScreenshot()
{
    if (mContainer == nullptr || !mView->geometry().intersects(mContainer->rect()))
        return nullptr;
    if (mCapture.size() != mView->size())
        mCapture = QImage(mView->size(), QImage::Format_ARGB32_Premultiplied);
    mCapture.fill(Qt::transparent);
    mView->render(&mCapture);
    return &mCapture;
}
