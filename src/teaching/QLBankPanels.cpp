/*
 * Builds the bank panels, where a row of buttons picks a group and the group's strings go from the
 * data source to the tile view. Button clicks, the first display and a change of letter case all
 * pass through showGroup, which calls one hook before the tiles are filled and one after. The
 * subclass constructors show the first group themselves, because the hooks reach a subclass only
 * once its base has been constructed.
 */
#include "teaching/QLBankPanels.h"

#include "canvas/QLCanvasDocument.h"
#include "platform/LocalizedString.h"
#include "teaching/QLChildWindowFollower.h"
#include "teaching/QLTileView.h"
#include "uicontrols/QLButton.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr QSize kPanelSize(600, 340);
constexpr int kButtonRowHeight = 40;
const QColor kPanelColour(38, 48, 62);

// The English title is itself the key of the localised string.
QString titleOf(const char* text)
{
    return platform::localizedString(QString::fromUtf8(text));
}

}  // namespace

QLBankPanelController::QLBankPanelController(std::unique_ptr<QLBankDataSource> source, QLTileView* tiles,
                                             const QList<const char*>& titles)
    : mDataSource(std::move(source)), mView(new QWidget), mTileView(tiles)
{
    mView->resize(kPanelSize);
    mView->setAutoFillBackground(true);
    QPalette palette = mView->palette();
    palette.setColor(QPalette::Window, kPanelColour);
    mView->setPalette(palette);
    auto* column = new QVBoxLayout(mView);
    column->setContentsMargins(8, 6, 8, 8);
    mButtonRow = new QWidget(mView);
    mButtonRow->setFixedHeight(kButtonRowHeight);
    auto* row = new QHBoxLayout(mButtonRow);
    row->setContentsMargins(0, 0, 0, 0);
    for (const char* title : titles) {
        auto* button = new QLButtonWithCap(mButtonRow);
        button->setText(titleOf(title));
        // Taken before the append, so it is this button's own index in mGroups. The same number is
        // the group's position in the data source, so the titles must be listed in the order of
        // the bank's groups.
        const int group = int(mGroups.size());
        connect(button, &QAbstractButton::clicked, this, [this, group] { showGroup(group); });
        row->addWidget(button);
        mGroups.append({title, button});
    }
    row->addStretch();
    column->addWidget(mButtonRow);
    mScrollView = new QScrollArea(mView);
    mScrollView->setFrameShape(QFrame::NoFrame);
    mScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollView->setWidgetResizable(false);
    mScrollView->viewport()->setAutoFillBackground(false);
    // The width is 600 less two side margins of 8, so 584. The height is 340 - 40 - 20 = 280,
    // where the 20 covers the margins of 6 and 8 and leaves 6 between the rows.
    mScrollView->setFixedSize(kPanelSize.width() - 16, kPanelSize.height() - kButtonRowHeight - 20);
    mTileView->resize(mScrollView->width(), 20);
    // The scroll area takes ownership of the tile view, so deleting mView deletes the tiles as
    // well.
    mScrollView->setWidget(mTileView);
    column->addWidget(mScrollView);
    mWindowFollower = std::make_unique<QLChildWindowFollower>(mView);
}

// mView is a QPointer: if a parent window has already destroyed the view, it reads null and the
// delete does nothing.
QLBankPanelController::~QLBankPanelController()
{
    // The view may stand in the shared window; it goes with its controller.
    delete mView;
}

void QLBankPanelController::setCurrentDocument(QLCanvasDocument* document)
{
    mTileView->setCurrentDocument(document);
}

QLCanvasDocument* QLBankPanelController::currentDocument() const
{
    return mTileView->currentDocument();
}

// Keeps one button activated at a time. Without the early return, pressing the active button again
// would switch it on and then off in the same call.
void QLBankPanelController::activate(QLButtonWithCap* button)
{
    if (button == mPrevButton)
        return;
    button->setActivated(true);
    if (mPrevButton != nullptr)
        mPrevButton->setActivated(false);
    mPrevButton = button;
}

void QLBankPanelController::showGroup(int group)
{
    if (group < 0 || group >= mGroups.size())
        return;
    activate(mGroups[group].button);
    // groupAt returns a copy, so the hook can change these strings without altering the group kept
    // by the data source. A group the bank does not have shows as no tiles.
    QStringList items = mDataSource->groupAt(group).value_or(QStringList());
    willShowGroup(group, items);
    mTileView->setItems(items);
    didShowGroup();
}

QLWordBuilderViewController::QLWordBuilderViewController()
    : QLBankPanelController(std::make_unique<QLWordBuilderBankDS>(), new QLBankView,
                            {"Beginnings", "Middles", "Endings", "Letters"})
{
    // The base constructor made this layout as a QHBoxLayout, so the cast holds. It also ended the
    // row with a stretch, which puts the two case buttons at the right end.
    auto* row = static_cast<QHBoxLayout*>(buttonRow()->layout());
    mSmallLetterButton = new QLButton(buttonRow());
    mSmallLetterButton->setText(titleOf("abc"));
    mCapitalLetterButton = new QLButton(buttonRow());
    mCapitalLetterButton->setText(titleOf("ABC"));
    row->addWidget(mSmallLetterButton);
    row->addWidget(mCapitalLetterButton);
    connect(mSmallLetterButton, &QAbstractButton::clicked, this, [this] { lowerCase(); });
    connect(mCapitalLetterButton, &QAbstractButton::clicked, this, [this] { upperCase(); });
    bankView()->setBankType(1);
    // Comes last because it uses both case buttons and shows a group.
    initializeWordBuilder();
}

QLWordBuilderViewController& QLWordBuilderViewController::sharedManager()
{
    // A static pointer rather than a static object, so no widget is destroyed at program exit,
    // when the application object may already be gone.
    static auto* controller = new QLWordBuilderViewController;
    return *controller;
}

QLBankView* QLWordBuilderViewController::bankView() const
{
    // The constructor handed a QLBankView to the base, which is what makes this cast valid.
    return static_cast<QLBankView*>(tileView());
}

void QLWordBuilderViewController::willShowGroup(int group, QStringList& items)
{
    // Groups count from 0 and types from 1, so Endings is group 2 and type 3.
    mCurrentType = group + 1;
    bankView()->setBankType(1);
    bankView()->setBankSubtype(mCurrentType);
    // Only capitals change the strings: "ing" becomes "ING", while lower case shows them as the
    // bank holds them.
    if (mIsCapital)
        for (QString& item : items)
            item = item.toUpper();
}

// The button of the case in use is disabled, and the current group is shown again from the
// unchanged strings of the data source.
void QLWordBuilderViewController::lowerCase()
{
    mIsCapital = false;
    mCapitalLetterButton->setEnabled(true);
    mSmallLetterButton->setEnabled(false);
    updateCurrentUI();
}

void QLWordBuilderViewController::upperCase()
{
    mIsCapital = true;
    mSmallLetterButton->setEnabled(true);
    mCapitalLetterButton->setEnabled(false);
    updateCurrentUI();
}

void QLWordBuilderViewController::updateCurrentUI()
{
    // Zero means that no group has been shown yet, so there is nothing to refresh.
    if (mCurrentType != 0)
        showGroup(mCurrentType - 1);
}

void QLWordBuilderViewController::initializeWordBuilder()
{
    mIsCapital = false;
    mSmallLetterButton->setEnabled(false);
    mCapitalLetterButton->setEnabled(true);
    // The case must be set before this call, since willShowGroup reads mIsCapital while the group
    // is being shown.
    beginnings();
}

QLPlaceValueCardViewController::QLPlaceValueCardViewController()
    : QLBankPanelController(std::make_unique<QLPlaceValueCardsDS>(), new QLBankView, {"Whole Numbers", "Decimals"})
{
    bankView()->setBankType(2);
    wholeNumbers();
}

QLPlaceValueCardViewController& QLPlaceValueCardViewController::sharedManager()
{
    static auto* controller = new QLPlaceValueCardViewController;
    return *controller;
}

QLBankView* QLPlaceValueCardViewController::bankView() const
{
    return static_cast<QLBankView*>(tileView());
}

void QLPlaceValueCardViewController::didShowGroup()
{
    // Runs after the new tiles are set, as the scroll bar could otherwise stay where the previous
    // group was left.
    scrollView()->verticalScrollBar()->setValue(0);
}

QLSymbolsViewController::QLSymbolsViewController()
    : QLBankPanelController(std::make_unique<QLSymbolBankDS>(), new QLSymbolBankView,
                            {"Maths", "Language", "Punctuation"})
{
    maths();
}

QLSymbolsViewController& QLSymbolsViewController::sharedManager()
{
    static auto* controller = new QLSymbolsViewController;
    return *controller;
}

QLSymbolBankView* QLSymbolsViewController::symbolBankView() const
{
    return static_cast<QLSymbolBankView*>(tileView());
}
