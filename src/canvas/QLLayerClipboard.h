#pragma once

#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLRichText.h"
#include "platform/gui/Color.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <utility>

class QLDrawingView;
class QLElementDrawingLayer;
class QLTextShape;
class QTextEdit;
namespace platform {
class Pasteboard;
struct MouseEvent;
}

// The clipboard and drop of a selection layer: copy, cut, paste, duplicate and delete of the
// selection, the selection dragged out, outside content pasted onto the page or into the
// text being edited, the end of a drop on the page, and the text boxes of recognised
// handwriting. The layer performs the commands ("copy:", "paste:", "delete:" ...) through it.
// Object pasteboards hold one format, "QL_Graphics_Object": an archive of copies, bottom first.
class QLLayerClipboard {
public:
    explicit QLLayerClipboard(QLElementDrawingLayer& layer) : mLayer(layer) {}

    // The commands, added to the layer.
    void addCommands();

    void copySelectionToPasteboard(platform::Pasteboard& pasteboard);
    // Drags the selection out of the view: a half-transparent image of it over its bounds
    // and the object pasteboard type.
    void beginDragOfSelectedObjectsWithEvent(const platform::MouseEvent& event, QLDrawingView* view);
    // These use the general pasteboard.
    void copySelection();
    void cutSelection();
    void pasteSelection();
    void duplicate();
    // Keeps locked and clone objects; beeps when nothing can go.
    void deleteSelection();

    // Paste: objects offset by (dx, dy); else picture data (its listed files when there are
    // any, else a file of the lesson); else rich or plain text as a growing text box.
    void addContentFromPasteboard(const platform::Pasteboard& pasteboard, double dx, double dy);
    void createAutoResizeTextBoxWithAttributedString(QLRichText text);
    // Pastes into the text typed in the editor: text through the text readers in the lesson's
    // font (Arial 24 where it has none) and text colour; a picture goes onto the page.
    void pasteInTextField(QTextEdit& editor, const platform::Pasteboard& pasteboard);
    void pasteWithAttributedString(const QLRichText& text, QTextEdit& editor);
    // The existing local files (no folders) of the pasteboard's URL list.
    static QStringList localFilesOfPasteboard(const platform::Pasteboard& pasteboard);

    // The end of a drop at the page point; fromThisLayer: the selection was dragged (a
    // move). False when the drop ended early (a cloze drop that only edited a box).
    bool concludeDragOperation(const platform::Pasteboard& pasteboard, QPointF point, bool fromThisLayer);
    // Copies of the dropped objects, the first at the snapped point and the others kept
    // around it, in one undo group.
    void addObjectsFromPasteboardAtDropLocation(const platform::Pasteboard& pasteboard, QPointF point);
    // A bank card with its top-left corner at the point, unselected.
    void addBankObjectFromPasteBoard(const platform::Pasteboard& pasteboard, QPointF point);
    // Text from handwriting, the string under the layer's kTextShapeStringValueKey: appended to
    // a selected text box (one inside a selected temporary group too), else a new auto-sizing
    // box at the point in the lesson's font (Helvetica 20 where it has none) and text colour.
    void createTextShapeAtPoint(QPointF point, const QVariantMap& info);

private:
    // Dissolves a selected temporary group and keeps the visible objects with lock state 0.
    QList<QLDrawableRef> selectedAvailableObjectsForDeletion();
    // Media and widget objects about to be deleted give up their views over the page.
    void takeOffNativeViews(const QList<QLDrawableRef>& objects) const;
    void restoreDocumentColours() const;
    // The lesson's current font and size, or the given ones where it has none.
    std::pair<QString, int> documentFontOr(const QString& name, int size) const;
    // The lesson's text fill shown: its own, else the previous one, else black (also
    // without a lesson).
    platform::Color shownTextFillColour() const;
    platform::Color pastedTextColour() const;
    // False when the drop ends without the finish step.
    bool dropString(const QString& word, QPointF point);
    void takeDraggedWordFromWallet(const QString& word);
    std::shared_ptr<QLTextShape> droppedTextBox(const QString& text, QPointF point) const;
    void addDroppedTextBox(const QString& text, QPointF point);
    void dropSymbol(const QString& symbol, QPointF point);
    bool insertSymbolIntoShape(QLTextShape& shape, const QString& spaced, QPointF point);

    QLElementDrawingLayer& mLayer;
};
