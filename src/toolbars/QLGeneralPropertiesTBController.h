#pragma once

#include "platform/NotificationCenter.h"
#include "platform/gui/Color.h"
#include "toolbars/QLPaletteWindow.h"
#include "toolbars/QLToolItem.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLSlider.h"
#include "uicontrols/QLToolsViewController.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include "toolbars/QLPollingTimer.h"

#include <QTimer>

#include <memory>
#include <optional>

class QLListToolViewController;
class QLToolbarButton;
class QLToolbarDocument;
class QAbstractButton;
class QWidget;

// What the general-properties strip asks of the toolbar controller.
class QLGeneralPropertiesDelegate {
public:
    virtual ~QLGeneralPropertiesDelegate() = default;
    virtual void closeCurrentToolbar() = 0;
};

// The commands for the selected objects at the end of a secondary toolbar: lock, group,
// align, order and reflect lists, the opacity slider, duplicate, the fill and border
// colour pickers and the button that closes the toolbar. It polls the lesson once a
// second and follows the lesson's colour notifications.
class QLGeneralPropertiesTBController : public QObject, public QLListToolViewControllerDataDelegate {
    Q_OBJECT
public:
    static constexpr int kPollingMilliseconds = 1000;
    // The command buttons, in their order on the strip.
    static constexpr int kCommandTags[] = {1001, 1005, 1008, 1015, 1020, 1023, 1024};
    static constexpr int kFillPickerTag = 1025;
    static constexpr int kBorderPickerTag = 1026;

    explicit QLGeneralPropertiesTBController(QLToolbarDocument* document);
    ~QLGeneralPropertiesTBController() override;

    QWidget* view() const;
    QLToolbarDocument* currentDocument() const { return mDocument; }
    void setDelegate(QLGeneralPropertiesDelegate* delegate) { mDelegate = delegate; }

    void initializeToolbar();
    void stopPolling();
    const QTimer* statusTimer() const { return mStatusUpdateTimer.timer(); }
    void validateGeneraToolbarItems();
    // The enabled flag the polling set for a command tag or a picker tag.
    bool status(int tag) const { return mStatus.value(tag, true); }

    QLToolbarButton* buttonWithTag(int tag) const;
    QAbstractButton* closeToolbarButton() const;
    QLColorPickerButton* fillColorPicker() const { return mFillPicker; }
    QLColorPickerButton* strokeColorPicker() const { return mStrokePicker; }
    QLSlider* opacitySlider() const { return mOpacitySlider; }
    QLPaletteWindow& toolsWindow() { return mToolsWindow; }
    QLListToolViewController& listToolViewController() const { return *mListToolViewController; }

    void performAction(QLToolbarButton* button);
    void didSelectTool(QLToolsItem* tool, QObject* controller) override;
    void setCloseToolbarImage();
    // The pickers show the previous shape (1) or text (2) colours when nothing is selected.
    void updateUIForColorPicker(int type);
    void selectedFillColor();
    void selectedStrokeColor();
    void setOpacity();
    void didBecomeActive();
    // Chains the strip's controls for the keyboard; returns the close button.
    QWidget* setNextKeyViews();

private:
    enum Target { kShapeFill, kShapeStroke, kTextFill, kTextStroke };

    void buildView();
    void configureList(int tag);
    QLToolsItems& listFor(int tag);
    void showOpacitySliderView(QLToolbarButton* button);
    bool textIsTarget() const;
    void applyColour(Target target, const platform::Color& colour);
    void observe(Target target);
    void colourChanged(Target target, const platform::Notification& note);
    void selectedColorForEyeDropper(const platform::Notification& note);
    void showInPicker(QLColorPickerButton* picker, const std::optional<platform::Color>& colour, bool text, bool fill);

    QLToolbarDocument* mDocument;
    QLGeneralPropertiesDelegate* mDelegate = nullptr;
    QPointer<QWidget> mView;
    QMap<int, bool> mStatus;
    QLPollingTimer mStatusUpdateTimer;
    QMap<int, QLToolsItems> mLists;
    std::unique_ptr<QLListToolViewController> mListToolViewController;
    QLPaletteWindow mToolsWindow;
    QPointer<QWidget> mSliderView;
    QPointer<QLSlider> mOpacitySlider;
    QPointer<QLColorPickerButton> mFillPicker;
    QPointer<QLColorPickerButton> mStrokePicker;
    QPointer<QLToolbarButton> mCloseButton;
    platform::ObserverToken mColourObservers[4];
    platform::ObserverToken mEyeDropperObserver;
};
