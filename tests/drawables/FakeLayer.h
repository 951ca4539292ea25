/*
 * Replaces the page, the layer, the container of native views and a group, so drawables can be
 * tested without a canvas. Tests set the public fields that the getters answer from, and read back
 * the lists and counters that calls from the elements fill. The layer reaches its page through a
 * plain pointer that a test has to set, and hold links an element to the layer.
 */
#pragma once

// A layer and page standing in for the canvas: they record what objects ask of them.

#include "drawables/QLDrawableElement.h"
#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePage.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLElementViewContainer.h"
#include "drawables/QLTextDocumentState.h"
#include "geometry/QLKnob.h"
#include "platform/UndoManager.h"

#include <QStringList>

// Records what objects ask of the container of native views.
class FakeViewContainer : public QLElementViewContainer {
public:
    struct Call {
        QString message;
        // Kept for comparison only; the record does not own the element.
        const QLDrawableElement* element;
        // Carries a value for the activate message alone; the others leave it false.
        bool flag = false;
    };
    QList<Call> calls;

    void addElement(QLDrawableElement* element) override { calls.append({QStringLiteral("add"), element}); }
    void deleteElement(QLDrawableElement* element) override { calls.append({QStringLiteral("delete"), element}); }
    void updateElement(QLDrawableElement* element) override { calls.append({QStringLiteral("update"), element}); }
    void setActivate(bool activate, QLDrawableElement* element) override
    {
        calls.append({QStringLiteral("activate"), element, activate});
    }
    // The messages sent for the element, in order.
    QStringList messagesFor(const QLDrawableElement* element) const
    {
        QStringList result;
        for (const Call& call : calls) {
            if (call.element == element)
                result.append(call.message);
        }
        return result;
    }
};

class FakePage : public QLDrawablePage {
public:
    platform::UndoManager undo;
    QPointF gridStep;  // zero: no grid
    int invalidations = 0;
    QLKnob knobObject;
    QSizeF size = QSizeF(1024, 768);
    double zoom = 1.0;
    int mode = kAuthoringMode;
    bool aspectLock = false;
    bool drawingState = false;
    QLElementViewContainer* container = nullptr;
    // Only its address matters: it gives each live page a document identity of its own.
    int documentIdentity = 0;
    QString folder;
    QLTextDocumentState* textState = nullptr;
    QStringList clozeWords;

    FakePage() { undo.setLevelsOfUndo(32); }
    // The interface asks for a changeable manager from a const method, hence the cast; a page must
    // not be created const.
    platform::UndoManager* undoManager() const override { return const_cast<platform::UndoManager*>(&undo); }
    QPointF snapToGrid(QPointF p) const override
    {
        // isNull holds only when both steps are zero, so a grid needs a non-zero step on each
        // axis, as each coordinate is divided by its own. With a step of (10, 10), the point (14,
        // 26) becomes (10, 30).
        if (gridStep.isNull())
            return p;
        return QPointF(std::round(p.x() / gridStep.x()) * gridStep.x(), std::round(p.y() / gridStep.y()) * gridStep.y());
    }
    QSizeF snapPointsToGuide(const QList<QPointF>&) const override { return QSizeF(0, 0); }
    float convertLength(float) const override { return 0.0f; }
    void invalidateRenderingCache() override { ++invalidations; }
    QLKnob* knobs() const override { return const_cast<QLKnob*>(&knobObject); }
    QSizeF drawingSize() const override { return size; }
    double viewScale() const override { return zoom; }
    int documentMode() const override { return mode; }
    bool lockAspectRatio() const override { return aspectLock; }
    bool documentIsInDrawingState() const override { return drawingState; }
    QLElementViewContainer* containerView() const override { return container; }
    const void* notifyingDocument() const override { return &documentIdentity; }
    QString lessonFolder() const override { return folder; }
    QLTextDocumentState* textDocumentState() const override { return textState; }
    void addToClozeList(const QString& word) override { clozeWords.append(word); }
    // Takes out one occurrence, so a word added twice stays in the list once.
    void removeFromClozeList(const QString& word) override { clozeWords.removeOne(word); }
};

class FakeLayer : public platform::Archivable, public QLDrawableOwner, public QLDrawableParent {
public:
    FakePage* page = nullptr;
    QList<QRectF> repainted;
    // Far from zero, so a point that went through snapping is easy to tell: (5, 5) comes back as
    // (1005, 5).
    QPointF snapShift = QPointF(1000, 0);
    const QLDrawableElement* selection = nullptr;
    bool hideSelection = false;
    QList<const QLDrawableElement*> addedToSelection;
    const QLDrawableElement* menuShownFor = nullptr;
    int menusHidden = 0;

    QString archiveClassName() const override { return QStringLiteral("FakeLayer"); }
    void encodeWithCoder(platform::KeyedArchiver&) const override {}
    void initWithCoder(platform::KeyedUnarchiver&) override {}
    QLDrawablePage* drawablePage() const override { return page; }
    void setNeedsDisplayInRect(const QRectF& rect) override { repainted.append(rect); }
    // The selection starts as null, so without the null test a null element would count as
    // selected.
    bool isSelected(const QLDrawableElement* element) const override { return element != nullptr && element == selection; }
    QPointF snappedMousePoint(QPointF point, const QLDrawableElement*) override { return point + snapShift; }
    bool selectionShouldHideDuringDrag() const override { return hideSelection; }
    // Only recorded: isSelected answers from selection, which this leaves alone.
    void addToSelection(QLDrawableElement* element) override { addedToSelection.append(element); }
    void showContextualMenuForElement(QLDrawableElement* element) override { menuShownFor = element; }
    void hideContextualMenuForElement() override { ++menusHidden; }

    // Links the element to this layer but stores no reference to it here, so the caller must keep
    // the element alive.
    void hold(const std::shared_ptr<QLDrawableElement>& element)
    {
        element->setOwner(this);
        element->setParent(this);
    }
};

// A group as the base element sees one: an element that is a parent, with a content
// transform and its own angle.
class FakeGroup : public QLDrawableElement, public QLDrawableParent {
public:
    QTransform content;
    double turn = 0.0;

    // As a parent, the group names itself as the group its children belong to.
    const QLDrawableElement* parentGroup() const override { return this; }
    QTransform contentTransform() const override { return content; }
    double angle() const override { return turn; }
};
