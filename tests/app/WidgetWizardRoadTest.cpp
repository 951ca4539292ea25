#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerFileImport.h"
#include "factory/QLDocumentRenderer.h"
#include "fileformat/QLPackageWriter.h"
#include "platform/UndoManager.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/PanelScript.h"
#include "support/TestEnvironment.h"
#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLDrawableNumberLine.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QLElementOwnerLayer* objectLayer(const QLCanvasDrawing& page)
{
    return page.activeLayerOfClass<QLElementOwnerLayer>();
}

std::shared_ptr<QLDrawableNumberLine> numberLineOf(const QLElementOwnerLayer& layer, int* index = nullptr)
{
    for (int at = 0; at < layer.countObjects(); ++at)
        if (auto line = std::dynamic_pointer_cast<QLDrawableNumberLine>(layer.objectAtIndex(at))) {
            if (index != nullptr)
                *index = at;
            return line;
        }
    return nullptr;
}

TEST(WidgetWizardRoad, ChangeSettingsOnTheFixturesNumberLinePicksAPresetThatTheSavedLessonKeeps)
{
    testsupport::AppHarness app;
    testsupport::PanelScript panels;
    app.launch();
    ASSERT_TRUE(app.waitForLessons(1));
    const QString home = QString::fromStdString(testsupport::testHome());
    const QString fixture = home + QStringLiteral("/Documents/Widgets.qlbk");
    QLPackageWriter writer(fixture.toStdString());
    writer.addFile(QL_SOURCE_DIR "/tests/fileformat/data/lessons/maths-widgets.xml", "content.xml");
    ASSERT_EQ(writer.finish(), QLPackageOutcome::complete);
    app.delegate().applicationOpenFiles({fixture});
    ASSERT_EQ(app.lessons().size(), 2);
    QLUDocument* lesson = app.lessons().last();
    auto* layer = lesson->canvasRenderer()->pageAtIndex(0)->activeLayerOfClass<QLElementDrawingLayer>();
    ASSERT_NE(layer, nullptr);
    int index = -1;
    const auto old = numberLineOf(*layer, &index);
    ASSERT_NE(old, nullptr);
    const int objectsBefore = layer->countObjects();

    int shown = 0;
    app.answerModalWindowsWith([&](QWidget* window) {
        auto* presets = window->findChild<QListView*>(QStringLiteral("readyMadeWidgetsCollection"));
        if (presets == nullptr) {
            platform::stopModal(window);
            return;
        }
        ++shown;
        QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, presets->visualRect(presets->model()->index(2, 0)).center());
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("ok:")), Qt::LeftButton);
    });
    layer->fileImport().changeSettingsOfNativeWidget({old});
    EXPECT_EQ(shown, 1);
    int newIndex = -1;
    const auto changed = numberLineOf(*layer, &newIndex);
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, old);
    EXPECT_EQ(newIndex, index);
    EXPECT_EQ(changed->endNumber(), 10.0);
    ASSERT_TRUE(changed->childerenIDArray().has_value());
    EXPECT_EQ(changed->childerenIDArray()->size(), 11);
    EXPECT_EQ(layer->countObjects(), objectsBefore - 1 + 11);

    const QString saved = home + QStringLiteral("/Documents/Changed.qlbk");
    panels.answerWith({saved});
    lesson->saveDocumentAs();
    ASSERT_TRUE(QFileInfo(saved).isFile());
    app.delegate().applicationOpenFiles({saved});
    ASSERT_EQ(app.lessons().size(), 3);
    const QLElementOwnerLayer* read = objectLayer(*app.lessons().last()->canvasRenderer()->pageAtIndex(0));
    const auto reopened = numberLineOf(*read);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isEqualToWidget(*changed));
    ASSERT_TRUE(reopened->childerenIDArray().has_value());
    EXPECT_EQ(*reopened->childerenIDArray(), *changed->childerenIDArray());

    // The change was one undo step.
    lesson->canvasRenderer()->pageAtIndex(0)->undoManager()->undo();
    EXPECT_EQ(numberLineOf(*layer), old);
    EXPECT_EQ(layer->countObjects(), objectsBefore);
}

TEST(WidgetWizardRoad, AFractionChosenInItsWizardIsDrawnOnThePageAtOnce)
{
    testsupport::AppHarness app;
    app.launch();
    ASSERT_TRUE(app.waitForLessons(1));
    QLUDocument* lesson = app.lessons().first();
    auto* layer = lesson->canvasRenderer()->pageAtIndex(0)->activeLayerOfClass<QLElementDrawingLayer>();
    ASSERT_NE(layer, nullptr);
    app.answerModalWindowsWith([&](QWidget* window) {
        auto* presets = window->findChild<QListView*>(QStringLiteral("readyMadeWidgetsCollection"));
        if (presets == nullptr) {
            platform::stopModal(window);
            return;
        }
        QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, presets->visualRect(presets->model()->index(1, 0)).center());
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("ok:")), Qt::LeftButton);
    });
    layer->fileImport().addNativeWidgetWithInfo(QStringLiteral("ae8b7941-4198-43f4-a7ef-81c81a4a5847"), QPointF(500, 400));
    ASSERT_GE(layer->countObjects(), 1);
    const QLDrawableRef widget = layer->singleSelection();
    ASSERT_NE(widget, nullptr);
    auto* fraction = dynamic_cast<QLDrawableMathsWidget*>(widget.get());
    ASSERT_NE(fraction, nullptr);
    EXPECT_FALSE(fraction->size().isEmpty());
    EXPECT_TRUE(widget->bounds().contains(QPointF(500, 400)));
    EXPECT_FALSE(fraction->image().isNull());
}

}  // namespace
