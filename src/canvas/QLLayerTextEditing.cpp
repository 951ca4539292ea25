// The selection layer's text commands: the text toolbar's tags, the text tools, the teaching
// panels and the questions the text toolbar asks.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerTextEditing.h"
#include "canvas/QLTeachingPanels.h"
#include "canvas/QLWordWalletService.h"
#include "drawables/QLShapeGroup.h"
#include "drawables/QLTextShape.h"
#include "drawables/QLTextToolServices.h"
#include "platform/LocalizedString.h"

#include <QDebug>

namespace {

// Goes by the element type the object reports, while endEditingActiveText, startSpellChecking and
// countSelectedTextObjects go by the C++ class. A QLTextShape subclass reporting another type
// would be counted there and missed here.
bool isTextBox(const QLDrawableElement& object)
{
    return object.elementType() == kQLElementTypeTextShape;
}

bool isTextOrLabel(const QLDrawableElement& object)
{
    return isTextBox(object) || object.elementType() == kQLElementTypeWidgetLabel;
}

// The tags that only send a command to the selected text objects.
struct TextCommandTag {
    int tag;
    const char* command;
};

constexpr TextCommandTag kCommandTags[] = {
    {3023, "removeAllBullets:"}, {3051, "removePunctuation:"}, {3053, "removeCapitals:"},
    {3057, "applySubscript:"},   {3058, "applySuperScript:"},
};

// The alignment numbers do not follow the order of the tags: 3015 (centre) stores 2 and 3016
// (right) stores 1. Look them up here and never work them out from the tag.
struct AlignmentTag {
    int tag;
    int alignment;
    const char* command;
};

constexpr AlignmentTag kAlignmentTags[] = {
    {3014, 0, "alignLeft:"},
    {3015, 2, "alignCenter:"},
    {3016, 1, "alignRight:"},
    {3017, 3, "alignJustified:"},
};

struct BulletTag {
    int tag;
    const char* format;
};

constexpr BulletTag kBulletTags[] = {{3019, "{decimal}"}, {3020, "{disc}"}, {3021, "{circle}"}, {3022, "{box}"}};

// The state is read through the lesson pointer, which works because QLCanvasDocument derives from
// QLTextDocumentState.
struct StateTag {
    int tag;
    const char* command;
    bool (QLTextDocumentState::*state)() const;
};

constexpr StateTag kStateTags[] = {
    {3010, "setBoldState:", &QLTextDocumentState::isBold},
    {3011, "setItalicState:", &QLTextDocumentState::isItalic},
    {3012, "setUnderlineState:", &QLTextDocumentState::isUnderline},
};

struct PanelTag {
    int tag;
    QLTeachingPanel panel;
    const char* titleKey;
};

constexpr PanelTag kPanelTags[] = {
    {3029, QLTeachingPanel::Symbols, "QUILLORA_SYMBOLS_TITLE"},
    {3052, QLTeachingPanel::WordWallet, "QUILLORA_WORDWALLET_TITLE"},
    {3055, QLTeachingPanel::WordBuilder, "QUILLORA_WORDBUILDER_TITLE"},
    {3056, QLTeachingPanel::PlaceValueCards, "QUILLORA_PLACEVALUE_CARD_TITLE"},
};

// The first match wins, and null means that the tag is not in this table, which lets
// performedTextActionForTag try the next one. The result points into a constant table, so it stays
// valid.
template <class Entry, std::size_t N>
const Entry* entryForTag(const Entry (&table)[N], int tag)
{
    for (const Entry& entry : table)
        if (entry.tag == tag)
            return &entry;
    return nullptr;
}

void stopSpeaking()
{
    if (QLTextSpeechService* speech = QLTextSpeechService::shared())
        speech->stopSpeaking();
}

}  // namespace

// The handlers capture this object, so it must live as long as the layer can still perform the
// commands.
void QLLayerTextEditing::addCommands()
{
    // The sender arrives untyped and is cast without a check, so whoever performs this command
    // must pass a platform::MenuItem. A null sender does nothing.
    mLayer.addCommand(QStringLiteral("performedTextActionForTag:"), [this](const void* sender) {
        if (sender != nullptr)
            performedTextActionForTag(static_cast<const platform::MenuItem*>(sender)->tag);
    });
    mLayer.addSenderlessCommand("startSpellChecking:", [this] { startSpellChecking(); });
    mLayer.addSenderlessCommand("readSingleWord:", [this] { readSingleWord(); });
    mLayer.addSenderlessCommand("readSelectedText:", [this] { readSelectedText(); });
    mLayer.addSenderlessCommand("switchOffSpeech:", [this] { switchOffSpeech(); });
    mLayer.addSenderlessCommand("resetReadWithMe:", [this] { resetReadWithMe(); });
    mLayer.addSenderlessCommand("convertToTextBox:", [this] { convertToTextBox(); });
    mLayer.addSenderlessCommand("convertToText:", [this] { convertToText(); });
}

void QLLayerTextEditing::observeEndOfTextEditing()
{
    mEndTextEditingObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLEndTextEditing, nullptr, [this](const platform::Notification&) { endEditingActiveText(); });
}

// The argument is untyped too: the state commands pass the address of a QLTextStateNumber, the
// others that of the layer. A receiver has to know from the command which one it gets.
void QLLayerTextEditing::sendToSelectedTextObjects(const QString& command, const void* argument)
{
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjectsForGrouping())
        if (isTextOrLabel(*object) && object->respondsTo(command))
            object->perform(command, argument);
}

// The tables are tried in turn, so a tag entered in two of them would run only the earlier branch.
// Tag 3020, for example, is neither a state nor an alignment, matches "{disc}", stores that format
// in the lesson and then sends "applyBulletsToText:".
void QLLayerTextEditing::performedTextActionForTag(int tag)
{
    QLCanvasDocument* lesson = mLayer.document();
    if (const StateTag* state = entryForTag(kStateTags, tag)) {
        // The objects are told the lesson's state rather than asked to toggle their own, so a
        // mixed selection gets one value; without a lesson that is false. The pointer sent is to
        // this local variable, so a receiver that needs the number after the call must copy it.
        const QLTextStateNumber wish = std::make_shared<const bool>(lesson != nullptr && (lesson->*state->state)());
        sendToSelectedTextObjects(QString::fromLatin1(state->command), &wish);
    } else if (const AlignmentTag* alignment = entryForTag(kAlignmentTags, tag)) {
        // Stored before the command goes out, so that an object reading the lesson's alignment
        // while it performs the command finds the new one.
        if (lesson != nullptr)
            lesson->setCurrentTextAlignment(alignment->alignment);
        sendToSelectedTextObjects(QString::fromLatin1(alignment->command), &mLayer);
    } else if (const BulletTag* bullet = entryForTag(kBulletTags, tag)) {
        // All four bullet tags send the same command with only the layer as argument. The format
        // therefore travels through the lesson and has to be there before the command is sent.
        if (lesson != nullptr)
            lesson->setSelectedBulletFormat(QString::fromLatin1(bullet->format));
        sendToSelectedTextObjects(QStringLiteral("applyBulletsToText:"), &mLayer);
    } else if (const TextCommandTag* command = entryForTag(kCommandTags, tag)) {
        sendToSelectedTextObjects(QString::fromLatin1(command->command), &mLayer);
    } else if (const PanelTag* panel = entryForTag(kPanelTags, tag)) {
        // Only the symbols panel ends the editing, and it does so even when its window is already
        // open or cannot be opened.
        if (panel->panel == QLTeachingPanel::Symbols)
            endEditingActiveText();
        openTeachingPanel(panel->panel);
    } else if (tag == 3024) {
        startSpellChecking();
    } else if (tag == 3026 || tag == 3027 || tag == 3050) {
        endEditingActiveText();
    } else if (tag == 3028) {
        stopSpeaking();
    } else if (tag == QLTextShape::kToolReadWithMe) {
        if (lesson != nullptr && lesson->state()) {
            // From here on a change of tool runs resetReadWithMe, which keeps this observer while
            // read-with-me is still the active tool and drops it otherwise.
            mReadWithMeResetObserver = platform::NotificationCenter::defaultCenter().addObserver(
                kToolBarSelectionToolIsChanged, nullptr, [this](const platform::Notification&) { resetReadWithMe(); });
            endEditingActiveText();
        } else if (QLReadWithMeService* reading = QLReadWithMeService::shared()) {
            reading->resetReading();
        }
    } else {
        qDebug("The text commands ignore the tag %d", tag);
    }
}

// Each missing service, window or view ends this quietly. The window is checked first, so no view
// is prepared for a panel that is already on screen.
void QLLayerTextEditing::openTeachingPanel(QLTeachingPanel panel)
{
    QLPanelWindows* windows = QLPanelWindows::shared();
    QLPanelWindow* window = windows != nullptr ? windows->windowForPanel(panel) : nullptr;
    if (window == nullptr || window->isVisible())
        return;
    QLTeachingPanelControllers* controllers = QLTeachingPanelControllers::shared();
    QWidget* view = controllers != nullptr ? controllers->preparedPanelView(panel, mLayer) : nullptr;
    if (view == nullptr)
        return;
    window->setContent(view);
    // The tag table doubles as the table of titles. A panel without an entry there would open with
    // whatever title its window had before.
    for (const PanelTag& entry : kPanelTags)
        if (entry.panel == panel)
            window->setTitle(platform::localizedString(QString::fromLatin1(entry.titleKey), QStringLiteral("Localizable"), QString()));
    window->floatCentred();
    QLWordWalletService* wallet = QLWordWalletService::shared();
    QLCanvasDrawing* page = mLayer.drawing();
    // The wallet gets the cloze words of the current page at each opening, before the window is
    // shown. Without the service or a page the window still opens, with its words left as they
    // were.
    if (panel == QLTeachingPanel::WordWallet && wallet != nullptr && page != nullptr) {
        wallet->setWordsArray(page->clozeToolItems());
        wallet->update();
    }
    window->makeKeyAndOrderFront();
}

// Walks the available objects and not the selection, so a box being edited while unselected is
// ended as well.
void QLLayerTextEditing::endEditingActiveText()
{
    for (const QLDrawableRef& object : mLayer.availableObjects())
        if (auto* text = dynamic_cast<QLTextShape*>(object.get()))
            text->endEditing();
}

void QLLayerTextEditing::readSelectedText()
{
    // Without a lesson there is no tool to set, but the editing still ends.
    if (QLCanvasDocument* lesson = mLayer.document())
        lesson->setActiveTool(QLTextShape::kToolReadAll);
    endEditingActiveText();
}

void QLLayerTextEditing::readSingleWord()
{
    if (QLCanvasDocument* lesson = mLayer.document())
        lesson->setActiveTool(QLTextShape::kToolReadWord);
    endEditingActiveText();
}

void QLLayerTextEditing::switchOffSpeech()
{
    // The same number as the toolbar tag 3028, but that tag only stops the speech, while this
    // command also makes it the lesson's active tool.
    if (QLCanvasDocument* lesson = mLayer.document())
        lesson->setActiveTool(3028);
    stopSpeaking();
}

void QLLayerTextEditing::resetReadWithMe()
{
    const QLCanvasDocument* lesson = mLayer.document();
    if (lesson != nullptr && lesson->activeTool() == QLTextShape::kToolReadWithMe)
        return;
    if (QLReadWithMeService* reading = QLReadWithMeService::shared())
        reading->resetReading();
    // This can run inside the callback the token belongs to, so it stays the last step. It is
    // reached without a reading service too.
    mReadWithMeResetObserver.reset();
}

void QLLayerTextEditing::startSpellChecking()
{
    const QList<QLDrawableRef> selected = mLayer.selectedAvailableObjectsForGrouping();
    QList<std::shared_ptr<QLTextShape>> boxes;
    // The whole page is taken only when the selection itself is empty. With just a picture
    // selected, the list of boxes stays empty and the service is started with that.
    for (const QLDrawableRef& object : selected.isEmpty() ? mLayer.objects() : selected)
        if (auto box = std::dynamic_pointer_cast<QLTextShape>(object))
            boxes.append(box);
    if (QLSpellCheckService* spelling = QLSpellCheckService::shared()) {
        spelling->setTextShapes(boxes);
        spelling->startSpellCheking();
    }
}

int QLLayerTextEditing::countSelectedTextObjects() const
{
    int count = 0;
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjectsForGrouping())
        count += dynamic_cast<const QLTextShape*>(object.get()) != nullptr ? 1 : 0;
    return count;
}

bool QLLayerTextEditing::containsTextShape() const
{
    const QList<QLDrawableRef> available = mLayer.availableObjects();
    return std::any_of(available.cbegin(), available.cend(), [](const QLDrawableRef& object) { return isTextBox(*object); });
}

// An object is tested before its members, and the search goes one level deep: a group inside a
// temporary group is tested but not opened, and a permanent group's members are passed over. For a
// selected temporary group of a label and then a box, isTextBox finds the box and isTextOrLabel
// the label. The pointer is not owned by the caller and lasts only as long as the layer or group
// keeps the object.
QLDrawableElement* QLLayerTextEditing::firstSelectedObjectOf(bool (*kind)(const QLDrawableElement&)) const
{
    for (const QLDrawableRef& object : mLayer.selection()) {
        if (kind(*object))
            return object.get();
        const auto* group = dynamic_cast<const QLShapeGroup*>(object.get());
        if (group == nullptr || !group->groupedTemporarly())
            continue;
        // Read through a const list: a detached copy of every member would cost more than the walk.
        const QList<QLDrawableRef> members = group->groupObjects();
        for (const QLDrawableRef& member : members)
            if (kind(*member))
                return member.get();
    }
    return nullptr;
}

QLTextShape* QLLayerTextEditing::selectedTextBox() const
{
    return dynamic_cast<QLTextShape*>(firstSelectedObjectOf(isTextBox));
}

bool QLLayerTextEditing::isTextShapeSelected() const
{
    return firstSelectedObjectOf(isTextBox) != nullptr;
}

bool QLLayerTextEditing::isTextOrLabelShapeSelected() const
{
    return firstSelectedObjectOf(isTextOrLabel) != nullptr;
}
