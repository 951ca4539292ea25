/*
 * Puts the picker panel in a floating window and passes the panel's result to a delegate. Every
 * close notification hides the window, but the delegate hears only of those sent by its own panel.
 * New values go through updateCurrentSelectedColor first and doBasicInitialization second, since
 * the first only stores what the second displays.
 */
#include "uicontrols/QLColorPickerWC.h"

#include "uicontrols/QLColorPickerVC.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLWindowCloseNotifier.h"

QLColorPickerWC::QLColorPickerWC(const platform::Color& colour, QLSharedLastFourColors lastFour,
                                 bool belongsToPrefWindow, bool clearButtonNeeded)
    : mColorPickerVC(std::make_unique<QLColorPickerVC>(colour, std::move(lastFour), belongsToPrefWindow,
                                                       clearButtonNeeded))
{
    setFrame(QRect(100, 300, QLColorPickerVC::kSide, QLColorPickerVC::kSide));
    setContentView(mColorPickerVC->view());
    QLWindowCloseNotifier::install();
    // Listens without naming a sender, because a rejected choice is posted with none and must
    // still close the window.
    mWillCloseObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLWindowWillClose, nullptr, [this](const platform::Notification& note) { windowWillClose(note); });
}

// Defined here because the unique_ptr needs the complete QLColorPickerVC, which the header only
// declares.
QLColorPickerWC::~QLColorPickerWC() = default;

void QLColorPickerWC::updateCurrentSelectedColor(const platform::Color& colour, QLSharedLastFourColors lastFour,
                                                 bool belongsToPrefWindow, bool clearButtonNeeded)
{
    mColorPickerVC->updateCurrentSelectedColor(colour, std::move(lastFour), belongsToPrefWindow, clearButtonNeeded);
}

void QLColorPickerWC::doBasicInitialization()
{
    mColorPickerVC->doBasicInitialization();
}

void QLColorPickerWC::windowWillClose(const platform::Notification& note)
{
    const bool fromOwnPanel = note.sender == mColorPickerVC.get();
    const QVariant colour = note.userInfo.value(kCurrentSelectedColorKey);
    // A missing key gives an invalid QVariant, which cannot convert, so an eye-dropper request
    // skips this call.
    if (fromOwnPanel && mDelegate && colour.canConvert<platform::Color>())
        mDelegate->updateLastSelectedColor(colour.value<platform::Color>());
    const QVariant eyeDropper = note.userInfo.value(kEyeDropperSelectedKey);
    if (fromOwnPanel && mDelegate && eyeDropper.typeId() == QMetaType::Bool && eyeDropper.toBool())
        mDelegate->getColorFromDrawingView();
    window()->hide();
}
