#pragma once

#include <QImage>
#include <QString>

class QObject;

// A tool shown by a palette; the toolbars implement it.
class QLToolsItem {
public:
    virtual ~QLToolsItem() = default;
    virtual QImage image() const = 0;
    virtual QString tooltip() const = 0;
    virtual int tag() const = 0;
    // On (1) or off (0).
    virtual int state() const = 0;
    virtual void setState(int state) = 0;
    // The on state shows the selected background.
    virtual bool hasActiveState() const = 0;
    // Whether the tool can be chosen (list palettes only).
    virtual bool isEnabled() const = 0;
};

// Hears the tool chosen in a palette: the item, or nullptr when none was.
class QLToolsViewControllerDelegate {
public:
    virtual ~QLToolsViewControllerDelegate() = default;
    virtual void didSelectTool(QLToolsItem* tool, QObject* controller) = 0;
};
using QLListToolViewControllerDataDelegate = QLToolsViewControllerDelegate;
