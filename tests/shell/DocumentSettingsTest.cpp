/*
 * Checks how a lesson's document settings reach its pages, its progress bar and its settings
 * window. The fixture builds a five-page lesson whose page 2 has a background of its own, with
 * values that differ from the lesson's, so a page's values tell which source they came from. Tests
 * apply the settings and read the pages back; thumbnails follow later, so the test for them has to
 * run the event loop. The document controller, the current-document provider and the modal
 * responder are shared state, and whoever changes one resets it at the end.
 */
#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/gui/Color.h"
#include "platform/gui/DocumentController.h"
#include "platform/gui/Modal.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"
#include "toolbars/QLDocumentSettingsViewController.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLSettingsViewController.h"
#include "uicontrols/QLTabView.h"
#include "uicontrols/QLTabViewController.h"

#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using platform::DocumentController;

class DocumentSettings : public testing::Test {
protected:
    void SetUp() override
    {
        mDocument = QLUDocument::newDocument();
        // The lambda captures this, so it must not outlive the fixture; TearDown replaces it with
        // an empty provider.
        QLFactoryDocument::setCurrentDocumentProvider([this]() -> QLFactoryDocument* { return mDocument; });
        // Inserting at 1 to 4 behind the page a new lesson already has gives the indexes 0 to 4
        // that the tests loop over.
        for (int index = 1; index < 5; ++index)
            mDocument->canvasRenderer()->insertPageAtIndex(index);
        mOwnImage = picture("own.png", Qt::darkGreen);
        mLessonImage = picture("lesson.png", Qt::darkRed);
        // Position 0 and stretch option 0 differ from the lesson's 8 and 2 below, so a value
        // overwritten by mistake shows up.
        QLCanvasDrawing& own = page(2);
        own.setBackgroundImagePath(mOwnImage);
        own.setIsPageBackgroundSet(true);
        own.setPaperColour(platform::Color::fromQColor(Qt::yellow));
        own.setBackgroundImagePosition(0);
        own.setImageStretchOptions(0);
        QLDocumentSettings& lesson = mDocument->documentSettings();
        lesson.setDocumentPageOrientation(1);
        lesson.setDocumentPageSize(QSizeF(724, 1024));
        lesson.setDocumentBackgroundColor(platform::Color::fromQColor(QColor(200, 220, 255)));
        lesson.setDocumentImageStretchOptions(2);
        lesson.setDocumentBackgroundImagePosition(8);
        lesson.setDocumentBackgroundImagePath(mLessonImage);
    }
    void TearDown() override
    {
        QLFactoryDocument::setCurrentDocumentProvider({});
        DocumentController::sharedDocumentController().removeAllDocuments();
    }

    QString picture(const std::string& name, Qt::GlobalColor colour) const
    {
        // The .png suffix of the name also picks the format that QImage::save writes.
        const QString path = QString::fromStdString((mFolder / name).string());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path);
        return path;
    }
    // The result of pageAtIndex is dereferenced unchecked, so the index must belong to an existing
    // page.
    QLCanvasDrawing& page(int index) const { return *mDocument->canvasRenderer()->pageAtIndex(index); }

    testsupport::TempDir mFolder;
    QLUDocument* mDocument = nullptr;
    QString mOwnImage;
    QString mLessonImage;
};

TEST(NewLessonSettings, AreTheGeneralPageSizeAndOrientationWhiteWithoutImageStretchedAtTheCentre)
{
    QLGeneralSettingsManager& general = QLGeneralSettingsManager::sharedManager();
    // The manager is shared, so leftovers are dropped before the lesson is made and this test's
    // values are dropped again at the end.
    general.reset();
    general.setPageSize(QSizeF(576, 1024));
    general.setPageOrientation(1);
    QLUDocument* document = QLUDocument::newDocument();
    const QLDocumentSettings& settings = document->documentSettings();
    EXPECT_EQ(settings.documentPageSize(), QSizeF(576, 1024));
    EXPECT_EQ(settings.documentPageOrientation(), 1);
    EXPECT_TRUE(settings.documentBackgroundImagePath().isEmpty());
    EXPECT_EQ(settings.documentImageStretchOptions(), 1);
    EXPECT_EQ(settings.documentBackgroundImagePosition(), 4);
    EXPECT_EQ(settings.documentBackgroundColor(), platform::Color::whiteColor());
    general.reset();
    DocumentController::sharedDocumentController().removeAllDocuments();
}

TEST_F(DocumentSettings, EveryPageTakesTheSizeAndPagesWithoutTheirOwnTakeTheBackground)
{
    mDocument->settings().applyDocumentSettings(nullptr);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(page(index).drawingSize(), QSizeF(724, 1024)) << index;
        EXPECT_EQ(page(index).pageOrientation(), 1) << index;
        // Size and orientation were checked for page 2 as well; its background must stay its own
        // and is checked after the loop.
        if (index == 2)
            continue;
        EXPECT_EQ(page(index).backgroundImagePath(), mLessonImage) << index;
        EXPECT_EQ(page(index).paperColour(), platform::Color::fromQColor(QColor(200, 220, 255))) << index;
        EXPECT_EQ(page(index).imageStretchOptions(), 2) << index;
        EXPECT_EQ(page(index).backgroundImagePosition(), 8) << index;
    }
    EXPECT_EQ(page(2).backgroundImagePath(), mOwnImage);
    EXPECT_EQ(page(2).paperColour(), platform::Color::fromQColor(Qt::yellow));
    EXPECT_EQ(page(2).backgroundImagePosition(), 0);
    EXPECT_EQ(page(2).imageStretchOptions(), 0);
    EXPECT_TRUE(mDocument->isDocumentBackgroundSet());
    EXPECT_TRUE(mDocument->isDocumentEdited());
}

TEST_F(DocumentSettings, WithoutAnImageTheLastPageClearsTheLessonBackgroundFlag)
{
    // The flag starts as true so that false can only come from applying the settings.
    mDocument->setIsDocumentBackgroundSet(true);
    mDocument->documentSettings().setDocumentBackgroundImagePath(QString());
    mDocument->settings().applyDocumentSettings(nullptr);
    EXPECT_FALSE(mDocument->isDocumentBackgroundSet());
    EXPECT_TRUE(page(0).backgroundImagePath().isEmpty());
    EXPECT_EQ(page(2).backgroundImagePath(), mOwnImage);
}

TEST_F(DocumentSettings, EachThumbnailIsMadeOnceAndTheProgressBarGoesAfterTheLast)
{
    QList<qint64> keys;
    QList<int> renders(5, 0);
    // QImage::cacheKey changes when an image is replaced or altered, so a new key stands for a new
    // thumbnail.
    for (int index = 0; index < 5; ++index)
        keys << page(index).thumbNailImage().cacheKey();
    mDocument->settings().applyDocumentSettings(nullptr);
    EXPECT_TRUE(mDocument->lessonWindow().isProgressBarShown());
    // The first thumbnail is still the old one when the call returns: the rendering waits for the
    // event loop.
    EXPECT_EQ(page(0).thumbNailImage().cacheKey(), keys[0]);
    const auto look = [&] {
        for (int index = 0; index < 5; ++index) {
            const qint64 key = page(index).thumbNailImage().cacheKey();
            if (key != keys[index]) {
                keys[index] = key;
                ++renders[index];
            }
        }
    };
    // A zero-interval timer fires whenever the event loop has nothing else pending, so two renders
    // of one page are likely to be seen as two key changes.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, look);
    watch.start(0);
    ASSERT_TRUE(waitFor([&] { return !mDocument->lessonWindow().isProgressBarShown(); }));
    watch.stop();
    // A last look counts a thumbnail that was replaced after the timer's final tick.
    look();
    EXPECT_EQ(renders, QList<int>(5, 1));
    for (int index = 0; index < 5; ++index) {
        const QImage thumbnail = page(index).thumbNailImage();
        // The height is 200 and the width keeps the page's proportion: 724 * 200 / 1024 = 141.4,
        // cut to 141.
        EXPECT_EQ(thumbnail.size(), QSize(141, 200)) << index;
    }
}

TEST_F(DocumentSettings, TheSettingsWindowOpensOnTheDocumentTabWithTheLessonsValues)
{
    // Runs while the settings window is modal: it copies what the window shows into its fields and
    // then stops the modal run, without which displaySettingsView would not return.
    struct Looker : platform::ModalResponder {
        void modalRunDidStart(QWidget* window) override
        {
            title = testsupport::AlertScript::describe(window).title;
            QLSettingsViewController& settings = *document->settings().settingsViewController();
            onDocumentTab = settings.tabViewController()->tabView()->selectedTabViewItem()
                            == settings.tabViewController()->findTabViewItemForViewController(
                                settings.documentSettingsViewController());
            dirty = settings.documentSettingsViewController()->isDirty();
            platform::stopModal(window);
        }
        QLUDocument* document = nullptr;
        QString title;
        // Both flags start as the opposite of what is expected, so the test fails if the callback
        // is not reached.
        bool onDocumentTab = false;
        bool dirty = true;
    } looker;
    looker.document = mDocument;
    platform::setModalResponder(&looker);
    // Marked dirty beforehand to show that opening the window clears the mark.
    mDocument->settings().settingsViewController()->documentSettingsViewController()->setIsDirty(true);
    mDocument->settings().displaySettingsView();
    // The responder is a local object, so it is unregistered before it goes out of scope.
    platform::setModalResponder(nullptr);
    EXPECT_EQ(looker.title, QStringLiteral("Settings"));
    EXPECT_TRUE(looker.onDocumentTab);
    EXPECT_FALSE(looker.dirty);
    EXPECT_EQ(mDocument->settings().settingsViewController()->tabsInOrder().size(), 4);
}

}  // namespace
