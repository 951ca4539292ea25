// Starts the program, presses toolbar buttons in its first lesson window and saves the
// screen:  quillora-lessonshot <file.png> [top|bottom] [step...]
//          quillora-lessonshot <file.png> start|recent
//          quillora-lessonshot <file.png> update
// start: the start screen; recent: its recent page with three lessons; update: the start
// screen with the update dialog, asked of a scripted service on 127.0.0.1.
// Steps: a main toolbar tag (1 drawing tools, 2 text, 4 widgets, ...), or pens, shapes,
// lines, drawer: the palette or drawer of the shown strip; or savequestion, savepanel: the
// lesson edited, then New (the save question) or Save As (the save panel); menu, viewmenu:
// the lesson window's File or View menu opened; rulers: View's Show Rulers chosen; pages12: the lesson gets twelve pages, each with a
// coloured ring and its number, without thumbnails (as after an IWB open); sidepanel: the
// side-panel button; nextgroup: the storyboard's next group; settings-general,
// settings-page, settings-multimedia: the settings window on that tab; recenttool: the text strip's spelling
// button (it enters the recent tools and pulses); spellcheck: two boxes with misspellings
// checked, the dialog on the first word; wizard1 ... wizard4, wizard1custom ... wizard4custom:
// the maths-widget wizard of that type on its ready-made or custom tab; tagging: that dialog
// with sample contents; ink: the handwriting tool, and the capitals "LIFE" written on its overlay
// half a second later; wait: nothing for a turn; drop: a picture file, a sound file, a
// word and a bank card dropped onto the page; arrange: every object selected, top edges
// aligned, copied and pasted; mediadrop: a media-bank item dropped onto the
// middle of the page (after 51 5, play mode and the multimedia toolbar, the lesson returns to
// authoring with the select tool); textbox: a text box typed, bulleted and
// turned (TextBoxStep.cpp); accelerator, accelerator-text: a rectangle, or a bordered text
// box with its Order submenu, selected and right-clicked (AcceleratorStep.cpp); a lesson file
// (.qlbk, or a content.xml): that lesson opened; zoom<percent>: the page zoomed
// (LessonFileStep.cpp); playeffect<type>: the page's first effect of that type played, the
// screen saved a few frames into the run (EffectStep.cpp); multimedia: the multimedia toolbar on the shipped media banks,
// movie: the first shipped movie and sound put on the page, search<text>: the text typed
// into the multimedia toolbar's search field, scanner: the multimedia toolbar's scanner button
// pressed with the built helper (the chooser shows; needs a session bus), scanchoose: the
// chooser's first scanner taken (the helper's scanner window shows), recordvideo,
// recordsound: the multimedia toolbar's record button pressed (the recording dialog shows),
// import:<file>,<file>: the files added to the bank and the page under the progress bar
// (MultimediaStep.cpp); panel<tag>: the text toolbar's teaching panel of the tag (3029
// symbols, 3055 word builder, 3056 place value) with a tile hovered; wallet, readwithme: a
// text with gaps and the word wallet of eight words, or a box read with me
// (TextToolsStep.cpp); action1 ... action9, actionpick: an action kind's dialog for a selected
// rectangle, or the hide-reveal picker dragged over another one; effect1 ... effect13: an
// effect's settings dialog for it (ActionStep.cpp). "arabic" before the steps starts with Arabic as the preferred language.

#include "AcceleratorStep.h"
#include "ActionStep.h"
#include "EffectStep.h"
#include "LessonFileStep.h"
#include "MultimediaStep.h"
#include "TextBoxStep.h"
#include "TextToolsStep.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLDragPropertyLists.h"
#include "canvas/QLDrawingLayer.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLTextShape.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/UserDefaults.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLApplication.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLApplicationMenu.h"
#include "teaching/QLTileView.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLSharedDialogs.h"
#include "shell/QLInkView.h"
#include "shell/QLSOAPRequest.h"
#include "shell/QLSplashScreenController.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardState.h"
#include "shell/QLStoryBoardViewController.h"
#include "shell/QLUDocument.h"
#include "support/InkLetters.h"
#include "support/UpdateServer.h"
#include "teaching/QLNativeWidgetWizard.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLSettingsViewController.h"
#include "toolbars/QLTaggingAssetsViewController.h"
#include "toolbars/QLTextToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLToolbarButton.h"

#include <QCborValue>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

// A click as the pointer gives it.
void click(QWidget* widget)
{
    if (widget == nullptr)
        return;
    const QPointF centre = QRectF(widget->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

// The letters drawn with the mouse on the lesson's ink view, as a teacher would.
void writeOnInkView(QLUDocument& lesson)
{
    QWidget* ink = lesson.handwriting().inkView();
    for (const inkletters::Stroke& stroke : inkletters::word(QStringLiteral("LIFE"), {80, 80}, 90)) {
        const inkletters::Stroke points = inkletters::densified(stroke, 4);
        for (qsizetype index = 0; index < points.size(); ++index) {
            const QEvent::Type type = index == 0 ? QEvent::MouseButtonPress
                                      : index + 1 == points.size() ? QEvent::MouseButtonRelease
                                                                   : QEvent::MouseMove;
            QMouseEvent event(type, points[index], ink->mapToGlobal(points[index]),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(ink, &event);
        }
    }
}

// A drag entering the view and dropped at the point, as another program's drag arrives.
void dropOnto(QWidget* view, const QMimeData& data, QPoint at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &drop);
}

void dropFile(QWidget* view, const QString& path, QPoint at)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    dropOnto(view, data, at);
}

// A picture, a sound, a word and a card dropped across the page.
// Every object selected, their top edges lined up, and the selection copied and pasted.
void arrangeSelection(QLCanvasView* view)
{
    QLDrawingLayer* layer = view != nullptr ? view->activeLayer() : nullptr;
    if (layer == nullptr)
        return;
    for (const char* command : {"selectAll:", "alignTopEdges:", "copy:", "paste:"})
        layer->perform(QString::fromLatin1(command));
}

void dropContent(QLCanvasView* view)
{
    static QTemporaryDir folder;
    const QString picture = QDir(folder.path()).filePath(QStringLiteral("sunrise.png"));
    QImage image(320, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(250, 200, 120));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(255, 220, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(160, 170), 60, 60);
    painter.fillRect(QRect(0, 170, 320, 30), QColor(60, 140, 70));
    painter.end();
    image.save(picture, "PNG");
    const QString sound = QDir(folder.path()).filePath(QStringLiteral("birdsong.mp3"));
    QFile file(sound);
    if (file.open(QIODevice::WriteOnly))
        file.write("ID3 birdsong");
    file.close();
    const QPoint centre = view->rect().center();
    dropFile(view, picture, centre + QPoint(-150, -60));
    dropFile(view, sound, centre + QPoint(200, -60));
    QMimeData word;
    word.setText(QStringLiteral("Sunrise"));
    dropOnto(view, word, centre + QPoint(-260, 120));
    QMimeData card;
    card.setData(QLDragPropertyLists::kBankBoardType, QLDragPropertyLists::bankCardData({1, 3, QStringLiteral("ing")}));
    dropOnto(view, card, centre + QPoint(120, 110));
}

void dropMediaItem(QLCanvasView* view)
{
    QMimeData item;
    item.setData(QLDragPropertyLists::kMediaDragType, QCborValue(QStringLiteral("abc")).toCbor());
    dropOnto(view, item, view->rect().center());
}

QWidget* stepTarget(QLToolbarController& toolbars, const QString& step)
{
    bool number = false;
    const int tag = step.toInt(&number);
    if (number)
        return toolbars.mainToolbarController().toolbarButtonWithTag(tag);
    if (QLDrawingToolsToolbarController* drawing = toolbars.drawingToolsToolbarController()) {
        if (step == QLatin1String("pens"))
            return drawing->buttonWithTag(kPenPaletteTag);
        if (step == QLatin1String("shapes"))
            return drawing->buttonWithTag(kShapePaletteTag);
        if (step == QLatin1String("lines"))
            return drawing->buttonWithTag(kLinePaletteTag);
    }
    if (QLTextToolbarController* text = toolbars.textToolbarController()) {
        if (step == QLatin1String("drawer"))
            return text->textDrawer().drawerButton();
        if (step == QLatin1String("recenttool"))
            return text->toolbarButtonWithTag(kSpellingTag);
    }
    return nullptr;
}

void giveTwelvePages(QLUDocument& lesson)
{
    QLDocumentRenderer* pages = lesson.canvasRenderer();
    while (pages->pageCount() < 12)
        pages->insertPageAtIndex(pages->pageCount());
    for (qsizetype index = 0; index < pages->pageCount(); ++index) {
        const QLCanvasPageRef page = pages->pageAtIndex(index);
        auto* layer = page->firstLayerOfClass<QLElementOwnerLayer>().get();
        const platform::Color colour = platform::Color::fromQColor(QColor::fromHsv(int(index) * 30, 220, 220));
        layer->addObject(QLDrawableShape::drawableShapeWithPath(
            platform::BezierPath::ovalInRect(QRectF(150 + 40 * index, 220, 420, 320)), colour, 40));
        layer->addObject(QLTextShape::textShapeWithString(QStringLiteral("Page %1").arg(index + 1), QRectF(100, 80, 400, 80)));
        page->setThumbNailImage(QImage());
    }
    pages->setActiveCanvasPage(pages->pageAtIndex(0));
    lesson.viewModes().viewEditMode();
}

// Two boxes with misspellings on the page, checked through the text strip's spelling
// button (or the text tool when the strip is closed).
void checkSpellingOfTwoBoxes(QLUDocument& lesson)
{
    auto* layer = lesson.canvasRenderer()->activeCanvasPage()->firstLayerOfClass<QLElementOwnerLayer>().get();
    layer->addObject(QLTextShape::textShapeWithString(QStringLiteral("We recieve letters from the seaside."),
                                                      QRectF(120, 120, 460, 80)));
    layer->addObject(QLTextShape::textShapeWithString(QStringLiteral("Thes box waits its turn."), QRectF(120, 260, 460, 80)));
    QLTextToolbarController* text = lesson.lessonWindow().toolbarController()->textToolbarController();
    if (text != nullptr)
        click(text->toolbarButtonWithTag(kSpellingTag));
    else
        lesson.toolbars().didSelectTextTool(nullptr, kSpellingTag);
}

// wizard<type> opens the maths-widget wizard of the type (1 to 4) for a new widget;
// wizard<type>custom then turns to its custom tab.
void showWidgetWizard(const QString& step)
{
    const std::unique_ptr<QLNativeWidgetWizard> wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(step.mid(6, 1).toInt());
    if (wizard == nullptr)
        return;
    if (step.endsWith(QLatin1String("custom")))
        QTimer::singleShot(300, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* custom = window->findChild<QAbstractButton*>(QStringLiteral("setCustomTab:")))
                    click(custom);
        });
    wizard->nativeWidget();
}

void runTaggingDialog()
{
    QLTaggingAssetsViewController dialog;
    dialog.setCategory({QStringLiteral("Animals"), QStringLiteral("Plants"), platform::localizedString(QStringLiteral("IMPORTED_ITEMS"))}, 0);
    dialog.setTitleField(QStringLiteral("Frog"));
    dialog.setKeywords(QStringLiteral("pond green amphibian"));
    dialog.setImageAtPath(QStringLiteral(":/Quillora/StartNew.svg"));
    runModalDialog(dialog, platform::localizedString(QStringLiteral("TAGGING_INFORMATION")));
}

// A service that names a version newer than the running one.
QByteArray newerVersionReply()
{
    return QByteArrayLiteral(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<GetLatestMacVersionInformationResponse><GetLatestMacVersionInformationResult>"
        "<a:Location>https://quillora.example/download</a:Location>"
        "<a:Version><b:_Major>9</b:_Major><b:_Minor>2</b:_Minor><b:_Build>0</b:_Build><b:_Revision>41</b:_Revision>"
        "</a:Version></GetLatestMacVersionInformationResult></GetLatestMacVersionInformationResponse></s:Body></s:Envelope>");
}

// The text toolbar's teaching panel of the tag opened, its third tile under the pointer.
void openTeachingPanel(QLUDocument& lesson, int tag)
{
    lesson.toolbars().didSelectTextTool(nullptr, tag);
    QWidget* window = QLSharedDialogWindowController::sharedManager().window();
    if (auto* tiles = window->findChild<QLTileView*>(); tiles != nullptr && tiles->itemAreas().size() > 2)
        tiles->setActiveIndex(2);
}

// Saves the whole virtual screen and ends the program.
void saveScreenAndExit(const QString& file)
{
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    if (!screen.save(file))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    std::exit(screen.isNull() ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QLApplication application(argc, argv);
    QStringList steps = QCoreApplication::arguments().mid(1);
    if (steps.isEmpty()) {
        std::fprintf(stderr, "usage: quillora-lessonshot <file.png> [top|bottom] [step...]\n");
        return 2;
    }
    const QString file = steps.takeFirst();
    if (!steps.isEmpty() && steps.first() == QLatin1String("arabic")) {
        steps.removeFirst();
        platform::UserDefaults::standard().setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("ar")});
    }
    UpdateServer service(newerVersionReply());
    if (steps.size() == 1 && steps.first() == QLatin1String("update"))
        platform::UserDefaults::standard().setValue(kSWUpdateServerURL, service.address());
    QLApplicationDelegate delegate(platform::UserDefaults::standard());
    application.setDelegate(&delegate);
    delegate.applicationWillFinishLaunching();
    const bool startScreen = steps.size() == 1 && (steps.first() == QLatin1String("start") ||
                                                   steps.first() == QLatin1String("recent") ||
                                                   steps.first() == QLatin1String("update"));
    if (startScreen) {
        if (steps.first() == QLatin1String("recent")) {
            for (const char* lesson : {"Forces and motion.iwb", "Fractions.qlbk", "Seasons of the year.qlbk"})
                delegate.addObjectsToRecentDocuments(QStringLiteral("/home/teacher/Lessons/") + QLatin1String(lesson));
            QTimer::singleShot(2200, [&delegate] { delegate.splashScreenController()->showRecentDocuments(); });
        }
        QTimer::singleShot(3400, [file] {
            const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
            std::exit(screen.save(file) ? 0 : 1);
        });
        return QLApplication::exec();
    }
    // The lesson comes from the start screen's New.
    QTimer::singleShot(1500, [&delegate] {
        if (QLSplashScreenController* start = delegate.splashScreenController())
            start->createNewDocument();
    });
    int location = -1;
    if (!steps.isEmpty() && (steps.first() == QLatin1String("top") || steps.first() == QLatin1String("bottom")))
        location = steps.takeFirst() == QLatin1String("top") ? 1 : 0;

    // The first lesson comes 1.3 s after the start; each step gets half a second.
    QTimer::singleShot(1800, [location] {
        auto* lesson = dynamic_cast<QLUDocument*>(platform::DocumentController::sharedDocumentController().currentDocument());
        if (lesson == nullptr || lesson->lessonWindow().toolbarController() == nullptr) {
            std::fprintf(stderr, "no lesson window\n");
            std::exit(1);
        }
        if (location >= 0) {
            QLGeneralSettingsManager::sharedManager().setToolbarLocation(location);
            lesson->lessonWindow().toolbarController()->updateToolbarUI();
        }
    });
    int delay = 2300;
    for (const QString& step : steps) {
        QTimer::singleShot(delay, [step, file] {
            auto* lesson = dynamic_cast<QLUDocument*>(platform::DocumentController::sharedDocumentController().currentDocument());
            auto* bar = qobject_cast<QMenuBar*>(lesson->lessonWindow().mainWindowController()->mainViewController()->menuBar());
            if ((step == QLatin1String("menu") || step == QLatin1String("viewmenu")) && bar != nullptr) {
                const int index = step == QLatin1String("menu") ? 1 : 3;
                if (bar->actions().size() > index)
                    bar->actions().at(index)->menu()->popup(bar->mapToGlobal(bar->actionGeometry(bar->actions().at(index)).bottomLeft()));
                return;
            }
            if (step == QLatin1String("rulers") && bar != nullptr) {
                if (QAction* rulers = QLApplicationMenu::actionForCommand(*bar, QStringLiteral("toggleRuler:")))
                    rulers->trigger();
                return;
            }
            if (step == QLatin1String("savequestion") || step == QLatin1String("savepanel")) {
                lesson->updateChangeCount(platform::Document::kChangeDone);
                if (step == QLatin1String("savepanel"))
                    lesson->files().saveDocumentAs();
                else
                    lesson->files().newDocumentCommand();
                return;
            }
            if (step == QLatin1String("pages12")) {
                giveTwelvePages(*lesson);
                return;
            }
            if (step == QLatin1String("spellcheck")) {
                QTimer::singleShot(0, [lesson] { checkSpellingOfTwoBoxes(*lesson); });
                return;
            }
            if (step.startsWith(QLatin1String("wizard"))) {
                QTimer::singleShot(0, [step] { showWidgetWizard(step); });
                return;
            }
            if (step == QLatin1String("tagging")) {
                QTimer::singleShot(0, runTaggingDialog);
                return;
            }
            if (step == QLatin1String("drop"))
                return dropContent(lesson->lessonWindow().canvasView());
            if (step == QLatin1String("arrange"))
                return arrangeSelection(lesson->lessonWindow().canvasView());
            if (step == QLatin1String("mediadrop"))
                return dropMediaItem(lesson->lessonWindow().canvasView());
            if (step == QLatin1String("wallet") || step == QLatin1String("readwithme"))
                return step == QLatin1String("wallet") ? showWordWallet(*lesson) : readWithMe(*lesson);
            if (step.startsWith(QLatin1String("panel")))
                return openTeachingPanel(*lesson, step.mid(5).toInt());
            if (step == QLatin1String("textbox"))
                return typeTurnedTextBox(*lesson);
            if (step == QLatin1String("accelerator") || step == QLatin1String("accelerator-text"))
                return step == QLatin1String("accelerator") ? rightClickObject(*lesson, QStringLiteral("shape"), -1)
                                                            : rightClickObject(*lesson, QStringLiteral("box"), 5);
            if (step.startsWith(QLatin1String("action")) || step.startsWith(QLatin1String("effect")))
                return openActionDialog(*lesson, step);
            if (step == QLatin1String("multimedia"))
                return showMultimediaToolbar(*lesson);
            if (step == QLatin1String("movie"))
                return dropShippedMovie(*lesson);
            if (step == QLatin1String("scanner"))
                return pressScannerButton(*lesson);
            if (pressRecordButton(*lesson, step) || importMediaFiles(*lesson, step))
                return;
            if (step == QLatin1String("scanchoose"))
                return chooseFirstScanner();
            if (step == QLatin1String("sidepanel"))
                return click(lesson->lessonWindow().sidePanelButton());
            if (step == QLatin1String("nextgroup")) {
                if (auto* storyBoard = dynamic_cast<QLStoryBoardState*>(lesson->stateMachine()->storyBoardState()))
                    storyBoard->storyBoardViewController()->showNextButtonClicked();
                return;
            }
            if (step.startsWith(QLatin1String("settings-"))) {
                QTimer::singleShot(200, [lesson, step] {
                    QLSettingsViewController* settings = lesson->settings().settingsViewController();
                    if (step == QLatin1String("settings-general"))
                        settings->showGeneralSettings();
                    else if (step == QLatin1String("settings-multimedia"))
                        settings->showMultimediaSettings();
                    else
                        settings->showPageSettings();
                });
                lesson->settings().displaySettingsView();
                return;
            }
            if (step == QLatin1String("ink")) {
                lesson->toolbars().didSelectTextTool(nullptr, kHandwritingRecognitionTag);
                QTimer::singleShot(500, [lesson] { writeOnInkView(*lesson); });
                return;
            }
            if (step == QLatin1String("wait") || zoomLesson(*lesson, step) ||
                playEffectMidRun(*lesson, step, [file] { saveScreenAndExit(file); }) || typeMediaSearch(*lesson, step))
                return;
            if (step.contains(QLatin1Char('.'))) {
                if (!openLessonFile(*lesson, step))
                    std::fprintf(stderr, "cannot open %s\n", qPrintable(step));
                return;
            }
            click(stepTarget(*lesson->lessonWindow().toolbarController(), step));
        });
        delay += 600;
    }
    QTimer::singleShot(delay + 400, [file] { saveScreenAndExit(file); });
    return QLApplication::exec();
}
