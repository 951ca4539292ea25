/*
 * Builds the picker panel and turns each way of ending it into a kQLWindowWillClose notification.
 * Swatches, Select and the clear button all lead to updateModelDataWithColor, which records the
 * colour in the shared last-four map and then posts it; the eye dropper posts a flag instead of a
 * colour. The panel never hides itself, but leaves that to the window listening for the
 * notification. doBasicInitialization has to run before an opening, because the hidden or shown
 * state of the recent slots also tells updateModelDataWithColor how full the list is.
 */
#include "uicontrols/QLColorPickerVC.h"

#include "platform/NotificationCenter.h"
#include "uicontrols/QLColorChooserImageView.h"
#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLColorPickerViews.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPixmap>

namespace {

QImage png(const char* name)
{
    return QLUIControlsManager::sharedManager().loadImageNamed(QString::fromLatin1(name), QStringLiteral("png"));
}

// The fourteen palette colours, first row then the five of the second.
constexpr std::array<std::array<int, 3>, 14> kPalette{{{255, 0, 0},
                                                      {255, 167, 0},
                                                      {255, 255, 0},
                                                      {162, 192, 57},
                                                      {77, 105, 191},
                                                      {0, 0, 0},
                                                      {61, 61, 61},
                                                      {176, 176, 176},
                                                      {255, 255, 255},
                                                      {208, 145, 145},
                                                      {191, 190, 77},
                                                      {211, 229, 200},
                                                      {153, 168, 211},
                                                      {198, 145, 208}}};

// Index 1 * 9 + 5 in row order, which equals the palette size, so the recent slots start right
// after the last palette colour.
constexpr int kFirstSlot = 14;  // second row, sixth swatch

void postNotification(const QString& name, const void* sender, const QVariantMap& userInfo = {})
{
    platform::NotificationCenter::defaultCenter().post(name, sender, userInfo);
}

}  // namespace

// A null list is replaced by a new empty map, so the methods that dereference
// mLastSelectedFourColors need no check.
QLColorPickerVC::QLColorPickerVC(const platform::Color& colour, QLSharedLastFourColors lastFour,
                                 bool belongsToPrefWindow, bool clearButtonNeeded)
    : mIsPickerBelongsToPrefWnd(belongsToPrefWindow),
      mIsPickerClearButtonNeeded(clearButtonNeeded),
      mCurrentSelectedColor(colour),
      mLastSelectedFourColors(lastFour ? std::move(lastFour) : std::make_shared<QLLastFourColors>())
{
    loadView();
}

// The root view is created without a parent and the other widgets are its Qt children, so this one
// delete frees them all. The pointer is raw, so nothing else may delete the view earlier.
QLColorPickerVC::~QLColorPickerVC()
{
    delete mView;
}

QWidget* QLColorPickerVC::view() const
{
    return mView;
}

// The panel's views: chooser on top, then the plate with preview, Select, Reject, eye
// dropper and clear colour, then the two rows of swatches.
void QLColorPickerVC::loadView()
{
    mView = new QLColorPickerView;
    mView->resize(kSide, kSide);
    mColorChooser = new QLColorChooserImageView(QSize(320, 149), mView);
    mColorChooser->move(15, 15);
    auto* plate = new QLPickerControlsView(mView);
    plate->setGeometry(10, 175, 330, 165);
    mColorUpdatedView = new QLColorUpdatedView(plate);
    mColorUpdatedView->setGeometry(10, 10, 90, 34);
    mColorSelectedButton = new QLButton(plate);
    mColorSelectedButton->setGeometry(110, 10, 40, 34);
    mColorSelectedButton->setImage(png("SelectColor"));
    mColorSelectedButton->setDelegate(this);
    mColorRejectedButton = new QLButton(plate);
    mColorRejectedButton->setGeometry(156, 10, 40, 34);
    mColorRejectedButton->setImage(png("RejectColor"));
    mColorRejectedButton->setDelegate(this);
    mEyeDropperButton = new QLColorPickerVCButton(png("EyeDropper"), plate);
    mEyeDropperButton->setGeometry(240, 10, 34, 34);
    connect(mEyeDropperButton, &QAbstractButton::clicked, this, &QLColorPickerVC::eyeDropperButtonClicked);
    mClearColorButton = new QLColorPickerVCButton(png("ClearColor"), plate);
    mClearColorButton->setGeometry(284, 10, 34, 34);
    // This button reports through a delegate and the eye dropper through the clicked signal;
    // QLColorPickerVCButton uses one or the other, so setting a delegate on the eye dropper would
    // silence its connection.
    mClearColorButton->setDelegate([this](QLColorPickerVCButton*) { clearColorButtonClicked(); });
    for (int i = 0; i < 18; ++i) {
        auto* swatch = new QLColorView(plate);
        // Nine swatches a row, 35 apart across and 48 down: i = 14 is column 5 of row 1, at x = 10
        // + 5 * 35 = 185 and y = 62 + 48 = 110.
        swatch->setGeometry(10 + (i % 9) * 35, 62 + (i / 9) * 48, 30, 30);
        if (i < int(kPalette.size()))
            swatch->setViewColor(colorWithIntegralRed(kPalette[size_t(i)][0], kPalette[size_t(i)][1],
                                                      kPalette[size_t(i)][2], 1.0));
        swatch->setDelegate([this](const platform::Color& colour) { updateModelDataWithColor(colour); });
        mColorViews[size_t(i)] = swatch;
    }
    // The preview follows the chooser, and Select later reads its colour from the preview.
    connect(mColorChooser, &QLColorChooserImageView::colorPreviewed, mColorUpdatedView,
            &QLColorUpdatedView::updateViewWithColor);
    mEyeDropperCursor = QCursor(QPixmap::fromImage(png("EyeDropperCursor")), 10, 10);
}

// Only stores the values; the widgets show them after doBasicInitialization. A null list keeps the
// one already held.
void QLColorPickerVC::updateCurrentSelectedColor(const platform::Color& colour, QLSharedLastFourColors lastFour,
                                                 bool belongsToPrefWindow, bool clearButtonNeeded)
{
    mCurrentSelectedColor = colour;
    if (lastFour)
        mLastSelectedFourColors = std::move(lastFour);
    mIsPickerBelongsToPrefWnd = belongsToPrefWindow;
    mIsPickerClearButtonNeeded = clearButtonNeeded;
}

void QLColorPickerVC::doBasicInitialization()
{
    // Hide all four slots first, since updateLastFourColorViews only shows slots and would leave
    // those of an earlier, longer list on screen.
    for (int slot = kFirstSlot; slot < 18; ++slot)
        mColorViews[size_t(slot)]->hide();
    mEyeDropperButton->hide();
    mClearColorButton->show();
    if (!mIsPickerBelongsToPrefWnd) {
        updateLastFourColorViews();
        mEyeDropperButton->show();
    }
    mClearColorButton->setVisible(mIsPickerClearButtonNeeded);
    // Gives Select a colour to report even before the chooser has previewed one.
    mColorUpdatedView->setViewColor(mCurrentSelectedColor);
    mColorChooser->setCurrentSelectedColor(mCurrentSelectedColor);
    mColorChooser->identifyColorLocInColorPicker();
    mColorChooser->setIsClearColorSelected(isClearColour(mCurrentSelectedColor));
}

void QLColorPickerVC::updateLastFourColorViews()
{
    for (auto entry = mLastSelectedFourColors->cbegin(); entry != mLastSelectedFourColors->cend(); ++entry) {
        // A key that is not a number converts to 0 and is skipped by the range check, which also
        // keeps the index inside the array: key 3 gives 14 + 3 - 1 = 16.
        const int key = entry.key().toInt();
        if (key < 1 || key > 4)
            continue;
        QLColorView* slot = mColorViews[size_t(kFirstSlot + key - 1)];
        slot->setViewColor(entry.value());
        slot->show();
        slot->setIsClearColorSelected(isClearColour(entry.value()));
    }
}

// True means the colour is already shown, which is why the callers negate the result. The
// comparison is exact, so a barely different shade counts as another colour.
bool QLColorPickerVC::isNewColor(const platform::Color& colour, std::initializer_list<const QLColorView*> views)
{
    return std::any_of(views.begin(), views.end(), [&](const QLColorView* view) { return view->viewColor() == colour; });
}

// Fills the first hidden slot's entry, or shifts the list once all four are shown. isHidden gives
// a slot's own state, whereas isVisible would be false for each slot while the window is closed. A
// colour already in a shown slot leaves the list and its order alone, but is still posted as the
// choice. The slots themselves are not refreshed here.
void QLColorPickerVC::updateModelDataWithColor(const platform::Color& colour)
{
    QLLastFourColors& list = *mLastSelectedFourColors;
    const QLColorView* six = mColorViews[kFirstSlot];
    const QLColorView* seven = mColorViews[kFirstSlot + 1];
    const QLColorView* eight = mColorViews[kFirstSlot + 2];
    const QLColorView* nine = mColorViews[kFirstSlot + 3];
    if (six->isHidden())
        list[QStringLiteral("1")] = colour;
    else if (seven->isHidden()) {
        if (!isNewColor(colour, {six}))
            list[QStringLiteral("2")] = colour;
    } else if (eight->isHidden()) {
        if (!isNewColor(colour, {six, seven}))
            list[QStringLiteral("3")] = colour;
    } else if (nine->isHidden()) {
        if (!isNewColor(colour, {six, seven, eight}))
            list[QStringLiteral("4")] = colour;
    } else if (!isNewColor(colour, {six, seven, eight, nine})) {
        // With A, B, C, D shown, choosing E gives B, C, D, E and drops A. The old values are read
        // from the views, so overwriting the entries cannot lose one.
        list[QStringLiteral("1")] = seven->viewColor();
        list[QStringLiteral("2")] = eight->viewColor();
        list[QStringLiteral("3")] = nine->viewColor();
        list[QStringLiteral("4")] = colour;
    }
    postNotification(kQLWindowWillClose, this, {{kCurrentSelectedColorKey, QVariant::fromValue(colour)}});
    if (!mIsPickerBelongsToPrefWnd)
        postNotification(kQLColorPickerWillUpdateLastFourColors, nullptr,
             {{kLastFourColorsKey, QVariant::fromValue(mLastSelectedFourColors)}});
}

// Swatches post kUpdateShadowColor themselves on a press, so only the Select path adds it here.
void QLColorPickerVC::colorSelected()
{
    updateModelDataWithColor(mColorUpdatedView->viewColor());
    postNotification(kUpdateShadowColor, nullptr);
}

// With no sender, no picker window takes this for its own panel's choice, yet each one listening
// still hides.
void QLColorPickerVC::colorRejected()
{
    postNotification(kQLWindowWillClose, nullptr);
}

void QLColorPickerVC::buttonClickedAction(QLButton* button)
{
    if (button == mColorSelectedButton)
        colorSelected();
    else if (button == mColorRejectedButton)
        colorRejected();
}

void QLColorPickerVC::eyeDropperButtonClicked()
{
    postNotification(kQLWindowWillClose, this, {{kEyeDropperSelectedKey, true}});
}

void QLColorPickerVC::clearColorButtonClicked()
{
    // Takes the same route as any colour, so the clear colour can also occupy a recent slot.
    updateModelDataWithColor(platform::Color::clearColor());
}
