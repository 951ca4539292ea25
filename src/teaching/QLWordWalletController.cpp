/*
 * Edits a shared list of words and shows it as tiles in a panel built on first request. Each added
 * word or clearing goes into the list first, and the whole list is then handed to the tile view if
 * the panel exists, so the list can be filled before there is a panel. The functions behind the
 * buttons also refresh which buttons are enabled; addWord and clearAll leave that to their
 * callers.
 */
#include "teaching/QLWordWalletController.h"

#include "platform/LocalizedString.h"
#include "platform/Precondition.h"
#include "teaching/QLChildWindowFollower.h"
#include "teaching/QLTileView.h"
#include "uicontrols/QLButton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr QSize kWalletSize(520, 360);
const QColor kWalletColour(38, 48, 62);

QLButton* button(const char* title, QWidget* parent)
{
    auto* made = new QLButton(parent);
    made->setText(platform::localizedString(QString::fromUtf8(title)));
    return made;
}

}  // namespace

QLWordWalletController::QLWordWalletController() = default;

QLWordWalletController::~QLWordWalletController()
{
    // The panel is made without a parent. The QPointer is null if something else has already
    // destroyed it, and deleting null does nothing.
    delete mView.data();
}

QLWordWalletController& QLWordWalletController::sharedManager()
{
    // Never deleted, so its panel is not destroyed during static destruction, when the application
    // object may be gone.
    static auto* controller = new QLWordWalletController;
    return *controller;
}

void QLWordWalletController::makeView()
{
    mView = new QWidget;
    mView->resize(kWalletSize);
    mView->setAutoFillBackground(true);
    QPalette palette = mView->palette();
    palette.setColor(QPalette::Window, kWalletColour);
    mView->setPalette(palette);
    auto* column = new QVBoxLayout(mView);
    column->setContentsMargins(8, 8, 8, 8);
    auto* entry = new QHBoxLayout;
    mWord = new QLineEdit(mView);
    mAddWordButton = button("Add", mView);
    entry->addWidget(mWord);
    entry->addWidget(mAddWordButton);
    column->addLayout(entry);
    auto* scroll = new QScrollArea(mView);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setFixedSize(kWalletSize.width() - 16, kWalletSize.height() - 100);
    mWordWalletView = new QLWordWalletView;
    // Starts at 504, the panel's 520 less two margins of 8; the scroll area must have its fixed
    // size first.
    mWordWalletView->resize(scroll->width(), 20);
    mWordWalletView->setCurrentDocument(mDocument);
    // The scroll area takes ownership of the tile view here.
    scroll->setWidget(mWordWalletView);
    column->addWidget(scroll);
    auto* actions = new QHBoxLayout;
    mClearButton = button("Clear", mView);
    mRandomizeButton = button("Randomize", mView);
    actions->addStretch();
    actions->addWidget(mClearButton);
    actions->addWidget(mRandomizeButton);
    column->addLayout(actions);
    // The field starts empty and sends no textChanged until its first edit.
    mAddWordButton->setEnabled(false);
    connect(mWord, &QLineEdit::textChanged, this, [this](const QString& text) { mAddWordButton->setEnabled(!text.isEmpty()); });
    connect(mWord, &QLineEdit::returnPressed, this, [this] { addNewWord(); });
    connect(mAddWordButton, &QAbstractButton::clicked, this, [this] { addNewWord(); });
    connect(mClearButton, &QAbstractButton::clicked, this, [this] { clear(); });
    connect(mRandomizeButton, &QAbstractButton::clicked, this, [this] { randomize(); });
    mWindowFollower = std::make_unique<QLChildWindowFollower>(mView);
    // Comes last, as it needs the buttons and the tile view; it shows words that were set before
    // the panel was made.
    update();
}

QWidget* QLWordWalletController::view()
{
    if (!mView)
        makeView();
    return mView;
}

QLWordWalletView* QLWordWalletController::wordWalletView()
{
    // Called for its effect: the pointer is null until the panel has been made.
    view();
    return mWordWalletView;
}

QLineEdit* QLWordWalletController::wordField()
{
    view();
    return mWord;
}

QLButton* QLWordWalletController::addWordButton()
{
    view();
    return mAddWordButton;
}

QLButton* QLWordWalletController::clearButton()
{
    view();
    return mClearButton;
}

QLButton* QLWordWalletController::randomizeButton()
{
    view();
    return mRandomizeButton;
}

void QLWordWalletController::setWordsArray(std::shared_ptr<QStringList> words)
{
    // A null pointer becomes a new empty list, so the other methods can use mWordsArray unchecked.
    // The tiles keep showing the earlier words until update() runs.
    mWordsArray = words ? std::move(words) : std::make_shared<QStringList>();
    enableListButtons();
}

void QLWordWalletController::enableListButtons()
{
    if (!mView)
        return;
    mClearButton->setEnabled(!mWordsArray->isEmpty());
    mRandomizeButton->setEnabled(!mWordsArray->isEmpty());
}

void QLWordWalletController::update()
{
    if (!mView)
        return;
    enableListButtons();
    mWordWalletView->setItems(*mWordsArray);
}

int QLWordWalletController::draggedWordIndex() const
{
    return mWordWalletView != nullptr && mWordWalletView->isDragging() ? mWordWalletView->activeIndex() : -1;
}

void QLWordWalletController::setCurrentDocument(QLCanvasDocument* document)
{
    mDocument = document;
    if (mWordWalletView != nullptr)
        mWordWalletView->setCurrentDocument(document);
}

void QLWordWalletController::addWord(const QString& word)
{
    QL_PRECONDITION(!word.isNull());
    mWordsArray->append(word);
    if (mView)
        mWordWalletView->setItems(*mWordsArray);
}

void QLWordWalletController::clearAll()
{
    mWordsArray->clear();
    if (mView)
        mWordWalletView->setItems(*mWordsArray);
}

void QLWordWalletController::addNewWord()
{
    const QString word = mWord->text();
    // Return also arrives here with an empty field, when Add is disabled.
    if (!word.isEmpty())
        addWord(word);
    mWord->clear();
    mAddWordButton->setEnabled(false);
    enableListButtons();
}

void QLWordWalletController::clear()
{
    clearAll();
    enableListButtons();
}

void QLWordWalletController::randomize()
{
    const qsizetype count = mWordsArray->size();
    if (count == 0)
        return;
    QStringList shuffled = *mWordsArray;
    QRandomGenerator* random = QRandomGenerator::global();
    // Each pass swaps two positions drawn independently, which may be the same one. For a b c, the
    // pairs (0,2), (1,1), (0,1) give b c a.
    for (qsizetype i = 0; i < count; ++i)
        shuffled.swapItemsAt(random->bounded(count), random->bounded(count));
    // The shared list is emptied and refilled, not exchanged for a new one, so its other holders
    // get the new order.
    clearAll();
    for (const QString& word : std::as_const(shuffled))
        addWord(word);
    enableListButtons();
}
