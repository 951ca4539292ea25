#pragma once

#include "FakeToolbarDocument.h"
#include "media/QLMediaService.h"
#include "media/QLMediaServiceAdopter.h"
#include "support/TempDir.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLTaggingDialogPresenter.h"

#include <QWidget>

#include <gtest/gtest.h>

// The multimedia toolbar in a lesson window, over a real media service whose custom bank is
// private to the test, with the tagging dialog registered.
class MultimediaToolbarInWindow : public ::testing::Test {
protected:
    MultimediaToolbarInWindow()
    {
        QLTaggingDialogPresenter::registerWithMedia();
        window.resize(1200, 800);
        document.window = &window;
        toolbar.setMediaServiceAdopter(&adopter);
        toolbar.view()->setParent(&window);
        toolbar.view()->setGeometry(0, 600, 1200, QLMultimediaToolbarController::kHeight);
    }
    ~MultimediaToolbarInWindow() override { QLMediaTaggingDialog::setShared(nullptr); }

    testsupport::TempDir resources;
    testsupport::TempDir custom;
    QLMediaService service{resources.str(), custom.str()};
    QLMediaServiceAdopter adopter{1, service};
    FakeToolbarDocument document;
    QLMultimediaToolbarController toolbar{&document};
    QWidget window;
};
