/*
 * Collects pen strokes, shows them, and turns each phrase into text for the delegate. Mouse and
 * tablet events go through beginStroke, extendStroke and endStroke into mStrokes; the end of a
 * stroke starts a timer, which hands the strokes to the recogniser, and textRecognized takes the
 * answer. Strokes are taken only between startRecognition and stopRecognition, and the run number
 * ties a late answer to the run it was asked in.
 */
#include "shell/QLInkView.h"

#include "canvas/QLCursorManager.h"
#include "platform/Delayed.h"
#include "platform/UserDefaults.h"
#include "platform/gui/CursorStack.h"
#include "platform/gui/TesseractInkRecognizer.h"
#include "shell/InkServer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>

#include <memory>

namespace {

const QString kRecognizeKey = QStringLiteral("recognizePhrase");
const QString kResetStartPointKey = QStringLiteral("resetInkStartPoint");
const QColor kInkColour(20, 40, 120);
const QColor kGuideColour(120, 150, 200, 120);
constexpr double kInkWidth = 3.0;

// Handed out by reference so that sharedRecognizer can fill the slot and the exit routine can
// empty it.
std::unique_ptr<platform::TesseractInkRecognizer>& recognizerSlot()
{
    static std::unique_ptr<platform::TesseractInkRecognizer> recognizer;
    return recognizer;
}

// Stays true once the application has gone, so that a late call gets null instead of a second
// recogniser that nothing would end.
bool gRecognizerEnded = false;

// Made on first use; it ends with the application object, so that its engine stops before
// the engine library's own data goes at exit. Null after that.
platform::InkRecognizer* sharedRecognizer()
{
    std::unique_ptr<platform::TesseractInkRecognizer>& recognizer = recognizerSlot();
    if (recognizer == nullptr && !gRecognizerEnded && QCoreApplication::instance() != nullptr) {
        recognizer = std::make_unique<platform::TesseractInkRecognizer>();
        // Registered together with the recogniser, so once; Qt runs it while the application
        // object is being destroyed.
        qAddPostRoutine([] {
            recognizerSlot().reset();
            gRecognizerEnded = true;
        });
    }
    return recognizer.get();
}

// Each point counts as a 0.1 square, so even a single dot has bounds: points at y 10 and y 30 give
// a top of 10 and a bottom of 30.1.
QRectF boundsOfStrokes(const QList<platform::InkStroke>& strokes)
{
    QPainterPath path;
    for (const platform::InkStroke& stroke : strokes)
        for (const QPointF& point : stroke)
            path.addRect(QRectF(point, QSizeF(0.1, 0.1)));
    return path.boundingRect();
}

}  // namespace

QLInkView::QLInkView(QWidget* parent)
    : QWidget(parent), mServer(InkServer::sharedInkServer())
{
    initCurrentInkSettings();
    // The overlay never takes the keyboard from a text box being edited.
    setFocusPolicy(Qt::NoFocus);
}

// An overlay destroyed while recognising still gives back its use of the ink server and the cursor
// it pushed.
QLInkView::~QLInkView()
{
    if (mShouldDraw)
        stopRecognition(nullptr);
}

void QLInkView::initCurrentInkSettings()
{
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    mHandwritingRecognitionLanguage = defaults.intValue(InkServer::kLanguageKey);
    mShouldRecognizeWesternEuropeanCharacters = defaults.boolValue(InkServer::kRecognizeEuropeanCharsKey);
}

void QLInkView::setHandwritingRecognitionLanguage(int language)
{
    mHandwritingRecognitionLanguage = language;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.setValue(InkServer::kLanguageKey, language);
    defaults.synchronize();
}

void QLInkView::setShouldRecognizeWesternEuropeanCharacters(bool recognize)
{
    mShouldRecognizeWesternEuropeanCharacters = recognize;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.setValue(InkServer::kRecognizeEuropeanCharsKey, recognize);
    defaults.synchronize();
}

// The mask keeps the mode in 0 to 3, so 5 becomes 1. Mode 3 leaves the drawing as it was: after 2
// then 3, strokeDrawingMode() answers 3 while the guides are still drawn.
void QLInkView::setStrokeDrawingMode(int mode)
{
    mStrokeDrawingMode = mode & 3;
    if (mStrokeDrawingMode != 3)
        mInkDrawingMode = mStrokeDrawingMode;
    update();
}

void QLInkView::startRecognition(QObject*)
{
    if (mShouldDraw)
        return;
    mShouldDraw = true;
    mServer.startInkServer();
}

void QLInkView::stopRecognition(QObject*)
{
    if (!mShouldDraw)
        return;
    mShouldDraw = false;
    mServer.stopInkServer();
    // An answer still under way carries the old number, and textRecognized drops it even if a new
    // run has started by then.
    ++mRun;
    mStrokes.clear();
    mStrokeOpen = false;
    platform::cancelDelayed(this, kRecognizeKey);
    if (mPushedCursor) {
        platform::popCursor();
        mPushedCursor = false;
    }
    update();
}

void QLInkView::showOver(QWidget* view)
{
    // The old view must let go of the filter before the parent changes, or its events would still
    // come here.
    if (parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    setParent(view);
    setGeometry(view->rect());
    view->installEventFilter(this);
    // setParent hides a widget, so it has to be shown again even if it was visible before.
    show();
    raise();
}

bool QLInkView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The resize is only watched, not consumed, so the view still handles it itself.
    return QWidget::eventFilter(watched, event);
}

// Mapping goes through whole pixels, so 10.6 counts as 11; an overlay that is its own window keeps
// the exact point.
QPointF QLInkView::windowPoint(QPointF viewPoint) const
{
    return window() == this ? viewPoint : QPointF(mapTo(window(), viewPoint.toPoint()));
}

void QLInkView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Must come before beginStroke, which copies this point for the phrase and adds the stroke
    // that makes a phrase count as in progress. Later strokes of the phrase leave it alone.
    if (!isPhraseInProgress())
        mInkStartPoint = windowPoint(event->position());
    beginStroke(event->position());
}

void QLInkView::mouseMoveEvent(QMouseEvent* event)
{
    // A move event names no single button, so the held ones are tested.
    if (event->buttons() & Qt::LeftButton)
        extendStroke(event->position());
}

void QLInkView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        endStroke();
}

void QLInkView::tabletEvent(QTabletEvent* event)
{
    // Qt makes mouse events out of tablet events that are not accepted; those would add every pen
    // stroke a second time.
    event->accept();
    const QPointF point = event->position();
    switch (event->type()) {
    case QEvent::TabletPress:
        // A pen point sets the start point only when none is kept.
        if (mInkStartPoint.isNull() && rect().contains(point.toPoint()))
            mInkStartPoint = windowPoint(point);
        beginStroke(point);
        break;
    case QEvent::TabletMove:
        if (mStrokeOpen)
            extendStroke(point);
        break;
    case QEvent::TabletRelease:
        endStroke();
        break;
    default:
        break;
    }
}

void QLInkView::beginStroke(QPointF point)
{
    if (!mShouldDraw)
        return;
    // A new stroke within the pause belongs to the same phrase, so the waiting recognition is
    // called off until this stroke ends.
    platform::cancelDelayed(this, kRecognizeKey);
    // Asked before the append below, after which a phrase is always in progress.
    if (!isPhraseInProgress())
        mPhraseStartPoint = mInkStartPoint;
    mStrokes.append(platform::InkStroke());
    mStrokeOpen = true;
    extendStroke(point);
}

void QLInkView::extendStroke(QPointF point)
{
    // The stroke stays open when the pen leaves the overlay; on return its points go on in the
    // same stroke.
    if (!mStrokeOpen || !rect().contains(point.toPoint()))
        return;
    mStrokes.last().append(point);
    update();
}

void QLInkView::endStroke()
{
    if (!mStrokeOpen)
        return;
    mStrokeOpen = false;
    // A stroke that never touched the overlay has no points and must not count as part of a
    // phrase.
    if (mStrokes.last().isEmpty())
        mStrokes.removeLast();
    // Also needed after an empty stroke: beginStroke has cancelled the timer of the strokes before
    // it, which would otherwise wait unread.
    if (isPhraseInProgress())
        platform::performAfter(this, kRecognizeKey, kRecognitionPause, [this] { recognizePhrase(); });
}

void QLInkView::recognizePhrase()
{
    // Emptied before the reading starts, so that strokes made meanwhile form a phrase of their
    // own.
    const QList<platform::InkStroke> strokes = std::exchange(mStrokes, {});
    update();
    // Without a delegate nothing is listening for the text.
    if (mDelegate == nullptr || strokes.isEmpty())
        return;
    platform::InkRecognizer* recognizer = mRecognizer != nullptr ? mRecognizer : sharedRecognizer();
    if (recognizer == nullptr)
        return;
    // Run and start point are copied now, since the next phrase or a stop may change the members
    // before the answer comes.
    const quint64 run = mRun;
    const QPointF start = mPhraseStartPoint;
    recognizer->recognize(strokes, this, [this, run, start](const QString& text) { textRecognized(text, start, run); });
}

void QLInkView::textRecognized(const QString& text, QPointF start, quint64 run)
{
    if (run != mRun || !mShouldDraw)
        return;
    if (!text.isEmpty() && mDelegate != nullptr)
        mDelegate->inkedText(text, start);
    // Each answer, even an empty one, restarts the delay: texts at 0 and 0.7 seconds clear the
    // start point at 1.7, not at 1.0.
    platform::cancelDelayed(this, kResetStartPointKey);
    platform::performAfter(this, kResetStartPointKey, kStartPointResetDelay, [this] { resetInkStartPoint(); });
    // Once a run: the cursor stack is the application's override cursor.
    if (!mPushedCursor) {
        platform::pushCursor(QLCursorManager::cursorNamed(QString::fromLatin1(kRecognitionCursorName), kRecognitionCursorHotSpot));
        mPushedCursor = true;
    }
}

void QLInkView::paintEvent(QPaintEvent*)
{
    if (mInkDrawingMode == 0 || mStrokes.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (mInkDrawingMode == 2) {
        // The guides run across the full width at the top and bottom of the phrase, drawn first so
        // that the ink lies over them.
        const QRectF bounds = boundsOfStrokes(mStrokes);
        painter.setPen(QPen(kGuideColour, 1.0, Qt::DashLine));
        painter.drawLine(QPointF(0, bounds.top()), QPointF(width(), bounds.top()));
        painter.drawLine(QPointF(0, bounds.bottom()), QPointF(width(), bounds.bottom()));
    }
    painter.setPen(QPen(kInkColour, kInkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const platform::InkStroke& stroke : mStrokes) {
        // A line needs two points, so a tap such as the dot of an i is drawn as a point, which the
        // round cap makes a disc.
        if (stroke.size() == 1) {
            painter.drawPoint(stroke.first());
            continue;
        }
        painter.drawPolyline(stroke.constData(), int(stroke.size()));
    }
}
