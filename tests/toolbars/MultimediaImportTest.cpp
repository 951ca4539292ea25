/*
 * Follows media files into the custom bank by the toolbar's several ways: importing chosen files,
 * adding and placing them on the page, saving objects and scanning. An import goes on in a worker
 * after importFiles returns, so the tests wait until isImporting turns false, while the placing
 * way has shown its tagging dialogs by the time it returns. A watch answers each modal window and
 * first records whether the progress bar was shown and the menus were on. The tests then compare
 * that record, the bank's contents and the widgets added to the lesson.
 */
#include "MultimediaToolbarInWindow.h"
#include "media/QLMediaService.h"
#include "media/QLMediaServiceAdopter.h"
#include "platform/DistributedCenter.h"
#include "platform/LocalizedString.h"
#include "support/AlertScript.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"
#include "support/TestMovie.h"
#include "support/TestSound.h"
#include "support/WaitFor.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLTaggingDialogPresenter.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::AlertScript;

using toolbartest::text;

// What the lesson showed at each modal window: its layout, whether the progress bar
// covered the window and whether the menu bar's items were on.
struct ModalSeen {
    // The layout name tells tagging dialogs from alerts when the sequence is compared.
    QString layout;
    QStringList texts;
    bool progressBar;
    bool menusOn;
};

// Registers itself as the process-wide modal responder and clears it on destruction without
// restoring an earlier one. Only one watch should therefore be alive at a time.
class ModalWatch : public platform::ModalResponder {
public:
    explicit ModalWatch(std::function<ModalSeen(QWidget*)> look) : mLook(std::move(look))
    {
        platform::setModalResponder(this);
    }
    ~ModalWatch() override { platform::setModalResponder(nullptr); }
    // Called when a modal window starts. The look comes before the answer, so it catches the
    // lesson while the window is still open, and the script is given its button again for each
    // window.
    void modalRunDidStart(QWidget* window) override
    {
        seen.append(mLook(window));
        // Tagging dialogs are confirmed, alerts acknowledged as they are.
        mScript.answerWith({QStringLiteral("okButtonAction:")});
        mScript.answer(window);
    }
    // The layout names in the order in which the windows opened, ready to compare as one list.
    QStringList layouts() const
    {
        QStringList names;
        for (const ModalSeen& modal : seen)
            names << modal.layout;
        return names;
    }
    QList<ModalSeen> seen;

private:
    std::function<ModalSeen(QWidget*)> mLook;
    AlertScript mScript{{}, false};
};

// The toolbar's lesson window has a menu bar.
class MultimediaImport : public MultimediaToolbarInWindow {
protected:
    // The menu bar has a submenu as well as plain items, so that the menu check reaches nested
    // actions too.
    MultimediaImport()
    {
        auto* bar = new QMenuBar(&window);
        QMenu* file = bar->addMenu(QStringLiteral("File"));
        file->addAction(QStringLiteral("Save"));
        file->addMenu(QStringLiteral("Open Recent"))->addAction(QStringLiteral("lesson.qlbk"));
        bar->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Undo"));
        window.show();
    }

    // Only builds a path in the test's folder and creates nothing, which is why it also serves for
    // files that must be missing.
    QString outside(const std::string& name) const { return QString::fromStdString((files / name).string()); }
    // Writes a small picture and returns its path; the image format follows from the name's
    // extension.
    QString picture(const std::string& name) const
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(outside(name));
        return outside(name);
    }
    // findChildren searches all levels, so submenus and their actions count. One disabled action
    // is enough for false, and true means that every action is on.
    bool menusOn() const
    {
        for (QAction* action : window.findChildren<QAction*>())
            if (!action->isEnabled())
                return false;
        return true;
    }
    bool progressBarShown() const
    {
        // A bar inside a dialog can also be found as a descendant of the window. Comparing
        // bar->window() leaves those out and keeps only a bar that lies in the lesson window
        // itself.
        for (QProgressBar* bar : window.findChildren<QProgressBar*>())
            if (bar->isVisibleTo(&window) && bar->window() == &window)
                return true;
        return false;
    }
    // The watch is returned as an unnamed value, so C++17 builds it directly in the caller's
    // variable. That matters because the constructor registers its own address: a copy or a move
    // would leave the responder pointing at the wrong object.
    ModalWatch watch()
    {
        return ModalWatch([this](QWidget* modal) {
            const testsupport::ShownAlert shown = AlertScript::describe(modal);
            return ModalSeen{shown.layout, shown.texts, progressBarShown(), menusOn()};
        });
    }
    // The titles of the custom bank's items, in the strip's order.
    QStringList bankTitles()
    {
        QStringList titles;
        for (int index = 0; index < adopter.numberOfMedias(); ++index)
            titles << adopter.mediaInfoAtIndex(index).value(keyTitle).toString();
        return titles;
    }

    testsupport::TempDir files;
};

TEST_F(MultimediaImport, ThreeFilesGoIntoTheBankUnderOneProgressBarWithATaggingDialogEach)
{
    // Seven items already: the last file added lies on the strip's second page.
    for (int index = 1; index <= 7; ++index) {
        // One script per file, gone at the end of each turn, so none is left when the watch is
        // installed later.
        AlertScript tagging({QStringLiteral("okButtonAction:")});
        adopter.addMediaFile(picture("a" + std::to_string(index) + ".png"), nullptr);
    }
    // The files were added through the adopter and not through the toolbar, so the toolbar
    // searches again before it is used.
    toolbar.performSearch();
    ASSERT_EQ(adopter.numberOfMedias(), 7);
    const QString sound = outside("z1-bell.wav");
    const QString movie = outside("z2-clip.ogv");
    ASSERT_TRUE(testsupport::writeTestWav(sound));
    ASSERT_TRUE(testsupport::writeOggMovie(movie, QStringLiteral("testsrc=size=64x48:rate=10"), 0.5));
    const QString last = picture("z3-sea.png");

    // A timer fires only when the main thread's event loop runs, so ticks above 0 show that the
    // loop kept turning during the import.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    ModalWatch modals = watch();
    toolbar.importFiles({sound, movie, last});
    // The main thread is free at once: the work goes on in the worker.
    EXPECT_TRUE(modals.seen.isEmpty());
    ASSERT_TRUE(waitFor([&] { return !toolbar.isImporting(); }, 60000));
    EXPECT_GT(ticks, 0);

    // One tagging dialog per file, then the closing alert at index 3. The loop below covers only
    // the three dialogs, where the bar must be shown and the menus off.
    ASSERT_EQ(modals.layouts(), (QStringList{"QLTaggingAssetsView", "QLTaggingAssetsView", "QLTaggingAssetsView",
                                             "QLGeneralAlertView"}));
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(modals.seen[index].progressBar) << index;
        EXPECT_FALSE(modals.seen[index].menusOn) << index;
    }
    EXPECT_TRUE(modals.seen[3].texts.contains(text("MEDIA_IMPORTED_SUCCESS")));
    EXPECT_FALSE(progressBarShown());
    EXPECT_TRUE(menusOn());
    EXPECT_EQ(adopter.numberOfMedias(), 10);
    // The strip shows the page of the last file added.
    EXPECT_TRUE(waitFor([&] { return toolbar.animationController().currentItemIndex() == 7; }));
    // The first seven titles belong to the items added at the start, so mid(7) leaves the three
    // new ones, indexes 7 to 9.
    EXPECT_TRUE(bankTitles().mid(7).join(' ').contains(QStringLiteral("z3-sea"))) << bankTitles().join(',').toStdString();
}

TEST_F(MultimediaImport, UnsupportedAndUnreadableFilesAreNamedAndTheOthersGoIn)
{
    const QString notes = outside("notes.txt");
    testsupport::writeFile(files / "notes.txt", "plain text");
    const QString missing = outside("gone.png");
    // A folder with a picture's name, which shows that the extension alone does not get something
    // into the bank.
    const QString folder = outside("album.png");
    std::filesystem::create_directory(files / "album.png");
    const QString good = picture("sea.png");
    // In the first case one file of four is good: its tagging dialog comes first, then the
    // refusal, then the word of success. In the second only the refusal is left.
    const struct {
        QStringList chosen;
        QStringList layouts;
        int added;
    } cases[] = {
        {{notes, good, missing, folder}, {"QLTaggingAssetsView", "QLGeneralAlertView", "QLGeneralAlertView"}, 1},
        // Nothing added: no word of success.
        {{notes}, {"QLGeneralAlertView"}, 0},
    };
    // Both cases fill the same bank, so the expected count is carried along: 1 after the first
    // case and still 1 after the second.
    int items = 0;
    for (const auto& sample : cases) {
        ModalWatch modals = watch();
        toolbar.importFiles(sample.chosen);
        ASSERT_TRUE(waitFor([&] { return !toolbar.isImporting(); }, 60000));
        ASSERT_EQ(modals.layouts(), sample.layouts);
        // The refusal follows the tagging dialogs, so its index equals the number of files added:
        // 1 in the first case, 0 in the second. The layouts were asserted before, so the index
        // exists.
        const QString refusal = modals.seen[sample.added].texts.join(' ');
        EXPECT_TRUE(refusal.contains(QStringLiteral("notes.txt"))) << refusal.toStdString();
        // One alert names all the refused files together, and in the second case it must not
        // mention those of the first.
        EXPECT_EQ(refusal.contains(QStringLiteral("gone.png")), sample.added == 1);
        EXPECT_EQ(refusal.contains(QStringLiteral("album.png")), sample.added == 1);
        if (sample.added == 1)
            EXPECT_TRUE(modals.seen.last().texts.contains(text("MEDIA_IMPORTED_SUCCESS")));
        items += sample.added;
        EXPECT_EQ(adopter.numberOfMedias(), items);
        EXPECT_TRUE(menusOn());
        EXPECT_FALSE(progressBarShown());
    }
}

TEST_F(MultimediaImport, TheImportButtonImportsWhatThePanelChoosesAndIsOffInTheStoryboard)
{
    const QString sound = outside("bell.wav");
    ASSERT_TRUE(testsupport::writeTestWav(sound));
    ModalWatch modals = watch();
    // The first panel gives no file and the second gives the sound, so the first click must not
    // start an import.
    testsupport::PanelScript panels({QString(), sound});
    QTest::mouseClick(toolbar.importButton(), Qt::LeftButton);
    EXPECT_FALSE(toolbar.isImporting());
    QTest::mouseClick(toolbar.importButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !toolbar.isImporting(); }, 60000));
    EXPECT_EQ(modals.layouts(), (QStringList{"QLTaggingAssetsView", "QLGeneralAlertView"}));
    ASSERT_EQ(adopter.numberOfMedias(), 1);
    EXPECT_EQ(bankTitles(), QStringList{QStringLiteral("bell.wav")});

    // The flag is set before the notification is posted, so that the toolbar finds the new state
    // when it is told of the change.
    document.storyBoard = true;
    platform::NotificationCenter::defaultCenter().post(kViewModeStateChangedNotification, &document);
    EXPECT_FALSE(toolbar.importButton()->isEnabled());
}

TEST_F(MultimediaImport, PicturesAddedAndPlacedHideTheProgressBarATenthOfASecondAfterTheLast)
{
    toolbar.performSearch();
    ModalWatch modals = watch();
    // No wait follows this call: both tagging dialogs have been answered when it returns, unlike
    // with importFiles.
    toolbar.importAndAddMultimediatToCanvas({picture("b-one.png"), picture("c-two.png")});
    ASSERT_EQ(modals.layouts(), (QStringList{"QLTaggingAssetsView", "QLTaggingAssetsView"}));
    EXPECT_TRUE(modals.seen[0].progressBar && modals.seen[1].progressBar);
    // Still shown when the last file is in; gone a moment later.
    EXPECT_TRUE(progressBarShown());
    EXPECT_FALSE(menusOn());
    // The bar goes only after the call has returned, so the event loop has to run first; the menus
    // come back with it.
    ASSERT_TRUE(waitFor([&] { return !progressBarShown(); }));
    EXPECT_TRUE(menusOn());
    EXPECT_EQ(adopter.numberOfMedias(), 2);
    ASSERT_EQ(document.addedWidgets.size(), 2);
    // The second widget carries the title of the bank's last item, which ties the order on the
    // page to the order in the bank. With two items, the index to scroll to is 1.
    EXPECT_EQ(document.addedWidgets[1].value(keyTitle).toString(), bankTitles().last());
    EXPECT_EQ(toolbar.indexToScroll(), 1);
    // No alert ends this road.
    EXPECT_EQ(modals.seen.size(), 2);
}

TEST_F(MultimediaImport, ObjectsSavedToTheBankGoInWithoutProgressBarAndTheStripStartsAgain)
{
    // Eight items are needed so that index 7 exists, the start of the strip's second page.
    for (int index = 1; index <= 8; ++index) {
        AlertScript tagging({QStringLiteral("okButtonAction:")});
        adopter.addMediaFile(picture("a" + std::to_string(index) + ".png"), nullptr);
    }
    toolbar.performSearch();
    // The strip is moved away from the start first; otherwise finding it at 0 in the end would
    // prove nothing.
    toolbar.animationController().scrollToIndex(7);
    ASSERT_TRUE(waitFor([&] { return toolbar.animationController().currentItemIndex() == 7; }));
    ModalWatch modals = watch();
    const QString saved = outside("shapes.qle");
    testsupport::writeFile(files / "shapes.qle", "<objects/>");
    toolbar.addContentToMultimedia({saved});
    ASSERT_TRUE(waitFor([&] { return !toolbar.isImporting(); }, 60000));
    // A single tagging dialog and no alert, so this way ends without a word of success.
    ASSERT_EQ(modals.layouts(), QStringList{"QLTaggingAssetsView"});
    EXPECT_FALSE(modals.seen[0].progressBar);
    EXPECT_EQ(adopter.numberOfMedias(), 9);
    EXPECT_TRUE(waitFor([&] { return toolbar.animationController().currentItemIndex() == 0; }));
}

TEST_F(MultimediaImport, ScannedPicturesGoIntoTheBankAndOntoThePage)
{
    toolbar.performSearch();
    ModalWatch modals = watch();
    QImage scan(40, 30, QImage::Format_Grayscale8);
    scan.fill(Qt::gray);
    ASSERT_TRUE(scan.save(outside("ScannedImage_1.jpg")));
    testsupport::writeFile(files / "notes.txt", "not a picture");
    // One scanned picture and one text file are handed over together, but only the picture gets a
    // tagging dialog, a place in the bank and a widget.
    toolbar.didCompleteScanWithImages({outside("ScannedImage_1.jpg"), outside("notes.txt")});
    EXPECT_TRUE(toolbar.captureStatus());
    EXPECT_TRUE(toolbar.scannerButton()->isEnabled());
    // As with the pictures placed above, the bar is still to disappear after the call, so its end
    // is waited for.
    ASSERT_TRUE(waitFor([&] { return !progressBarShown(); }));
    EXPECT_EQ(adopter.numberOfMedias(), 1);
    EXPECT_EQ(document.addedWidgets.size(), 1);
    // Files of other kinds that arrive later are dropped without a word.
    EXPECT_EQ(modals.layouts(), QStringList{"QLTaggingAssetsView"});
}

TEST_F(MultimediaImport, AScanThatCannotStartTellsWhyAndTheButtonComesBack)
{
    // The helper path is set before the service is moved into the toolbar, because the local
    // pointer is empty afterwards.
    auto service = std::make_unique<QLScannerService>();
    service->setHelperPath(outside("no-such-helper"));
    toolbar.setScannerService(std::move(service));
    ModalWatch modals = watch();
    // The start fails within the click itself, so the alert is already recorded on the next line
    // without a wait.
    QTest::mouseClick(toolbar.scannerButton(), Qt::LeftButton);
    ASSERT_EQ(modals.layouts(), QStringList{"QLGeneralAlertView"});
    // Without a session bus the helper's notice could not come back; with one, the helper is missing.
    const QString why = platform::DistributedCenter::defaultCenter().usesSessionBus()
                            ? text("SCANNER_HELPER_MISSING").arg(outside("no-such-helper"))
                            : text("SCANNER_NO_SESSION_BUS");
    EXPECT_TRUE(modals.seen[0].texts.contains(why)) << modals.seen[0].texts.join('|').toStdString();
    // After the failure the capture status is true and the button enabled, the same state as after
    // a finished scan, so another try is possible.
    EXPECT_TRUE(toolbar.captureStatus());
    EXPECT_TRUE(toolbar.scannerButton()->isEnabled());
    EXPECT_EQ(adopter.numberOfMedias(), 0);
}

}  // namespace
