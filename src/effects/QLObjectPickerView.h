#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QLActionsViewController;
class QLDrawableElement;
class QLElementDrawingToolLayer;

// The object picker of the action dialogs: dragged from the dialog onto the canvas, it
// highlights the object under the pointer and picks the one it is released over.
class QLObjectPickerView : public QWidget {
    Q_OBJECT
public:
    static inline const QString kActiveImage = QStringLiteral("Picker.png");
    static inline const QString kHoverImage = QStringLiteral("picker_hover.png");
    static inline const QString kDownImage = QStringLiteral("picker_down.png");
    static inline const QString kInactiveImage = QStringLiteral("Picker_Inactive.png");
    static inline const QString kDragCursor = QStringLiteral("objdragpicker.cur");

    explicit QLObjectPickerView(QWidget* parent = nullptr);
    ~QLObjectPickerView() override;

    void acceptMouseEvents(bool accept) { mIsAcceptMouseEvents = accept; }
    bool isAcceptingMouseEvents() const { return mIsAcceptMouseEvents; }
    // Reports the pointer entering and leaving (true) or stops it (false).
    void trackingAreaAdd(bool add);
    bool hasTrackingArea() const { return mTrackingArea; }

    std::shared_ptr<QLDrawableElement> targetElement() const { return mTargetElement.lock(); }
    void setTargetElement(std::weak_ptr<QLDrawableElement> element) { mTargetElement = std::move(element); }
    std::shared_ptr<QLDrawableElement> previousElement() const { return mPreviousElement.lock(); }
    void setPreviousElement(std::weak_ptr<QLDrawableElement> element) { mPreviousElement = std::move(element); }
    QLActionsViewController* parentViewController() const { return mParentViewController; }
    void setParentViewController(QLActionsViewController* controller) { mParentViewController = controller; }
    // By its picture name.
    QString pickerImage() const { return mPickerImageName; }
    void setPickerImage(const QString& name);

    // The mouse road, with the pointer's screen position for the drag and the release.
    void mouseDown();
    void mouseDragged(QPointF screenPoint);
    void mouseUp(QPointF screenPoint);
    void mouseEntered();
    void mouseExited();

    // Turns the highlight of the object on or off and redraws it.
    static void setPickingHighlight(const std::shared_ptr<QLDrawableElement>& object, bool highlight);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The active layer of the page the lesson's canvas view shows, with that view.
    QLElementDrawingToolLayer* canvasLayer(class QLDrawingView** view) const;

    QLActionsViewController* mParentViewController = nullptr;
    std::weak_ptr<QLDrawableElement> mTargetElement;
    std::weak_ptr<QLDrawableElement> mPreviousElement;
    bool mIsAcceptMouseEvents = false;
    bool mTrackingArea = false;
    bool mCursorPushed = false;
    QString mPickerImageName;
    QImage mPickerImage;
};
