#pragma once

#include "canvas/QLElementViewController.h"
#include "platform/RegisteredService.h"

#include <memory>

class QLInteractiveShape;

// Makes the live views of Flash movies (52) and web widgets (53), which run in the web
// engine: its library implements and registers this in the programs that show widgets.
// Without one these elements get no live view.
class QLWebWidgetControllerMaker : public platform::RegisteredService<QLWebWidgetControllerMaker> {
public:
    virtual ~QLWebWidgetControllerMaker() = default;
    virtual std::unique_ptr<QLElementViewController> controllerForElement(QLInteractiveShape* element) = 0;
};
