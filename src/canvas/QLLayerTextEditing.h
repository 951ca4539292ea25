#pragma once

#include "canvas/QLElementOwnerLayer.h"
#include "canvas/QLTeachingPanels.h"
#include "platform/NotificationCenter.h"

#include <QString>

class QLElementDrawingLayer;
class QLTextShape;

// The text commands of a selection layer: the text toolbar's tags sent to the selected text
// objects, the text tools (spelling, reading aloud, read-with-me), the teaching panels, the
// questions the text toolbar asks, and fixed and growing text boxes turned into each other.
// The layer performs them by their command names ("performedTextActionForTag:",
// "startSpellChecking:", "convertToText:" ...) through it.
class QLLayerTextEditing {
public:
    explicit QLLayerTextEditing(QLElementDrawingLayer& layer) : mLayer(layer) {}

    // The commands, added to the layer.
    void addCommands();
    // Every available text box leaves in-place editing on kQLEndTextEditing.
    void observeEndOfTextEditing();

    // The text toolbar's tags 3010-3058; other tags are ignored. The style tags go to the
    // selected text boxes and labels (a temporary group's members) that answer them.
    void performedTextActionForTag(int tag);
    // Every available text box leaves in-place editing.
    void endEditingActiveText();
    // The selected text boxes, or every box of the page when nothing is selected.
    void startSpellChecking();
    void readSelectedText();
    void readSingleWord();
    void switchOffSpeech();
    // Nothing while read-with-me is the tool; else it stops and the layer stops listening
    // for tool changes.
    void resetReadWithMe();
    // Opens the panel in its shared window; nothing while that window is on screen.
    void openTeachingPanel(QLTeachingPanel panel);

    // Text boxes among the visible selection (a temporary group's members).
    int countSelectedTextObjects() const;
    // An available object is a text box.
    bool containsTextShape() const;
    // A selected object, or a member of a selected temporary group, is a text box (or label).
    bool isTextShapeSelected() const;
    bool isTextOrLabelShapeSelected() const;
    // The selected text box, or one inside a selected temporary group; null when none.
    QLTextShape* selectedTextBox() const;

    // Selected growing boxes become fixed boxes with the lesson's previous text border, and
    // fixed boxes growing ones; other objects stay.
    void convertToTextBox() { convertTextBoxes(true); }
    void convertToText() { convertTextBoxes(false); }

private:
    void sendToSelectedTextObjects(const QString& command, const void* argument);
    // The first selected object of the kind, a selected temporary group's members looked into.
    QLDrawableElement* firstSelectedObjectOf(bool (*kind)(const QLDrawableElement&)) const;
    void convertTextBoxes(bool toFixed);
    QLDrawableRef convertedTextBox(const QLTextShape& box, bool toFixed, bool keepOffset) const;

    QLElementDrawingLayer& mLayer;
    platform::ObserverToken mEndTextEditingObserver;
    platform::ObserverToken mReadWithMeResetObserver;
};
