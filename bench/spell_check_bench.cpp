// Spell check of a box of 5,000 words, each case beside bare hunspell in the same run: the
// search to the one misspelling at the end; one Ignore step to a misspelling 50 words on,
// the dialog refilled; Replace all of 100 occurrences.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLTextShape.h"
#include "platform/SpellChecker.h"
#include "platform/UndoManager.h"
#include "platform/gui/Modal.h"
#include "teaching/QLSpellCheckController.h"
#include "toolbars/QLSpellCheckDialogs.h"

#include <QAbstractButton>
#include <QTextCursor>
#include <QTextDocument>

#include <hunspell.hxx>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times three uses of the spell checker and, for each, a bare hunspell counterpart on the same
// generated text. The dialog cases put the text into a CheckedBox and start the check, which hands
// control to the Responder once the modal dialog opens. The timed presses therefore happen inside
// the modal run, before check() returns. A Responder has to exist before check() is called, and
// both it and the box have to live until the call is over.
constexpr int kWords = 5000;
const QString kMisspelling = QStringLiteral("recieve");
const QString kSuggestion = QStringLiteral("receive");

// 5,000 words; every `every`-th one (counted from 1) is the misspelling.
QString boxText(int every)
{
    static const QStringList vocabulary{QStringLiteral("apple"), QStringLiteral("reads"), QStringLiteral("a"),
                                        QStringLiteral("lesson"), QStringLiteral("quietly"), QStringLiteral("on"),
                                        QStringLiteral("the"), QStringLiteral("whiteboard"), QStringLiteral("children"),
                                        QStringLiteral("write")};
    QStringList words;
    // Counting from 1 puts the misspelling at the end of its stretch: every = 50 gives words 50,
    // 100 and so on to 5,000, which makes 100 of them, while every = 5,000 gives the final word
    // alone.
    for (int i = 1; i <= kWords; ++i)
        words << (i % every == 0 ? kMisspelling : vocabulary[i % vocabulary.size()]);
    return words.join(QLatin1Char(' '));
}

// Splits on the single spaces that boxText joins with, giving one entry per word. The conversion
// to std::string is done here so that it stays out of the timed loops.
std::vector<std::string> utf8Words(const QString& text)
{
    std::vector<std::string> words;
    for (const QString& word : text.split(QLatin1Char(' ')))
        words.push_back(word.toStdString());
    return words;
}

Hunspell& bareHunspell()
{
    static Hunspell hunspell("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
    return hunspell;
}

// count must not be larger than the list. The sum gives the caller a result to hand to
// DoNotOptimize.
int bareSpell(const std::vector<std::string>& words, size_t count)
{
    int misspelt = 0;
    for (size_t i = 0; i < count; ++i)
        misspelt += bareHunspell().spell(words[i]) ? 0 : 1;
    return misspelt;
}

// Runs the steps inside the word dialog's modal run, then cancels; closes every alert.
class Responder : public platform::ModalResponder {
public:
    // Registers itself for as long as it lives. The destructor clears the responder altogether
    // instead of restoring an earlier one, so two must not overlap.
    explicit Responder(std::function<void(QWidget*)> steps) : mSteps(std::move(steps))
    {
        platform::setModalResponder(this);
    }
    ~Responder() override { platform::setModalResponder(nullptr); }
    void modalRunDidStart(QWidget* window) override
    {
        // Only the window holding the spell check view runs the steps, so an alert opened by a
        // step does not start them again.
        if (window->findChild<QWidget*>(QStringLiteral("QLSpellCheckView")) != nullptr)
            mSteps(window);
        if (auto* cancel = window->findChild<QAbstractButton*>(QStringLiteral("cancelSpellCheck:")))
            cancel->click();
        else
            platform::stopModal(window);
    }

private:
    std::function<void(QWidget*)> mSteps;
};

// The action string is the object name of the button, which must be present in the window.
void press(QWidget* window, const char* action)
{
    window->findChild<QAbstractButton*>(QString::fromLatin1(action))->click();
}

// One box on a page shown in a canvas view, checked through the real dialogs.
struct CheckedBox {
    // Declared before the holder and so destroyed after it: the canvas view made in the
    // constructor gets a bare pointer to this page.
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1000, 750));
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    QLCanvasHolderView holder;
    QLSpellCheckDialogs dialogs;
    std::shared_ptr<QLTextShape> box = std::make_shared<QLTextShape>();

    explicit CheckedBox(const QString& text)
    {
        page->setUndoManager(undo);
        auto layer = page->addNewLayer<QLElementDrawingToolLayer>();
        holder.resize(1000, 750);
        new QLCanvasView(page.get(), &holder);
        holder.show();
        box->initWithRect(QRectF(50, 50, 800, 600));
        box->setTextData(QLRichText::fromPlainText(text));
        layer->addObject(box);
        QLSpellCheckPresenter::setShared(&dialogs);
        QLSpellCheckController::sharedController().setTextShapes({box});
    }
    // The shared presenter points at the dialogs member, so it is cleared before that member is
    // destroyed.
    ~CheckedBox() { QLSpellCheckPresenter::setShared(nullptr); }
    void check() { QLSpellCheckController::sharedController().startSpellCheking(); }
};

void BM_SearchToTheMisspellingAtTheEnd(benchmark::State& state)
{
    const QString text = boxText(kWords);
    platform::SpellChecker& checker = platform::SpellChecker::shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(checker.checkSpellingOfString(text, 0));
}
BENCHMARK(BM_SearchToTheMisspellingAtTheEnd)->Unit(benchmark::kMillisecond);

void BM_BareSpellOfTheWords(benchmark::State& state)
{
    const std::vector<std::string> words = utf8Words(boxText(kWords));
    for (auto _ : state)
        benchmark::DoNotOptimize(bareSpell(words, words.size()));
}
BENCHMARK(BM_BareSpellOfTheWords)->Unit(benchmark::kMillisecond);

void BM_IgnoreStepToTheNextMisspelling(benchmark::State& state)
{
    CheckedBox checked(boxText(50));
    // The benchmark loop sits inside the modal run: the dialog is opened once, and each iteration
    // is one press.
    Responder responder([&](QWidget* window) {
        for (auto _ : state)
            press(window, "ignoreSingleWord:");
    });
    checked.check();
}
// The count is fixed because the box holds just 100 misspellings: the steps must end before the
// words do.
BENCHMARK(BM_IgnoreStepToTheNextMisspelling)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_BareSpellOf50WordsAndOneSuggest(benchmark::State& state)
{
    const std::vector<std::string> words = utf8Words(boxText(50));
    const std::string misspelling = kMisspelling.toStdString();
    for (auto _ : state) {
        // The first 50 words are 49 from the vocabulary and one misspelling, the stretch one
        // Ignore step covers.
        benchmark::DoNotOptimize(bareSpell(words, 50));
        benchmark::DoNotOptimize(bareHunspell().suggest(misspelling));
    }
}
BENCHMARK(BM_BareSpellOf50WordsAndOneSuggest)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_ReplaceAllOf100Occurrences(benchmark::State& state)
{
    const QString text = boxText(50);
    CheckedBox checked(text);
    Responder responder([&](QWidget* window) {
        // check() is called with the timer paused, so it runs for the press alone. It is paused
        // again here because the loop body ends with its own ResumeTiming.
        state.ResumeTiming();
        press(window, "replaceAllWords:");
        state.PauseTiming();
    });
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the 100 misspellings back, since the pass before replaced them.
        checked.box->setTextData(QLRichText::fromPlainText(text));
        checked.undo->removeAllActions();
        checked.check();
        state.ResumeTiming();
    }
    if (checked.box->string().contains(kMisspelling))
        state.SkipWithError("occurrences left");
}
BENCHMARK(BM_ReplaceAllOf100Occurrences)->Unit(benchmark::kMillisecond);

// The search loop ends by hand after a match at 0: lastIndexOf reads a start of -1 as the last
// character and would begin again from the end.
void BM_Bare100ReplacementsAndSpellOfTheWords(benchmark::State& state)
{
    const QString text = boxText(50);
    const std::vector<std::string> words = utf8Words(text);
    for (auto _ : state) {
        state.PauseTiming();
        QTextDocument document;
        document.setPlainText(text);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bareSpell(words, words.size()));
        // From the end, so that the earlier positions hold.
        for (qsizetype at = text.lastIndexOf(kMisspelling); at >= 0;
             at = at == 0 ? -1 : text.lastIndexOf(kMisspelling, at - 1)) {
            // Positions come from the unchanged text, not from the document. Moving with
            // KeepAnchor selects the seven letters, and insertText replaces a selection.
            QTextCursor cursor(&document);
            cursor.setPosition(int(at));
            cursor.setPosition(int(at + kMisspelling.size()), QTextCursor::KeepAnchor);
            cursor.insertText(kSuggestion);
        }
    }
}
BENCHMARK(BM_Bare100ReplacementsAndSpellOfTheWords)->Unit(benchmark::kMillisecond);

}  // namespace
