#pragma once

#include "platform/NotificationCenter.h"
#include "toolbars/QLPaletteWindow.h"
#include "toolbars/QLPollingTimer.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLSlider.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QLToolbarButton;
class QLToolbarDocument;
class QHBoxLayout;

// The panel of controls shown beside an object's context menu, working on the lesson it
// is given: cut, copy, paste, duplicate and opacity. It polls the lesson every 0.5 s while
// it is shown.
class QLAcceleratorBaseVC : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollingMilliseconds = 500;

    QLAcceleratorBaseVC();
    ~QLAcceleratorBaseVC() override;

    QWidget* view() const { return mView; }
    QLToolbarDocument* document() const { return mDocument; }
    void setDocument(QLToolbarDocument* document) { mDocument = document; }
    // Prepares the controls for the lesson and starts polling.
    virtual void initializeUIControls();
    void stopPolling();
    const QTimer* statusTimer() const { return mStatusUpdateTimer.timer(); }
    void validateItems();
    bool status(int tag) const { return mStatus.value(tag, true); }

    QLToolbarButton* buttonWithTag(int tag) const;
    QLSlider* opacitySlider() const { return mOpacitySlider; }
    QLPaletteWindow& toolsWindow() { return mToolsWindow; }
    void performAction(QLToolbarButton* button);
    void setOpacity();

protected:
    QHBoxLayout* row() const { return mRow; }
    QLToolbarButton* addButton(int tag, const char* picture);
    // The tags the polling asks about besides the common ones.
    virtual QList<int> extraTags() const { return {}; }
    virtual bool validate(int tag);
    // Chooses a colour for a picker: the eye dropper's control, then the lesson's colour.
    void chooseColour(QLColorPickerButton* picker, bool fill, const std::function<void(const platform::Color&)>& apply);

private:
    void pollWhileShown();

    QLToolbarDocument* mDocument = nullptr;
    QPointer<QWidget> mView;
    QHBoxLayout* mRow = nullptr;
    QMap<int, bool> mStatus;
    QLPollingTimer mStatusUpdateTimer;
    QPointer<QWidget> mSliderView;
    QPointer<QLSlider> mOpacitySlider;
    QLPaletteWindow mToolsWindow;
};

// The common panel: the base controls only (pictures, links, media).
class QLCommonAcceleratorVC : public QLAcceleratorBaseVC {
    Q_OBJECT
public:
    QLCommonAcceleratorVC();
};

// A panel with its own fill and stroke pickers that follow the lesson's colours once the
// teacher chose one through them.
class QLColourAcceleratorVC : public QLAcceleratorBaseVC {
    Q_OBJECT
public:
    QLColorPickerButton* fillColorPicker() const { return mFillPicker; }
    QLColorPickerButton* strokeColorPicker() const { return mStrokePicker; }
    void selectedFillColor();
    void selectedStrokeColor();

protected:
    // Text panels set the text colours.
    explicit QLColourAcceleratorVC(bool text);
    void addColourPickers();
    void setColorPickerColor();

private:
    void follow(bool fill);

    bool mText;
    QPointer<QLColorPickerButton> mFillPicker;
    QPointer<QLColorPickerButton> mStrokePicker;
    platform::ObserverToken mFillObserver;
    platform::ObserverToken mStrokeObserver;
};

// The panel of lines and shapes: the common controls, the line width and the colours.
class QLDrawingAcceleratorVC : public QLColourAcceleratorVC {
    Q_OBJECT
public:
    QLDrawingAcceleratorVC();
    QLPopUpButton* lineWidthPopUp() const { return mLineWidthButtonPopUp; }
    void initializeUIControls() override;
    void selectedLineWidth();

private:
    void setLineWidthPopUp();

    QPointer<QLPopUpButton> mLineWidthButtonPopUp;
};

// The panel of text: the common controls, bold, italic, underline, font family and size
// and the text colours.
class QLTextAcceleratorVC : public QLColourAcceleratorVC {
    Q_OBJECT
public:
    QLTextAcceleratorVC();
    QLPopUpButton* fontTypePopUp() const { return mFontTypePopUp; }
    QLPopUpButton* fontSizePopUp() const { return mFontSizePopUp; }
    void initializeUIControls() override;
    void selectedFontSize();
    void selectedFontType();
    void updateState();

protected:
    QList<int> extraTags() const override;
    bool validate(int tag) override;

private:
    void setFontSizePopUp();
    void setFontTypePopUp();

    QStringList mFontFamilies;
    QPointer<QLPopUpButton> mFontTypePopUp;
    QPointer<QLPopUpButton> mFontSizePopUp;
    platform::ObserverToken mStateObserver;
};
