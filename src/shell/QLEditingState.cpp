/*
 * Carries out the toolbar commands shared by the editing modes and answers which buttons are
 * enabled. An action arrives as a tag and goes to the text editor being typed in, to the active
 * page's layer or to the lesson itself; the validate methods ask the same objects. Tables map pens
 * and object commands to their tags, so most buttons of those toolbars need only a row. The active
 * tool and the drawing flag are held by both the lesson and the page and have to be changed
 * together.
 */
#include "shell/QLEditingState.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"
#include "shell/QLStateMachine.h"
#include "shell/QLToolbarNotifications.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLUIToolsResourceManager.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>

#include <algorithm>
#include <iterator>

namespace {

// A lesson that has this many pages takes no more through refusesNewPage.
constexpr int kMaxPageCount = 200;
const QColor kBadgePlate(0x4a, 0x55, 0x60);

// The stroke a drawing tool brings with it; colour parts run from 0 to 1.
struct PenRow {
    int tag;
    platform::Color colour;
    int width;
};

// Highlighters differ from pens here only by colour and a width of 48 instead of 6. A drawing tool
// without a row keeps the stroke that is set.
const PenRow kPens[] = {
    {kBlackPenTag, platform::Color(0, 0, 0, 1), 6},
    {kRedPenTag, platform::Color(1, 0, 0, 1), 6},
    {kBluePenTag, platform::Color(0, 0, 1, 1), 6},
    {kGreenPenTag, platform::Color(0, 1, 0, 1), 6},
    {kGreenHighlighterTag, platform::Color(0, 1, 0, 1), 48},
    {kPinkHighlighterTag, platform::Color(1.0f, 0.12f, 1.0f, 1.0f), 48},
    {kYellowHighlighterTag, platform::Color(1, 1, 0, 1), 48},
    {kBlueHighlighterTag, platform::Color(0, 0, 1, 1), 48},
};

struct CommandRow {
    int tag;
    const char* command;
};

// The texts are the command names that QLEditingLayer::perform takes, so a changed spelling here
// no longer reaches its command.
const CommandRow kPropertiesCommands[] = {
    {kLockAndCloneTag, "lockAndCloneObject:"},     {kUnlockTag, "unlockObject:"},
    {kLockTag, "lockObject:"},                     {kGroupTag, "groupObjects:"},
    {kUngroupTag, "unGroupObject:"},               {kAlignLeftTag, "alignLeftEdges:"},
    {kAlignCentreTag, "alignHorizontalCentres:"},  {kAlignRightTag, "alignRightEdges:"},
    {kAlignTopTag, "alignTopEdges:"},              {kAlignMiddleTag, "alignVerticalCentres:"},
    {kAlignBottomTag, "alignBottomEdges:"},        {kBringToFrontTag, "bringToFront:"},
    {kBringForwardTag, "bringForward:"},           {kSendToBackTag, "sendBack:"},
    {kSendBackwardsTag, "sendBackwards:"},         {kReflectVerticalTag, "flipVertically:"},
    {kReflectHorizontalTag, "flipHorizontally:"},  {kDuplicateTag, "duplicate:"},
};

using LayerRule = bool (*)(const QLEditingLayer&);

// Enables the tags from first to last, both included. A range relies on its tags being numbered in
// one run with no unrelated tag between them.
struct PropertiesRule {
    int first;
    int last;
    LayerRule enabled;
};

// The search takes the first row that fits, so ranges must not overlap. The buttons that open a
// list have rules of their own, which may differ from those of the commands inside.
const PropertiesRule kPropertiesRules[] = {
    {kLockListTag, kLockListTag, [](const QLEditingLayer& l) { return l.countSelectedObjectsForGrouping() > 0; }},
    {kLockAndCloneTag, kLockAndCloneTag, [](const QLEditingLayer& l) { return l.isLockAndCloneButtonEnabled(); }},
    {kUnlockTag, kUnlockTag, [](const QLEditingLayer& l) { return l.isUnLockButtonEnabled(); }},
    {kLockTag, kLockTag, [](const QLEditingLayer& l) { return l.isLockButtonEnabled(); }},
    {kGroupListTag, kGroupListTag, [](const QLEditingLayer& l) { return l.shouldEnableGroupingOfElements(); }},
    {kGroupTag, kGroupTag, [](const QLEditingLayer& l) { return l.countSelectedAvailableObjectsForGrouping() > 1; }},
    {kUngroupTag, kUngroupTag, [](const QLEditingLayer& l) { return l.canUnGroupElements(); }},
    {kAlignListTag, kAlignListTag,
     [](const QLEditingLayer& l) {
         // Aligning needs something to align with: one available object leaves the list disabled,
         // two enable it if grouping is possible as well.
         return l.shouldEnableGroupingOfElements() && l.countSelectedAvailableObjectsForGrouping() > 1;
     }},
    {kAlignLeftTag, kAlignBottomTag, [](const QLEditingLayer& l) { return l.countSelectedAvailableObjectsForGrouping() > 1; }},
    {kOrderListTag, kOrderListTag, [](const QLEditingLayer& l) { return l.shouldEnableOrderingOfElements(); }},
    {kBringToFrontTag, kSendBackwardsTag, [](const QLEditingLayer& l) { return l.countSelectedAvailableObjects() > 0; }},
    {kReflectionListTag, kReflectHorizontalTag, [](const QLEditingLayer& l) { return l.reflectionControlStatus(); }},
    {kOpacityTag, kOpacityTag, [](const QLEditingLayer& l) { return l.hasSelectedObjects(); }},
    {kDuplicateTag, kDuplicateTag, [](const QLEditingLayer& l) { return l.selectionNotEmpty(); }},
};

}  // namespace

QLEditingState::QLEditingState(QLStateMachine& machine, Variant variant) : QLBaseState(machine), mVariant(variant) {}

// The renderer keeps ownership of the page. The result is null without a renderer or an active
// page, so callers test it.
QLCanvasDrawing* QLEditingState::activePage() const
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    return renderer != nullptr ? renderer->activeCanvasPage().get() : nullptr;
}

QWidget* QLEditingState::textBeingTyped() const
{
    auto* view = dynamic_cast<QLCanvasView*>(document().activeCanvasView());
    // The window's own focus widget is asked, not the application's, so the editor still counts
    // while another window is active.
    QWidget* focus = view != nullptr ? view->window()->focusWidget() : nullptr;
    return qobject_cast<QTextEdit*>(focus);
}

// The page needs its own copy because takeToolOfPage copies it back to the lesson when the page is
// shown; a tool set on the lesson alone would be lost then.
void QLEditingState::setActiveToolOnBoth(int tool)
{
    document().setActiveTool(quint32(tool));
    if (QLCanvasDrawing* page = activePage())
        page->setActiveTool(quint32(tool));
}

void QLEditingState::setDrawingStateOnBoth(bool drawing)
{
    document().toolState().isDrawingState = drawing;
    if (QLCanvasDrawing* page = activePage())
        page->setIsDrawingState(drawing);
}

// The opposite direction to the setters above: the page that is being shown decides, and the
// lesson follows.
void QLEditingState::takeToolOfPage(const QLCanvasDrawing& page)
{
    document().setActiveTool(page.activeTool());
    document().toolState().isDrawingState = page.isDrawingState();
}

void QLEditingState::announceToolOfPage(const QLCanvasDrawing& page)
{
    // Handwriting recognition has an overlay of its own, which follows its tool itself.
    if (page.activeTool() == quint32(kHandwritingRecognitionTag))
        document().handwriting().prepareInkView();
    else
        postToolSelectionChanged(int(page.activeTool()));
}

// True means that no page may be added. Without a renderer it refuses silently; with 199 pages it
// allows one more, and with 200 it shows the alert and refuses.
bool QLEditingState::refusesNewPage()
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    if (renderer == nullptr || renderer->pageCount() < kMaxPageCount)
        return renderer == nullptr;
    showGeneralAlert(QString::fromLatin1(kPageLimitMessageKey));
    return true;
}

void QLEditingState::dressPageControl(QAbstractButton& control, const char* toolTipKey, const char* imageName)
{
    control.setToolTip(platform::localizedString(QString::fromLatin1(toolTipKey)));
    // No image name means that only the tool tip changes, as for the current-page button, whose
    // picture is the badge.
    if (imageName == nullptr)
        return;
    const QString name = QString::fromLatin1(imageName);
    // Validation runs again and again, so the name of the picture last set is kept on the control
    // and the picture is loaded only when it changes.
    if (control.property(kPageControlImageProperty).toString() == name)
        return;
    control.setProperty(kPageControlImageProperty, name);
    const QFileInfo file(name);
    const QImage picture = QLUIToolsResourceManager::sharedManager().loadImageNamed(file.completeBaseName(), file.suffix());
    if (auto* button = qobject_cast<QLToolbarButton*>(&control))
        button->setPicture(picture);
    else
        control.setIcon(QIcon(QPixmap::fromImage(picture)));
}

// Gives 0 for null and for buttons of another class.
int QLEditingState::tagOfControl(const QAbstractButton* control)
{
    const auto* button = qobject_cast<const QLToolbarButton*>(control);
    return button != nullptr ? button->tag() : 0;
}

// Besides telling whether the control is enabled, this refreshes its tool tip and picture, so a
// page change shows up at the next validation.
bool QLEditingState::validatePageControl(QAbstractButton* control)
{
    if (control == nullptr || document().canvasRenderer() == nullptr)
        return false;
    switch (tagOfControl(control)) {
    case kPreviousPageTag:
        dressPageControl(*control, kPreviousPageToolTipKey, nullptr);
        return hasPreviousPage();
    case kCurrentPageTag:
        dressPageControl(*control, kShowAllPagesToolTipKey, nullptr);
        if (needsImageUpdate()) {
            const QImage badge = createImage();
            auto* button = qobject_cast<QLToolbarButton*>(control);
            // A mode that returns a null image leaves the button's picture as it was.
            if (!badge.isNull() && button != nullptr)
                button->setPicture(badge);
            else if (!badge.isNull())
                control->setIcon(QIcon(QPixmap::fromImage(badge)));
        }
        return true;
    case kNextPageTag:
        // On the last page the button turns into the one that adds a page, which is why it stays
        // enabled there.
        if (nextShowsAddPage())
            dressPageControl(*control, kAddPageToolTipKey, kNewPageImage);
        else
            dressPageControl(*control, kNextPageToolTipKey, kNextPageImage);
        return true;
    default:
        return false;
    }
}

void QLEditingState::performPageAction(QAbstractButton* control)
{
    switch (tagOfControl(control)) {
    case kPreviousPageTag:
        showPreviousPage(control);
        break;
    case kCurrentPageTag:
        document().viewModes().viewStoryboardMode();
        break;
    case kNextPageTag:
        // In the edit mode this is true on the last page: with 5 pages, at index 4.
        if (nextAddsPage())
            createAndShowNewPage(control);
        else
            showNextPage(control);
        break;
    default:
        break;
    }
}

void QLEditingState::deselectElements()
{
    QLEditingLayer* layer = activeLayer();
    // Leaving early on an empty selection keeps empty "Deselect All" steps out of the undo list.
    if (layer == nullptr || !layer->selectionNotEmpty())
        return;
    // The order matters: the selection is recorded while it still exists, and the commit closes
    // the step after it has been cleared.
    layer->recordSelectionForUndo();
    layer->deselectAll();
    layer->commitSelectionUndoWithActionName(QStringLiteral("Deselect All"));
}

void QLEditingState::resignFromTextShape()
{
    document().lessonWindow().resignFromTextShape();
}

void QLEditingState::launchVirtualKeyboard()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("onboard"));
    // Started detached, so the keyboard is not tied to the life of this process. Where the program
    // isn't found, nothing happens.
    if (!program.isEmpty())
        QProcess::startDetached(program, {});
}

QImage QLEditingState::badgeImage(const QString& text, int pointSize)
{
    QImage image(kBadgeSize, kBadgeSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFont font;
    font.setBold(true);
    font.setPointSizeF(pointSize);
    const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // A dark plate keeps the white number readable on the light toolbar.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBadgePlate);
    // The half-pixel inset keeps the smoothed edge of the plate inside the image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kBadgeSize - 1, kBadgeSize - 1), 6, 6);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF box((kBadgeSize - size.width()) / 2, (kBadgeSize - size.height()) / 2, size.width(), size.height());
    painter.drawText(box, Qt::AlignCenter, text);
    return image;
}

// While text is being typed, cut, copy, paste, undo and redo go to the editor; otherwise they go
// to the layer or its undo manager. The layer and the editor are looked up once, before the
// switch, and either may be null.
void QLEditingState::performMainToolbarActionForTag(int tag)
{
    QLEditingLayer* layer = activeLayer();
    QWidget* typing = textBeingTyped();
    switch (tag) {
    case kSelectToolTag:
        document().setActiveTool(quint32(kSelectToolTag));
        setDrawingStateOnBoth(false);
        setActiveToolOnBoth(kSelectToolTag);
        if (layer != nullptr)
            layer->setSelectionShouldHideDuringDrag(false);
        deselectElements();
        break;
    case kPlayModeTag:
        if (isSplitScreen())
            break;
        setActiveToolOnBoth(kPlayModeTag);
        setDrawingStateOnBoth(false);
        deselectElements();
        break;
    case kOnScreenKeyboardTag:
        if (!isSplitScreen())
            launchVirtualKeyboard();
        break;
    case kHandToolTag:
        setActiveToolOnBoth(kHandToolTag);
        deselectElements();
        break;
    case kZoomInTag:
        if (QLCanvasHolderView* holder = document().lessonWindow().canvasHolderView())
            holder->perform(QStringLiteral("zoomIn:"));
        // Counts the steps zoomed in. zoomOut takes them back one by one, and the hand and
        // zoom-out buttons are enabled while the count is above 0.
        ++document().toolState().zoomCount;
        break;
    case kZoomOutTag:
        zoomOut();
        break;
    case kCutTag:
    case kCopyTag: {
        const QString command = QString::fromLatin1(tag == kCutTag ? "cut:" : "copy:");
        if (auto* editor = qobject_cast<QTextEdit*>(typing))
            tag == kCutTag ? editor->cut() : editor->copy();
        else if (layer != nullptr)
            layer->perform(command);
        break;
    }
    case kPasteTag:
        if (auto* editor = qobject_cast<QTextEdit*>(typing)) {
            // In split screen the editor pastes by itself; otherwise the layer does it, since it
            // also handles images from the pasteboard.
            if (isSplitScreen())
                editor->paste();
            else if (layer != nullptr)
                layer->pasteInTextField(editor);
        } else if (layer != nullptr) {
            layer->perform(QStringLiteral("paste:"));
        }
        break;
    case kUndoTag:
    case kRedoTag:
        if (auto* editor = qobject_cast<QTextEdit*>(typing)) {
            tag == kUndoTag ? editor->undo() : editor->redo();
        } else if (platform::UndoManager* undo = layer != nullptr ? layer->undoManager() : nullptr) {
            tag == kUndoTag ? undo->undo() : undo->redo();
        }
        break;
    case kDeleteTag:
        // Typing is ended first, so that the delete command is not sent in the middle of an edit.
        if (typing != nullptr)
            document().lessonWindow().resignFromTextShape();
        if (layer != nullptr)
            layer->perform(QStringLiteral("delete:"));
        break;
    default:
        break;
    }
}

// Undoes one zoom-in step. After two steps the first call lowers the count to 1 and sends
// "zoomOut:". The second reaches 0 and resets the view outright to scale 1 and the parent's size,
// so no rounding from earlier steps remains. At 0 it does nothing.
void QLEditingState::zoomOut()
{
    QLUDocument& lesson = document();
    if (lesson.toolState().zoomCount <= 0)
        return;
    --lesson.toolState().zoomCount;
    QLCanvasHolderView* holder = lesson.lessonWindow().canvasHolderView();
    if (holder == nullptr)
        return;
    if (lesson.toolState().zoomCount > 0) {
        holder->perform(QStringLiteral("zoomOut:"));
        return;
    }
    holder->setScale(1.0);
    if (QWidget* parent = holder->parentWidget())
        holder->setFrameSize(QSizeF(parent->size()));
    if (QLCanvasView* view = lesson.lessonWindow().canvasView())
        view->zoomFitInWindow(true);
    // The hand tool is enabled only while zoomed in, so at the normal size the select tool takes
    // over.
    setActiveToolOnBoth(kSelectToolTag);
    setDrawingStateOnBoth(false);
}

bool QLEditingState::validatePaste() const
{
    const platform::Pasteboard& pasteboard = platform::Pasteboard::general();
    QWidget* typing = textBeingTyped();
    // Text typed in split screen goes through the editor's own paste, and only a string on the
    // pasteboard enables it.
    if (isSplitScreen() && typing != nullptr)
        return !pasteboard.availableTypeFromArray({platform::kPasteboardTypeString}).isNull();
    const QLEditingLayer* layer = activeLayer();
    QStringList types = layer != nullptr ? layer->pasteboardTypes() : QStringList();
    // With no text being typed, a plain string doesn't enable pasting in split screen, so its type
    // is taken out before the pasteboard is asked.
    if (isSplitScreen())
        types.removeAll(platform::kPasteboardTypeString);
    if (!types.isEmpty() && !pasteboard.availableTypeFromArray(types).isNull())
        return true;
    // Last, an offered type such as "image/png" enables pasting even if the layer's list doesn't
    // name it.
    const QStringList offered = pasteboard.types();
    return std::any_of(offered.cbegin(), offered.cend(),
                       [](const QString& type) { return type.startsWith(QLatin1String("image/")); });
}

bool QLEditingState::validateMainToolbarItemWithTag(int tag)
{
    const QLEditingLayer* layer = activeLayer();
    auto* editor = qobject_cast<QTextEdit*>(textBeingTyped());
    switch (tag) {
    case kHandToolTag:
    case kZoomOutTag:
        return document().toolState().zoomCount > 0;
    case kZoomInTag: {
        const QLCanvasHolderView* holder = document().lessonWindow().canvasHolderView();
        const QLCanvasView* view = document().lessonWindow().canvasView();
        // Zooming in stops at the left view's largest scale; at exactly that scale the button is
        // already disabled.
        return holder != nullptr && view != nullptr && holder->zoomScale() < view->maximumScale();
    }
    case kCutTag:
        return layer != nullptr && layer->canCutSelectedElements();
    case kCopyTag:
        // While typing, only selected text counts, even if objects are selected on the page,
        // because the copy itself goes to the editor too.
        if (editor != nullptr)
            return editor->textCursor().hasSelection();
        return layer != nullptr && layer->selectionNotEmpty();
    case kPasteTag:
        return validatePaste();
    case kUndoTag:
    case kRedoTag: {
        if (editor != nullptr)
            return tag == kUndoTag ? editor->document()->isUndoAvailable() : editor->document()->isRedoAvailable();
        const platform::UndoManager* undo = layer != nullptr ? layer->undoManager() : nullptr;
        return undo != nullptr && (tag == kUndoTag ? undo->canUndo() : undo->canRedo());
    }
    case kDeleteTag:
        return layer != nullptr && layer->canDeleteSelectedElements();
    default:
        // Tags without a rule here, such as the select tool and the on-screen keyboard, stay
        // enabled.
        return true;
    }
}

void QLEditingState::performDrawingToolbarActionForTag(int tag)
{
    // Done before the test below, so choosing the tool that is already active still clears the
    // selection.
    deselectElements();
    QLUDocument& lesson = document();
    if (lesson.activeTool() == quint32(tag))
        return;
    setActiveToolOnBoth(tag);
    setDrawingStateOnBoth(true);
    const auto pen = std::find_if(std::cbegin(kPens), std::cend(kPens), [tag](const PenRow& row) { return row.tag == tag; });
    if (pen != std::cend(kPens)) {
        // The previous values are what new objects take, so they are set along with the current
        // ones. The red pen, for example, sets (1, 0, 0, 1) and width 6 on both.
        lesson.setStrokeColor(pen->colour);
        lesson.setPreviousStrokeColor(pen->colour);
        lesson.setStrokeWidth(pen->width);
        lesson.setPreviousStrokeWidth(pen->width);
    }
    // Sent last, so that listeners find the new tool and stroke already in place.
    postToolSelectionChanged(tag);
}

void QLEditingState::performGPToolbarActionForTag(int tag)
{
    QLEditingLayer* layer = activeLayer();
    const auto row = std::find_if(std::cbegin(kPropertiesCommands), std::cend(kPropertiesCommands),
                                  [tag](const CommandRow& candidate) { return candidate.tag == tag; });
    // A tag without a row does nothing, and neither does a known one while there is no layer.
    if (layer != nullptr && row != std::cend(kPropertiesCommands))
        layer->perform(QString::fromLatin1(row->command));
}

bool QLEditingState::validateGeneralPropertiesToolbarWithTag(int tag)
{
    const auto rule = std::find_if(std::cbegin(kPropertiesRules), std::cend(kPropertiesRules),
                                   [tag](const PropertiesRule& candidate) { return tag >= candidate.first && tag <= candidate.last; });
    // A tag outside the table is enabled even without a layer; one with a rule needs a layer to
    // ask.
    if (rule == std::cend(kPropertiesRules))
        return true;
    const QLEditingLayer* layer = activeLayer();
    return layer != nullptr && rule->enabled(*layer);
}
