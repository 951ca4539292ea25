/*
 * Builds the rows of controls shown beside a selected object and keeps them in step with the
 * lesson. Clicks go out through performAction() or the pickers' and pop-ups' own slots to the
 * document; the lesson's state comes back through polling, which enables the buttons, and through
 * notifications, which refresh colours and text styles. Subclass constructors append their widgets
 * to the row the base constructor has begun. A document must be set before initializeUIControls()
 * for the controls to take the lesson's values; without one the handlers return early.
 */
#include "toolbars/QLAcceleratorPanels.h"

#include "canvas/QLCanvasDocument.h"
#include "platform/LocalizedString.h"
#include "platform/gui/FontFamilies.h"
#include "toolbars/QLDrawingToolsToolbarController.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLOpacitySlider.h"
#include "toolbars/QLTextToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "toolbars/QLUIToolsResourceManager.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLToolbarViews.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {

constexpr int kPanelButtonSide = 32;

struct CommonButton {
    int tag;
    const char* picture;
};
constexpr CommonButton kCommonButtons[] = {{kCutTag, "MainCut"},
                                           {kCopyTag, "MainCopy"},
                                           {kPasteTag, "MainPaste"},
                                           {kDuplicateTag, "GPDuplicate"},
                                           {kOpacityTag, "GPOpacity"}};

QVariantList textVariants(const QStringList& texts)
{
    return QVariantList(texts.begin(), texts.end());
}

// The entry's position, or the first entry for one not in the list.
int indexOrFirst(const QStringList& list, const QString& text)
{
    // indexOf() gives -1 for a missing text, which max() raises to 0.
    return std::max(0, int(list.indexOf(text)));
}

// Shows the panel's polling only while the panel is on screen.
class ShownWatch : public QObject {
public:
    // The watch is a child of the view it filters, so it needs no other owner and goes when the
    // view goes.
    ShownWatch(QWidget* view, std::function<void(bool)> shown) : QObject(view), mShown(std::move(shown))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            mShown(true);
        else if (event->type() == QEvent::Hide)
            mShown(false);
        // False lets the view handle the event as usual; the watch just listens.
        return false;
    }

private:
    std::function<void(bool)> mShown;
};

}  // namespace

// The view starts without a parent, so it can be placed in a window later. The common buttons are
// added first and therefore stand before whatever a subclass adds to the row.
QLAcceleratorBaseVC::QLAcceleratorBaseVC() : mView(new QLAuxiliaryToolbarView)
{
    mRow = new QHBoxLayout(mView);
    mRow->setContentsMargins(6, 4, 6, 4);
    mRow->setSpacing(2);
    for (const CommonButton& entry : kCommonButtons)
        addButton(entry.tag, entry.picture);
    // The slider has its own view outside the row; performAction() shows it in mToolsWindow when
    // the opacity button is pressed.
    const QLOpacitySlider opacity = QLOpacitySlider::make();
    mSliderView = opacity.view;
    mOpacitySlider = opacity.slider;
    connect(mOpacitySlider, &QAbstractButton::clicked, this, &QLAcceleratorBaseVC::setOpacity);
    new ShownWatch(mView, [this](bool shown) {
        if (shown)
            pollWhileShown();
        else
            stopPolling();
    });
}

// The views are deleted here in the body, while the timer that a last Hide event would stop still
// exists. Both are QPointers, so a view already destroyed by a parent reads as null and its delete
// does nothing.
QLAcceleratorBaseVC::~QLAcceleratorBaseVC()
{
    stopPolling();
    delete mSliderView;
    delete mView;
}

// The picture name serves twice, as the image's name and as the key of the localized tool tip. The
// tag is what performAction() and buttonWithTag() later tell the buttons apart by, so it has to be
// unique within the panel.
QLToolbarButton* QLAcceleratorBaseVC::addButton(int tag, const char* picture)
{
    auto* button = new QLToolbarButton(mView);
    button->setTag(tag);
    button->setFixedSize(kPanelButtonSide, kPanelButtonSide);
    const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
    button->setPicture(resources.loadImageNamed(QString::fromLatin1(picture), QStringLiteral("png")));
    button->setToolTip(resources.localizedStringForKey(QString::fromLatin1(picture)));
    connect(button, &QAbstractButton::clicked, this, [this, button] { performAction(button); });
    mRow->addWidget(button);
    return button;
}

// Searches the view's children at each call, so buttons added by subclasses are found too; null
// means the panel has no button with that tag.
QLToolbarButton* QLAcceleratorBaseVC::buttonWithTag(int tag) const
{
    for (QLToolbarButton* button : mView->findChildren<QLToolbarButton*>())
        if (button->tag() == tag)
            return button;
    return nullptr;
}

void QLAcceleratorBaseVC::initializeUIControls()
{
    mView->adjustSize();
    // A view already on screen gets no further Show event, so polling has to be started here; a
    // hidden one starts it through ShownWatch.
    if (mView->isVisible())
        pollWhileShown();
}

void QLAcceleratorBaseVC::pollWhileShown()
{
    mStatusUpdateTimer.start(this, kPollingMilliseconds, [this] { validateItems(); });
}

void QLAcceleratorBaseVC::stopPolling()
{
    mStatusUpdateTimer.stop();
}

// Cut, copy and paste are answered by the main toolbar's rules, duplicate and opacity by those of
// the general properties. The document is used unchecked, because validateItems() returns before
// calling this when there is none.
bool QLAcceleratorBaseVC::validate(int tag)
{
    if (tag == kCutTag || tag == kCopyTag || tag == kPasteTag)
        return mDocument->validateMainToolbarItemWithTag(tag);
    return mDocument->validateGeneralPropertiesToolbarWithTag(tag);
}

// One round of polling. Without a document the buttons and the stored states stay as they were. A
// tag without a button still gets its state stored, and status() answers true for a tag not yet
// asked about.
void QLAcceleratorBaseVC::validateItems()
{
    if (mDocument == nullptr)
        return;
    QList<int> tags{kCutTag, kCopyTag, kPasteTag, kDuplicateTag, kOpacityTag};
    // The virtual call lets a subclass add tags, which then pass through its own validate().
    tags += extraTags();
    for (int tag : tags) {
        const bool enabled = validate(tag);
        mStatus[tag] = enabled;
        if (QLToolbarButton* button = buttonWithTag(tag))
            button->setEnabled(enabled);
    }
}

void QLAcceleratorBaseVC::performAction(QLToolbarButton* button)
{
    if (mDocument == nullptr)
        return;
    const int tag = button->tag();
    switch (tag) {
    case kCutTag:
        // Disabled at once instead of at the next poll, up to 500 ms later, so a quick second
        // click cannot cut again in between. The poll enables the button again when the lesson
        // allows it.
        button->setEnabled(false);
        mStatus[kCutTag] = false;
        mDocument->performMainToolbarActionForTag(tag);
        break;
    case kCopyTag:
    case kPasteTag:
        mDocument->performMainToolbarActionForTag(tag);
        break;
    case kOpacityTag: {
        // The slider takes the lesson's present opacity before it appears, so it does not open on
        // the value of an earlier object.
        mOpacitySlider->setValue(mDocument->opacity());
        // Below the button wherever the toolbars are.
        const QRect frame(button->mapToGlobal(QPoint(0, button->height() + 5)), mSliderView->size());
        // The frame was worked out in screen coordinates: with a button 32 high, its top edge lies
        // 32 + 5 = 37 below the button's top. It is set after showFor(), so this position is the
        // one that stands when the animation starts.
        mToolsWindow.showFor(mSliderView, button, false);
        mToolsWindow.windowController().setFrame(frame);
        mToolsWindow.windowController().performWindowDropAnimation();
        // Returns instead of breaking, so that the notification below, which carries false for
        // kWindowVisibleKey, is not posted just as the slider's window opens.
        return;
    }
    case kDuplicateTag:
        mDocument->performGPToolbarActionForTag(tag);
        break;
    default:
        // Tags not listed above are taken as text tools; the bold, italic and underline buttons of
        // the text panel arrive here.
        mDocument->didSelectTextTool(tag);
        break;
    }
    platform::NotificationCenter::defaultCenter().post(kQLSubWindowVisible, this, {{kWindowVisibleKey, false}});
}

void QLAcceleratorBaseVC::setOpacity()
{
    if (mDocument != nullptr)
        mDocument->setOpacityValue(mOpacitySlider->doubleValue());
}

// Shared by the fill and stroke slots. With no document, apply is not called, which is why the
// functions passed in use document() without a check.
void QLAcceleratorBaseVC::chooseColour(QLColorPickerButton* picker, bool fill,
                                       const std::function<void(const platform::Color&)>& apply)
{
    if (mDocument == nullptr)
        return;
    if (picker->isEyeDropperSelected()) {
        mDocument->setIsEyeDropperSelected(true);
        // The document learns which control the eye dropper serves, 1 for fill and 0 for stroke,
        // before the colour is applied. The picker's current colour is applied in both cases, with
        // or without the eye dropper.
        mDocument->setSelectedEyeDropperForControl(fill ? 1 : 0);
    }
    apply(picker->currentSelectedColor());
}

QLCommonAcceleratorVC::QLCommonAcceleratorVC() = default;

QLColourAcceleratorVC::QLColourAcceleratorVC(bool text) : mText(text) {}

// Kept out of the constructor so that a subclass can call it after adding its own widgets, which
// puts the pickers at the end of the row. It must run before the colour methods, since they use
// both pickers unchecked.
void QLColourAcceleratorVC::addColourPickers()
{
    mFillPicker = new QLColorPickerButton(view());
    mStrokePicker = new QLColorPickerButton(view());
    for (QLColorPickerButton* picker : {mFillPicker.data(), mStrokePicker.data()}) {
        picker->setFixedSize(28, 28);
        picker->setIsColorPickerBelogsToPref(false);
        picker->setIsPickerClearButtonNeeded(true);
        if (mText)
            picker->setCurrentPickerType(QLColorPickerButton::kTextColours);
        row()->addWidget(picker);
    }
    mFillPicker->setIsColorPickerForFill(true);
    mStrokePicker->setIsColorPickerForFill(false);
    mFillPicker->setToolTip(platform::localizedString(QString::fromLatin1(mText ? "TEXT FILL COLOR TIP" : "FILL COLOR TIP")));
    mStrokePicker->setToolTip(
        platform::localizedString(QString::fromLatin1(mText ? "TEXT STROKE COLOR TIP" : "STROKE COLOR TIP")));
    connect(mFillPicker, &QAbstractButton::clicked, this, &QLColourAcceleratorVC::selectedFillColor);
    connect(mStrokePicker, &QAbstractButton::clicked, this, &QLColourAcceleratorVC::selectedStrokeColor);
}

// Loads both pickers from the lesson. A colour the lesson does not give is shown as clear here,
// whereas the observer in follow() leaves the picker's last colour in place.
void QLColourAcceleratorVC::setColorPickerColor()
{
    if (document() == nullptr)
        return;
    const QLCanvasDocument& lesson = document()->canvasDocument();
    const std::optional<platform::Color> fill = mText ? lesson.textFillColor() : lesson.fillColor();
    const std::optional<platform::Color> stroke = mText ? lesson.textStrokeColor() : lesson.strokeColor();
    mFillPicker->setCurrentSelectedColor(fill.value_or(platform::Color::clearColor()));
    mStrokePicker->setCurrentSelectedColor(stroke.value_or(platform::Color::clearColor()));
}

// Subscribes one picker to the lesson's matching colour notification. For example, follow(true) on
// a drawing panel listens for kFillColorDidChanged and keeps the token in mFillObserver. Nothing
// is followed until a colour has been chosen through that picker.
void QLColourAcceleratorVC::follow(bool fill)
{
    const QString name = mText ? (fill ? kTextFillColorDidChanged : kTextStrokeColorDidChanged)
                               : (fill ? kFillColorDidChanged : kStrokeColorDidChanged);
    platform::ObserverToken& token = fill ? mFillObserver : mStrokeObserver;
    token = platform::NotificationCenter::defaultCenter().addObserver(name, nullptr, [this, fill](const platform::Notification& note) {
        // The observer is registered for any sender, so changes in other lessons are filtered out
        // here. The document is read when the notification comes, so a later setDocument() is
        // respected without subscribing again.
        if (document() == nullptr || !isAboutDocument(note, &document()->canvasDocument()))
            return;
        const QLCanvasDocument& lesson = document()->canvasDocument();
        const std::optional<platform::Color> colour = mText ? (fill ? lesson.textFillColor() : lesson.textStrokeColor())
                                                            : (fill ? lesson.fillColor() : lesson.strokeColor());
        QLColorPickerButton* picker = fill ? mFillPicker : mStrokePicker;
        if (colour)
            picker->setCurrentSelectedColor(*colour);
        picker->update();
    });
}

// The observer is dropped before the lesson is changed and renewed afterwards, so the panel's own
// change does not come back to the picker as news. The colour is also handed to the document as
// the previous fill.
void QLColourAcceleratorVC::selectedFillColor()
{
    chooseColour(mFillPicker, true, [this](const platform::Color& colour) {
        mFillObserver.reset();
        QLCanvasDocument& lesson = document()->canvasDocument();
        if (mText) {
            lesson.setTextFillColor(colour);
            document()->setPreviousTextFillColor(colour);
        } else {
            lesson.setFillColor(colour);
            document()->setPreviousFillColor(colour);
        }
        follow(true);
    });
}

// The stroke's counterpart of selectedFillColor(). It has a token of its own, so choosing a stroke
// does not interrupt the following of the fill.
void QLColourAcceleratorVC::selectedStrokeColor()
{
    chooseColour(mStrokePicker, false, [this](const platform::Color& colour) {
        mStrokeObserver.reset();
        QLCanvasDocument& lesson = document()->canvasDocument();
        if (mText) {
            lesson.setTextStrokeColor(colour);
            document()->setPreviousTextStrokeColor(colour);
        } else {
            lesson.setStrokeColor(colour);
            document()->setPreviousStrokeColor(colour);
        }
        follow(false);
    });
}

// The width pop-up is added before the pickers, which fixes their order in the row. Its list is
// filled once here; setLineWidthPopUp() later changes just the selection and title.
QLDrawingAcceleratorVC::QLDrawingAcceleratorVC() : QLColourAcceleratorVC(false)
{
    mLineWidthButtonPopUp = new QLPopUpButton(view());
    mLineWidthButtonPopUp->setFixedSize(QLDrawingToolsToolbarController::kLineWidthPopUpSize);
    mLineWidthButtonPopUp->setToolTip(platform::localizedString(QStringLiteral("LINE WIDTH")));
    const QStringList& widths = QLDrawingToolsToolbarController::kLineWidths;
    mLineWidthButtonPopUp->setDataSource(textVariants(widths), QLPopUpButton::kLineWidthList, 0);
    connect(mLineWidthButtonPopUp, &QLPopUpButton::action, this, &QLDrawingAcceleratorVC::selectedLineWidth);
    row()->addWidget(mLineWidthButtonPopUp);
    addColourPickers();
}

// The controls take the lesson's values first, because the base call may start the polling.
void QLDrawingAcceleratorVC::initializeUIControls()
{
    setColorPickerColor();
    setLineWidthPopUp();
    QLAcceleratorBaseVC::initializeUIControls();
}

void QLDrawingAcceleratorVC::setLineWidthPopUp()
{
    if (document() == nullptr)
        return;
    const int width = document()->canvasDocument().strokeWidth();
    // A width of -1 is shown as no selection and an empty title, instead of falling back to the
    // first entry as an unlisted width does.
    if (width == -1) {
        mLineWidthButtonPopUp->selectIndex(-1);
        mLineWidthButtonPopUp->setTitle(QString());
        return;
    }
    const QString text = QString::number(width);
    mLineWidthButtonPopUp->selectIndex(indexOrFirst(QLDrawingToolsToolbarController::kLineWidths, text));
    // The title tells the real width even where the selection fell back. If 7 is not in the list,
    // entry 0 is selected but the title reads 7.
    mLineWidthButtonPopUp->setTitle(text);
}

// Reads the width back from the entry's text, so "4" becomes 4; a text that is no number would
// become 0. The document also keeps it as the previous stroke width.
void QLDrawingAcceleratorVC::selectedLineWidth()
{
    if (document() == nullptr)
        return;
    const int width = mLineWidthButtonPopUp->entryText(mLineWidthButtonPopUp->currentSelectedDataSourceIndex()).toInt();
    document()->canvasDocument().setStrokeWidth(width);
    document()->setPreviousStrokeWidth(width);
}

// The font families are read once per panel, so a font installed afterwards does not appear in
// this panel's list.
QLTextAcceleratorVC::QLTextAcceleratorVC()
    : QLColourAcceleratorVC(true),
      mFontFamilies(QLTextToolbarController::availableFontFamilyNames(platform::fontFamilies()))
{
    for (const CommonButton& style : {CommonButton{kBoldTag, "TextBold"}, CommonButton{kItalicTag, "TextItalic"},
                                      CommonButton{kUnderlineTag, "TextUnderline"}}) {
        QLToolbarButton* button = addButton(style.tag, style.picture);
        // Checkable so that updateState() can show whether the style is active; the lesson's
        // answer replaces the state the click itself toggled.
        button->setCheckable(true);
        button->cell().setHasActiveState(true);
    }
    mFontTypePopUp = new QLPopUpButton(view());
    mFontTypePopUp->setFixedSize(120, 24);
    connect(mFontTypePopUp, &QLPopUpButton::action, this, &QLTextAcceleratorVC::selectedFontType);
    row()->addWidget(mFontTypePopUp);
    mFontSizePopUp = new QLPopUpButton(view());
    mFontSizePopUp->setFixedSize(56, 24);
    connect(mFontSizePopUp, &QLPopUpButton::action, this, &QLTextAcceleratorVC::selectedFontSize);
    row()->addWidget(mFontSizePopUp);
    addColourPickers();
    // Listens to any sender and ignores the notification's content: updateState() asks the panel's
    // own document again each time.
    mStateObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kUpdateToolBarStatus, nullptr, [this](const platform::Notification&) { updateState(); });
}

QList<int> QLTextAcceleratorVC::extraTags() const
{
    return {kBoldTag, kItalicTag, kUnderlineTag};
}

// Tags from kBoldTag to kUnderlineTag inclusive go to the text toolbar's rules, the rest to the
// base. As in the base, the caller has to make sure there is a document.
bool QLTextAcceleratorVC::validate(int tag)
{
    if (tag >= kBoldTag && tag <= kUnderlineTag)
        return document()->validateTextToolbarWithTag(tag);
    return QLAcceleratorBaseVC::validate(tag);
}

void QLTextAcceleratorVC::initializeUIControls()
{
    setFontTypePopUp();
    setFontSizePopUp();
    setColorPickerColor();
    QLAcceleratorBaseVC::initializeUIControls();
    updateState();
}

// Fills the list again at each call with the lesson's size selected; a size that is not listed
// selects the first entry.
void QLTextAcceleratorVC::setFontSizePopUp()
{
    if (document() == nullptr)
        return;
    const QStringList& sizes = QLTextToolbarController::kFontSizes;
    mFontSizePopUp->setDataSource(textVariants(sizes), QLPopUpButton::kPlainList,
                                  indexOrFirst(sizes, QString::number(document()->canvasDocument().currentFontSize())));
}

// Does nothing when no families were found, so the pop-up is not given an empty list.
void QLTextAcceleratorVC::setFontTypePopUp()
{
    if (document() == nullptr || mFontFamilies.isEmpty())
        return;
    const QSizeF window = QLGeneralSettingsManager::sharedManager().fontWindowSize();
    if (!window.isEmpty())
        mFontTypePopUp->setFontWindowSize(window.toSize());
    const QString name = document()->canvasDocument().currentFontName();
    const int entry = int(mFontFamilies.indexOf(name));
    // The starting index must not be negative here, so a missing family passes 0 for the moment.
    // With entry -1, the list is loaded at 0, selectIndex(-1) then removes the selection, and the
    // title still names the font.
    mFontTypePopUp->setDataSource(textVariants(mFontFamilies), QLPopUpButton::kFontList, std::max(0, entry));
    // As on the text toolbar: a family that is not installed (the lessons' default Arial, drawn
    // by a substitute) selects no entry and still shows its own name.
    mFontTypePopUp->selectIndex(entry);
    mFontTypePopUp->setTitle(name);
}

void QLTextAcceleratorVC::selectedFontSize()
{
    if (document() != nullptr)
        document()->canvasDocument().setCurrentFontSize(
            mFontSizePopUp->entryText(mFontSizePopUp->currentSelectedDataSourceIndex()).toInt());
}

void QLTextAcceleratorVC::selectedFontType()
{
    if (document() != nullptr)
        document()->canvasDocument().setCurrentFontName(mFontTypePopUp->entryText(mFontTypePopUp->currentSelectedDataSourceIndex()));
}

// Shows which styles are active, while the polling decides which buttons are enabled. The buttons
// are used without a null check because the constructor makes one for each tag in extraTags().
void QLTextAcceleratorVC::updateState()
{
    if (document() == nullptr)
        return;
    for (int tag : extraTags()) {
        QLToolbarButton* button = buttonWithTag(tag);
        button->setChecked(document()->isToolbarWithTagActive(tag));
        button->update();
    }
}
