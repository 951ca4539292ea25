#pragma once

#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLContainerView.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLZoomView.h"
#include "drawables/QLTextEditorHost.h"
#include "platform/NotificationCenter.h"

#include <QEvent>
#include <QPointer>

class QLDrawingLayer;
class QLElementDrawingLayer;
class QPrinter;

// In-place text editing began or ended in the view; the sender is the view.
inline const QString kQLDrawingViewDidBeginTextEditing = QStringLiteral("kQLDrawingViewDidBeginTextEditing");
inline const QString kQLDrawingViewDidEndTextEditing = QStringLiteral("kQLDrawingViewDidEndTextEditing");

// Mouse location notifications of the canvas view; the sender is the view. The user info
// holds the location in the view's coordinates and the zero point as drawing units.
inline const QString kQLDrawingMouseDownLocation = QStringLiteral("kQLDrawingMouseDownLocation");
inline const QString kQLDrawingMouseDraggedLocation = QStringLiteral("kQLDrawingMouseDraggedLocation");
inline const QString kQLDrawingMouseUpLocation = QStringLiteral("kQLDrawingMouseUpLocation");
inline const QString kQLDrawingMouseMovedLocation = QStringLiteral("kQLDrawingMouseMovedLocation");
inline const QString kQLDrawingMouseLocationInView = QStringLiteral("kQLDrawingMouseLocationInView");
inline const QString kQLDrawingMouseLocationInDrawingUnits = QStringLiteral("kQLDrawingMouseLocationInDrawingUnits");

// The view that shows one page and hands its mouse and keys to the page's active layer.
// It also picks colours for the eye dropper, passes input on to the live views of media
// objects, activates the inactive page of a split screen on a click, keeps the cursor,
// hosts the in-place editor of text boxes, and takes every command of the active layer as
// its own.
class QLCanvasView : public QLZoomView, public QLDrawingView, public QLTextEditorHost {
public:
    explicit QLCanvasView(QWidget* parent = nullptr);
    // Shown at once: the page attaches the view, which fits it.
    QLCanvasView(QLCanvasDrawing* drawing, QWidget* parent = nullptr);
    ~QLCanvasView() override;

    QLCanvasDrawing* drawing() const { return mDrawing; }
    // The page lets go of the view; nothing without a page.
    void detachDrawing();
    QLDrawingLayer* activeLayer() const;
    QLContainerView* containerViewWidget() const { return mContainerView; }

    bool isPageActive() const { return mIsPageActive; }
    // An inactive page lets its selection go.
    void setIsPageActive(bool active);
    bool activatesLayersAutomatically() const { return mAutoLayerSelect; }
    void setActivatesLayersAutomatically(bool automatic) { mAutoLayerSelect = automatic; }
    int previousPartCode() const { return mPreviousPartcode; }
    // The in-place text editor; keys are its own while it is set.
    QWidget* textEditingView() const { return mTextEditView; }
    void setTextEditingView(QWidget* editor) { mTextEditView = editor; }
    // The topmost visible layer hit at the page point; null when none.
    QLDrawingLayer* findLayer(QPointF point) const;
    // The cursor for a part of the single selection.
    void setCursorForPartCode(int partcode);
    // Cancels the container's live views and every delayed call of the view.
    void stopPolling();

    // Drops: the types the view takes (readable pictures, then the active layer's) and
    // what a drag of the pasteboard over the view point offers: 1 copy, 0 none.
    QStringList registeredDragTypes() const;
    int dragOperationForPasteboard(const platform::Pasteboard& pasteboard, QPointF viewPoint) const;
    // The page makes its thumbnail 0.05 s after the last change of one of its own objects,
    // never while a pen stroke is drawn.
    void createThumbNailImageForActivePage() override;

    // QLDrawingView
    void setDrawing(QLCanvasDrawing* drawing) override;
    void setNeedsDisplay(bool needsDisplay) override;
    void setNeedsDisplayInRect(const QRectF& rect) override;
    void scrollRectToVisible(const QRectF& rect) override { QLZoomView::scrollRectToVisible(rect); }
    void endTextEditing() override;
    void fitPage(QSizeF pageSize) override;
    double zoomScale() const override { return QLZoomView::zoomScale(); }
    double superviewZoomScale() const override;
    QPointF convertToDrawing(QPointF viewPoint) const override { return mapToBounds(viewPoint); }
    QPointF convertScreenToDrawing(QPointF screenPoint) const override { return mapToBounds(mapFromGlobal(screenPoint)); }
    void autoscroll(const platform::MouseEvent& event) override;
    bool isCursorSet() const override { return mCursorHasSet; }
    void setIsCursorSet(bool set) override { mCursorHasSet = set; }
    void setPreviousPartCode(int partcode) override { mPreviousPartcode = partcode; }
    void showCrosshairCursor() override;
    void cursorUpdate() override;
    QLElementViewContainer* containerView() const override;
    void setFrame(const QRectF& frame) override;
    QLTextEditorHost* textEditorHost() override { return this; }
    void synchronizeRulers(double horizontalOffset, double verticalOffset, const QString& units) override;

    // The print settings held while page breaks are asked for (only the menu title shows
    // them; page breaks are not drawn); null when none.
    const QPrinter* pageBreakInfo() const { return mPageBreakPrintInfo; }
    void setPageBreakInfo(const QPrinter* printInfo) { mPageBreakPrintInfo = printInfo; }

    // QLTextEditorHost: one editor at a time, over the page; keys go to it while it is open.
    using QLTextEditorHost::editText;
    QLTextEditView* editText(QTextDocument* text, const QRectF& rect, QLTextEditorDelegate* delegate,
                             int mouseClickedValue, int textMode) override;
    void removeInvalidText() override;
    QRectF editorRoom() const override { return bounds(); }
    void placeEditor(QLTextEditView& editor, const QRectF& frame) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Own answer for the layer order and snapping commands, or the zoom view's.
    bool validateMenuItem(platform::MenuItem& item) override;
    // Commands the view does not answer go to the active layer; nobody else's are refused.
    platform::Responder* forwardingTarget() const override;

private:
    void handleMouse(QMouseEvent* event, void (QLCanvasView::*handler)(const platform::MouseEvent&));
    void mouseDown(const platform::MouseEvent& event);
    void mouseDragged(const platform::MouseEvent& event);
    void mouseUp(const platform::MouseEvent& event);
    void mouseMoved(const platform::MouseEvent& event);
    // The delayed retry of a click that came during a fade.
    void mouseEventAfterFade(const platform::MouseEvent& event);
    void pickColour(QPointF viewPoint);
    // Passes the event to the live view under it; true when the live view took it.
    bool sendToInteractiveView(const platform::MouseEvent& event, QEvent::Type type);
    void postMouseLocationInfo(const QString& name, const platform::MouseEvent& event);
    void pushCursor(const QCursor& cursor);
    void popOwnCursor();
    bool layerTakesInput() const;
    QLElementDrawingLayer* elementLayer() const;
    void makeContainerView();
    void addViewCommands();
    bool ownValidation(platform::MenuItem& item) const;
    std::shared_ptr<QLDrawingLayer> activeLayerRef() const;
    // The sender is the changed object.
    void createThumNail(const void* sender);
    void placeContainerView();
    // An open editor follows the view's zoom and frame.
    void placeTextEditor();
    // The enclosing scroll view's rulers measure this view when its page is the active one.
    void takeRulers();

    QLCanvasDrawing* mDrawing = nullptr;
    int mPreviousPartcode = 0;
    bool mIsPageActive = true;
    bool mCursorHasSet = false;
    bool mIsObjectDragged = false;
    bool mAutoLayerSelect = true;
    bool mToolCursorPushed = false;
    // The own cursor is the crosshair of a self-hiding object.
    bool mCrosshairShown = false;
    QPointF mMouseDownPosition;
    QPointer<QWidget> mTextEditView;
    // Typing in the open editor marks the lesson changed.
    QMetaObject::Connection mTextEdits;
    // Owned by the view; a child of the view's parent, which may free it first.
    QPointer<QLContainerView> mContainerView;
    // The live view's widget a forwarded press reached: its drags and release go there too.
    QPointer<QWidget> mForwardedPressTarget;
    platform::ObserverToken mDrawableChanges;
    // The lesson's print settings, which outlive the view.
    const QPrinter* mPageBreakPrintInfo = nullptr;
};
