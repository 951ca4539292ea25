/*
 * Builds the text strip and its drawer of extra buttons, and keeps both in step with one lesson
 * document. Commands go out through performAction, which sends a tag to the document or opens a
 * palette whose choice comes back through didSelectTool. State comes in three ways: a poll enables
 * and checks buttons, a status notification refreshes the style buttons, and font notifications
 * refresh the two lists. Buttons are found by tag, and the update methods use the result without a
 * null check, so a tag in their lists needs a button made by buildView. The poll and font updates
 * start with initializeToolbar.
 */
#include "toolbars/QLTextToolbarController.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasNotifications.h"
#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "platform/Precondition.h"
#include "platform/PreferredLanguage.h"
#include "platform/gui/FontFamilies.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLRecentTextToolsController.h"
#include "toolbars/QLToolItem.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "toolbars/QLUIToolsResourceManager.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLGroupView.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLToolbarViews.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// The order of the identifiers matters: configurePalette numbers them from buttonTag + 1, so
// inserting or moving one changes the tag sent to the lesson for those after it.
struct Palette {
    int buttonTag;
    std::initializer_list<const char*> identifiers;
};

// Each palette button and the identifiers of its items, from the next tag on.
const Palette kPalettes[] = {
    {kTextToolsPaletteTag, {"RecognizeText", "TextBox", "CreateAutoResizeText"}},
    {kAlignmentPaletteTag, {"TextLeftAlignment", "TextCenterAlignment", "TextRightAlignment", "TextJustify"}},
    {kBulletsPaletteTag, {"NumericBullet", "DottedBullet", "RoundBullet", "SquareBullet", "NoBullet"}},
    {kReadToolsPaletteTag, {"ReadSelectedText", "ReadSingleWord", "SwitchOffRead"}},
};

// A null picture means that addButton sets neither picture nor tooltip, and the caller has to
// supply the picture.
struct StripButton {
    int tag;
    const char* picture;
};

// Array order is both the layout order and the keyboard focus order. The alignment button has no
// fixed picture because iconForTextAlignment draws one for the current alignment.
constexpr StripButton kMainButtons[] = {
    {kBoldTag, "TextBold"},         {kItalicTag, "TextItalic"},           {kUnderlineTag, "TextUnderline"},
    {kAlignmentPaletteTag, nullptr}, {kBulletsPaletteTag, "TextBullets"}, {kSpellingTag, "TextSpelling"},
    {kReadToolsPaletteTag, "TextReadTools"},
};

// These go into the separate drawer strip, again in layout and focus order. setNextKeyViews looks
// up kSuperscriptTag as the end of the focus chain, so a new last entry needs a change there too.
constexpr StripButton kDrawerButtons[] = {
    {kClozeTag, "TextCloze"},           {kRemovePunctuationTag, "TextRemovePunctuation"},
    {kWordWalletTag, "TextWordWallet"}, {kRemoveCapitalsTag, "TextRemoveCapitals"},
    {kReadWithMeTag, "TextReadWithMe"}, {kWordBuilderTag, "TextWordBuilder"},
    {kPlaceValueCardsTag, "TextPlaceValueCards"}, {kSubscriptTag, "TextSubscript"},
    {kSuperscriptTag, "TextSuperscript"},
};

// The style buttons follow the insertion point's attributes instead of the polling.
constexpr int kStyleTags[] = {kBoldTag, kItalicTag, kUnderlineTag, kSuperscriptTag, kSubscriptTag};

// Fills the toolbar height exactly: 52 (kHeight) less the row's margins of 5 + 5 and the strip's
// of 3 + 3 leaves 36.
constexpr int kButtonSide = 36;

// Lets the poll leave these buttons' check marks to updateState.
bool isStyleTag(int tag)
{
    return std::find(std::begin(kStyleTags), std::end(kStyleTags), tag) != std::end(kStyleTags);
}

// Turns the lesson's alignment tag into the picture name that the alignment palette also uses. Any
// value other than the three cases counts as left, so the caller always gets a name to load.
QString alignmentIdentifier(int alignment)
{
    switch (alignment) {
    case kTextAlignCentreTag:
        return QStringLiteral("TextCenterAlignment");
    case kTextAlignRightTag:
        return QStringLiteral("TextRightAlignment");
    case kTextAlignJustifiedTag:
        return QStringLiteral("TextJustify");
    default:
        return QStringLiteral("TextLeftAlignment");
    }
}

// A widget without a parent is its own window, so the drawer strip does not count as shown until
// it has been placed inside another window.
bool isShownInWindow(const QWidget* view)
{
    return view != nullptr && view->window() != view && view->isVisible();
}

// Wraps each text in a QVariant, the form the pop-up buttons take, and keeps the order so that an
// index means the same entry in both lists.
QVariantList variants(const QStringList& texts)
{
    return QVariantList(texts.begin(), texts.end());
}

}  // namespace

QStringList QLTextToolbarController::availableFontFamilyNames(const QStringList& families)
{
    // Works on a copy, so the caller's list stays as it was. removeOne takes out at most one entry
    // and does nothing when the family is absent.
    QStringList names = families;
    names.removeOne(QStringLiteral(".Keyboard"));
    return names;
}

QLTextToolbarController::QLTextToolbarController(QLToolbarDocument* document)
    : mDocument(document), mAvailableFontNames(availableFontFamilyNames(platform::fontFamilies())),
      mListToolViewController(std::make_unique<QLListToolViewController>())
{
    // The delegate brings palette choices back to didSelectTool.
    mListToolViewController->setDelegate(this);
    buildView();
    mKeyObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kKeyDownCmdBoldItalicUnderline, nullptr, [this](const platform::Notification& note) {
            // The key code may arrive under either key. If neither is present the QVariant is
            // invalid, toInt gives 0, and handleTextKeyDownCommand ignores it.
            const QVariant code = note.userInfo.contains(kNotificationObjectKey) ? note.userInfo.value(kNotificationObjectKey)
                                                                               : note.userInfo.value(QStringLiteral("keyCode"));
            // Only the lesson whose window has the keyboard.
            if (mView && mView->window() != mView && mView->window()->isActiveWindow())
                handleTextKeyDownCommand(code.toInt());
        });
    mStateObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kUpdateToolBarStatus, nullptr, [this](const platform::Notification&) { updateState(); });
}

QLTextToolbarController::~QLTextToolbarController()
{
    // Stops the timer and the delayed calls first, so that none of them runs while the widgets go
    // away.
    stopPolling();
    // The drawer strip is created without a parent, so deleting mView alone might leave it behind.
    // Both are QPointers: if a widget was already destroyed with its window, the pointer is null
    // and the delete does nothing.
    delete mAuxToolbarView;
    delete mView;
}

// The parent must already have a layout, because the button is appended to it. The order of calls
// is therefore the order on screen.
QLToolbarButton* QLTextToolbarController::addButton(QWidget* parent, int tag, const char* picture)
{
    auto* button = new QLToolbarButton(parent);
    button->setTag(tag);
    button->setFixedSize(kButtonSide, kButtonSide);
    // Tag 0 marks a plain push button with no state to show; the on-screen keyboard button is the
    // one that uses it.
    button->setCheckable(tag != 0);
    button->cell().setHasActiveState(true);
    if (picture != nullptr) {
        const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
        // The picture is kept by tag as well, so that pictureForTag can hand it out without the
        // button's background.
        mPictures.insert(tag, resources.loadImageNamed(QString::fromLatin1(picture), QStringLiteral("png")));
        button->setPicture(mPictures.value(tag));
        button->setToolTip(resources.localizedStringForKey(QString::fromLatin1(picture)));
    }
    connect(button, &QAbstractButton::clicked, this, [this, button] { performAction(button); });
    parent->layout()->addWidget(button);
    return button;
}

// Replaces the stored copy and the button's picture together so that pictureForTag and the screen
// agree. The button must exist already.
void QLTextToolbarController::setPicture(int tag, const QImage& picture)
{
    mPictures.insert(tag, picture);
    toolbarButtonWithTag(tag)->setPicture(picture);
}

void QLTextToolbarController::buildView()
{
    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    mView = new QLAuxiliaryToolbarView;
    mView->resize(1024, kHeight);
    auto* row = new QHBoxLayout(mView);
    row->setContentsMargins(8, 5, 8, 5);
    mDefaultToolbarView = new QLGroupView(mView);
    auto* strip = new QHBoxLayout(mDefaultToolbarView);
    strip->setContentsMargins(4, 3, 4, 3);
    strip->setSpacing(2);
    addButton(mDefaultToolbarView, kTextToolsPaletteTag, "TextTools");

    mFontPopUp = new QLPopUpButton(mDefaultToolbarView);
    mFontPopUp->setFixedSize(130, 24);
    // Without a usable saved size the pop-up keeps its own default.
    if (settings.fontWindowSize().isValid() && !settings.fontWindowSize().isEmpty())
        mFontPopUp->setFontWindowSize(settings.fontWindowSize().toSize());
    // indexOf gives -1 for a saved font that is not installed, and max turns that into 0, the
    // first entry. The size list below works the same way: a saved size of 13 is not listed, so
    // "10" is selected at first.
    mFontPopUp->setDataSource(variants(mAvailableFontNames), QLPopUpButton::kFontList,
                              std::max(0, int(mAvailableFontNames.indexOf(settings.fontName()))));
    mFontPopUp->setToolTip(platform::localizedString(QStringLiteral("FONT NAME")));
    connect(mFontPopUp, &QLPopUpButton::action, this, &QLTextToolbarController::selectedFont);
    strip->addWidget(mFontPopUp);
    mFontSizePopUp = new QLPopUpButton(mDefaultToolbarView);
    mFontSizePopUp->setFixedSize(56, 24);
    mFontSizePopUp->setDataSource(variants(kFontSizes), QLPopUpButton::kPlainList,
                                  std::max(0, int(kFontSizes.indexOf(QString::number(settings.fontSize())))));
    mFontSizePopUp->setToolTip(platform::localizedString(QStringLiteral("FONT SIZE")));
    connect(mFontSizePopUp, &QLPopUpButton::action, this, &QLTextToolbarController::selectedFontSize);
    strip->addWidget(mFontSizePopUp);
    strip->addSpacing(4);

    for (const StripButton& entry : kMainButtons)
        addButton(mDefaultToolbarView, entry.tag, entry.picture);
    QLToolbarButton* keyboard = addButton(mDefaultToolbarView, 0, "TextKeyboard");
    // addButton connected the click to performAction, which has no case for tag 0. That connection
    // is removed before the keyboard's own action is attached; otherwise one click would run both.
    keyboard->disconnect(this);
    connect(keyboard, &QAbstractButton::clicked, this, [this] {
        if (mDocument != nullptr)
            mDocument->performMainToolbarActionForTag(kOnScreenKeyboardTag);
    });
    addButton(mDefaultToolbarView, kSymbolBankTag, "TextSymbolBank");
    auto* drawerToggle = new QLToolbarDrawerButton(mDefaultToolbarView);
    drawerToggle->setFixedSize(kButtonSide, kButtonSide);
    drawerToggle->setToolTip(QLUIToolsResourceManager::sharedManager().localizedStringForKey(QStringLiteral("TextDrawer")));
    connect(drawerToggle, &QAbstractButton::clicked, this, [this] { mTextDrawer.toggleDrawer(); });
    strip->addWidget(drawerToggle);
    row->addWidget(mDefaultToolbarView);
    row->addStretch(1);

    // Made without a parent because it is shown apart from the main strip; the destructor deletes
    // it.
    mAuxToolbarView = new QLGroupView;
    auto* drawer = new QHBoxLayout(mAuxToolbarView);
    drawer->setContentsMargins(4, 3, 4, 3);
    drawer->setSpacing(2);
    for (const StripButton& entry : kDrawerButtons)
        addButton(mAuxToolbarView, entry.tag, entry.picture);
    // No parent layout sizes this strip, so it takes the size its buttons ask for.
    mAuxToolbarView->resize(mAuxToolbarView->sizeHint());

    mTextDrawer.setTextDrawer(mDefaultToolbarView);
    mTextDrawer.setAuxilaryDrawer(mAuxToolbarView);
    mTextDrawer.setDrawerButton(drawerToggle);
    // Has to follow the button loops, since setPicture looks the alignment button up by its tag.
    mTextAlignmentIcon = iconForTextAlignment();
    setPicture(kAlignmentPaletteTag, mTextAlignmentIcon);
    // Made last: it repeats the buttons above. It sits beside them, clear of the
    // general-properties strip at the toolbar's end.
    mRecentTextToolsController = std::make_unique<QLRecentTextToolsController>(*this);
    mRecentTextToolsController->view()->setParent(mView);
    // The row holds the strip and the stretch at this point. Inserting at 1 and then at 2 gives
    // strip, 8 pixel gap, recent tools, stretch.
    row->insertSpacing(1, 8);
    row->insertWidget(2, mRecentTextToolsController->view());
}

void QLTextToolbarController::initializeToolbar()
{
    // Clears an earlier timer and any pending delayed call, so calling this again does not set up
    // the work twice.
    stopPolling();
    mStatusUpdateTimer.start(this, kPollingMilliseconds, [this] { validateTextToolbarItems(); });
    platform::performAfter(this, QStringLiteral("setDefaultFontValues"), kFontRetrySeconds, [this] { setDefaultFontValues(); });
}

void QLTextToolbarController::stopPolling()
{
    // Ends the poll and the pending setDefaultFontValues call. The notification observers stay
    // registered.
    mStatusUpdateTimer.stop();
    platform::cancelDelayed(this);
}

// Brings the font lists and style buttons in line with the lesson once, and leaves the font
// observers in place for later changes. Without a document it schedules itself again and touches
// nothing; stopPolling ends that retry.
void QLTextToolbarController::setDefaultFontValues()
{
    if (mDocument == nullptr) {
        platform::performAfter(this, QStringLiteral("setDefaultFontValues"), kFontRetrySeconds, [this] { setDefaultFontValues(); });
        return;
    }
    const QVariantMap info = documentUserInfo(&mDocument->canvasDocument());
    // Registered before the post below, so that this toolbar hears it and fills in the size. The
    // name list is refreshed by a direct call instead.
    observeFontSize();
    platform::NotificationCenter::defaultCenter().post(kCurrentFontSizeDidChangeNotification, nullptr, info);
    observeFontName();
    updateCurrentFontName({kCurrentFontNameDidChangeNotification, nullptr, info});
    updateState();
}

// Assigning the token replaces the previous observer, so repeated calls leave one registration.
void QLTextToolbarController::observeFontSize()
{
    mFontSizeObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kCurrentFontSizeDidChangeNotification, nullptr, [this](const platform::Notification& note) { updateCurrentFontSize(note); });
}

void QLTextToolbarController::observeFontName()
{
    mFontNameObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kCurrentFontNameDidChangeNotification, nullptr, [this](const platform::Notification& note) { updateCurrentFontName(note); });
}

void QLTextToolbarController::updateCurrentFontSize(const platform::Notification& note)
{
    // Every lesson's text toolbar hears it; each follows its own lesson.
    if (mDocument == nullptr || !isAboutDocument(note, &mDocument->canvasDocument()))
        return;
    const int size = mDocument->canvasDocument().currentFontSize();
    qsizetype entry = kFontSizes.indexOf(QString::number(size));
    // A size outside the list, such as 13, falls back to entry 4, "18". A size of -1 takes the
    // same entry, but the title is left blank so that no number is shown for it.
    if (entry < 0)
        entry = kDefaultSizeEntry;
    mFontSizePopUp->selectIndex(int(entry));
    mFontSizePopUp->setTitle(size == -1 ? QString() : kFontSizes[entry]);
}

void QLTextToolbarController::updateCurrentFontName(const platform::Notification& note)
{
    if (mDocument == nullptr || !isAboutDocument(note, &mDocument->canvasDocument()))
        return;
    const QString name = mDocument->canvasDocument().currentFontName();
    // A family that is not installed (the lessons' default Arial, drawn by a substitute)
    // selects no entry and still shows its own name.
    const int entry = int(mFontPopUp->popUpButtonDataSource().indexOf(name));
    mFontPopUp->selectIndex(entry);
    mFontPopUp->setTitle(name);
}

// Sends the chosen size to the lesson. The observer is dropped during the change, so the
// notification the change causes does not come back and reselect an entry, and it is registered
// again afterwards.
void QLTextToolbarController::selectedFontSize()
{
    if (mDocument == nullptr)
        return;
    const int size = mFontSizePopUp->entryText(mFontSizePopUp->currentSelectedDataSourceIndex()).toInt();
    mFontSizeObserver.reset();
    mDocument->canvasDocument().setCurrentFontSize(size);
    observeFontSize();
}

void QLTextToolbarController::selectedFont()
{
    if (mDocument == nullptr)
        return;
    const QString name = mFontPopUp->entryText(mFontPopUp->currentSelectedDataSourceIndex());
    // Same pause as in selectedFontSize: the lists are rebuilt below, so this change must not be
    // answered by updateCurrentFontName in between.
    mFontNameObserver.reset();
    mDocument->canvasDocument().setCurrentFontName(name);
    observeFontName();
    // Entry 0 is the newest recent font, or the first available font while there are no recents.
    // Choosing it again needs no new list.
    if (name == mFontPopUp->entryText(0)) {
        mFontPopUp->selectIndex(0);
        return;
    }
    // A font already among the recents keeps its place: with recents B, A, choosing A selects
    // index 1. A new font C goes to the front, giving C, B, A and index 0, and a sixth font pushes
    // out the last.
    int selection = int(mLastFiveSelectedFontNames.indexOf(name));
    if (selection < 0) {
        mLastFiveSelectedFontNames.prepend(name);
        if (mLastFiveSelectedFontNames.size() > kRecentFonts)
            mLastFiveSelectedFontNames.removeLast();
        selection = 0;
    }
    // The recents come first, so their index is also the index in the joined list. A recent font
    // appears a second time further down, among the available ones.
    mFontPopUp->setDataSource(variants(mLastFiveSelectedFontNames + mAvailableFontNames), QLPopUpButton::kFontList, selection);
}

// Searches the main strip, then the drawer. The recent tools' view hangs on mView beside these
// strips, so its repeated buttons are not found here.
QLToolbarButton* QLTextToolbarController::toolbarButtonWithTag(int tag) const
{
    for (QWidget* strip : {mDefaultToolbarView.data(), mAuxToolbarView.data()}) {
        if (strip == nullptr)
            continue;
        for (QLToolbarButton* button : strip->findChildren<QLToolbarButton*>())
            if (button->tag() == tag)
                return button;
    }
    return nullptr;
}

QLToolbarButton* QLTextToolbarController::buttonWithTag(int tag) const
{
    // Limits outside callers to these three; any other tag gives null even if the strip has such a
    // button.
    if (tag == kReadToolsPaletteTag || tag == kClozeTag || tag == kReadWithMeTag)
        return toolbarButtonWithTag(tag);
    return nullptr;
}

void QLTextToolbarController::performAction(QLToolbarButton* button)
{
    const int tag = button->tag();
    auto& centre = platform::NotificationCenter::defaultCenter();
    // Tells the recent tools about the press. The text tools palette and the tags from bold to
    // underline are left out; the range test relies on those tags being consecutive.
    if (tag != kTextToolsPaletteTag && (tag < kBoldTag || tag > kUnderlineTag))
        centre.post(kUpdateRecentTextToolbarMenu, nullptr, {{kNotificationObjectKey, tag}});
    if (tag == kSymbolBankTag || tag == kWordWalletTag || tag == kWordBuilderTag || tag == kPlaceValueCardsTag)
        centre.post(kChangeTextToolPopUpButtonImageToClose);
    if (mDocument == nullptr)
        platform::raiseAssertionFailure("Reference to the current document not found");
    switch (tag) {
    case kTextToolsPaletteTag:
    case kAlignmentPaletteTag:
    case kBulletsPaletteTag:
    case kReadToolsPaletteTag:
        // The items must be filled and refreshed before the window shows their view.
        configurePalette(tag);
        mToolsWindow.showFor(mListToolViewController->view(), button, platform::isArabicPreferredLanguage());
        break;
    case kBoldTag:
    case kItalicTag:
    case kUnderlineTag:
    case kSpellingTag:
    case kSymbolBankTag:
        mDocument->didSelectTextTool(tag);
        break;
    default:
        // The drawer tools are recognised by range, so a new drawer tag has to lie between
        // kClozeTag and kSuperscriptTag or get a case of its own.
        if (tag < kClozeTag || tag > kSuperscriptTag)
            platform::raiseAssertionFailure("Invalid Text Tag");
        mDocument->didSelectTextTool(tag);
        break;
    }
}

// Builds a palette's items on first use and keeps them in mPalettes. The checked and enabled flags
// are read from the document at each opening, so the document must be set.
void QLTextToolbarController::configurePalette(int tag)
{
    QLToolsItems& items = mPalettes[tag];
    if (items.empty()) {
        for (const Palette& palette : kPalettes) {
            if (palette.buttonTag != tag)
                continue;
            // Items are numbered on from the button: the alignment palette's third identifier,
            // "TextRightAlignment", gets the button's tag + 3.
            int itemTag = tag + 1;
            for (const char* identifier : palette.identifiers)
                items.push_back(QLToolItem::forIdentifier(itemTag++, QString::fromLatin1(identifier)));
        }
    }
    for (const std::shared_ptr<QLToolsItem>& item : items) {
        auto& tool = static_cast<QLToolItem&>(*item);
        tool.setHasActiveState(true);
        tool.setState(mDocument->isToolbarWithTagActive(tool.tag()) ? 1 : 0);
        tool.setIsEnabled(mDocument->validateTextToolbarWithTag(tool.tag()));
    }
    mListToolViewController->setToolsList(items);
}

void QLTextToolbarController::didSelectTool(QLToolsItem* tool, QObject*)
{
    // The palette closes even when no tool was chosen; only the command needs a tool and a
    // document.
    mToolsWindow.orderOut();
    if (tool != nullptr && mDocument != nullptr)
        mDocument->didSelectTextTool(tool->tag());
}

void QLTextToolbarController::handleTextKeyDownCommand(int keyCode)
{
    int tag = 0;
    if (keyCode == 11)
        tag = kBoldTag;
    else if (keyCode == 34)
        tag = kItalicTag;
    else if (keyCode == 32)
        tag = kUnderlineTag;
    else
        return;
    QLToolbarButton* button = toolbarButtonWithTag(tag);
    // A mouse click flips a checkable button before its signal arrives. The keyboard path calls
    // performAction directly, so it has to flip the button itself.
    button->setChecked(!button->isChecked());
    performAction(button);
}

// Sets the check marks of the five style buttons from the lesson, including superscript and
// subscript in the drawer. It runs on the status notification and once from setDefaultFontValues.
void QLTextToolbarController::updateState()
{
    if (mDocument == nullptr)
        return;
    for (int tag : kStyleTags) {
        QLToolbarButton* button = toolbarButtonWithTag(tag);
        button->setChecked(mDocument->isToolbarWithTagActive(tag));
        button->update();
    }
}

// The body of the poll: enabled flags first, then check marks, then the alignment picture, then
// the recent tools. The order counts because the check marks are only updated on buttons that the
// first step left enabled.
void QLTextToolbarController::validateTextToolbarItems()
{
    if (mDocument == nullptr)
        return;
    const auto store = [this](int tag) {
        const bool enabled = mDocument->validateTextToolbarWithTag(tag);
        mStatus[tag] = enabled;
        QLToolbarButton* button = toolbarButtonWithTag(tag);
        button->setEnabled(enabled);
        // The loop further down skips style buttons and disabled ones, so a disabled bold or
        // italic button has to be released here.
        if (!enabled && (tag == kBoldTag || tag == kItalicTag))
            button->setChecked(false);
    };
    // Tools in a strip that is not on screen are not asked about; they keep their last flag until
    // the strip is shown again.
    if (isShownInWindow(mDefaultToolbarView)) {
        for (int tag : {kBoldTag, kItalicTag, kUnderlineTag, kSymbolBankTag, kSpellingTag, kAlignmentPaletteTag,
                        kBulletsPaletteTag, kReadToolsPaletteTag})
            store(tag);
    }
    if (isShownInWindow(mAuxToolbarView)) {
        // kClozeTag is not in the list, so the poll leaves that button's enabled flag alone and
        // status() gives its default, true.
        for (int tag : {kRemovePunctuationTag, kRemoveCapitalsTag, kWordWalletTag, kReadWithMeTag, kWordBuilderTag,
                        kPlaceValueCardsTag, kSubscriptTag, kSuperscriptTag})
            store(tag);
    }
    // Unlike the enabled flags, check marks are followed in hidden strips too. The keyboard button
    // (tag 0) has no state, and a disabled button keeps the mark it had.
    for (QWidget* strip : {mDefaultToolbarView.data(), mAuxToolbarView.data()}) {
        for (QLToolbarButton* button : strip->findChildren<QLToolbarButton*>()) {
            if (button->tag() == 0 || isStyleTag(button->tag()) || !button->isEnabled())
                continue;
            const bool active = mDocument->isToolbarWithTagActive(button->tag());
            if (button->isChecked() != active) {
                button->setChecked(active);
                button->update();
            }
        }
    }
    // Draws the picture again only when the alignment has changed, which spares loading two images
    // on each poll.
    if (mDocument->currentAlignment() != mCurrentAlignment) {
        mCurrentAlignment = mDocument->currentAlignment();
        mTextAlignmentIcon = iconForTextAlignment();
        setPicture(kAlignmentPaletteTag, mTextAlignmentIcon);
    }
    mRecentTextToolsController->validateTextToolbarItems();
}

QImage QLTextToolbarController::iconForTextAlignment() const
{
    const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
    const int alignment = mDocument != nullptr ? mDocument->currentAlignment() : mCurrentAlignment;
    QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn over it.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square(0, 0, 32, 32);
    // The alignment picture goes down first and the header picture on top, both scaled to 32 by
    // 32. A picture that fails to load is left out, so the result is a valid image even if nothing
    // could be drawn.
    const QImage picture = resources.loadImageNamed(alignmentIdentifier(alignment), QStringLiteral("png"));
    if (!picture.isNull())
        painter.drawImage(square, picture);
    const QImage header = resources.loadImageNamed(QStringLiteral("PageCountHeader"), QStringLiteral("png"));
    if (!header.isNull())
        painter.drawImage(square, header);
    return icon;
}

void QLTextToolbarController::didBecomeActive()
{
    mView->setFocus();
}

// Links the controls in visual order, from the toolbar view through the strip to the drawer, and
// returns the one from which the caller continues the focus loop.
QWidget* QLTextToolbarController::setNextKeyViews()
{
    QList<QWidget*> chain{mView, toolbarButtonWithTag(kTextToolsPaletteTag), mFontPopUp, mFontSizePopUp};
    for (const StripButton& entry : kMainButtons)
        chain.append(toolbarButtonWithTag(entry.tag));
    chain.append(toolbarButtonWithTag(kSymbolBankTag));
    chain.append(mTextDrawer.drawerButton());
    for (const StripButton& entry : kDrawerButtons)
        chain.append(toolbarButtonWithTag(entry.tag));
    chainKeyViews(chain);
    // The loop goes on from the last control in the toolbar's own window.
    QWidget* superscript = toolbarButtonWithTag(kSuperscriptTag);
    // While the drawer is in another window, superscript cannot lead on to the next control here,
    // so the drawer toggle is returned as the end.
    return superscript->window() == mView->window() ? superscript : static_cast<QWidget*>(mTextDrawer.drawerButton());
}
