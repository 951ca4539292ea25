#pragma once

#include "uicontrols/QLFloatingWC.h"

// The window of a pop-up list. Without a delegate it stays open when it loses the
// keyboard; picks, Escape, its button and "QLOrderOutWindow" close it.
class QLPopUpWC : public QLFloatingWC {
    Q_OBJECT
public:
    using QLFloatingWC::QLFloatingWC;
};
