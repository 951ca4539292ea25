#pragma once

#include "canvas/QLAcceleratorItem.h"
#include "platform/RegisteredService.h"

#include <QPoint>
#include <QString>

#include <memory>

class QLCanvasDocument;
class QWidget;

// Posted when a floating window of the controls opens or closes; "windowVisible" says which.
inline const QString kQLSubWindowVisible = QStringLiteral("QLSubWindowVisible");
inline const QString kWindowVisibleKey = QStringLiteral("windowVisible");

// The floating windows of an object's accelerator, as the page layer drives them: the main
// list of root items, the submenu of a group and the palette view on top.
class QLAcceleratorList {
public:
    virtual ~QLAcceleratorList() = default;

    virtual void setRootItems(QLAcceleratorItems items) = 0;
    // The palette stays its giver's.
    virtual void setAuxilaryView(QWidget* view) = 0;
    virtual QWidget* auxilaryView() const = 0;
    // Screen point, Qt's coordinates.
    virtual void setLocation(const QPoint& location) = 0;
    virtual void setDelegate(QLAcceleratorItemValidator* delegate) = 0;
    virtual void showListAccelerator() = 0;
    // Closes the three windows and tells the current document.
    virtual void hideAcceleratorWindows() = 0;
};

// One palette of style controls shown above the list.
class QLAcceleratorPalette {
public:
    enum Kind { kText, kCommon, kDrawing };

    virtual ~QLAcceleratorPalette() = default;

    virtual void setDocument(QLCanvasDocument* document) = 0;
    // Loads the controls from the lesson's style and restarts the 0.5 s polling.
    virtual void initializeUIControls() = 0;
    virtual QWidget* view() const = 0;
    virtual void stopPolling() = 0;
};

// Makes the accelerator's windows and palettes; the toolbars register it at start-up.
// Without it a page shows no accelerator.
class QLAcceleratorMaker : public platform::RegisteredService<QLAcceleratorMaker> {
public:
    virtual ~QLAcceleratorMaker() = default;
    virtual std::unique_ptr<QLAcceleratorList> makeList() = 0;
    virtual std::unique_ptr<QLAcceleratorPalette> makePalette(QLAcceleratorPalette::Kind kind) = 0;
};
