/*
 * Drives the multimedia toolbar: opening it, searching, scanning, recording and importing, and
 * also places shipped media on the page. The functions that take a step return false when its text
 * is not theirs, so a caller can try them in turn. Buttons and imports that lead to modal dialogs
 * are queued on the event loop, so true means that the action was queued, not that it has
 * finished. The toolbar object has to be loaded before its buttons can be reached, and
 * pressScannerButton leaves that to an earlier step.
 */
#include "MultimediaStep.h"

#include "media/QLMediaServiceAdopter.h"
#include "platform/LocalizedString.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLSearchField.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void showMultimediaToolbar(QLUDocument& lesson)
{
    QLToolbarController* toolbars = lesson.lessonWindow().toolbarController();
    // Loaded before it is shown; the main toolbar's own button says which toolbar to show.
    toolbars->loadMultimediaToolbarController();
    toolbars->showToolbarFor(toolbars->mainToolbarController().toolbarButtonWithTag(kMultimediaModeTag));
}

void dropShippedMovie(QLUDocument& lesson)
{
    QLMediaServiceAdopter* media = lesson.media().multimediaServiceAdopter();
    // One search for each type, as the second set of parameters replaces the first. The first
    // result of each is used.
    for (const QString type : {QStringLiteral("Video"), QStringLiteral("Audio")}) {
        media->setMSearchParameters({{keyMediaBankName, platform::localizedString(valueAllMediaBank)},
                                     {keyCategoryName, platform::localizedString(valueAllCategory)},
                                     {keyTypes, QStringList{type}}});
        const QString file = media->mediaInfoAtIndex(0).value(keyMediaPath).toString();
        // An empty path means that there is nothing to place for this type, and the other type is
        // still tried.
        if (!file.isEmpty())
            lesson.toolbars().addFile(file);
    }
}

bool typeMediaSearch(QLUDocument& lesson, const QString& step)
{
    // A bare "search" is six characters long and has no text to type, so it is refused;
    // "searchcat" types "cat".
    if (!step.startsWith(QLatin1String("search")) || step.size() == 6)
        return false;
    showMultimediaToolbar(lesson);
    QLMultimediaToolbarController* toolbar = lesson.lessonWindow().toolbarController()->multimediaToolbar();
    QLSearchField* field = toolbar != nullptr ? toolbar->searchField() : nullptr;
    // Also false when the toolbar has no search field, although the toolbar has been opened by
    // then.
    if (field == nullptr)
        return false;
    // The field takes the focus first, as it would before a person types.
    field->setFocus();
    QTest::keyClicks(field, step.mid(6));
    return true;
}

void pressScannerButton(QLUDocument& lesson)
{
    QLMultimediaToolbarController* toolbar = lesson.lessonWindow().toolbarController()->multimediaToolbar();
    if (toolbar == nullptr || toolbar->scannerButton() == nullptr)
        return;
    // The service is set before the click is queued, so that the button works with the helper
    // named by the build's QL_SCANRELAY. The toolbar takes over its ownership.
    auto service = std::make_unique<QLScannerService>();
    service->setHelperPath(QStringLiteral(QL_SCANRELAY));
    toolbar->setScannerService(std::move(service));
    // The chooser runs modally: the button is pressed from the event loop.
    QTimer::singleShot(0, toolbar->scannerButton(), &QAbstractButton::click);
}

void chooseFirstScanner()
{
    // No scanner is picked here: OK accepts the chooser's current choice.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("ScannerChooser") && window->isVisible())
            if (auto* buttons = window->findChild<QDialogButtonBox*>())
                buttons->button(QDialogButtonBox::Ok)->click();
}

bool pressRecordButton(QLUDocument& lesson, const QString& step)
{
    if (step != QLatin1String("recordvideo") && step != QLatin1String("recordsound"))
        return false;
    // Loads the toolbar without showing it, which is enough to reach its buttons.
    lesson.lessonWindow().toolbarController()->loadMultimediaToolbarController();
    QLMultimediaToolbarController* toolbar = lesson.lessonWindow().toolbarController()->multimediaToolbar();
    QAbstractButton* button = step == QLatin1String("recordvideo") ? toolbar->videoButton() : toolbar->audioButton();
    // The recording dialog runs modally: the button is pressed from the event loop.
    QTimer::singleShot(0, button, &QAbstractButton::click);
    return true;
}

bool importMediaFiles(QLUDocument& lesson, const QString& step)
{
    if (!step.startsWith(QLatin1String("import:")))
        return false;
    lesson.lessonWindow().toolbarController()->loadMultimediaToolbarController();
    QLMultimediaToolbarController* toolbar = lesson.lessonWindow().toolbarController()->multimediaToolbar();
    // "import:a.png,,b.mp3" gives two files, as empty parts are dropped. A comma always separates,
    // so a path cannot contain one. The list is copied into the timer's function, which runs after
    // this one returns.
    const QStringList files = step.mid(7).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The tagging dialogs run modally: the files go in from the event loop.
    QTimer::singleShot(0, toolbar, [toolbar, files] { toolbar->importAndAddMultimediatToCanvas(files); });
    return true;
}
