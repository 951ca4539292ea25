#pragma once

#include "canvas/QLElementOwnerLayer.h"
#include "canvas/QLLessonServices.h"
#include "canvas/QLSelectionSet.h"
#include "canvas/QLTeachingPanels.h"
#include "drawables/QLRichText.h"
#include "drawables/QLShapeGroup.h"
#include "platform/NotificationCenter.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class QLCanvasDocument;
class QLElementAction;
class QLElementEffect;
class QLLayerClipboard;
class QLLayerFileImport;
class QLLayerHitTest;
class QLLayerRenderCache;
class QLLayerTextEditing;
class QLObjectFade;
class QLSelectionAlignment;
class QLSelectionArrangement;
class QLSelectionEffects;
class QLSelectionValidation;
class QLTextShape;
class QTextEdit;

// The selection layer: which of the layer's objects are selected, how the selection
// changes (posting kQLLayerSelectionDidChange with the page's document as sender) and is
// made undoable, the lists and counts commands ask for, hit testing with the selection's
// knobs first, and commands the layer does not know passed to the single selected object.
// Several selected objects are one temporary group on top of the list.
//
// isSelected() reads an immutable snapshot of the selection, replaced whole after every
// change, so a background reader that holds selectionSnapshot() never sees it change.
class QLElementDrawingLayer : public QLElementOwnerLayer {
public:
    QLElementDrawingLayer();
    ~QLElementDrawingLayer() override;

    std::shared_ptr<QLDrawingLayer> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // Selection state.
    // The set itself, whatever the layer's state; setSelections() posts nothing.
    const QLSelectionSet& selections() const { return mSelection; }
    void setSelections(const QLSelectionSet& selection) { mSelection = selection; }
    // Empty while the layer is locked or hidden.
    const QLSelectionSet& selection() const;
    bool isSelected(const QLDrawableElement* object) const override;
    std::shared_ptr<const QLSelectionSet> selectionSnapshot() const { return mStaticSelection.load(); }
    bool singleObjectSelected() const { return selection().size() == 1; }
    // Null unless exactly one object is selected.
    QLDrawableRef singleSelection() const;
    bool selectionNotEmpty() const { return !selection().empty(); }
    template <class T>
    bool selectionContainsObjectOfClass() const
    {
        for (const QLDrawableRef& object : selection())
            if (dynamic_cast<const T*>(object.get()) != nullptr)
                return true;
        return false;
    }
    // The union of the selected objects' apparent bounds; zero when none is selected.
    QRectF selectionBounds() const override;

    // Changing the selection. Each change refreshes the objects concerned and posts once;
    // nothing changes while the layer is locked or hidden.
    void addToSelection(const QLDrawableRef& object);
    void addToSelection(QLDrawableElement* object) override;
    void addObjectsToSelection(const QList<QLDrawableRef>& objects);
    void removeFromSelection(const QLDrawableRef& object);
    void removeFromSelection(QLDrawableElement* object) override;
    // The object's soft group as the whole selection; whether the selection changed.
    bool replaceSelection(const QLDrawableRef& object);
    bool replaceSelection(QLDrawableElement* object) override;
    // No undo; whether the selection changed.
    bool exchangeSelection(const QList<QLDrawableRef>& objects);
    // Undoable (while selection changes are).
    void setSelection(const QLSelectionSet& selection);
    // Dissolves a temporary group first; restores the document's font from the values
    // remembered before a text box was emptied, even when nothing was selected.
    void deselectAll();
    // Every object, as one temporary group; nothing in drawing state.
    void selectAll();
    // Every hidden object shown and selected; false when there was none.
    bool setHiddenObjectsVisible();
    void setSelectedObjectsVisible(bool visible);
    void refreshSelectedObjects();
    void makeSelectedAvailableObjectsPerform(const std::function<void(QLDrawableElement&)>& action);

    // Undoable selection: record, change, commit.
    bool selectionChangesAreUndoable() const { return mSelectionIsUndoable; }
    void setSelectionChangesAreUndoable(bool undoable) { mSelectionIsUndoable = undoable; }
    void recordSelectionForUndo() override;
    // A null name uses the one set by setUndoActionNameForSelectionOp().
    void commitSelectionUndoWithActionName(const QString& name = QString()) override;
    void setUndoActionNameForSelectionOp(const QString& key);
    QString undoActionNameForSelectionOp() const { return mUndoActionName; }

    // Lists: visible selected objects bottom to top (a temporary group as one object)...
    QList<QLDrawableRef> selectedObjects() const;
    QList<QLDrawableRef> selectedAvailableObjects() const { return selectedObjects(); }
    // ...of the class, with lock state 0.
    template <class T>
    QList<QLDrawableRef> selectedAvailableObjectsOfClass() const
    {
        QList<QLDrawableRef> result;
        for (const QLDrawableRef& object : selectedObjects())
            if (object->lockState() == kQLLockStateNone && dynamic_cast<const T*>(object.get()) != nullptr)
                result.append(object);
        return result;
    }
    // Visible selected objects, a temporary group replaced by its members.
    QList<QLDrawableRef> selectedAvailableObjectsForGrouping() const;
    // Visible selected objects, every group replaced by its leaf members.
    QList<QLDrawableRef> selectedAvailableObjectsWithoutConsideringGrouping() const;
    // Calls the function with each object of that list in its order, without making it.
    template <class Visit>
    void forEachSelectedLeaf(const Visit& visit) const
    {
        forEachSelectedMemberAndLeaf([](const QLDrawableRef&) {}, visit);
    }
    // One walk for both lists: visitMember with each object of the grouping list, each
    // followed by visitLeaf with its leaves.
    template <class Member, class Leaf>
    void forEachSelectedMemberAndLeaf(const Member& visitMember, const Leaf& visitLeaf) const
    {
        for (const QLDrawableRef& object : selection()) {
            if (!object->visible())
                continue;
            const QLShapeGroup* group = object->asShapeGroup();
            if (group != nullptr && group->groupedTemporarly()) {
                group->forEachMemberAndLeaf(visitMember, visitLeaf);
                continue;
            }
            visitMember(object);
            if (group != nullptr)
                group->forEachLeafMember(visitLeaf);
            else
                visitLeaf(object);
        }
    }
    // Selected objects bottom to top, visible or not; copies when asked.
    QList<QLDrawableRef> selectedObjectsPreservingStackingOrder(bool copies) const;
    QList<QLDrawableRef> duplicatedSelection() const;
    // Dissolves a selected temporary group and keeps the visible objects with lock state 0.
    QList<QLDrawableRef> selectedAvailableObjectsForDeletion();
    // Selected objects (a temporary group's members) whose value of the query is v.
    QList<QLDrawableRef> selectedObjectsReturning(int v, const std::function<int(const QLDrawableElement&)>& query) const;
    // Their number, without making the list (the toolbars ask it on every poll).
    qsizetype countSelectedObjectsReturning(int v, int (*query)(const QLDrawableElement&)) const;

    // Counts.
    qsizetype countAllSelectedObjects() const;
    qsizetype countSelectedObjectsForGrouping() const;
    qsizetype countSelectedAvailableObjectsForGrouping() const;
    qsizetype countSelectedAvailableObjects() const;
    qsizetype countOfFirstLevelSelectedObjects() const;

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

    // Drawing: the objects bottom to top, then the selection's highlights on top; while a
    // pen stroke is drawn, the cached page image and the topmost object only.
    void drawRect(const QRectF& rect) override;
    // The topmost object, unselected.
    void renderLastObject();
    void drawContentInRect(const QRectF& rect);
    void drawSelectedObjects();
    void drawObjectsForCreatingImage() override;
    void drawSelectedObjectsForCreatingImage() override;

    // The image of the page kept in the background while the page is shown.
    void invalidateRenderingCache() override { setCanClearCache(true); }
    void updateRenderingCache() override { setCanClearCache(true); }
    void redrawEntireScene() override;
    void becomeActiveDrawingLayer() override { startCreatingRenderingCache(); }
    void resignActiveDrawingLayer() override { stopCreatingRenderingCache(); }
    void startCreatingRenderingCache();
    void stopCreatingRenderingCache();
    // Null before the first pass.
    QImage renderToTexture() const { return objectRederingCacheImage(); }
    const QLLayerRenderCache& renderingCache() const { return *mRenderCache; }

    // Fades the object out, or in when it is clear; one fade at a time.
    void hideReveal(const QLDrawableRef& element);
    bool timerActive() const;

    // Flags.
    QRectF dragExclusionRect() const { return mDragExcludeRect; }
    void setDragExclusionRect(const QRectF& rect) { mDragExcludeRect = rect; }
    bool drawsSelectionHighlightsOnTop() const { return mDrawSelectionOnTop; }
    void setDrawsSelectionHighlightsOnTop(bool onTop) { mDrawSelectionOnTop = onTop; }
    bool selectionVisible() const { return mSelectionVisible; }
    void setSelectionVisible(bool visible) { mSelectionVisible = visible; }
    // YES only while the objects are drawn into an image; read by text shapes.
    bool shouldForceRenderText() const { return mForceRenderText; }
    void setForceRenderText(bool force) { mForceRenderText = force; }
    // The tool layer hides the selection during drags.
    virtual void setSelectionShouldHideDuringDrag(bool) {}

    // Selection commands; each is also performed by its command name ("copy:", "paste:",
    // "bringToFront:" ...).
    // Copy, cut, paste, duplicate, delete, drags out, pasted content and drops.
    QLLayerClipboard& clipboard() const { return *mClipboard; }
    // The selected objects (a temporary group's members) drawn unselected into an image of
    // the selection's bounds; null when nothing is selected.
    QImage selectedObjectsImage();
    void selectAllNamingUndo();
    void selectNoneNamingUndo();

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
    // The toolbars the selected objects (a temporary group's members) ask for, as bits.
    int toolBarItemType() const;
    void addToMediaBankButtonAction();

    // The shared form of an object held by this layer or one of its groups; null when none.
    static QLDrawableRef refFor(QLDrawableElement* object);

protected:
    void initWithDrawing(QLCanvasDrawing* drawing) override;
    void copyInto(QLDrawingLayer& copy) const override;
    platform::Responder* forwardingTarget() const override;
    bool validateMenuItem(platform::MenuItem& item) override;
    QLCanvasDocument* document() const;
    // The topmost object is a temporary group: that group; else null.
    QLShapeGroup* topTemporaryGroup() const;
    void scrollToSelection();

private:
    friend class QLLayerClipboard;
    friend class QLLayerFileImport;
    friend class QLLayerHitTest;
    friend class QLLayerTextEditing;
    friend class QLSelectionAlignment;
    friend class QLSelectionArrangement;
    friend class QLSelectionEffects;
    friend class QLSelectionValidation;

    // Selected objects bottom to top, only the visible ones when asked.
    QList<QLDrawableRef> selectedInStackingOrder(bool visibleOnly) const;
    static void drawObject(const QLDrawableElement& object, bool selected);
    void makeRenderingCacheAndFade();
    // A command that does not read its sender.
    void addSenderlessCommand(const char* command, std::function<void()> action);
    void addSelectionCommands();
    QLLessonServices* lessonServices() const;
    // The objects with two or more wrapped into a new temporary group; the topmost selected.
    void selectAsOneUnit(const QList<QLDrawableRef>& objects);
    void updateStaticSelections();
    void postSelectionDidChange() const;
    void observeDrawing();
    void drawingSizeChanged();

    std::atomic<std::shared_ptr<const QLSelectionSet>> mStaticSelection;
    QLSelectionSet mSelection;
    std::optional<QLSelectionSet> mSelectionUndo;
    QString mUndoActionName;
    QRectF mDragExcludeRect;
    bool mSelectionIsUndoable = true;
    bool mDrawSelectionOnTop = true;
    bool mSelectionVisible = true;
    std::atomic<bool> mForceRenderText = false;
    std::unique_ptr<QLLayerRenderCache> mRenderCache;
    std::unique_ptr<QLObjectFade> mFade;
    std::unique_ptr<QLLayerHitTest> mHitTest;
    std::unique_ptr<QLLayerClipboard> mClipboard;
    std::unique_ptr<QLLayerFileImport> mFileImport;
    std::unique_ptr<QLLayerTextEditing> mTextEditing;
    std::unique_ptr<QLSelectionAlignment> mAlignment;
    std::unique_ptr<QLSelectionArrangement> mArrangement;
    std::unique_ptr<QLSelectionEffects> mEffects;
    std::unique_ptr<QLSelectionValidation> mValidation;
    platform::ObserverToken mSizeObserver;
    platform::ObserverToken mMarginsObserver;
};
