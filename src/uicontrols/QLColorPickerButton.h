/*
 * Declares a button that keeps a current colour and owns the picker window used to change it. It
 * is also that window's delegate: QLColorPickerWC calls updateLastSelectedColor or
 * getColorFromDrawingView when its own panel reports a choice. The preference, clear-button and
 * last-four settings kept here are of the same kind as the values the picker window takes when it
 * is built or updated.
 */
#pragma once

#include "platform/NotificationCenter.h"
#include "platform/gui/Color.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLColorPickerNotifications.h"
#include "uicontrols/QLColorPickerWC.h"

#include <QAbstractButton>
#include <QPointer>

#include <memory>
#include <optional>

class QLFloatingPanel;

// The colour well: a rounded swatch that opens its own colour picker above or below
// itself. A chosen colour, or an eye-dropper request (isEyeDropperSelected), is reported
// by the action (clicked); clicking the button itself sends nothing.
class QLColorPickerButton : public QAbstractButton, public QLColorPickerWCDelegate {
    Q_OBJECT
public:
    static constexpr int kShapeColours = 1;
    static constexpr int kTextColours = 2;

    explicit QLColorPickerButton(QWidget* parent = nullptr);
    ~QLColorPickerButton() override;

    platform::Color currentSelectedColor() const { return mCurrentSelectedColor; }
    void setCurrentSelectedColor(const platform::Color& colour);
    bool isColorPickerForFill() const { return mIsColorPickerForFill; }
    void setIsColorPickerForFill(bool fill);
    bool isPickerClearButtonNeeded() const { return mIsPickerClearButtonNeeded; }
    // Only stores the flag: nothing is repainted here and a picker that is already built is not
    // told.
    void setIsPickerClearButtonNeeded(bool needed) { mIsPickerClearButtonNeeded = needed; }
    bool isColorPickerBelogsToPref() const { return mIsColorPickerBelogsToPref; }
    void setIsColorPickerBelogsToPref(bool belongs) { mIsColorPickerBelogsToPref = belongs; }
    int currentPickerType() const { return mCurrentPickerType; }
    void setCurrentPickerType(int type);
    void setDisplayMode(int mode) { mDisplayMode = mode; }
    bool isEyeDropperSelected() const { return mIsEyeDropperSelected; }
    void setIsEyeDropperSelected(bool selected) { mIsEyeDropperSelected = selected; }
    bool isInTrackingMode() const { return mIsInTrackingMode; }
    void setIsInTrackingMode(bool tracking);

    // Null as long as no picker has been created.
    QLColorPickerWC* pickerWindow() const { return mColorPickerWC.get(); }
    const QLSharedLastFourColors& lastChosenFourColors() const { return mLastChosenFourColors; }
    // Takes a share of the map, not a copy, so entries changed through another holder are seen
    // here too.
    void setLastChosenFourColors(QLSharedLastFourColors list) { mLastChosenFourColors = std::move(list); }
    QLFloatingPanel* dropWindow() const { return mDropWindow; }
    void setDropWindow(QLFloatingPanel* window);

    // The screen the picker is placed on; the main screen unless set.
    void setPlacementScreen(const platform::Screen& screen) { mPlacementScreen = screen; }

    // Opens the picker, or closes it when it is open.
    void showColorPanel();

    // Both delegate calls come while the picker window is still handling the close notification
    // and before it hides itself, so the picker must not be destroyed inside them.
    void updateLastSelectedColor(const platform::Color& colour) override;
    void getColorFromDrawingView() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void windowOwnerChanged(const platform::Notification& note);
    void updateLatestFourColors(const platform::Notification& note);
    void widowDidOrderOut(const platform::Notification& note);
    QString overlayImageName() const;

    platform::Color mCurrentSelectedColor;
    std::unique_ptr<QLColorPickerWC> mColorPickerWC;
    int mCurrentPickerType = kShapeColours;
    // Null until a list is set; a QLColorPickerVC built with a null list starts an empty map of
    // its own.
    QLSharedLastFourColors mLastChosenFourColors;
    bool mIsColorPickerBelogsToPref = false;
    bool mIsPickerClearButtonNeeded = false;
    bool mIsColorPickerForFill = false;
    int mDisplayMode = 0;
    bool mIsInTrackingMode = false;
    bool mIsEyeDropperSelected = false;
    // Does not own the panel; a QPointer turns null by itself when the panel is deleted.
    QPointer<QLFloatingPanel> mDropWindow;
    bool mShouldPostEvent = false;
    std::optional<platform::Screen> mPlacementScreen;
    // The tokens are declared last, so they are destroyed before the members that the notification
    // handlers may use.
    platform::ObserverToken mLastFourObserver;
    platform::ObserverToken mOrderOutObserver;
    platform::ObserverToken mOwnerChangedObserver;
};
