/*
 * Implements the interfaces a page talks to with public fields, so that a test sets what the page
 * will read and later looks at what it wrote. PageFixture joins a real page, an undo manager and a
 * first layer, and NotificationCount listens to what the page posts. The counters and logs here
 * only grow, so a test compares them with known totals or starts with a new object. Pointers to
 * the fakes are raw on the page's side, which makes the test responsible for their lifetime.
 */
#pragma once

// Stand-ins for the views, document and word wallet around a page.

#include "canvas/QLCanvasClasses.h"
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementOwnerLayer.h"
#include "canvas/QLWordWalletService.h"
#include "drawables/support/FakeElementParts.h"
#include "platform/ArchiveRegistry.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"

#include <QImage>

class FakeView : public QLDrawingView {
public:
    QLCanvasDrawing* drawing = nullptr;
    QList<QRectF> dirty;
    int fullRedisplays = 0;
    int textEditingEnds = 0;
    QSizeF fittedTo;
    double zoom = 1.0;
    int autoscrolls = 0;
    int crosshairs = 0;
    int cursorUpdates = 0;
    // What each drag showed and carried.
    struct Drag {
        QImage image;
        QRectF area;
        QStringList types;
        QByteArray objects;
    };
    QList<Drag> drags;

    void setDrawing(QLCanvasDrawing* page) override { drawing = page; }
    // Only requests to redraw are counted; setNeedsDisplay(false) leaves the count as it is.
    void setNeedsDisplay(bool needs) override { fullRedisplays += needs ? 1 : 0; }
    void setNeedsDisplayInRect(const QRectF& rect) override { dirty.append(rect); }
    void scrollRectToVisible(const QRectF&) override {}
    void endTextEditing() override { ++textEditingEnds; }
    void fitPage(QSizeF size) override { fittedTo = size; }
    double zoomScale() const override { return zoom; }
    void autoscroll(const platform::MouseEvent&) override { ++autoscrolls; }
    void showCrosshairCursor() override { ++crosshairs; }
    void cursorUpdate() override { ++cursorUpdates; }
    void dragImage(const QImage& image, const QRectF& area, const platform::MouseEvent&,
                   const platform::Pasteboard& pasteboard) override
    {
        // Reads the pasteboard during the call, so the record keeps the types and object bytes of
        // this drag even if the pasteboard is filled again later.
        drags.append({image, area, pasteboard.types(), pasteboard.dataForType(QStringLiteral("QL_Graphics_Object"))});
    }
};

// Answers each question from a field and stores each setting in one. The "previous" colours and
// width and the "before empty" font values have no setter and do not follow the current ones:
// setFillColor() leaves previousFill alone, so a test that needs a previous value assigns the
// field itself.
class FakeDocument : public QLCanvasDocument {
public:
    int changes = 0;
    int mode = 0;
    quint32 tool = 50;
    bool selectsShapes = true;
    bool drawingState = false;
    bool freehandDrawing = false;
    QList<bool> freehandChanges;
    int toolbar = 1;
    QString fontName = QStringLiteral("Arial");
    int fontSize = 24;
    QString fontNameWhenEmptied;
    int fontSizeWhenEmptied = -1;
    // An empty optional means that no colour is set, which differs from a transparent colour.
    std::optional<platform::Color> fill, stroke, textFill, textStroke;
    std::optional<platform::Color> previousFill, previousStroke, previousTextFill, previousTextStroke;
    int width = 2;
    int previousWidth = 2;
    bool carryActions = true;
    QList<QPair<int, int>> actionErrors;
    bool bold = false;
    bool readWithMeRequested = false;
    int textAlignment = 0;
    QString bulletFormat;
    QList<std::shared_ptr<QLDrawableElement>> mediaBankObjects;

    // Counts kChangeDone and ignores other kinds of change, so the number does not drop when a
    // change is undone.
    void updateChangeCount(int change) override { changes += change == kChangeDone ? 1 : 0; }
    int currentDocumentMode() const override { return mode; }
    bool isDrawingState() const override { return drawingState; }
    bool isFreehandDrawing() const override { return freehandDrawing; }
    void setIsFreehandDrawing(bool drawing) override
    {
        // Keeps the latest value for isFreehandDrawing() and logs each call in order, repeated
        // values included.
        freehandDrawing = drawing;
        freehandChanges.append(drawing);
    }
    quint32 activeTool() const override { return tool; }
    bool shouldSelectShape() const override { return selectsShapes; }
    int currentToolbarIdentifier() const override { return toolbar; }
    std::optional<platform::Color> fillColor() const override { return fill; }
    void setFillColor(const std::optional<platform::Color>& c) override { fill = c; }
    std::optional<platform::Color> strokeColor() const override { return stroke; }
    void setStrokeColor(const std::optional<platform::Color>& c) override { stroke = c; }
    std::optional<platform::Color> textFillColor() const override { return textFill; }
    void setTextFillColor(const std::optional<platform::Color>& c) override { textFill = c; }
    std::optional<platform::Color> textStrokeColor() const override { return textStroke; }
    void setTextStrokeColor(const std::optional<platform::Color>& c) override { textStroke = c; }
    int strokeWidth() const override { return width; }
    void setStrokeWidth(int w) override { width = w; }
    std::optional<platform::Color> previousFillColor() const override { return previousFill; }
    std::optional<platform::Color> previousStrokeColor() const override { return previousStroke; }
    std::optional<platform::Color> previousTextFillColor() const override { return previousTextFill; }
    std::optional<platform::Color> previousTextStrokeColor() const override { return previousTextStroke; }
    int previousStrokeWidth() const override { return previousWidth; }
    QString currentFontName() const override { return fontName; }
    void setCurrentFontName(const QString& name) override { fontName = name; }
    int currentFontSize() const override { return fontSize; }
    void setCurrentFontSize(int size) override { fontSize = size; }
    QString fontNameBeforeEmpty() const override { return fontNameWhenEmptied; }
    int fontSizeBeforeEmpty() const override { return fontSizeWhenEmptied; }
    // Gives the same answer whatever the argument is.
    bool isApplyActionsToGroupedObjects(bool) override { return carryActions; }
    void actionErrorMessage(int type, int result) override { actionErrors.append({type, result}); }
    // Not owned. Whoever sets it must keep the pointed-to object alive as long as it is in use.
    const QPrinter* print = nullptr;
    const QPrinter* printInfo() const override { return print; }
    bool isBold() const override { return bold; }
    bool state() const override { return readWithMeRequested; }
    void setActiveTool(quint32 t) override { tool = t; }
    void setCurrentTextAlignment(int alignment) override { textAlignment = alignment; }
    void setSelectedBulletFormat(const QString& format) override { bulletFormat = format; }
    void addSelectedObjectsToMediaBank(const QList<std::shared_ptr<QLDrawableElement>>& objects) override
    {
        // Replaces the list of an earlier call and shares ownership of the objects.
        mediaBankObjects = objects;
    }
};

class FakeWallet : public QLWordWalletService {
public:
    // Null until setWordsArray() is called. The list is shared and not copied, so later edits made
    // by its other owner are visible here without another call.
    std::shared_ptr<QStringList> words;
    int updates = 0;
    void setWordsArray(std::shared_ptr<QStringList> list) override { words = std::move(list); }
    void update() override { ++updates; }
};

// The registry of page archives, with the fake actions and effects.
inline const platform::ArchiveRegistry& canvasRegistry()
{
    static const platform::ArchiveRegistry instance = [] {
        platform::ArchiveRegistry registry;
        addCanvasClasses(registry);
        testsupport::addFakeElementParts(registry);
        return registry;
    }();
    return instance;
}

// Returns shared ownership, so a test can keep the manager after the page that used it has gone.
inline std::shared_ptr<platform::UndoManager> pageUndoManager()
{
    auto undo = std::make_shared<platform::UndoManager>();
    undo->setLevelsOfUndo(32);
    return undo;
}

// A page with an undo manager of 32 levels and one object layer, as the factory makes it.
struct PageFixture {
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    std::shared_ptr<QLElementOwnerLayer> layer;

    // The manager is set before the layer is added, so adding the layer may record a step.
    // Clearing afterwards makes canUndo() false at the start of a test.
    PageFixture()
    {
        page->setUndoManager(undo);
        layer = page->addNewLayer<QLElementOwnerLayer>();
        undo->removeAllActions();
    }

    // The layer and the caller share the new element. Nothing is cleared here: a test that wants
    // only its own step on the undo stack calls endEvent() and removeAllActions() after adding.
    std::shared_ptr<QLDrawableElement> addElement(QRectF frame, int elementType = 15)
    {
        auto element = std::make_shared<QLDrawableElement>();
        element->setElementType(elementType);
        element->setSize(frame.size());
        element->moveToPoint(frame.topLeft());
        layer->addObject(element);
        return element;
    }

    // Closes the undo group of the current "event".
    void endEvent() { undo->closeEventGroup(); }
};

// Counts the notifications of one name from one sender.
struct NotificationCount {
    int count = 0;
    platform::ObserverToken token;
    // The observer captures this object's address, so the counter must stay where it was
    // constructed and not be copied or moved while the token is held. The count is declared before
    // the token and is therefore set to 0 before the observer exists.
    NotificationCount(const QString& name, const void* sender)
        : token(platform::NotificationCenter::defaultCenter().addObserver(
              name, sender, [this](const platform::Notification&) { ++count; }))
    {
    }
};
