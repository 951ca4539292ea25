#pragma once

#include "platform/NotificationCenter.h"
#include "platform/gui/InkRecognizer.h"

#include <QList>
#include <QPointF>
#include <QWidget>

class InkServer;
class QTabletEvent;

// Receives the text read from the handwriting on an ink view.
class QLInkViewDelegate {
public:
    virtual ~QLInkViewDelegate() = default;
    // The point is where the phrase began, in the window's coordinates.
    virtual void inkedText(const QString& text, QPointF point) = 0;
};

// A transparent overlay that collects pen strokes from the mouse and from a tablet while
// recognition runs. A phrase ends when the pen rests for kRecognitionPause; its strokes are
// then read by the recogniser off the main thread and the text handed to the delegate with
// the start point the phrase began with. A mouse phrase takes its first point as start
// point; a pen keeps the start point until writing pauses for kStartPointResetDelay after
// a text, so its words written in quick succession share one place.
class QLInkView : public QWidget {
    Q_OBJECT
public:
    // How long the pen rests before the phrase is read: long enough to move the mouse to the
    // next letter, short enough that the text follows the writing.
    static constexpr double kRecognitionPause = 0.8;
    static constexpr double kStartPointResetDelay = 1.0;
    static constexpr const char* kRecognitionCursorName = "text_recognition.cur";
    static constexpr QPoint kRecognitionCursorHotSpot{10, 20};

    explicit QLInkView(QWidget* parent = nullptr);
    ~QLInkView() override;

    // The Ink preferences "language" and "recognizeEuropeanChars", read at creation; the
    // setters store them back.
    void initCurrentInkSettings();
    int handwritingRecognitionLanguage() const { return mHandwritingRecognitionLanguage; }
    void setHandwritingRecognitionLanguage(int language);
    bool shouldRecognizeWesternEuropeanCharacters() const { return mShouldRecognizeWesternEuropeanCharacters; }
    void setShouldRecognizeWesternEuropeanCharacters(bool recognize);
    // 0 draws nothing, 1 the ink, 2 the ink and writing guides; 3 is only stored.
    int strokeDrawingMode() const { return mStrokeDrawingMode; }
    void setStrokeDrawingMode(int mode);

    // Not owned; null drops the texts.
    QLInkViewDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLInkViewDelegate* delegate) { mDelegate = delegate; }
    // The shared tesseract recogniser unless another is set; not owned. Null: the shared one.
    void setRecognizer(platform::InkRecognizer* recognizer) { mRecognizer = recognizer; }

    // One user more of the ink server; strokes are collected from now on. A second start
    // without a stop in between changes nothing.
    void startRecognition(QObject* sender);
    // The server's user goes, the strokes of the phrase are dropped, and a phrase being
    // read delivers nothing.
    void stopRecognition(QObject* sender);
    bool isRecognizing() const { return mShouldDraw; }

    QPointF inkStartPoint() const { return mInkStartPoint; }
    void setInkStartPoint(QPointF point) { mInkStartPoint = point; }
    // (0, 0): the next phrase takes its own start point.
    void resetInkStartPoint() { mInkStartPoint = QPointF(); }
    // Strokes collected and not yet handed to the recogniser.
    bool isPhraseInProgress() const { return !mStrokes.isEmpty(); }
    const QList<platform::InkStroke>& phraseStrokes() const { return mStrokes; }

    // Lies over the whole view and follows its size.
    void showOver(QWidget* view);

    // The lesson's additions (QLInkViewDocumentAdditions.cpp): the overlay follows the tool.
    // Observes "ToolBarSlectionToolIsChanged" with dismissInkView.
    void observeToolSelection();
    // Any tool but handwriting recognition removes the overlay from its view, stops the
    // observation and recognition, and gives the web engine its normal rate back.
    void dismissInkView(const platform::Notification& notification);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pen goes down at the point (view coordinates).
    void beginStroke(QPointF point);
    // Points outside the overlay are swallowed.
    void extendStroke(QPointF point);
    void endStroke();
    void recognizePhrase();
    // The recogniser's answer for the phrase that began at the start point in the run.
    void textRecognized(const QString& text, QPointF start, quint64 run);
    QPointF windowPoint(QPointF viewPoint) const;

    bool mShouldRecognizeWesternEuropeanCharacters = false;
    int mHandwritingRecognitionLanguage = 0;
    int mStrokeDrawingMode = 0;
    // What is drawn: the last mode of 0 to 2 set.
    int mInkDrawingMode = 0;
    QLInkViewDelegate* mDelegate = nullptr;
    bool mShouldDraw = false;
    QPointF mInkStartPoint;
    // The start point when the phrase's first stroke began: its text is placed there.
    QPointF mPhraseStartPoint;
    InkServer& mServer;
    platform::InkRecognizer* mRecognizer = nullptr;
    QList<platform::InkStroke> mStrokes;
    bool mStrokeOpen = false;
    // Counts recognition runs, so that the answers of a stopped run are dropped.
    quint64 mRun = 0;
    bool mPushedCursor = false;
    platform::ObserverToken mToolSelectionObserver;
};
