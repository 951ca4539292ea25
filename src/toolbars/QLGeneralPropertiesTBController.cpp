/*
 * Runs the strip of object commands and colour pickers. Command buttons open a list or the opacity
 * slider in one shared window, or act at once, and choices reach the lesson as tags. A colour goes
 * through applyColour to one of four targets, shape or text and fill or stroke, while the lesson's
 * colour notifications bring changes back to the pickers. A dropped colour arrives later through a
 * separate notification. The view is built in the constructor, but polling of the enabled states
 * begins with initializeToolbar.
 */
#include "toolbars/QLGeneralPropertiesTBController.h"

#include "canvas/QLCanvasDocument.h"
#include "platform/LocalizedString.h"
#include "platform/Precondition.h"
#include "platform/PreferredLanguage.h"
#include "toolbars/QLCloseToolbarPicture.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLOpacitySlider.h"
#include "toolbars/QLSecondaryToolbar.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "toolbars/QLUIToolsResourceManager.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLGroupView.h"
#include "uicontrols/QLSlider.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLToolsViewController.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// Describes one list button. The picture name is also its tooltip key, and the items are numbered
// from buttonTag + 1 in the order given, so LockAndClone is kLockListTag + 1 and LockObjects
// kLockListTag + 3. Reordering the identifiers would change what they do.
struct ListTools {
    int buttonTag;
    const char* picture;
    std::initializer_list<const char*> identifiers;
};

// Each list button's picture and the identifiers of its items, from its first tag on.
const ListTools kListTools[] = {
    {kLockListTag, "GPLock", {"LockAndClone", "UnlockObjects", "LockObjects"}},
    {kGroupListTag, "GPGroup", {"GroupObjects", "UnGroupObjects"}},
    {kAlignListTag, "GPAlign", {"AlignLeft", "AlignCentre", "AlignRight", "AlignTop", "AlignMiddle", "AlignBottom"}},
    {kOrderListTag, "GPOrder", {"BringToFront", "BringForward", "SendToBack", "SendBackwards"}},
    {kReflectionListTag, "GPReflect", {"VerticalReflect", "HorizontalReflect"}},
};

constexpr int kPropertiesButtonSide = 40;
constexpr int kHeight = 52;

QImage toolPicture(const char* name)
{
    return QLUIToolsResourceManager::sharedManager().loadImageNamed(QString::fromLatin1(name), QStringLiteral("png"));
}

QString localized(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

// Indexed by Target, so the entries must keep the order of that enumeration: shape fill, shape
// stroke, text fill, text stroke.
const QString kTargetNotifications[] = {kFillColorDidChanged, kStrokeColorDidChanged, kTextFillColorDidChanged,
                                        kTextStrokeColorDidChanged};

}  // namespace

QLGeneralPropertiesTBController::QLGeneralPropertiesTBController(QLToolbarDocument* document)
    : mDocument(document), mListToolViewController(std::make_unique<QLListToolViewController>())
{
    mListToolViewController->setDelegate(this);
    // The view comes before the observers, because their handlers write to the pickers that
    // buildView creates.
    buildView();
    for (Target target : {kShapeFill, kShapeStroke, kTextFill, kTextStroke})
        observe(target);
    mEyeDropperObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kColorDidSelectedInDrawingView, nullptr,
        [this](const platform::Notification& note) { selectedColorForEyeDropper(note); });
}

QLGeneralPropertiesTBController::~QLGeneralPropertiesTBController()
{
    // Polling ends before the widgets go, since its callback uses them. The slider view is deleted
    // separately because it is not built as part of the strip.
    stopPolling();
    delete mSliderView;
    delete mView;
}

QWidget* QLGeneralPropertiesTBController::view() const
{
    return mView;
}

void QLGeneralPropertiesTBController::buildView()
{
    mView = new QWidget;
    auto* row = new QHBoxLayout(mView);
    row->setContentsMargins(6, 5, 6, 5);
    row->setSpacing(6);
    auto* commands = new QLGroupView(mView);
    auto* commandRow = new QHBoxLayout(commands);
    commandRow->setContentsMargins(3, 1, 3, 1);
    commandRow->setSpacing(2);
    const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
    for (int tag : kCommandTags) {
        auto* button = new QLToolbarButton(commands);
        button->setTag(tag);
        button->setFixedSize(kPropertiesButtonSide, kPropertiesButtonSide);
        // Opacity and duplicate have no entry in kListTools, so their pictures are chosen here;
        // for the list buttons the loop below replaces the name.
        const char* picture = tag == kOpacityTag ? "GPOpacity" : "GPDuplicate";
        for (const ListTools& list : kListTools)
            if (list.buttonTag == tag)
                picture = list.picture;
        button->setPicture(toolPicture(picture));
        button->setToolTip(resources.localizedStringForKey(QString::fromLatin1(picture)));
        connect(button, &QAbstractButton::clicked, this, [this, button] { performAction(button); });
        commandRow->addWidget(button);
    }
    row->addWidget(commands);

    auto* colours = new QLGroupView(mView);
    auto* colourRow = new QHBoxLayout(colours);
    colourRow->setContentsMargins(4, 4, 4, 4);
    colourRow->setSpacing(4);
    mFillPicker = new QLColorPickerButton(colours);
    mStrokePicker = new QLColorPickerButton(colours);
    for (QLColorPickerButton* picker : {mFillPicker.data(), mStrokePicker.data()}) {
        picker->setFixedSize(32, 32);
        picker->setIsPickerClearButtonNeeded(true);
        colourRow->addWidget(picker);
    }
    mFillPicker->setIsColorPickerForFill(true);
    mStrokePicker->setIsColorPickerForFill(false);
    mFillPicker->setToolTip(localized("FILL COLOR TIP"));
    mStrokePicker->setToolTip(localized("STROKE COLOR TIP"));
    connect(mFillPicker, &QAbstractButton::clicked, this, &QLGeneralPropertiesTBController::selectedFillColor);
    connect(mStrokePicker, &QAbstractButton::clicked, this, &QLGeneralPropertiesTBController::selectedStrokeColor);
    row->addWidget(colours);

    mCloseButton = new QLToolbarButton(mView);
    mCloseButton->setFixedSize(kPropertiesButtonSide, kPropertiesButtonSide);
    mCloseButton->setToolTip(resources.localizedStringForKey(QStringLiteral("CloseToolbar")));
    connect(mCloseButton, &QAbstractButton::clicked, this, [this] {
        // Checked at the click, so a delegate may be set after the strip is built, or not at all.
        if (mDelegate != nullptr)
            mDelegate->closeCurrentToolbar();
    });
    row->addWidget(mCloseButton);
    setCloseToolbarImage();
    // Measured after the last widget is added, so that the hint covers the whole row.
    mView->setFixedSize(mView->sizeHint().width(), kHeight);

    // Without a selection the pickers start with the settings' colours.
    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    const bool text = mDocument != nullptr && mDocument->canvasDocument().currentToolbarIdentifier() == kTextToolbar;
    mFillPicker->setCurrentSelectedColor(
        (text ? settings.textFillColor() : settings.fillColor()).value_or(platform::Color::clearColor()));
    mStrokePicker->setCurrentSelectedColor(
        (text ? settings.textBorderColor() : settings.borderColor()).value_or(platform::Color::blackColor()));

    const QLOpacitySlider opacity = QLOpacitySlider::make();
    // Kept outside the strip, because showOpacitySliderView puts it in the tools window.
    mSliderView = opacity.view;
    mOpacitySlider = opacity.slider;
    connect(mOpacitySlider, &QAbstractButton::clicked, this, &QLGeneralPropertiesTBController::setOpacity);
}

void QLGeneralPropertiesTBController::initializeToolbar()
{
    mStatusUpdateTimer.start(this, kPollingMilliseconds, [this] { validateGeneraToolbarItems(); });
}

void QLGeneralPropertiesTBController::stopPolling()
{
    mStatusUpdateTimer.stop();
}

void QLGeneralPropertiesTBController::validateGeneraToolbarItems()
{
    // window() returns the widget itself while it has no parent window, so this skips a strip that
    // has not been placed yet, as well as a hidden one.
    if (mView == nullptr || mView->window() == mView || !mView->isVisible() || mDocument == nullptr)
        return;
    for (int tag : kCommandTags) {
        const bool enabled = mDocument->validateGeneralPropertiesToolbarWithTag(tag);
        mStatus[tag] = enabled;
        buttonWithTag(tag)->setEnabled(enabled);
    }
    for (auto [tag, picker] : {std::pair{kBorderPickerTag, mStrokePicker.data()}, std::pair{kFillPickerTag, mFillPicker.data()}}) {
        const bool enabled = mDocument->validateGeneralPropertiesToolbarWithTag(tag);
        // Pickers are touched only when the answer differs from the stored status, which avoids a
        // repaint at each poll. The command buttons above are simply set again.
        if (enabled != status(tag)) {
            mStatus[tag] = enabled;
            picker->setEnabled(enabled);
            picker->update();
        }
    }
}

QLToolbarButton* QLGeneralPropertiesTBController::buttonWithTag(int tag) const
{
    // The close button is a toolbar button too but no command, so it is left out even if its tag
    // should match.
    for (QLToolbarButton* button : mView->findChildren<QLToolbarButton*>())
        if (button->tag() == tag && button != mCloseButton)
            return button;
    return nullptr;
}

QAbstractButton* QLGeneralPropertiesTBController::closeToolbarButton() const
{
    return mCloseButton;
}

QLToolsItems& QLGeneralPropertiesTBController::listFor(int tag)
{
    QLToolsItems& items = mLists[tag];
    // Filled on the first request and reused afterwards. A tag without an entry in kListTools
    // leaves the list empty.
    if (items.empty()) {
        for (const ListTools& list : kListTools) {
            if (list.buttonTag != tag)
                continue;
            int itemTag = tag + 1;
            for (const char* identifier : list.identifiers)
                items.push_back(QLToolItem::forIdentifier(itemTag++, QString::fromLatin1(identifier)));
        }
    }
    return items;
}

// The items outlive the window, so what they allow is asked again before each showing. The caller
// must have checked that there is a document.
void QLGeneralPropertiesTBController::configureList(int tag)
{
    QLToolsItems& items = listFor(tag);
    for (const std::shared_ptr<QLToolsItem>& item : items)
        static_cast<QLToolItem&>(*item).setIsEnabled(mDocument->validateGeneralPropertiesToolbarWithTag(item->tag()));
    mListToolViewController->setToolsList(items);
}

void QLGeneralPropertiesTBController::performAction(QLToolbarButton* button)
{
    const int tag = button->tag();
    // Tested before the document, so a button without a proper tag is reported even when no lesson
    // is attached.
    if (tag <= 100)
        platform::raisePreconditionFailure("Control tag for toolbar control has not been set");
    if (mDocument == nullptr)
        return;
    switch (tag) {
    case kLockListTag:
    case kGroupListTag:
    case kAlignListTag:
    case kOrderListTag:
    case kReflectionListTag: {
        // Read at each click, so a changed toolbar location reaches the pickers without rebuilding
        // the strip.
        const int location = QLGeneralSettingsManager::sharedManager().toolbarLocation();
        mFillPicker->setDisplayMode(location);
        mStrokePicker->setDisplayMode(location);
        configureList(tag);
        mToolsWindow.showFor(mListToolViewController->view(), button, platform::isArabicPreferredLanguage());
        break;
    }
    case kOpacityTag:
        showOpacitySliderView(button);
        break;
    case kDuplicateTag:
        mDocument->performGPToolbarActionForTag(kDuplicateTag);
        break;
    default:
        break;
    }
}

void QLGeneralPropertiesTBController::showOpacitySliderView(QLToolbarButton* button)
{
    // The slider must take the lesson's opacity before it is shown, or it would open with the
    // value of its last use.
    mOpacitySlider->setValue(mDocument->opacity());
    mToolsWindow.showFor(mSliderView, button, false);
}

void QLGeneralPropertiesTBController::setOpacity()
{
    if (mDocument != nullptr)
        mDocument->setOpacityValue(mOpacitySlider->doubleValue());
}

void QLGeneralPropertiesTBController::didSelectTool(QLToolsItem* tool, QObject*)
{
    // Closes the window first; a null tool therefore just dismisses the list.
    mToolsWindow.orderOut();
    if (tool != nullptr && mDocument != nullptr)
        mDocument->performGPToolbarActionForTag(tool->tag());
}

void QLGeneralPropertiesTBController::setCloseToolbarImage()
{
    mCloseButton->setPicture(closeToolbarPicture());
}

// Decides whether a picker's colour is meant for text. A selection has the last word: kind 2 is
// text and another nonzero kind is not, even while the text toolbar is open. With kind 0, the text
// box tool or the text toolbar decides. The document must not be null.
bool QLGeneralPropertiesTBController::textIsTarget() const
{
    const int kind = mDocument->selectionColourKind();
    if (kind != 0)
        return kind == 2;
    return mDocument->canvasDocument().activeTool() == quint32(kTextBoxTag)
        || mDocument->canvasDocument().currentToolbarIdentifier() == kTextToolbar;
}

// Storing the token in the target's own slot lets applyColour silence one target while the other
// three keep listening.
void QLGeneralPropertiesTBController::observe(Target target)
{
    mColourObservers[target] = platform::NotificationCenter::defaultCenter().addObserver(
        kTargetNotifications[target], nullptr,
        [this, target](const platform::Notification& note) { colourChanged(target, note); });
}

// Sets the colour in the lesson and also stores it as the previous colour, which
// updateUIForColorPicker shows when nothing is selected. Callers check the document first.
void QLGeneralPropertiesTBController::applyColour(Target target, const platform::Color& colour)
{
    // The lesson's notification of this change is not heard here.
    mColourObservers[target].reset();
    QLCanvasDocument& lesson = mDocument->canvasDocument();
    switch (target) {
    case kShapeFill:
        lesson.setFillColor(colour);
        mDocument->setPreviousFillColor(colour);
        break;
    case kShapeStroke:
        lesson.setStrokeColor(colour);
        mDocument->setPreviousStrokeColor(colour);
        break;
    case kTextFill:
        lesson.setTextFillColor(colour);
        mDocument->setPreviousTextFillColor(colour);
        break;
    case kTextStroke:
        lesson.setTextStrokeColor(colour);
        mDocument->setPreviousTextStrokeColor(colour);
        break;
    }
    // Has to run however the switch ends. A return added above it would leave the picker deaf to
    // later changes of this colour.
    observe(target);
}

void QLGeneralPropertiesTBController::selectedFillColor()
{
    if (mDocument == nullptr)
        return;
    // No colour is known yet in eye-dropper mode. The lesson is told to wait for one, with control
    // 1 for fill (selectedStrokeColor passes 0), and the colour comes later to
    // selectedColorForEyeDropper.
    if (mFillPicker->isEyeDropperSelected()) {
        mDocument->setIsEyeDropperSelected(true);
        mDocument->setSelectedEyeDropperForControl(1);
        return;
    }
    applyColour(textIsTarget() ? kTextFill : kShapeFill, mFillPicker->currentSelectedColor());
}

void QLGeneralPropertiesTBController::selectedStrokeColor()
{
    if (mDocument == nullptr)
        return;
    if (mStrokePicker->isEyeDropperSelected()) {
        mDocument->setIsEyeDropperSelected(true);
        mDocument->setSelectedEyeDropperForControl(0);
        return;
    }
    applyColour(textIsTarget() ? kTextStroke : kShapeStroke, mStrokePicker->currentSelectedColor());
}

void QLGeneralPropertiesTBController::selectedColorForEyeDropper(const platform::Notification& note)
{
    // Another lesson's eye dropper is not ours.
    if (mDocument == nullptr || !isAboutDocument(note, &mDocument->canvasDocument()))
        return;
    const platform::Color colour = note.userInfo.value(kSelectedColorInDrawingViewKey).value<platform::Color>();
    // Matches the numbers given to the lesson: 1 is the fill picker. A missing entry reads as 0
    // and so means the stroke picker.
    const bool fill = note.userInfo.value(kControlForEyeDropperKey).toInt() == 1;
    QLColorPickerButton* picker = fill ? mFillPicker : mStrokePicker;
    picker->setCurrentSelectedColor(colour);
    // Ends the eye-dropper state; otherwise the picker's next click would ask for another drop
    // instead of applying its colour.
    picker->setIsEyeDropperSelected(false);
    picker->update();
    // Decided when the colour arrives, not when the dropper was started, so a selection changed in
    // between determines the target.
    const bool text = textIsTarget();
    applyColour(fill ? (text ? kTextFill : kShapeFill) : (text ? kTextStroke : kShapeStroke), colour);
}

void QLGeneralPropertiesTBController::showInPicker(QLColorPickerButton* picker, const std::optional<platform::Color>& colour,
                                                   bool text, bool fill)
{
    // Without a colour the picker keeps the one it shows, but its type and tooltip still switch
    // between shape and text.
    if (colour)
        picker->setCurrentSelectedColor(*colour);
    picker->setCurrentPickerType(text ? QLColorPickerButton::kTextColours : QLColorPickerButton::kShapeColours);
    picker->setToolTip(localized(fill ? (text ? "TEXT FILL COLOR TIP" : "FILL COLOR TIP")
                                      : (text ? "TEXT STROKE COLOR TIP" : "STROKE COLOR TIP")));
    picker->update();
}

void QLGeneralPropertiesTBController::colourChanged(Target target, const platform::Notification& note)
{
    if (mDocument == nullptr || !isAboutDocument(note, &mDocument->canvasDocument()))
        return;
    // The colour is read from the lesson rather than from the notification, which serves only to
    // tell which lesson changed.
    const QLCanvasDocument& lesson = mDocument->canvasDocument();
    switch (target) {
    case kShapeFill:
        showInPicker(mFillPicker, lesson.fillColor(), false, true);
        break;
    case kShapeStroke:
        showInPicker(mStrokePicker, lesson.strokeColor(), false, false);
        break;
    case kTextFill:
        showInPicker(mFillPicker, lesson.textFillColor(), true, true);
        break;
    case kTextStroke:
        showInPicker(mStrokePicker, lesson.textStrokeColor(), true, false);
        break;
    }
}

// Switches both pickers between text (type 2) and shape colours when nothing is selected. With a
// selection it does nothing, so the colours shown for the selected objects are not overwritten by
// the previous ones.
void QLGeneralPropertiesTBController::updateUIForColorPicker(int type)
{
    if (mDocument == nullptr || mDocument->selectionColourKind() != 0)
        return;
    const QLCanvasDocument& lesson = mDocument->canvasDocument();
    const bool text = type == 2;
    showInPicker(mFillPicker, text ? lesson.previousTextFillColor() : lesson.previousFillColor(), text, true);
    showInPicker(mStrokePicker, text ? lesson.previousTextStrokeColor() : lesson.previousStrokeColor(), text, false);
}

void QLGeneralPropertiesTBController::didBecomeActive()
{
    if (QLToolbarButton* lock = buttonWithTag(kLockListTag))
        lock->setFocus();
}

QWidget* QLGeneralPropertiesTBController::setNextKeyViews()
{
    QList<QWidget*> chain;
    for (int tag : kCommandTags)
        chain.append(buttonWithTag(tag));
    // The pickers and the close button follow the commands, matching their left-to-right place in
    // the strip. The close button ends the chain and is returned as its last view.
    chain += {mFillPicker, mStrokePicker, mCloseButton};
    chainKeyViews(chain);
    return mCloseButton;
}
