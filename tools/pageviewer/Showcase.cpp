/*
 * Builds a main window from a toolbar and a page view, and opens dialogs and floating panels over
 * it. The constructor calls buildContent, which creates the widgets and sets the button, pop-up
 * and page pointers that the open methods rely on. The shapes palette, context menu, media strip
 * and hub menu are built on first use and kept for later calls. The run methods instead keep their
 * dialog on the stack for one modal run, which the OK button ends. Select and pen clicks go to the
 * page view, and a callback from the document sets which of the two looks checked.
 */
#include "Showcase.h"

#include "PageView.h"
#include "ToolbarPictures.h"
#include "ViewerContextMenu.h"
#include "ViewerHubMenu.h"
#include "ViewerMediaStrip.h"

#include "platform/UserDefaults.h"
#include "platform/gui/FontFamilies.h"
#include "platform/gui/Modal.h"
#include "uicontrols/QLAboutWindowController.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLStartScreenButtons.h"
#include "uicontrols/QLTabViewController.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLToolsViewController.h"
#include "uicontrols/QLToolbarViews.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kToolbarHeight = 56;
constexpr int kButtonSide = 44;

QLabel* caption(const QString& text, QWidget* parent, int pixelSize = 15, bool bold = false, bool wrap = false)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    // Changes only the text colour in the label's own copy of the palette. White text needs a dark
    // surface behind the label to be readable.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    label->setWordWrap(wrap);
    return label;
}

// A settings page: a few check boxes and a button.
class SettingsPage : public QLViewController {
public:
    SettingsPage(QStringList options, QObject* parent) : QLViewController(parent), mOptions(std::move(options)) {}
    // Builds the page on the first call and returns the same widget afterwards. The widget starts
    // without a parent, and the QPointer turns null if a later owner deletes it, so the next call
    // builds a new page instead of returning a dangling pointer.
    QWidget* view() override
    {
        if (!mView) {
            mView = new QWidget;
            auto* layout = new QVBoxLayout(mView);
            layout->setContentsMargins(24, 16, 24, 16);
            for (const QString& option : mOptions) {
                auto* box = new QLCheckButton(mView);
                box->setText(option);
                // The count is read before the box is added, so it equals the box's index. With
                // three options, boxes 0 and 2 start checked and box 1 does not.
                box->setChecked(layout->count() % 2 == 0);
                box->setMinimumHeight(26);
                layout->addWidget(box);
            }
            // Takes up the spare height, which keeps the boxes together at the top of the page.
            layout->addStretch();
        }
        return mView;
    }

private:
    QStringList mOptions;
    QPointer<QWidget> mView;
};

// A dialog content of the given size holding a layout.
QWidget* dialogContent(int width, int height)
{
    // Has no parent yet: the caller fills the widget and then hands it to the dialog's setContent.
    auto* content = new QWidget;
    content->resize(width, height);
    return content;
}

// The dialog passed here must be the window the caller gives to runModal, since the click ends
// that window's modal run with result 1 and then closes it. The lambda holds a plain pointer and
// the connection has no context object, so the dialog has to exist for as long as the button can
// be clicked.
QLButton* okButton(QWidget* parent, QWidget* dialog)
{
    auto* ok = new QLButton(parent);
    ok->setText(QObject::tr("OK"));
    ok->setFixedSize(96, 30);
    QObject::connect(ok, &QAbstractButton::clicked, [dialog] {
        platform::stopModal(dialog, 1);
        dialog->close();
    });
    return ok;
}

}  // namespace

Showcase::Showcase(const QString& lessonPath)
    : mLessonPath(lessonPath)
    , mMainWindow(std::make_unique<QLMainWindowController>())
    , mPalette(std::make_unique<QLFloatingWC>())
{
    // Runs in the body, not in the initialiser list, because buildContent sets pointers declared
    // after mMainWindow. Their null defaults would otherwise be applied afterwards and wipe them.
    mMainWindow->setContent(buildContent());
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the complete types included above.
Showcase::~Showcase() = default;

QLToolbarButton* Showcase::addButton(QWidget* toolbar, const QString& picture, const QString& tip, int x)
{
    auto* button = new QLToolbarButton(toolbar);
    button->setPicture(toolbarPicture(picture, kButtonSide));
    button->setToolTip(tip);
    // The toolbar is 56 high and the button 44, so the button sits at y = 6 with 6 points left
    // below it.
    button->setGeometry(x, (kToolbarHeight - kButtonSide) / 2, kButtonSide, kButtonSide);
    return button;
}

QWidget* Showcase::buildContent()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* toolbar = new QLMainToobarView(content);
    toolbar->setFixedHeight(kToolbarHeight);
    // Holds the left edge of the latest control, and each step adds that control's width and a
    // gap. Buttons are 44 wide, so 52 leaves 8 points between neighbours and 72 leaves 28 between
    // groups: 12, 64, 116, 168, then 240, 292, 344. The font pop-up follows at 416 and, being 180
    // wide, leaves 16 points before the line width pop-up at 612.
    int x = 12;
    QLToolbarButton* select = addButton(toolbar, QStringLiteral("select"), tr("Select (S)"), x);
    select->cell().setHasActiveState(true);
    select->setCheckable(true);
    // Set by hand to match the document, which starts with tool 50. The callback that keeps the
    // buttons in step is installed further down and is not called for that initial value.
    select->setChecked(true);
    QLToolbarButton* pen = addButton(toolbar, QStringLiteral("pen"), tr("Pen (P)"), x += 52);
    pen->cell().setHasActiveState(true);
    pen->setCheckable(true);
    mShapesButton = addButton(toolbar, QStringLiteral("shapes"), tr("Shapes"), x += 52);
    connect(mShapesButton, &QAbstractButton::clicked, this, &Showcase::openShapesPalette);
    addButton(toolbar, QStringLiteral("text"), tr("Text"), x += 52);
    connect(addButton(toolbar, QStringLiteral("settings"), tr("Settings"), x += 72), &QAbstractButton::clicked, this,
            &Showcase::runSettings);
    connect(addButton(toolbar, QStringLiteral("alert"), tr("Alert"), x += 52), &QAbstractButton::clicked, this,
            &Showcase::runAlert);
    connect(addButton(toolbar, QStringLiteral("about"), tr("About"), x += 52), &QAbstractButton::clicked, this,
            &Showcase::runAbout);
    mFontPopUp = new QLPopUpButton(toolbar);
    mFontPopUp->setGeometry(x += 72, (kToolbarHeight - 22) / 2, 180, 22);
    QVariantList families;
    for (const QString& family : platform::fontFamilies())
        families << family;
    mFontPopUp->setDataSource(families, QLPopUpButton::kFontList, 0);
    mLineWidthPopUp = new QLPopUpButton(toolbar);
    mLineWidthPopUp->setGeometry(x += 196, (kToolbarHeight - 22) / 2, 90, 22);
    mLineWidthPopUp->setDataSource({1, 3, 6, 12, 24, 48}, QLPopUpButton::kLineWidthList, 2);
    layout->addWidget(toolbar);
    mPageView = new PageView(mLessonPath, content);
    // The stretch factor gives the page view the height that the fixed toolbar leaves over.
    layout->addWidget(mPageView, 1);
    connect(select, &QAbstractButton::clicked, this, [this] { mPageView->setTool(50); });
    connect(pen, &QAbstractButton::clicked, this, [this] { mPageView->setTool(2002); });
    // Clicking a checkable button toggles it before the clicked signal arrives, so the final look
    // comes from here, from the tool the document reports. Tool 50 checks select, 2002 to 2010
    // check pen, and a tool such as 2063 clears both. The lambda holds plain pointers to the two
    // buttons, so it must not be called once the toolbar is gone.
    mPageView->document().setToolChanged([select, pen](quint32 tool) {
        select->setChecked(tool == 50);
        pen->setChecked(tool >= 2002 && tool <= 2010);
    });
    return content;
}

namespace {

// A tool of the shapes palette.
class PaletteTool : public QLToolsItem {
public:
    PaletteTool(const char* picture, int tag) : mPicture(QString::fromLatin1(picture)), mTag(tag) {}
    // Draws the picture anew at the palette's cell size on each call; nothing is cached.
    QImage image() const override { return toolbarPicture(mPicture, QLToolsViewController::kCellSide); }
    QString tooltip() const override { return mPicture; }
    int tag() const override { return mTag; }
    int state() const override { return mState; }
    void setState(int state) override { mState = state; }
    bool hasActiveState() const override { return true; }
    bool isEnabled() const override { return true; }

private:
    QString mPicture;
    int mTag;
    int mState = 0;
};

}  // namespace

// The shapes palette opens 5 points below its button.
void Showcase::openShapesPalette()
{
    // The tools and their background are created once. Later calls only place and show them again,
    // so the state stored in each PaletteTool survives between openings.
    if (!mShapesPalette) {
        mShapesPalette = std::make_unique<QLToolsViewController>();
        QLToolsItems tools;
        // Tags follow the order of the list, from 0 for shapes to 4 for settings, so reordering
        // the names changes the tags.
        int tag = 0;
        for (const char* picture : {"shapes", "pen", "text", "select", "settings"})
            tools.push_back(std::make_shared<PaletteTool>(picture, tag++));
        mShapesPalette->setToolItems(std::move(tools));
        auto* background = new QLToolsWindowCV;
        // Sized before the view moves into it, so the background is exactly as large as the tool
        // grid.
        background->resize(mShapesPalette->view()->size());
        mShapesPalette->view()->setParent(background);
    }
    // The background is not kept in a member; it is found again as the parent given to the view on
    // the first call.
    QWidget* background = mShapesPalette->view()->parentWidget();
    // Worked out on each call, because the main window may have moved. For a 44-point button this
    // is the point 49 below its top-left corner.
    const QPoint below = mShapesButton->mapToGlobal(QPoint(0, mShapesButton->height() + 5));
    mPalette->setFrame(QRect(below, background->size()));
    mPalette->setContentView(background);
    mPalette->performWindowDropAnimation();
    // Comes last, when the palette window has its frame and content, and ties that window to the
    // button that opened it.
    mShapesButton->setDropWindow(mPalette->window());
}

// A press as the pointer gives it.
static void press(QWidget* widget)
{
    // Uses floating point, since QRect::center would round to whole pixels: a 180 by 22 pop-up is
    // pressed at exactly (90, 11).
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent event(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Delivers the event directly instead of queuing it, so this returns only after the widget has
    // handled the press. No release is sent.
    QCoreApplication::sendEvent(widget, &event);
}

void Showcase::openFontList()
{
    press(mFontPopUp);
}

void Showcase::openLineWidthList()
{
    press(mLineWidthPopUp);
}

void Showcase::openContextMenu()
{
    if (!mContextMenu)
        mContextMenu = std::make_unique<ViewerContextMenu>();
    // A third of the way across and a quarter of the way down the page view: for 900 by 600 that
    // is (300, 150).
    mContextMenu->open(mPageView->mapToGlobal(QPoint(mPageView->width() / 3, mPageView->height() / 4)));
}

void Showcase::openMediaStrip()
{
    if (!mMediaStrip)
        mMediaStrip = std::make_unique<ViewerMediaStrip>();
    // The strip is at most 860 wide and otherwise as wide as the page view. A 1200-point page view
    // gives 860 with a left edge at 170, and a 700-point one gives 700 at 0.
    const int width = std::min(mPageView->width(), 860);
    mMediaStrip->open(mPageView->mapToGlobal(QPoint((mPageView->width() - width) / 2, mPageView->height() - 140)), width);
}

void Showcase::openHubMenu(bool viewModes, bool rightToLeft)
{
    // Registered before the menu is first built, so the language is already in place when the
    // panel is created. It is not withdrawn here, so it still applies to later calls.
    if (rightToLeft)
        platform::UserDefaults::standard().registerDefaults({{QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("ar")}}});
    if (!mHubMenu)
        mHubMenu = std::make_unique<ViewerHubMenu>();
    mHubMenu->open(mPageView->mapToGlobal(QPoint(40, 20)), viewModes);
}

void Showcase::runAlert()
{
    // A local, so the dialog and its window must stay in scope until runModal returns.
    QLDialogController dialog;
    QWidget* content = dialogContent(420, 150);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 12, 24, 16);
    // Wrapping is on because the content is 420 wide with margins of 24, which leaves 372 points
    // for this sentence.
    layout->addWidget(caption(tr("The lesson \"Fractions\" has changes that are not saved. Close it anyway?"), content, 15,
                              false, true));
    layout->addStretch();
    layout->addWidget(okButton(content, dialog.window()), 0, Qt::AlignRight);
    dialog.setContent(content);
    dialog.setTitle(QStringLiteral("Quillora"));
    platform::runModal(dialog.window());
}

void Showcase::runSettings()
{
    QLDialogController dialog;
    QWidget* content = dialogContent(520, 320);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 4, 12, 12);
    // Declared before the pages, which are its QObject children but also locals. Locals are
    // destroyed in reverse order, so the pages go first and detach themselves; the other way
    // round, the controller would try to delete objects on the stack.
    QLTabViewController tabs;
    SettingsPage general({tr("Show the page thumbnails"), tr("Snap objects to the grid"), tr("Ask before deleting a page")},
                         &tabs);
    SettingsPage page({tr("Fit the page in the window"), tr("Show the background image")}, &tabs);
    SettingsPage media({tr("Play sounds when a page opens"), tr("Loop videos")}, &tabs);
    tabs.addTabForViewController(&general, tr("General"));
    tabs.addTabForViewController(&page, tr("Page"));
    tabs.addTabForViewController(&media, tr("Multimedia"));
    tabs.selectTabViewItemForViewController(&general);
    layout->addWidget(tabs.view(), 1);
    layout->addWidget(okButton(content, dialog.window()), 0, Qt::AlignRight);
    dialog.setContent(content);
    dialog.setTitle(tr("Settings"));
    platform::runModal(dialog.window());
    // Takes the tab view out of the dialog's content before the locals are destroyed, so that the
    // content, when deleted, does not delete the view as its child.
    tabs.view()->setParent(nullptr);
}

void Showcase::runAbout()
{
    QLAboutWindowController about;
    QWidget* content = dialogContent(400, 300);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(28, 36, 28, 20);
    layout->addWidget(caption(QStringLiteral("Quillora"), content, 28, true), 0, Qt::AlignHCenter);
    layout->addWidget(caption(tr("Version %1").arg(QStringLiteral("0.1")), content), 0, Qt::AlignHCenter);
    layout->addWidget(caption(tr("Lessons for the interactive whiteboard."), content), 0, Qt::AlignHCenter);
    // Together with the stretch after the links, this shares the spare height equally, so the
    // links float midway between the text and the OK button.
    layout->addStretch();
    for (const QString& link : {tr("Home page"), tr("Support")}) {
        auto* button = new QLAboutWebLinkButton(content);
        button->setText(link);
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    layout->addWidget(okButton(content, about.window()), 0, Qt::AlignHCenter);
    about.setContent(content);
    platform::runModal(about.window());
}
