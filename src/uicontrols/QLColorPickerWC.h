#pragma once

#include "platform/gui/Color.h"
#include "uicontrols/QLColorPickerNotifications.h"
#include "uicontrols/QLFloatingWC.h"

#include <memory>

class QLColorPickerVC;

// Told what the user chose in the picker.
class QLColorPickerWCDelegate {
public:
    virtual ~QLColorPickerWCDelegate() = default;
    virtual void updateLastSelectedColor(const platform::Color& colour) = 0;
    virtual void getColorFromDrawingView() = 0;
};

// The 350 x 350 floating window of a colour picker button. It stays open when it stops
// being key, and closes whenever "QLWindowWillClose" is posted (any window of the
// application closing, or a picker panel ending); only its own panel's choice is handed on.
class QLColorPickerWC : public QLFloatingWC {
    Q_OBJECT
public:
    QLColorPickerWC(const platform::Color& colour, QLSharedLastFourColors lastFour, bool belongsToPrefWindow,
                    bool clearButtonNeeded);
    ~QLColorPickerWC() override;

    QLColorPickerVC* colorPickerVC() const { return mColorPickerVC.get(); }
    void updateCurrentSelectedColor(const platform::Color& colour, QLSharedLastFourColors lastFour,
                                    bool belongsToPrefWindow, bool clearButtonNeeded);
    void doBasicInitialization();

    QLColorPickerWCDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLColorPickerWCDelegate* delegate) { mDelegate = delegate; }

private:
    void windowWillClose(const platform::Notification& note);

    std::unique_ptr<QLColorPickerVC> mColorPickerVC;
    QLColorPickerWCDelegate* mDelegate = nullptr;
    platform::ObserverToken mWillCloseObserver;
};
