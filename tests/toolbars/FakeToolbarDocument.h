/*
 * Stands in for a lesson in the toolbar tests by implementing both the toolbar's and the canvas's
 * document interface in one object. Questions are answered from public fields that a test fills in
 * beforehand, and commands are appended to lists or written to fields that it reads afterwards.
 * Setters of the current attributes also post a notification, so toolbars that observe the lesson
 * react as they would to a real change. The notifications carry the canvas side of the object as
 * their sender.
 */
#pragma once

#include "canvas/QLCanvasDocument.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

namespace toolbartest {

// The text shown for the key in the running language.
inline QString text(const char* key)
{
    // The key is converted as Latin-1, so keys are expected to be plain ASCII or Latin-1 text.
    return platform::localizedString(QString::fromLatin1(key));
}

}  // namespace toolbartest

// A lesson that records what the toolbars send and answers from tables.
class FakeToolbarDocument : public QLToolbarDocument, public QLCanvasDocument {
public:
    // QLToolbarDocument
    QLCanvasDocument& canvasDocument() override { return *this; }
    // The tag is recorded even if it is disabled, so a test can see which items were asked about.
    // Tags are enabled unless a test puts them into disabledTags.
    bool validateMainToolbarItemWithTag(int tag) override
    {
        questions.append(tag);
        return !disabledTags.contains(tag);
    }
    void performMainToolbarActionForTag(int tag) override { mainActions.append(tag); }
    bool validatePageControl(QAbstractButton* control) override { return !disabledTags.contains(pageTag(control)); }
    void performPageAction(QAbstractButton* control) override { pageActions.append(pageTag(control)); }
    bool isToolbarWithTagActive(int tag) override { return activeTags.contains(tag); }
    void setCurrentDocumentMode(int newMode) override
    {
        // The mode is stored before the post, so an observer that reads it back already gets the
        // new one.
        mode = newMode;
        // With two base classes the same object can have different addresses, depending on the
        // base it is seen through. The cast fixes the sender to the QLCanvasDocument address,
        // which an observer comparing senders has to use as well.
        platform::NotificationCenter::defaultCenter().post(kDocumentModeChangedNotification,
                                                           static_cast<QLCanvasDocument*>(this));
    }
    void setLockAspectRatio(bool lock) override { lockAspect = lock; }
    void setIsSidePanelFR(bool) override {}
    bool isInInkMode() const override { return false; }
    // Sets the field directly and posts nothing, as do the other tool setters, so a test has to
    // trigger any refresh itself.
    void setPenAsActiveTool() override { tool = 2002; }
    void setTextAsActiveTool() override { tool = 3003; }
    void setIsDrawingState(bool drawing) override { drawingState = drawing; }
    // The two interfaces declare this setter with different argument types, so both overloads
    // exist and write the same field. A negative number would wrap to a large unsigned one here.
    void setActiveTool(int newTool) override { tool = quint32(newTool); }
    int selectionToolBarItemType() const override { return selectionType; }
    bool isObjectsHasEffect() const override { return hasEffect; }
    QWidget* sidePanelButton() const override { return nullptr; }
    void performDrawingToolbarActionForTag(int tag) override { drawingActions.append(tag); }
    // Kept apart from the current width and not announced, so a test can check that the toolbar
    // handed over both values.
    void setPreviousStrokeWidth(int width) override { previousWidth = width; }
    bool validateGeneralPropertiesToolbarWithTag(int tag) override { return !disabledTags.contains(tag); }
    void performGPToolbarActionForTag(int tag) override { propertiesActions.append(tag); }
    double opacity() const override { return opacityValue; }
    void setOpacityValue(double value) override { opacityValue = value; }
    // The setters of previous colours store without posting, unlike those of the current colours
    // below. Such a change becomes visible when something reads the colour again.
    void setPreviousFillColor(const std::optional<platform::Color>& colour) override { previousFill = colour; }
    void setPreviousStrokeColor(const std::optional<platform::Color>& colour) override { previousStroke = colour; }
    void setPreviousTextFillColor(const std::optional<platform::Color>& colour) override { previousTextFill = colour; }
    void setPreviousTextStrokeColor(const std::optional<platform::Color>& colour) override { previousTextStroke = colour; }
    void setIsEyeDropperSelected(bool selected) override { eyeDropper = selected; }
    void setSelectedEyeDropperForControl(int control) override { eyeDropperControl = control; }
    int selectionColourKind() const override { return colourKind; }
    QLMediaServiceAdopter* widgetServiceAdopter() override { return adopter; }
    QLMediaServiceAdopter* multimediaServiceAdopter() override { return mediaAdopter; }
    void addWidgetMedia(const QVariantMap& info) override { addedWidgets.append(info); }
    void addFile(const QString& path) override { addedFiles.append(path); }
    bool isStoryBoardState() const override { return storyBoard; }
    QWidget* documentWindow() const override { return window; }
    bool canCloseDocument() const override { return canClose; }
    void setCanCloseDocument(bool value) override { canClose = value; }
    bool validateTextToolbarWithTag(int tag) override { return !disabledTags.contains(tag); }
    void didSelectTextTool(int tag) override { textActions.append(tag); }
    int currentAlignment() const override { return alignment; }

    // QLCanvasDocument
    void updateChangeCount(int) override {}
    std::optional<platform::Color> fillColor() const override { return fill; }
    // Stores first and posts second, because observers may ask for the colour while they handle
    // the notification. It posts even if the colour is the same as before, so repeated calls are
    // counted.
    void setFillColor(const std::optional<platform::Color>& colour) override { fill = colour; postColour(kFillColorDidChanged); }
    std::optional<platform::Color> strokeColor() const override { return stroke; }
    void setStrokeColor(const std::optional<platform::Color>& colour) override { stroke = colour; postColour(kStrokeColorDidChanged); }
    std::optional<platform::Color> textFillColor() const override { return textFill; }
    void setTextFillColor(const std::optional<platform::Color>& colour) override { textFill = colour; postColour(kTextFillColorDidChanged); }
    std::optional<platform::Color> textStrokeColor() const override { return textStroke; }
    void setTextStrokeColor(const std::optional<platform::Color>& colour) override { textStroke = colour; postColour(kTextStrokeColorDidChanged); }
    std::optional<platform::Color> previousFillColor() const override { return previousFill; }
    std::optional<platform::Color> previousStrokeColor() const override { return previousStroke; }
    std::optional<platform::Color> previousTextFillColor() const override { return previousTextFill; }
    std::optional<platform::Color> previousTextStrokeColor() const override { return previousTextStroke; }
    int strokeWidth() const override { return width; }
    void setStrokeWidth(int newWidth) override
    {
        // The number is taken unchecked, so a test can pass -1 to stand for a width that cannot be
        // shown.
        width = newWidth;
        postColour(kStrokeWodthDidChanged);
    }
    int previousStrokeWidth() const override { return previousWidth; }
    QString currentFontName() const override { return fontName; }
    void setCurrentFontName(const QString& name) override { fontName = name; postColour(kCurrentFontNameDidChangeNotification); }
    int currentFontSize() const override { return fontSize; }
    void setCurrentFontSize(int size) override { fontSize = size; postColour(kCurrentFontSizeDidChangeNotification); }
    // Posts the notification of a changed attribute as the lesson does.
    void postColour(const QString& name)
    {
        // A name not seen before starts at 0, so its first post makes it 1. Counting precedes the
        // post, so an observer that looks at the count already finds this one included.
        ++posted[name];
        // Sender and user info both refer to this lesson, which lets a toolbar ignore the changes
        // of another one.
        platform::NotificationCenter::defaultCenter().post(name, static_cast<QLCanvasDocument*>(this), documentUserInfo(this));
    }
    int currentDocumentMode() const override { return mode; }
    quint32 activeTool() const override { return tool; }
    void setActiveTool(quint32 newTool) override { tool = newTool; }

    // Controls that are not toolbar buttons, and null, give -1. They are then still recorded as
    // page actions, and putting -1 into disabledTags disables them together.
    static int pageTag(QAbstractButton* control)
    {
        auto* button = dynamic_cast<QLToolbarButton*>(control);
        return button != nullptr ? button->tag() : -1;
    }

    // Shared by the main, page, properties and text checks, so a tag in it is disabled in each of
    // those toolbars at once.
    QSet<int> disabledTags;
    QSet<int> activeTags;
    // The recording lists keep the order of the calls and also repeated tags, so comparing a whole
    // list proves that nothing else was sent.
    QList<int> questions;
    QList<int> mainActions;
    QList<int> pageActions;
    QList<int> drawingActions;
    QList<int> propertiesActions;
    QList<int> textActions;
    int mode = 0;
    bool lockAspect = false;
    bool drawingState = false;
    // Starts at a fixed tool so that a test has a known state before it chooses one.
    quint32 tool = 50;
    int selectionType = 0;
    bool hasEffect = false;
    int previousWidth = 0;
    double opacityValue = 1.0;
    int alignment = 3014;
    // An empty optional means that no colour is set. That differs from a clear colour, which is a
    // value of its own, so tests can exercise the two separately.
    std::optional<platform::Color> fill, stroke, textFill, textStroke;
    std::optional<platform::Color> previousFill, previousStroke, previousTextFill, previousTextStroke;
    bool eyeDropper = false;
    int eyeDropperControl = -1;
    int colourKind = 0;
    int width = 1;
    QString fontName;
    int fontSize = 24;
    QMap<QString, int> posted;
    // The adapters and the window are borrowed: nothing here deletes them, so a test that sets one
    // must keep it alive while the toolbar can ask for it.
    QLMediaServiceAdopter* adopter = nullptr;
    QList<QVariantMap> addedWidgets;
    QLMediaServiceAdopter* mediaAdopter = nullptr;
    QStringList addedFiles;
    bool storyBoard = false;
    QWidget* window = nullptr;
    bool canClose = true;
};
