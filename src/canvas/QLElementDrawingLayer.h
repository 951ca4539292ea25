#pragma once

#include "canvas/QLElementOwnerLayer.h"
#include "canvas/QLSelectionSet.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QLCanvasDocument;
class QLLayerClipboard;
class QLLayerFileImport;
class QLLayerHitTest;
class QLLayerRendering;
class QLLayerSelection;
class QLLayerTextEditing;
class QLLessonServices;
class QLSelectionAlignment;
class QLSelectionArrangement;
class QLSelectionEffects;
class QLSelectionLists;
class QLSelectionValidation;

// The selection layer: objects that can be selected, with collaborators for each kind of
// work; the commands the layer does not know go to the single selected object. Several
// selected objects are one temporary group on top of the list.
class QLElementDrawingLayer : public QLElementOwnerLayer {
public:
    QLElementDrawingLayer();
    ~QLElementDrawingLayer() override;

    std::shared_ptr<QLDrawingLayer> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;
    // Null while the layer is on no page.
    QLCanvasDocument* document() const;

    // The selection: its set, changes and undo.
    QLLayerSelection& layerSelection() const { return *mSelection; }
    // The lists and counts of the selected objects.
    QLSelectionLists selectionLists() const;
    // These forward to the selection. Empty while the layer is locked or hidden.
    const QLSelectionSet& selection() const;
    bool isSelected(const QLDrawableElement* object) const override;
    QLDrawableRef singleSelection() const;
    bool selectionNotEmpty() const;
    QRectF selectionBounds() const override;
    void addToSelection(const QLDrawableRef& object);
    void addToSelection(QLDrawableElement* object) override;
    void removeFromSelection(QLDrawableElement* object) override;
    bool replaceSelection(const QLDrawableRef& object);
    bool replaceSelection(QLDrawableElement* object) override;
    void deselectAll();
    void selectAll();
    void recordSelectionForUndo() override;
    void commitSelectionUndoWithActionName(const QString& name = QString()) override;
    // Visible selected objects bottom to top (a temporary group as one object).
    QList<QLDrawableRef> selectedAvailableObjects() const;
    // Visible selected objects, a temporary group replaced by its members.
    QList<QLDrawableRef> selectedAvailableObjectsForGrouping() const;

    // Hit testing (a knob of the selection first, then the objects from the top down), its
    // last part code and soft grouping.
    QLDrawableRef hitTest(QPointF point, int* partcode = nullptr) const override;
    QLLayerHitTest& hitTesting() const { return *mHitTest; }

    // Layer hooks.
    void setLocked(bool locked) override;
    void removeObject(const QLDrawableRef& object) override;
    void removeAllObjects() override;
    void layerDidBecomeActiveLayer() override;
    void layerDidResignActiveLayer() override;

    // Drawing, the page image kept in the background while the page is shown, fades and
    // the drawing flags; the drawing hooks forward to it.
    QLLayerRendering& rendering() const { return *mRendering; }
    void drawRect(const QRectF& rect) override;
    void drawObjectsForCreatingImage() override;
    void drawSelectedObjectsForCreatingImage() override;
    void invalidateRenderingCache() override { setCanClearCache(true); }
    void updateRenderingCache() override { setCanClearCache(true); }
    void redrawEntireScene() override;
    void becomeActiveDrawingLayer() override;
    void resignActiveDrawingLayer() override;
    // The tool layer hides the selection during drags.
    virtual void setSelectionShouldHideDuringDrag(bool) {}

    // Selection commands; each is also performed by its command name ("copy:", "paste:",
    // "bringToFront:" ...).
    // Copy, cut, paste, duplicate, delete, drags out, pasted content and drops.
    QLLayerClipboard& clipboard() const { return *mClipboard; }
    // Moves, stacking order, grouping, lock states, hiding, reflection and joining paths.
    QLSelectionArrangement& arrangement() const { return *mArrangement; }
    // Enabling rules of the toolbars and menus.
    const QLSelectionValidation& validation() const { return *mValidation; }
    // Alignment and distribution of the selection.
    QLSelectionAlignment& alignment() const { return *mAlignment; }

    // Outside content placed on the page: paste, drop, files and media-bank items. The
    // pasteboards, dropped files and media descriptions come from outside.
    // The end of a drop at the page point; fromThisLayer: the selection was dragged (a
    // move). False when the drop ended early (a cloze drop that only edited a box).
    bool concludeDragOperation(const platform::Pasteboard& pasteboard, QPointF point, bool fromThisLayer);
    // A copy of the file in a new folder of the lesson's resources, placed as a picture or
    // a media placeholder at the point (the zero point: the page centre) and selected.
    // False, with an alert and no copy left, when no object comes of it.
    bool addFile(const QString& path, QPointF point = QPointF());
    // Text from handwriting, the string under kTextShapeStringValueKey: appended to a
    // selected text box (one inside a selected temporary group too), else a new auto-sizing
    // box at the point in the lesson's font (Helvetica 20 where it has none) and text colour.
    static inline const QString kTextShapeStringValueKey = QStringLiteral("StringValue");
    void createTextShapeAtPoint(QPointF point, const QVariantMap& info);
    // A media-bank item ("MediaPath", "MediaTypeValue", "Id") at the point.
    void addWidgetMedia(const QVariantMap& info, QPointF point);
    // Files, media-bank items and maths widgets placed on the page and changed.
    QLLayerFileImport& fileImport() const { return *mFileImport; }

    // Text commands, also performed by their command names ("performedTextActionForTag:"
    // with the tag of its sender, "startSpellChecking:", "convertToText:" ...), text tools,
    // teaching panels and the text toolbar's questions.
    QLLayerTextEditing& textEditing() const { return *mTextEditing; }
    void performedTextActionForTag(int tag);
    // Every available text box leaves in-place editing; also on kQLEndTextEditing.
    void endEditingActiveText();

    // Effects and actions of the selection.
    QLSelectionEffects& effects() const { return *mEffects; }

protected:
    void initWithDrawing(QLCanvasDrawing* drawing) override;
    void copyInto(QLDrawingLayer& copy) const override;
    platform::Responder* forwardingTarget() const override;
    bool validateMenuItem(platform::MenuItem& item) override;

private:
    friend class QLLayerClipboard;
    friend class QLLayerFileImport;
    friend class QLLayerSelection;
    friend class QLLayerTextEditing;
    friend class QLSelectionAlignment;
    friend class QLSelectionArrangement;

    // A command that does not read its sender.
    void addSenderlessCommand(const char* command, std::function<void()> action);
    QLLessonServices* lessonServices() const;

    std::unique_ptr<QLLayerSelection> mSelection;
    std::unique_ptr<QLLayerRendering> mRendering;
    std::unique_ptr<QLLayerHitTest> mHitTest;
    std::unique_ptr<QLLayerClipboard> mClipboard;
    std::unique_ptr<QLLayerFileImport> mFileImport;
    std::unique_ptr<QLLayerTextEditing> mTextEditing;
    std::unique_ptr<QLSelectionAlignment> mAlignment;
    std::unique_ptr<QLSelectionArrangement> mArrangement;
    std::unique_ptr<QLSelectionEffects> mEffects;
    std::unique_ptr<QLSelectionValidation> mValidation;
};
