/*
 * Builds the strip of palette buttons with its line-width pop-up and passes what is chosen there
 * to the lesson. A click on a palette button fills one shared tools view from the lesson's present
 * tool and colours and opens it in the palette window; the choice comes back through didSelectTool
 * as a tag. State returns from the lesson in two ways: a timer compares the pressed looks, and a
 * notification brings width changes. The view is built on first use and starts both, so view()
 * must have run before the pop-up is touched.
 */
#include "toolbars/QLDrawingToolsToolbarController.h"

#include "canvas/QLCanvasDocument.h"
#include "geometry/ColorAdditions.h"
#include "platform/LocalizedString.h"
#include "platform/Precondition.h"
#include "platform/PreferredLanguage.h"
#include "toolbars/QLToolItem.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "toolbars/QLUIToolsResourceManager.h"
#include "uicontrols/QLGroupView.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLToolbarViews.h"
#include "uicontrols/QLToolsViewController.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// Order matters in these three lists: itemsFor numbers the entries upward from the palette's first
// tag, so Black gets kBlackPenTag and Red the tag after it. Moving an entry would give it another
// tool's tag. createIcons also uses the shape and line names as picture names.
const QStringList kPenIdentifiers{"Black", "Red", "Blue", "Green", "GreenHighlighter",
                                  "PinkHighlighter", "YellowHighlighter", "BlueHighlighter", "Eraser"};
const QStringList kShapeIdentifiers{"Star", "Hexagon", "Octagon", "Circle", "Cross",
                                    "Pentagon", "Square", "Parallelogram", "Triangle"};
const QStringList kLineIdentifiers{"LineTool", "StartArrow", "EndArrow", "DottedLine", "StartArrowDotted",
                                   "EndArrowDotted", "ElbowConnector", "RightAngleConnector", "CalloutLine"};

struct PaletteButton {
    int tag;
    // Serves both as the picture's resource name and as the key of the localized tooltip.
    const char* picture;
};
constexpr PaletteButton kButtons[] = {{kPenPaletteTag, "DrawingPens"},
                                      {kShapePaletteTag, "DrawingShapes"},
                                      {kLinePaletteTag, "DrawingLines"}};

// Gives the identifiers consecutive tags from firstTag. Without images the item's picture is
// cleared, because createIcons draws a tinted one before the palette opens.
QLToolsItems itemsFor(int firstTag, const QStringList& identifiers, bool withImages)
{
    QLToolsItems items;
    int tag = firstTag;
    for (const QString& identifier : identifiers) {
        auto item = QLToolItem::forIdentifier(tag++, identifier);
        if (!withImages)
            item->setImage(QImage());
        items.push_back(item);
    }
    return items;
}

// Relies on the highlighter tags forming one unbroken run, both ends included; isPen does the same
// for the pens. The eraser is compared by its own tag instead.
bool isHighlighter(quint32 tag)
{
    return tag >= kGreenHighlighterTag && tag <= kBlueHighlighterTag;
}

bool isPen(quint32 tag)
{
    return tag >= kBlackPenTag && tag <= kGreenPenTag;
}

}  // namespace

QLDrawingToolsToolbarController::QLDrawingToolsToolbarController(QLToolbarDocument* document)
    : mDocument(document), mToolsViewController(std::make_unique<QLToolsViewController>())
{
    mToolsViewController->setDelegate(this);
}

QLDrawingToolsToolbarController::~QLDrawingToolsToolbarController()
{
    // The timer stops first, so that no poll can run while the view is being taken down. The view
    // is held by a QPointer, which is null if a parent widget has already deleted it, and deleting
    // null does nothing.
    stopPolling();
    delete mView;
}

QWidget* QLDrawingToolsToolbarController::view()
{
    // Also true again after the view was destroyed from outside, since the QPointer clears itself;
    // the strip is then built anew.
    if (mView == nullptr)
        buildView();
    return mView;
}

void QLDrawingToolsToolbarController::buildView()
{
    mView = new QLAuxiliaryToolbarView;
    mView->resize(1024, kHeight);
    auto* row = new QHBoxLayout(mView);
    row->setContentsMargins(8, 5, 8, 5);
    auto* group = new QLGroupView(mView);
    auto* groupRow = new QHBoxLayout(group);
    groupRow->setContentsMargins(4, 1, 6, 1);
    groupRow->setSpacing(2);
    const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
    for (const PaletteButton& entry : kButtons) {
        auto* button = new QLToolbarButton(group);
        button->setTag(entry.tag);
        button->setCheckable(true);
        button->setFixedSize(40, 40);
        button->setPicture(resources.loadImageNamed(QString::fromLatin1(entry.picture), QStringLiteral("png")));
        button->setToolTip(resources.localizedStringForKey(QString::fromLatin1(entry.picture)));
        button->cell().setHasActiveState(true);
        connect(button, &QAbstractButton::clicked, this, [this, button] { performAction(button); });
        groupRow->addWidget(button);
    }
    mLineWidthPopUp = new QLPopUpButton(group);
    mLineWidthPopUp->setFixedSize(kLineWidthPopUpSize);
    mLineWidthPopUp->setDataSource(QVariantList(kLineWidths.begin(), kLineWidths.end()), QLPopUpButton::kLineWidthList, 0);
    mLineWidthPopUp->setToolTip(platform::localizedString(QStringLiteral("LINE WIDTH")));
    connect(mLineWidthPopUp, &QLPopUpButton::action, this, &QLDrawingToolsToolbarController::selectedLineWidth);
    groupRow->addSpacing(6);
    groupRow->addWidget(mLineWidthPopUp);
    row->addWidget(group);
    row->addStretch(1);
    observeWidth();
    // The callback captures this, so polling has to end before the controller does; the destructor
    // sees to that.
    mStatusUpdateTimer.start(this, kPollingMilliseconds, [this] { validateDrawingToolbarItems(); });
}

void QLDrawingToolsToolbarController::stopPolling()
{
    mStatusUpdateTimer.stop();
}

void QLDrawingToolsToolbarController::didBecomeActive()
{
    view()->setFocus();
    // The pen chosen on showing brings its own width.
    if (mDocument != nullptr)
        showWidth(mDocument->canvasDocument().strokeWidth());
}

QWidget* QLDrawingToolsToolbarController::setNextKeyViews()
{
    // Calling view() first builds the strip if needed; without it the button lookups below would
    // return null.
    QList<QWidget*> chain{view()};
    for (const PaletteButton& entry : kButtons)
        chain.append(buttonWithTag(entry.tag));
    chain.append(mLineWidthPopUp);
    chainKeyViews(chain);
    return mLineWidthPopUp;
}

QLToolbarButton* QLDrawingToolsToolbarController::buttonWithTag(int tag) const
{
    // Looking up a button does not build the view, so callers get null before view() has run, as
    // they do for an unknown tag.
    if (mView == nullptr)
        return nullptr;
    for (QLToolbarButton* button : mView->findChildren<QLToolbarButton*>())
        if (button->tag() == tag)
            return button;
    return nullptr;
}

// Blue and green are shared by a pen and a highlighter, so a colour alone does not identify a
// tool; configureAndShowPenTools compares the kind as well. The eraser and other tags have no
// colour.
std::optional<platform::Color> QLDrawingToolsToolbarController::penColour(int tag)
{
    switch (tag) {
    case kBlackPenTag:
        return platform::Color::blackColor();
    case kRedPenTag:
        return platform::Color(1, 0, 0);
    case kBluePenTag:
    case kBlueHighlighterTag:
        return platform::Color::blueColor();
    case kGreenPenTag:
    case kGreenHighlighterTag:
        return platform::Color(0, 1, 0);
    case kPinkHighlighterTag:
        return platform::Color(1.0f, 0.12f, 1.0f);
    case kYellowHighlighterTag:
        return platform::Color(1, 1, 0);
    default:
        return std::nullopt;
    }
}

void QLDrawingToolsToolbarController::performAction(QLToolbarButton* button)
{
    if (mDocument == nullptr)
        return;
    // The lesson's mode is set back to 0 before a palette opens or the plain tool is passed on, so
    // the mode changes even if the user then picks nothing.
    mDocument->setCurrentDocumentMode(0);
    const int tag = button->tag();
    if (tag <= 100)
        platform::raisePreconditionFailure("Control tag for toolbar control has not been set");
    // The palettes share one tools view, so the matching configure method must load its items
    // before the window is shown below. The plain tool has no palette and returns early.
    switch (tag) {
    case kPenPaletteTag:
        configureAndShowPenTools();
        break;
    case kShapePaletteTag:
        configureAndShowShapeTools();
        break;
    case kLinePaletteTag:
        configureAndShowLineTools();
        break;
    case kPlainToolButtonTag:
        mDocument->performDrawingToolbarActionForTag(kPlainToolButtonTag);
        return;
    default:
        platform::raisePreconditionFailure("There is no action associated with the control");
    }
    mToolsWindow.showFor(mToolsViewController->view(), button, platform::isArabicPreferredLanguage());
}

// Matches by tag, which suits shapes and lines because one tag is one tool there. The items must
// be QLToolItem objects, as itemsFor makes them, and the document must not be null.
void QLDrawingToolsToolbarController::markActiveTool(QLToolsItems& items) const
{
    const quint32 active = mDocument->canvasDocument().activeTool();
    for (const std::shared_ptr<QLToolsItem>& item : items) {
        auto& tool = static_cast<QLToolItem&>(*item);
        const bool chosen = quint32(tool.tag()) == active;
        tool.setState(chosen ? 1 : 0);
        tool.setHasActiveState(chosen);
    }
}

// Redraws the icons at each opening, so they follow the lesson's current colour: fill for shapes,
// stroke for lines. Items and identifiers run in parallel, so entry 2 of one must belong to entry
// 2 of the other.
void QLDrawingToolsToolbarController::createIcons(QLToolsItems& items, const QStringList& identifiers, bool shapes) const
{
    const QLCanvasDocument& lesson = mDocument->canvasDocument();
    const QColor colour = (shapes ? shownColorOrBlack(lesson.fillColor(), lesson.previousFillColor())
                                  : shownColorOrBlack(lesson.strokeColor(), lesson.previousStrokeColor()))
                              .toQColor();
    const QLUIToolsResourceManager& resources = QLUIToolsResourceManager::sharedManager();
    for (qsizetype index = 0; index < identifiers.size(); ++index) {
        const QImage shape = resources.loadImageNamed(identifiers[index], QStringLiteral("png"));
        if (shape.isNull())
            platform::raiseAssertionFailure("Icon with give name could not be loaded");
        QImage icon(kIconSide, kIconSide, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels. SourceIn below keeps the alpha it finds, so without
        // this clearing, leftover pixels around the shape could be tinted too.
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF square(0, 0, kIconSide, kIconSide);
        painter.drawImage(square, shape);
        // The swatch tints the shape's opaque pixels.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(square, colour);
        // Back to normal blending, so the glass picture lies over the tinted shape instead of
        // replacing its colour. A shape without a glass picture is left plain.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (shapes) {
            const QImage glass = resources.loadImageNamed(identifiers[index] + QStringLiteral("Glass"), QStringLiteral("png"));
            if (!glass.isNull())
                painter.drawImage(square, glass);
        }
        // Painting ends before the image is handed to the item, so no painter is still active on
        // it.
        painter.end();
        static_cast<QLToolItem&>(*items[std::size_t(index)]).setImage(icon);
    }
}

void QLDrawingToolsToolbarController::configureAndShowPenTools()
{
    // The items are made once and kept; their marks are worked out again at each opening.
    if (mPenTools.empty())
        mPenTools = itemsFor(kBlackPenTag, kPenIdentifiers, true);
    const quint32 active = mDocument->canvasDocument().activeTool();
    const std::optional<platform::Color> stroke = mDocument->canvasDocument().strokeColor();
    for (const std::shared_ptr<QLToolsItem>& item : mPenTools) {
        auto& tool = static_cast<QLToolItem&>(*item);
        const quint32 tag = quint32(tool.tag());
        const bool sameColour = stroke.has_value() && penColour(int(tag)) == stroke;
        // Pens and highlighters are marked by kind and stroke colour, not by tag, so the mark
        // follows a colour changed elsewhere. With a highlighter active and a blue stroke,
        // BlueHighlighter is marked and the Blue pen is not. A stroke colour outside the table
        // marks no pen, while the eraser needs only its tag.
        const bool chosen = isHighlighter(active) ? isHighlighter(tag) && sameColour
                                                  : (tag == kEraserTag && active == kEraserTag)
                                                        || (isPen(active) && isPen(tag) && sameColour);
        tool.setState(chosen ? 1 : 0);
        tool.setHasActiveState(chosen);
    }
    mToolsViewController->setToolItems(mPenTools);
}

void QLDrawingToolsToolbarController::configureAndShowShapeTools()
{
    if (mShapeTools.empty())
        mShapeTools = itemsFor(kStarTag, kShapeIdentifiers, false);
    createIcons(mShapeTools, kShapeIdentifiers, true);
    markActiveTool(mShapeTools);
    mToolsViewController->setToolItems(mShapeTools);
}

void QLDrawingToolsToolbarController::configureAndShowLineTools()
{
    if (mLineTools.empty())
        mLineTools = itemsFor(kLineTag, kLineIdentifiers, false);
    createIcons(mLineTools, kLineIdentifiers, false);
    markActiveTool(mLineTools);
    mToolsViewController->setToolItems(mLineTools);
}

void QLDrawingToolsToolbarController::didSelectTool(QLToolsItem* tool, QObject*)
{
    // The palette closes first, even when no tool was chosen or the lesson is gone.
    mToolsWindow.orderOut();
    if (tool != nullptr && mDocument != nullptr)
        mDocument->performDrawingToolbarActionForTag(tool->tag());
}

void QLDrawingToolsToolbarController::observeWidth()
{
    mWidthObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kStrokeWodthDidChanged, nullptr, [this](const platform::Notification& note) { strokeWidthChanged(note); });
}

void QLDrawingToolsToolbarController::selectedLineWidth()
{
    if (mDocument == nullptr)
        return;
    // The entry's text is the width itself, so entry 3 of the list, "12", gives 12. Text that is
    // not a number would give 0.
    const int width = mLineWidthPopUp->entryText(mLineWidthPopUp->currentSelectedDataSourceIndex()).toInt();
    // The lesson's notification of this change is not heard here.
    mWidthObserver.reset();
    mDocument->canvasDocument().setStrokeWidth(width);
    mDocument->setPreviousStrokeWidth(width);
    // Must follow the reset above on each path; without it the pop-up would stop following later
    // width changes.
    observeWidth();
}

void QLDrawingToolsToolbarController::strokeWidthChanged(const platform::Notification& note)
{
    // Width notifications can come from other lessons, and those must not change this strip.
    if (mDocument == nullptr || !isAboutDocument(note, &mDocument->canvasDocument()))
        return;
    showWidth(mDocument->canvasDocument().strokeWidth());
}

void QLDrawingToolsToolbarController::showWidth(int width)
{
    if (width == -1) {
        mLineWidthPopUp->selectIndex(-1);
        mLineWidthPopUp->setTitle(QString());
    } else {
        // A width outside the list selects no entry and still shows itself.
        const QString text = QString::number(width);
        // Width 12 selects entry 3. Width 5 is not in the list, so indexOf gives -1 and the title
        // alone shows the 5.
        mLineWidthPopUp->selectIndex(int(kLineWidths.indexOf(text)));
        mLineWidthPopUp->setTitle(text);
    }
    mLineWidthPopUp->update();
}

void QLDrawingToolsToolbarController::validateDrawingToolbarItems()
{
    if (mDocument == nullptr || mView == nullptr)
        return;
    for (const PaletteButton& entry : kButtons) {
        QLToolbarButton* button = buttonWithTag(entry.tag);
        const bool active = mDocument->isToolbarWithTagActive(entry.tag);
        // A click toggles a checkable button by itself, so the next poll brings it back in line
        // with the lesson. Disabled buttons are left as they are, and unchanged ones are not
        // repainted. setChecked does not emit clicked, so no palette opens from here.
        if (button->isEnabled() && button->isChecked() != active) {
            button->setChecked(active);
            button->update();
        }
    }
}
