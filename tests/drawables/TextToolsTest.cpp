/*
 * Drives the text tools by clicking characters in boxes, with recording services in place of
 * speech, guided reading and cloze. The fixture installs the three services as the shared ones;
 * click() selects a tool, works out where a character lies on the page and sends a mouse-down, and
 * the box then calls the service that the tool belongs to. The tests read back what the services,
 * the page and the box recorded. Order matters, since a service can hold on to the box of an
 * earlier click and the next click is judged against it.
 */
#include "TextFixture.h"
#include "drawables/QLTextToolServices.h"
#include "platform/NotificationCenter.h"

namespace {

// Speaks nothing: remembers what it was asked.
class FakeSpeech : public QLTextSpeechService {
public:
    const QLTextShape* shape = nullptr;
    QString text;
    bool speaking = false;
    QStringList spoken;
    int stops = 0;

    const QLTextShape* textShape() const override { return shape; }
    void setTextShape(const QLTextShape* s) override { shape = s; }
    void setStringData(const QString& t) override { text = t; }
    void startSpeaking() override
    {
        // Nothing ends the speech by itself: it lasts until stopSpeaking(), so a later click finds
        // the box still speaking.
        speaking = true;
        spoken.append(text);
    }
    bool isSpeaking() const override { return speaking; }
    void stopSpeaking() override
    {
        speaking = false;
        ++stops;
    }
};

class FakeReadWithMe : public QLReadWithMeService {
public:
    QLTextShape* current = nullptr;
    QList<QPair<QLTextShape*, int>> words;
    QList<QLTextShape*> resets;
    int word = 0;

    void setCurrentTextShape(QLTextShape* shape) override
    {
        current = shape;
        word = 0;
    }
    // Stores the word's index before counting on, so the first call for a newly set box records 0.
    void moveToNextWord() override { words.append({current, word++}); }
    // Records the box being left, so a reset has to come before the new current shape is set.
    void resetReading() override { resets.append(current); }
};

// Cuts the word as the cloze controller does.
class FakeCloze : public QLClozeService {
public:
    QLTextShape* current = nullptr;
    int initialised = 0;

    QLTextShape* currentTextShape() const override { return current; }
    void setCurrentTextShape(QLTextShape* shape) override { current = shape; }
    void initializeTool() override { ++initialised; }
    void cutAndPasteWordAtRange(QLTextRange range) override
    {
        // Works on the current shape, so that has to be set before the cut; the gap text is the
        // same whatever the word's length.
        current->replaceStringForClozeToolInRange(range, kGapFillText);
    }
};

class TextTools : public TextBox {
protected:
    void SetUp() override
    {
        TextBox::SetUp();
        QLTextSpeechService::setShared(&speech);
        QLReadWithMeService::setShared(&reading);
        QLClozeService::setShared(&cloze);
    }
    void TearDown() override
    {
        // The services are members of this fixture, so the shared pointers must not outlive it.
        QLTextSpeechService::setShared(nullptr);
        QLReadWithMeService::setShared(nullptr);
        QLClozeService::setShared(nullptr);
    }
    // Clicks the box with the tool at the character.
    void click(QLTextShape& shape, quint32 tool, int character)
    {
        state.tool = tool;
        // Rectangles count from the text's start, 2 points inside the box; location minus (150,
        // 50) is the corner of an unturned 300 by 100 box. For a box at (0, 200) that adds (0,
        // 200).
        const QPointF point = shape.rectArrayOfChars().at(character).center() + QPointF(2, 2) +
                              shape.location() - QPointF(150, 50);
        shape.mouseDownAtPoint(point, QLDrawableShape::kPartBody, platform::MouseEvent());
    }

    FakeSpeech speech;
    FakeReadWithMe reading;
    FakeCloze cloze;
};

TEST_F(TextTools, ReadingTheBoxThatIsSpeakingIsIgnoredAnotherStopsIt)
{
    const auto a = box(QStringLiteral("first box"));
    const auto b = box(QStringLiteral("second box"), QRectF(0, 200, 300, 100));
    click(*a, QLTextShape::kToolReadAll, 0);
    click(*a, QLTextShape::kToolReadAll, 0);
    EXPECT_EQ(speech.spoken, QStringList{QStringLiteral("first box")});
    click(*b, QLTextShape::kToolReadAll, 0);
    EXPECT_EQ(speech.stops, 1);
    EXPECT_EQ(speech.spoken.last(), QStringLiteral("second box"));
    EXPECT_EQ(speech.textShape(), b.get());
}

TEST_F(TextTools, AWordIsReadAlone)
{
    const auto a = box(QStringLiteral("read this"));
    click(*a, QLTextShape::kToolReadWord, 6);
    EXPECT_EQ(speech.spoken, QStringList{QStringLiteral("this")});
    // A single word leaves no box registered as the one being read.
    EXPECT_EQ(speech.textShape(), nullptr);
}

TEST_F(TextTools, ReadWithMeOnASecondBoxResetsTheFirst)
{
    const auto a = box(QStringLiteral("one two three"));
    const auto b = box(QStringLiteral("four"), QRectF(0, 200, 300, 100));
    QList<const void*> posted;
    const platform::ObserverToken token = platform::NotificationCenter::defaultCenter().addObserver(
        kResetReadWithMeStateNotification, nullptr,
        [&](const platform::Notification& n) { posted.append(n.sender); });
    // Three clicks on one box move through the words 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        click(*a, QLTextShape::kToolReadWithMe, 0);
    EXPECT_EQ(reading.words.last(), (QPair<QLTextShape*, int>{a.get(), 2}));
    EXPECT_TRUE(a->isReadWithMe());
    click(*b, QLTextShape::kToolReadWithMe, 0);
    EXPECT_EQ(reading.resets, QList<QLTextShape*>{a.get()});
    EXPECT_FALSE(a->isReadWithMe());
    EXPECT_TRUE(b->isReadWithMe());
    EXPECT_EQ(reading.words.last(), (QPair<QLTextShape*, int>{b.get(), 0}));
    // Four clicks post just two notifications, one for each box.
    EXPECT_EQ(posted, (QList<const void*>{a.get(), b.get()}));
}

TEST_F(TextTools, AClozeClickGapsTheWordWithoutItsPunctuation)
{
    const auto a = box(QStringLiteral("say word, please"));
    // Character 5 is the o in word; the comma next to the word stays outside the gap.
    click(*a, QLTextShape::kToolCloze, 5);
    EXPECT_EQ(a->string(), QStringLiteral("say _____, please"));
    EXPECT_EQ(page.clozeWords, QStringList{QStringLiteral("word")});
    EXPECT_TRUE(a->isClozeToolActive());
    EXPECT_EQ(cloze.initialised, 1);
    page.undo.undo();
    EXPECT_EQ(a->string(), QStringLiteral("say word, please"));
    EXPECT_TRUE(page.clozeWords.isEmpty());
    page.undo.redo();
    EXPECT_EQ(a->string(), QStringLiteral("say _____, please"));
}

TEST_F(TextTools, ALoneExclamationMarkCannotBeCut)
{
    const auto a = box(QStringLiteral("wow !"));
    click(*a, QLTextShape::kToolCloze, 4);
    EXPECT_EQ(a->string(), QStringLiteral("wow !"));
    EXPECT_TRUE(page.clozeWords.isEmpty());
}

TEST_F(TextTools, PunctuationIsUnicodePunctuationButTheUnderscore)
{
    for (const QChar c : QStringLiteral(",.!?;:\u00BF\u201C\u2014()-"))
        EXPECT_TRUE(QLTextShape::isClozePunctuation(c)) << int(c.unicode());
    // The underscore is punctuation in Unicode, but here it fills gaps; dollar and plus are
    // symbols there.
    for (const QChar c : QStringLiteral("_a1 $+"))
        EXPECT_FALSE(QLTextShape::isClozePunctuation(c)) << int(c.unicode());
}

}  // namespace
