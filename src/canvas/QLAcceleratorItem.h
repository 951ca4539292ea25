#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLAcceleratorItem;
using QLAcceleratorItems = std::vector<std::shared_ptr<QLAcceleratorItem>>;

// One row of the context menu of a selected object: a command, or a group that opens a
// submenu of its own items. The canvas's context items implement it; the menu reads it.
class QLAcceleratorItem {
public:
    virtual ~QLAcceleratorItem() = default;

    virtual QString title() const = 0;
    // Drawn at 32 x 32; a null image for none.
    virtual QImage icon() const = 0;
    virtual QString tooltip() const = 0;
    // The command's number, handed to validation.
    virtual int tag() const = 0;
    // 0 for an item of the main list, any other value for an item of a submenu.
    virtual int level() const = 0;
    virtual bool enabled() const = 0;
    // The menu writes its validation back into the item.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isGroup() const = 0;
    // The submenu's items (groups only).
    virtual QLAcceleratorItems elements() const = 0;
    // Run when the item is chosen; empty for none.
    virtual std::function<void()> invocation() const = 0;
};

// Asked by the context menu each time a row is drawn whether the command with the tag can
// be chosen now; the answer becomes the item's enabled state.
class QLAcceleratorItemValidator {
public:
    virtual ~QLAcceleratorItemValidator() = default;
    virtual bool validateItemWithTag(int tag) = 0;
};
