/*
 * Runs the widget wizard as a user would and checks what it leaves on the page. Each test
 * registers an answer for modal windows before it calls the layer's file import, because the
 * wizard is answered while that call is still running. The answer knows the wizard by its list of
 * presets and stops other modal windows. One test changes an existing number line and follows it
 * through save, reopen and undo; the others insert new widgets and check their size, place and
 * picture.
 */
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerFileImport.h"
#include "factory/QLDocumentRenderer.h"
#include "fileformat/QLPackageWriter.h"
#include "platform/UndoManager.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/LessonDriving.h"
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

// The first page's object layer of the lesson the program starts with.
QLElementDrawingLayer* firstPageLayer(testsupport::AppHarness& app)
{
    // A failed launch gives null, which the callers assert on. The layer belongs to the lesson, so
    // the pointer is good only while the app lives.
    if (!app.launchToFirstLesson())
        return nullptr;
    return app.lessons().first()->canvasRenderer()->pageAtIndex(0)->activeLayerOfClass<QLElementDrawingLayer>();
}

std::shared_ptr<QLDrawableNumberLine> numberLineOf(const QLElementOwnerLayer& layer, int* index = nullptr)
{
    for (int at = 0; at < layer.countObjects(); ++at)
        if (auto line = std::dynamic_pointer_cast<QLDrawableNumberLine>(layer.objectAtIndex(at))) {
            // The index is written only when a line is found, so the caller's start value of -1
            // survives a miss. With several lines on the layer the lowest index wins.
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
    ASSERT_TRUE(app.launchToFirstLesson());
    const QString home = QString::fromStdString(testsupport::testHome());
    const QString fixture = home + QStringLiteral("/Documents/Widgets.qlbk");
    QLPackageWriter writer(fixture.toStdString());
    writer.addFile(QL_SOURCE_DIR "/tests/fileformat/data/lessons/maths-widgets.xml", "content.xml");
    // The package has to be finished before the program opens it, as the next step reads the file
    // from disk.
    ASSERT_EQ(writer.finish(), QLPackageOutcome::complete);
    app.delegate().applicationOpenFiles({fixture});
    // The lesson from the launch plus the fixture, which is the last in the list.
    ASSERT_EQ(app.lessons().size(), 2);
    QLUDocument* lesson = app.lessons().last();
    auto* layer = lesson->canvasRenderer()->pageAtIndex(0)->activeLayerOfClass<QLElementDrawingLayer>();
    ASSERT_NE(layer, nullptr);
    int index = -1;
    // This shared pointer keeps the old line alive after it leaves the page, so the later
    // comparisons by address cannot meet a new object at the same place.
    const auto old = numberLineOf(*layer, &index);
    ASSERT_NE(old, nullptr);
    const int objectsBefore = layer->countObjects();

    int shown = 0;
    app.answerModalWindowsWith([&](QWidget* window) {
        auto* presets = window->findChild<QListView*>(QStringLiteral("readyMadeWidgetsCollection"));
        if (presets == nullptr) {
            // A modal window without the preset list is not the wizard. It is stopped so that the
            // test does not hang in its loop, and it is not counted in shown.
            platform::stopModal(window);
            return;
        }
        ++shown;
        // Row 2 is the third preset. The click goes to the viewport because visualRect gives
        // viewport coordinates.
        QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, presets->visualRect(presets->model()->index(2, 0)).center());
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("ok:")), Qt::LeftButton);
    });
    layer->fileImport().changeSettingsOfNativeWidget({old});
    EXPECT_EQ(shown, 1);
    // The new line is selected with its labels as one unit; apart again, they stand on the page.
    layer->deselectAll();
    int newIndex = -1;
    const auto changed = numberLineOf(*layer, &newIndex);
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, old);
    // The new line is another object but takes the old one's index, so its place in the drawing
    // order is unchanged.
    EXPECT_EQ(newIndex, index);
    EXPECT_EQ(changed->endNumber(), 10.0);
    ASSERT_TRUE(changed->childerenIDArray().has_value());
    EXPECT_EQ(changed->childerenIDArray()->size(), 11);
    // Counted after the selection is taken apart, so that each label counts by itself. The total
    // must grow by ten: 20 objects before would be 30 now.
    EXPECT_EQ(layer->countObjects(), objectsBefore - 1 + 11);

    const QString saved = home + QStringLiteral("/Documents/Changed.qlbk");
    // The file name is queued before Save As, which asks for it through a panel while the call
    // runs.
    panels.answerWith({saved});
    lesson->files().saveDocumentAs();
    ASSERT_TRUE(QFileInfo(saved).isFile());
    app.delegate().applicationOpenFiles({saved});
    ASSERT_EQ(app.lessons().size(), 3);
    const QLElementOwnerLayer* read = testsupport::objectLayer(*app.lessons().last()->canvasRenderer()->pageAtIndex(0));
    const auto reopened = numberLineOf(*read);
    ASSERT_NE(reopened, nullptr);
    // The reopened line is a different object, so it is compared by its settings, and its child
    // IDs must match in value and order.
    EXPECT_TRUE(reopened->isEqualToWidget(*changed));
    ASSERT_TRUE(reopened->childerenIDArray().has_value());
    EXPECT_EQ(*reopened->childerenIDArray(), *changed->childerenIDArray());

    // The change was one undo step, after the one that takes the selection apart.
    platform::UndoManager* undo = lesson->canvasRenderer()->pageAtIndex(0)->undoManager();
    undo->undo();
    undo->undo();
    // Labels held together in a selection would make the count below too low.
    layer->deselectAll();
    // Undo must bring back the very same object, not an equal copy.
    EXPECT_EQ(numberLineOf(*layer), old);
    EXPECT_EQ(layer->countObjects(), objectsBefore);
}

TEST(WidgetWizardRoad, AFractionChosenInItsWizardIsDrawnOnThePageAtOnce)
{
    testsupport::AppHarness app;
    QLElementDrawingLayer* layer = firstPageLayer(app);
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
    // At least one, because the widget may bring further objects with it.
    ASSERT_GE(layer->countObjects(), 1);
    // The insertion leaves the new widget as the only selection, which is how it is found. The
    // shared pointer also keeps the raw pointer below valid.
    const QLDrawableRef widget = layer->singleSelection();
    ASSERT_NE(widget, nullptr);
    auto* fraction = dynamic_cast<QLDrawableMathsWidget*>(widget.get());
    ASSERT_NE(fraction, nullptr);
    // Size, place and picture are checked with no waiting, so all three must be ready when the
    // insertion returns.
    EXPECT_FALSE(fraction->size().isEmpty());
    EXPECT_TRUE(widget->bounds().contains(QPointF(500, 400)));
    EXPECT_FALSE(fraction->image().isNull());
}

// The widgets whose numbers are labels of their own: the grid or line itself is drawn and has an
// outline at once, from a preset as from the custom pane.
TEST(WidgetWizardRoad, AGraphGridOrLineChosenInItsWizardIsDrawnOnThePageAtOnce)
{
    testsupport::AppHarness app;
    QLElementDrawingLayer* layer = firstPageLayer(app);
    ASSERT_NE(layer, nullptr);
    const char* const identifiers[] = {"32FC27AB-55EC-434D-B997-6097CBAA4E9C", "e37d9a09-a72a-4c83-8e4c-9bf0993bd335",
                                       "D093AC3C-F155-4946-846D-0B9DD01C3BFA"};
    // Six rounds, each of the three widgets from a preset and then from the custom pane. They
    // share one page, which fills up as they go.
    for (const bool custom : {false, true})
        for (const char* identifier : identifiers) {
            // Registered again in each round, because the lambda refers to that round's custom
            // flag.
            app.answerModalWindowsWith([&](QWidget* window) {
                auto* presets = window->findChild<QListView*>(QStringLiteral("readyMadeWidgetsCollection"));
                if (presets == nullptr) {
                    platform::stopModal(window);
                    return;
                }
                // In the custom pane the settings are confirmed just as the wizard offers them.
                if (custom)
                    QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("setCustomTab:")), Qt::LeftButton);
                else
                    QTest::mouseClick(presets->viewport(), Qt::LeftButton, {},
                                      presets->visualRect(presets->model()->index(1, 0)).center());
                QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("ok:")), Qt::LeftButton);
            });
            // New objects are appended, so the search below starts at the old count: with 12
            // objects already there it looks from index 12 on and cannot find a widget of an
            // earlier round.
            const int before = layer->countObjects();
            layer->fileImport().addNativeWidgetWithInfo(QString::fromLatin1(identifier), QPointF(500, 400));
            // Takes the selection apart first, so that the grid or line stands on the layer as an
            // object of its own for the search.
            layer->deselectAll();
            const QLDrawableMathsWidget* widget = nullptr;
            for (int at = before; at < layer->countObjects(); ++at)
                if (auto* maths = dynamic_cast<QLDrawableMathsWidget*>(layer->objectAtIndex(at).get()))
                    widget = maths;
            ASSERT_NE(widget, nullptr) << identifier << (custom ? " custom" : " preset");
            EXPECT_FALSE(widget->size().isEmpty()) << identifier << (custom ? " custom" : " preset");
            EXPECT_TRUE(widget->bounds().contains(QPointF(500, 400))) << identifier << (custom ? " custom" : " preset");
            EXPECT_FALSE(widget->image().isNull()) << identifier << (custom ? " custom" : " preset");
        }
}

}  // namespace
