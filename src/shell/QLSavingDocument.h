#pragma once

#include "platform/gui/Document.h"

// A lesson as the quit road sees it.
class QLSavingDocument : public platform::Document {
public:
    // Asks whether to save an edited lesson, saves it or lets it go; false stops the quit.
    virtual bool saveAndExitDocument() = 0;
    // Closes the lesson's main window.
    virtual void closeMainWindow() = 0;
};
