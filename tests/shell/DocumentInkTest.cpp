/*
 * Follows handwritten words on their way to a lesson's canvas: words given to the handwriting
 * object wait in a delayed call keyed addTextDataToCanvas, and once it runs they stand as text
 * boxes on the active drawing layer. The tests enter that path at different depths, by handing
 * over finished words, by drawing strokes for a scripted recogniser, or by letting tesseract read
 * drawn capitals. Results are read back from the layer and awaited with waitFor, since boxes come
 * later than the ink. The last two tests check the folder and file that saving a selection to the
 * media bank leaves behind.
 */
#include "InkFixture.h"
#include "LessonTestFixture.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLTextShape.h"
#include "media/QLWebCoreInkTimer.h"
#include "model/QLAppSettings.h"
#include "platform/Delayed.h"
#include "shell/InkServer.h"
#include "shell/QLToolbarNotifications.h"
#include "support/InkLetters.h"
#include "teaching/QLTextParserProvider.h"
#include "support/WaitFor.h"
#include "toolbars/QLMultimediaContentReceiver.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUuid>

namespace {

// Keeps the reported ink states in order, so a test can check the latest one and also that no
// further report came. The method's spelling has to match the base's virtual, or override would
// not compile.
struct FakeWebCoreTimer : QLWebCoreInkTimer {
    void upadteTimerWithInkState(bool active) override { states.append(active); }
    QList<bool> states;
};

// Gives each test a shown lesson whose ink goes to a scripted recogniser. The fake timer and the
// recogniser are members, so they last for the whole test body while the lesson uses them by
// pointer.
class DocumentInk : public LessonTestFixture {
protected:
    void SetUp() override
    {
        LessonTestFixture::SetUp();
        // The fake goes in before the lesson is made, so a state reported while the lesson is
        // being set up is recorded too.
        QLWebCoreInkTimer::setShared(&webCore);
        lesson = QLUDocument::newDocument();
        lesson->documentWindow()->show();
        // From here a phrase is answered only when the test calls answer(). The tesseract test
        // undoes this by setting a null recogniser.
        lesson->handwriting().inkView()->setRecognizer(&recognizer);
    }
    void TearDown() override
    {
        // webCore dies with the fixture, so the shared pointer must let go of it here or it would
        // dangle into the next test.
        QLWebCoreInkTimer::setShared(nullptr);
        LessonTestFixture::TearDown();
    }
    QLCanvasView* canvas() const { return lesson->lessonWindow().canvasView(); }
    QLElementDrawingLayer* layer() const
    {
        return canvas()->drawing()->activeLayerOfClass<QLElementDrawingLayer>();
    }
    // Collects the text boxes in the layer's own order, which the tests compare with the order of
    // inking. Other drawables are skipped by the cast. The pointers are borrowed from the layer
    // and hold only while the objects stay on it.
    QList<QLTextShape*> textBoxes() const
    {
        QList<QLTextShape*> boxes;
        for (const QLDrawableRef& object : layer()->objects())
            if (auto* box = dynamic_cast<QLTextShape*>(object.get()))
                boxes.append(box);
        return boxes;
    }
    QStringList texts() const
    {
        QStringList strings;
        for (const QLTextShape* box : textBoxes())
            strings.append(box->string());
        return strings;
    }
    // The corner of the rectangle the box was made with (its location is the centre).
    static QPointF topLeft(const QLTextShape& box)
    {
        // For example, a box of 80 by 30 with its centre at (240, 165) gives (200, 150).
        return box.location() - QPointF(box.size().width() / 2, box.size().height() / 2);
    }
    // A point of the canvas view in the window.
    QPointF windowPoint(QPointF viewPoint) const { return canvas()->mapTo(canvas()->window(), viewPoint); }

    // Places the words now instead of after the placement delay (placements() shows it).
    void placeNow() { platform::performNow(&lesson->handwriting(), QStringLiteral("addTextDataToCanvas")); }
    // The lesson's text placements still to come.
    std::vector<platform::PendingCall> placements() const
    {
        // The handwriting object may have calls under other keys waiting as well. They are dropped
        // so that the size of the result counts placements alone.
        std::vector<platform::PendingCall> calls = platform::pendingCalls(&lesson->handwriting());
        std::erase_if(calls, [](const platform::PendingCall& call) { return call.key != u"addTextDataToCanvas"; });
        return calls;
    }

    FakeWebCoreTimer webCore;
    inktest::ScriptedRecognizer recognizer;
    QLUDocument* lesson = nullptr;
};

// Covers joining and the restarted delay together: both words go to the same window point before
// the placement runs, so they must share one box, separated by a space.
TEST_F(DocumentInk, TwoWordsAtOnePointMakeOneBoxHalfASecondAfterTheSecond)
{
    const QPointF point = windowPoint({200, 150});
    lesson->handwriting().inkedText(QStringLiteral("w1"), point);
    const std::vector<platform::PendingCall> first = placements();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].seconds, QLLessonHandwriting::kInkPlacementDelay);
    lesson->handwriting().inkedText(QStringLiteral("w2"), point);
    // The second word asks for the placement anew, its whole delay to come.
    const std::vector<platform::PendingCall> second = placements();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].seconds, QLLessonHandwriting::kInkPlacementDelay);
    // The delay reads the same for an untouched call and a renewed one. Only the higher number
    // proves that the second word replaced the first call.
    EXPECT_GT(second[0].number, first[0].number);
    EXPECT_TRUE(textBoxes().isEmpty());
    placeNow();
    ASSERT_TRUE(waitFor([&] { return !textBoxes().isEmpty(); }));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("w1 w2")});
    EXPECT_TRUE(lesson->isDocumentEdited());
    // The word was given in window coordinates and the box lies in drawing coordinates, so the
    // expected corner comes from the same view point through the canvas's own conversion, with one
    // unit of tolerance.
    const QPointF pagePoint = canvas()->convertToDrawing({200, 150});
    EXPECT_NEAR(topLeft(*textBoxes().first()).x(), pagePoint.x(), 1.0);
    EXPECT_NEAR(topLeft(*textBoxes().first()).y(), pagePoint.y(), 1.0);
}

// Two words 200 apart are waiting when a single placement runs. It must make both boxes, in the
// order the words were inked.
TEST_F(DocumentInk, WordsAtOtherPointsMakeBoxesOfTheirOwn)
{
    lesson->handwriting().inkedText(QStringLiteral("one"), windowPoint({100, 100}));
    lesson->handwriting().inkedText(QStringLiteral("two"), windowPoint({300, 100}));
    placeNow();
    ASSERT_TRUE(waitFor([&] { return textBoxes().size() == 2; }));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

// The point is the same as in the joining test, but here a placement lies between the words. If
// placed words were kept, the second box would read "w1 w2" instead of "w2".
TEST_F(DocumentInk, AWordAtTheSamePointAfterThePlacementDoesNotRepeatThePlacedWords)
{
    const QPointF point = windowPoint({200, 150});
    lesson->handwriting().inkedText(QStringLiteral("w1"), point);
    placeNow();
    ASSERT_TRUE(waitFor([&] { return textBoxes().size() == 1; }));
    lesson->handwriting().inkedText(QStringLiteral("w2"), point);
    placeNow();
    ASSERT_TRUE(waitFor([&] { return textBoxes().size() == 2; }));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("w1"), QStringLiteral("w2")}));
}

TEST_F(DocumentInk, JoiningWordsLeavesTheLessonsOtherDelayedCallsAlone)
{
    lesson->lessonWindow().showProgressBar();
    // This call belongs to the lesson, not to its handwriting, and is still pending when the
    // second word renews the placement. Renewing must cancel by key and not sweep away everything
    // that is waiting.
    platform::performAfter(lesson, QStringLiteral("hideProgressBar"), 0.3, [this] { lesson->lessonWindow().hideProgressBar(); });
    const QPointF point = windowPoint({200, 150});
    lesson->handwriting().inkedText(QStringLiteral("w1"), point);
    lesson->handwriting().inkedText(QStringLiteral("w2"), point);
    // If the call had been cancelled, the bar would stay and this wait would run out. The words
    // are then placed by their own delay, without placeNow().
    EXPECT_TRUE(waitFor([&] { return !lesson->lessonWindow().isProgressBarShown(); }, 3000));
    ASSERT_TRUE(waitFor([&] { return !textBoxes().isEmpty(); }));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("w1 w2")});
}

TEST_F(DocumentInk, TheRecognitionToolKeepsTheOverlayAndAnyOtherToolRemovesIt)
{
    // The ink server is shared by the whole process, so the test compares with the count found at
    // the start and not with a fixed number.
    const quint32 users = InkServer::sharedInkServer().clientCount();
    lesson->toolbars().didSelectTextTool(nullptr, kHandwritingRecognitionTag);
    ASSERT_TRUE(lesson->toolbars().isInInkMode());
    QLInkView* ink = lesson->handwriting().inkView();
    EXPECT_EQ(ink->parentWidget(), canvas());
    EXPECT_EQ(ink->geometry(), canvas()->rect());
    EXPECT_TRUE(ink->isRecognizing());
    EXPECT_EQ(ink->delegate(), &lesson->handwriting());
    EXPECT_EQ(InkServer::sharedInkServer().clientCount(), users + 1);
    EXPECT_EQ(webCore.states, QList<bool>{true});

    // The overlay must follow the canvas when it is resized, or strokes near the new edges would
    // miss it.
    canvas()->resize(canvas()->size() + QSize(40, 30));
    EXPECT_EQ(ink->geometry(), canvas()->rect());

    // Choosing the tool a second time must not register another client: a second one would still
    // be counted after the single removal below.
    lesson->toolbars().didSelectTextTool(nullptr, kHandwritingRecognitionTag);
    EXPECT_TRUE(lesson->toolbars().isInInkMode());
    EXPECT_EQ(InkServer::sharedInkServer().clientCount(), users + 1);

    // Another tool is announced by notification here, not through didSelectTextTool, so this also
    // shows that the ink mode listens for tool changes while it is on.
    postToolSelectionChanged(kSelectToolTag);
    EXPECT_FALSE(lesson->toolbars().isInInkMode());
    EXPECT_FALSE(ink->isRecognizing());
    EXPECT_EQ(InkServer::sharedInkServer().clientCount(), users);
    EXPECT_EQ(webCore.states.last(), false);
    // No longer observing: a later tool change finds nothing to do.
    const qsizetype changes = webCore.states.size();
    postToolSelectionChanged(kSelectToolTag);
    EXPECT_EQ(webCore.states.size(), changes);
}

// With an editor open on the canvas, prepareInkView() leaves the overlay without a delegate.
// Strokes still build a phrase, but it ends without reaching the recogniser.
TEST_F(DocumentInk, WhileATextBoxIsEditedStrokesAreTakenButNoTextIsDelivered)
{
    // The canvas is the editor's parent and deletes it, so the test does not.
    auto* editor = new QTextEdit(canvas());
    canvas()->setTextEditingView(editor);
    editor->show();
    editor->setFocus();
    lesson->handwriting().prepareInkView();
    QLInkView* ink = lesson->handwriting().inkView();
    EXPECT_EQ(ink->delegate(), nullptr);
    inktest::drawWithMouse(ink, {{10, 10}, {10, 50}});
    EXPECT_TRUE(ink->isPhraseInProgress());
    // Runs the phrase's delayed end at once instead of waiting for the pause after the last
    // stroke.
    platform::performNow(ink, QStringLiteral("recognizePhrase"));
    ASSERT_TRUE(waitFor([&] { return !ink->isPhraseInProgress(); }));
    EXPECT_TRUE(recognizer.phrases.isEmpty());
    // Drawing on the overlay must not take the keyboard focus away from the text being edited.
    EXPECT_EQ(editor->window()->focusWidget(), editor);
}

// Walks the whole chain by hand: the stroke makes a phrase, the phrase is handed to the
// recogniser, the scripted answer becomes a waiting word, and placeNow() turns it into a box. The
// box belongs at (120, 90), where the stroke began.
TEST_F(DocumentInk, AScriptedPhraseBecomesATextBoxAtItsStartPoint)
{
    lesson->handwriting().prepareInkView();
    QLInkView* ink = lesson->handwriting().inkView();
    inktest::drawWithMouse(ink, {{120, 90}, {120, 140}});
    platform::performNow(ink, QStringLiteral("recognizePhrase"));
    // The answer can be given only once the request has arrived, so the test waits for it to be
    // pending.
    ASSERT_TRUE(waitFor([&] { return !recognizer.pending.isEmpty(); }));
    recognizer.answer(QStringLiteral("hello"));
    placeNow();
    ASSERT_TRUE(waitFor([&] { return !textBoxes().isEmpty(); }));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("hello")});
    const QPointF pagePoint = canvas()->convertToDrawing({120, 90});
    EXPECT_NEAR(topLeft(*textBoxes().first()).x(), pagePoint.x(), 1.0);
    EXPECT_NEAR(topLeft(*textBoxes().first()).y(), pagePoint.y(), 1.0);
}

TEST_F(DocumentInk, TesseractReadsCapitalsDrawnOnTheOverlayWhileTheMainThreadKeepsTicking)
{
    lesson->toolbars().didSelectTextTool(nullptr, kHandwritingRecognitionTag);
    QLInkView* ink = lesson->handwriting().inkView();
    // The lesson's own: the shared tesseract recogniser.
    ink->setRecognizer(nullptr);
    // The lower word starts at y 240. On a smaller overlay part of the strokes could fall outside
    // and the reading would fail for the wrong reason.
    ASSERT_GT(ink->height(), 360);
    ASSERT_GT(ink->width(), 400);

    // While the test waits for the words, the main thread only runs its event loop: a 10 ms
    // timer ticks about once per 10 ms of waiting unless the reading holds the thread.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    // Only ticks and time that pass inside waitFor are counted. Drawing the strokes keeps the main
    // thread busy itself and would spoil the ratio.
    int waitingTicks = 0;
    qint64 waitedMs = 0;

    const QList<QPair<QString, QPointF>> words{{QStringLiteral("LIFE"), {60, 80}}, {QStringLiteral("TILE"), {60, 240}}};
    for (const auto& [word, start] : words) {
        const qsizetype before = textBoxes().size();
        for (const inkletters::Stroke& stroke : inkletters::word(word, start, 70))
            inktest::drawWithMouse(ink, inkletters::densified(stroke, 4));
        const int ticksBefore = ticks;
        QElapsedTimer waited;
        waited.start();
        // Nothing is hurried here: the end of the phrase, the reading and the placement all run on
        // their own delays. The limit is generous because the first word also waits for the engine
        // to start.
        ASSERT_TRUE(waitFor([&] { return textBoxes().size() == before + 1; }, 120000)) << word.toStdString();
        waitedMs += waited.elapsed();
        waitingTicks += ticks - ticksBefore;
    }
    ticker.stop();
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("LIFE"), QStringLiteral("TILE")}));
    for (int index = 0; index < 2; ++index) {
        const QPointF pagePoint = canvas()->convertToDrawing(words[index].second);
        EXPECT_NEAR(topLeft(*textBoxes()[index]).x(), pagePoint.x(), 1.0);
        EXPECT_NEAR(topLeft(*textBoxes()[index]).y(), pagePoint.y(), 1.0);
    }
    // Starting the engine and reading take hundreds of milliseconds, none of them here: at
    // least half of the ticks came.
    EXPECT_GE(waitingTicks, waitedMs / 10 / 2);
}

TEST_F(DocumentInk, TheSelectionGoesIntoAFolderOfItsOwnInTheMediaBankAndToTheToolbarOnce)
{
    // Stores one entry per call, so the comparison below fails on a second hand-over as well as on
    // a wrong path.
    struct Receiver : QLMultimediaContentReceiver {
        void addContentToMultimedia(const QStringList& paths) override { handed.append(paths); }
        QList<QStringList> handed;
    } receiver;
    lesson->lessonWindow().toolbarController()->setMultimediaToolbarController(&receiver);
    // Text boxes are written through the text tools' parser, as in the program.
    QLTextParserProvider::registerWithFactory();
    const std::shared_ptr<QLTextShape> box = QLTextShape::textShapeWithString(QStringLiteral("bank"), {10, 10, 80, 30});
    layer()->addObject(box);
    layer()->replaceSelection(box);

    // The bank as other tests of the suite left it goes first.
    QDir bank(QString::fromStdString(QLAppSettings::CustomResourcesPath()) + QStringLiteral("/Media"));
    bank.removeRecursively();
    lesson->addSelectedObjectsToMediaBank({box});
    const QStringList folders = bank.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1);
    const QString uuid = folders.first();
    // QUuid::fromString gives a null id for malformed text, so this checks that the folder's name
    // is a well-formed UUID.
    EXPECT_FALSE(QUuid::fromString(uuid).isNull());
    // The file takes the part of the folder's name before the first hyphen: a folder 1a2b3c4d-...
    // holds 1a2b3c4d.qle.
    const QString file = bank.filePath(uuid + QLatin1Char('/') + uuid.section(QLatin1Char('-'), 0, 0) + QStringLiteral(".qle"));
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(receiver.handed, QList<QStringList>{QStringList{file}});
    // The receiver lives on this function's stack, so the controller must forget it before the
    // test returns.
    lesson->lessonWindow().toolbarController()->setMultimediaToolbarController(nullptr);
}

// An empty selection is what gets refused. The first half starts without a bank folder and expects
// that none is created, the second starts with an empty one.
TEST_F(DocumentInk, ARefusedMediaBankSaveLeavesNoFolder)
{
    const QString bankPath = QString::fromStdString(QLAppSettings::CustomResourcesPath()) + QStringLiteral("/Media");
    QDir(bankPath).removeRecursively();
    lesson->addSelectedObjectsToMediaBank({});
    EXPECT_FALSE(QFileInfo::exists(bankPath));
    // A bank folder that was there stays, empty as it was.
    ASSERT_TRUE(QDir().mkpath(bankPath));
    lesson->addSelectedObjectsToMediaBank({});
    EXPECT_TRUE(QFileInfo(bankPath).isDir());
    EXPECT_TRUE(QDir(bankPath).isEmpty());
}

}  // namespace
