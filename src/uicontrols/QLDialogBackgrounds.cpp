/*
 * Paints the skinned backgrounds of dialogs and boxes and turns mouse events on them into
 * notifications. A press, a drag or a release ends in QLMouseSinkView::post(), which walks the
 * table the subclass handed to the constructor. Nine-part views keep their own copy of a picture
 * set and draw it over their bounds; the others fill or stretch a single image.
 */
#include "uicontrols/QLDialogBackgrounds.h"

#include "platform/NotificationCenter.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The first list goes out on a press, the second on drags and releases; the flag says whether the
// view is the notification's object. Here a press posts three notifications, the last without an
// object, and a drag posts only kQLMosueHit.
const QLMouseSinkView::Posts kWindowBackgroundPosts{
    {{kQLOrderOutWindow, true}, {kQLMosueHit, true}, {kQLDisableEyeDropper, false}}, {{kQLMosueHit, true}}};
const QLMouseSinkView::Posts kBoxPosts{{{kQLOrderOutWindow, true}, {kQLDisableEyeDropper, false}}, {}};
const QLMouseSinkView::Posts kGrabBackgroundPosts{{{kQLOrderOutWindow, true}, {kQLMosueHit, true}},
                                                  {{kQLMosueHit, true}}};

QImage backgroundPng(const QString& name)
{
    return QLUIControlsManager::sharedManager().loadImageNamed(name, QStringLiteral("png"));
}

}  // namespace

QLMouseSinkView::QLMouseSinkView(Posts posts, QWidget* parent) : QWidget(parent), mPosts(std::move(posts)) {}

void QLMouseSinkView::post(const std::vector<Post>& posts)
{
    for (const Post& each : posts)
        platform::NotificationCenter::defaultCenter().post(each.name, each.fromView ? this : nullptr);
}

void QLMouseSinkView::mousePressEvent(QMouseEvent* event)
{
    // Accepting stops Qt from passing the event on to the parent widget, so a press on a box does
    // not also run the table of the background around it.
    event->accept();
    post(mPosts.onPress);
}

void QLMouseSinkView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // With mouse tracking on, moves also arrive while no button is down; those are swallowed
    // without a notification.
    if (event->buttons() != Qt::NoButton)
        post(mPosts.onDragAndRelease);
}

void QLMouseSinkView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    post(mPosts.onDragAndRelease);
}

QLNinePartView::QLNinePartView(const skin::NinePartImages& images, Posts posts, QWidget* parent)
    : QLMouseSinkView(std::move(posts), parent), mImages(images)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A click on the background takes the keyboard focus away from the field that had it.
    setFocusPolicy(Qt::ClickFocus);
}

void QLNinePartView::setImage(int part, const QImage& image)
{
    // An index outside the set is ignored. Only this view's copy changes, so the shared set of
    // windowImages() keeps its pictures.
    if (part >= 0 && part < int(mImages.size())) {
        mImages[size_t(part)] = image;
        update();
    }
}

void QLNinePartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    skin::drawNinePartImage(painter, rect(), mImages);
}

const skin::NinePartImages& QLDailogWindowBackGroundVIiew::windowImages()
{
    // The names stand in the part order of setImage(): "CenterWB" is part 0 and "BottomCenter"
    // part 8, the one bottomCenterImage() returns. The set is loaded on the first call and shared
    // from then on.
    static const skin::NinePartImages images = skin::loadNinePartImages(
        {"CenterWB", "TopLeftWB", "LeftCenter", "BottomLeftWB", "TopRightWB", "RightCenter", "BottomRightWB",
         "TopCenterWB", "BottomCenter"});
    return images;
}

QLDailogWindowBackGroundVIiew::QLDailogWindowBackGroundVIiew(QWidget* parent)
    : QLNinePartView(windowImages(), kWindowBackgroundPosts, parent)
{
}

QLVideoBackgroundView::QLVideoBackgroundView(QWidget* parent) : QLDailogWindowBackGroundVIiew(parent)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void QLVideoBackgroundView::setBackgroundColor(const QColor& colour)
{
    mBackgroundColor = colour;
    update();
}

QBrush QLVideoBackgroundView::backgroundBrush()
{
    // A brush made from an image repeats it as a tile, so the part is not stretched here.
    if (!mBackgroundColor)
        return QBrush(bottomCenterImage());
    return QBrush(*mBackgroundColor);
}

void QLVideoBackgroundView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The clip makes the corners round, not the fill, so a repaint of just a part of the view is
    // cut by the same 8-pixel arcs.
    clip.addRoundedRect(rect(), 8.0, 8.0);
    painter.setClipPath(clip);
    painter.fillRect(event->rect(), backgroundBrush());
}

QLDailogBoxView::QLDailogBoxView(QWidget* parent)
    : QLNinePartView(skin::loadNinePartImages({"BoxBackGround", "BoxleftTop", "BoxleftCenter", "BoxleftBottom",
                                               "BoxRightTopBox", "BoxRightCenter", "BoxrightBottom", "BoxTopCenter",
                                               "BoxBottomCenter"}),
                     kBoxPosts, parent)
{
}

QLDialogBgndView::QLDialogBgndView(QWidget* parent) : QLMouseSinkView(kGrabBackgroundPosts, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::ClickFocus);
}

void QLDialogBgndView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    skin::drawStretched(painter, rect(), backgroundPng(QStringLiteral("imagegrabbg")));
}

QLDialogBackroundWithoutRoundEdge::QLDialogBackroundWithoutRoundEdge(QWidget* parent) : QLMouseSinkView({}, parent) {}

QImage QLDialogBackroundWithoutRoundEdge::backgroundImage()
{
    // Loaded on the first call. If the initialiser throws, the static stays unset and the next
    // call tries again.
    static const QImage image = QLUIControlsManager::sharedManager().requireImageNamed(
        QStringLiteral("CenterWB"), QStringLiteral("png"), "Toolbar Button background image not found");
    return image;
}

void QLDialogBackroundWithoutRoundEdge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fetching the image inside the callback puts a failing load under paintReportingFailures() as
    // well; fetched before it, a failure would be raised straight into Qt's event delivery.
    skin::paintReportingFailures("background", [&] { painter.fillRect(rect(), QBrush(backgroundImage())); });
}
