#pragma once

#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/UserDefaults.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLPreferences.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMultimediaSettingsManager.h"

#include <gtest/gtest.h>

// Lessons in a test: fresh settings, every alert and file panel answered by a script (by
// default: stopped and cancelled), files in a folder of the test's own.
class LessonTestFixture : public testing::Test {
protected:
    void SetUp() override
    {
        QLGeneralSettingsManager::sharedManager().reset();
        QLMultimediaSettingsManager::sharedManager().reset();
    }
    void TearDown() override { platform::DocumentController::sharedDocumentController().removeAllDocuments(); }

    // The settings of a launch with these stored values.
    void readSettings(const QVariantMap& stored)
    {
        platform::UserDefaults defaults(path("defaults.ini"));
        for (auto entry = stored.begin(); entry != stored.end(); ++entry)
            defaults.setValue(entry.key(), entry.value());
        QLPreferences::loadDefaultSettings(defaults);
        QLPreferences::readPreference(defaults);
    }

    QString path(const std::string& name) const { return QString::fromStdString((mFolder / name).string()); }

    // A lesson of that many pages written by the factory of a new lesson, which stays open.
    QString writeLesson(int pages, const std::string& name = "three.qlbk", int fileType = QLDocumentFactory::kLesson)
    {
        QLUDocument* maker = QLUDocument::newDocument();
        QLFactoryDocument::setCurrentDocumentProvider([maker]() -> QLFactoryDocument* { return maker; });
        for (int index = 1; index < pages; ++index)
            maker->canvasRenderer()->insertPageAtIndex(index);
        QLFactoryDocument::setCurrentDocumentProvider({});
        const QString written = path(name);
        EXPECT_TRUE(maker->documentFactory()->saveDocument(*maker->canvasRenderer(), written, fileType));
        return written;
    }

    testsupport::AlertScript mAlerts;
    testsupport::PanelScript mPanels;
    testsupport::TempDir mFolder;
};
