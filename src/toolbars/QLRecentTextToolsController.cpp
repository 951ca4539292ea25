/*
 * Repeats five text toolbar buttons in a strip and keeps them at the tools used last. A
 * notification carrying a tag leads to updateTextToolView, which shifts the tags, copies picture,
 * tag and tooltip from the toolbar's buttons, stores the list and starts the pulse on the front
 * button. The buttons' own tags are the strip's state: currentTags reads them back and validation
 * goes by them. Delayed calls under one key run the pulse and then remove it.
 */
#include "toolbars/QLRecentTextToolsController.h"

#include "platform/Delayed.h"
#include "platform/UserDefaults.h"
#include "toolbars/QLPulseBorderView.h"
#include "toolbars/QLTextToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLGroupView.h"
#include "uicontrols/QLToolbarButton.h"

#include <QHBoxLayout>

namespace {

constexpr int kRecentToolButtonSide = 36;
constexpr double kPulseStep = 0.1;
constexpr int kPulseStepsPerToggle = 6;
const QString kPulseKey = QStringLiteral("pulse");

// One count for every strip: even lowers the border, odd raises it.
int gPulseToggles = 0;

}  // namespace

QLRecentTextToolsController::QLRecentTextToolsController(QLTextToolbarController& parent) : mParentController(parent)
{
    mView = new QLGroupView;
    auto* row = new QHBoxLayout(mView);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(2);
    for (int tag : kOwnTags) {
        auto* button = new QLToolbarButton(mView);
        button->setFixedSize(kRecentToolButtonSide, kRecentToolButtonSide);
        connect(button, &QAbstractButton::clicked, this, [this, button] { mParentController.performAction(button); });
        row->addWidget(button);
        mButtons.append(button);
    }
    // The buttons must exist before this call, and the parent must already know its toolbar
    // buttons, because tags it cannot find are skipped.
    updateTextToolButtonPosition(QList<int>(kOwnTags.begin(), kOwnTags.end()));
    mPulseBorder = new QLPulseBorderView(mView);
    mPulseBorder->hide();
    mToolObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kUpdateRecentTextToolbarMenu, nullptr, [this](const platform::Notification& note) {
            const QVariant tag = note.userInfo.value(kNotificationObjectKey);
            if (tag.isValid())
                updateTextToolView(tag.toInt());
        });
    // Without a stored list the strip's own tags stay; the restore neither stores nor pulses.
    if (!getRecentTextTools().isEmpty())
        updateTextToolView(std::nullopt);
}

QLRecentTextToolsController::~QLRecentTextToolsController()
{
    delete mView;
}

void QLRecentTextToolsController::updateRecentTextTools(const QList<int>& tags)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.setValue(kRecentTools, QVariantList(tags.begin(), tags.end()));
    defaults.synchronize();
}

QVariantList QLRecentTextToolsController::getRecentTextTools()
{
    return platform::UserDefaults::standard().arrayValue(kRecentTools);
}

bool QLRecentTextToolsController::canEnterStrip(int tag)
{
    // The last test takes the whole range from kClozeTag to kSuperscriptTag, both included, so a
    // tag numbered between them enters too.
    return tag == kAlignmentPaletteTag || tag == kBulletsPaletteTag || tag == kReadToolsPaletteTag ||
           tag == kSpellingTag || tag == kSymbolBankTag || (tag >= kClozeTag && tag <= kSuperscriptTag);
}

std::optional<QList<int>> QLRecentTextToolsController::restoredTags(const QVariantList& stored, const QList<int>& own)
{
    if (stored.size() > own.size())
        return std::nullopt;
    QList<int> tags;
    for (const QVariant& entry : stored) {
        bool number = false;
        // Goes through text so that numbers stored as strings are read too; a stored list of
        // spelling, "abc" and spelling again keeps one spelling tag, and four own tags then fill a
        // strip of five.
        const int tag = entry.toString().toInt(&number);
        if (number && canEnterStrip(tag) && !tags.contains(tag))
            tags.append(tag);
    }
    for (int tag : own)
        if (tags.size() < own.size() && !tags.contains(tag))
            tags.append(tag);
    return tags;
}

QList<int> QLRecentTextToolsController::currentTags() const
{
    QList<int> tags;
    for (const QLToolbarButton* button : mButtons)
        tags.append(button->tag());
    return tags;
}

QLToolbarButton* QLRecentTextToolsController::buttonAt(int position) const
{
    return mButtons.value(position);
}

void QLRecentTextToolsController::updateTextToolView(std::optional<int> tag)
{
    const QList<int> current = currentTags();
    if (!tag) {
        if (const std::optional<QList<int>> restored = restoredTags(getRecentTextTools(), current))
            updateTextToolButtonPosition(*restored);
        return;
    }
    // A tool already in the strip keeps its place: nothing moves, is stored or pulses.
    if (!canEnterStrip(*tag) || current.contains(*tag))
        return;
    // With 3050, 3052, 3054, 3055, 3056 showing, a new tag T gives T, 3050, 3052, 3054, 3055.
    QList<int> tags = current.mid(0, current.size() - 1);
    tags.prepend(*tag);
    updateTextToolButtonPosition(tags);
    updateRecentTextTools(tags);
    animateButton(mButtons.first());
}

void QLRecentTextToolsController::updateTextToolButtonPosition(const QList<int>& tags)
{
    if (tags.size() > mButtons.size())
        return;
    for (qsizetype position = 0; position < tags.size(); ++position) {
        const QLToolbarButton* source = mParentController.toolbarButtonWithTag(tags[position]);
        // A tag the toolbar has no button for leaves this position with its earlier tool.
        if (source == nullptr)
            continue;
        QLToolbarButton* button = mButtons[position];
        button->setPicture(mParentController.pictureForTag(source->tag()));
        button->setTag(source->tag());
        button->setToolTip(source->toolTip());
        button->update();
    }
}

void QLRecentTextToolsController::validateTextToolbarItems()
{
    QLToolbarDocument* document = mParentController.currentDocument();
    if (document == nullptr)
        return;
    for (qsizetype position = 0; position < mButtons.size(); ++position) {
        mEnabled[position] = document->validateTextToolbarWithTag(mButtons[position]->tag());
        mButtons[position]->setEnabled(mEnabled[position]);
    }
}

void QLRecentTextToolsController::animateButton(QLToolbarButton* button)
{
    // Drops what is left of an earlier pulse, whose removal would otherwise hide the new border
    // too soon.
    platform::cancelDelayed(this, kPulseKey);
    // Border and buttons share mView as parent, so the button's geometry fits as it is.
    mPulseBorder->setGeometry(button->geometry());
    mPulseBorder->setBorderWidth(kFirstPulseWidth);
    mPulseBorder->startBloom();
    mPulseBorder->show();
    mPulseBorder->raise();
    for (int second = 1; second <= kPulseSteps; ++second)
        platform::performAfter(this, kPulseKey, second, [this] { togglePulseAnimation(); });
    platform::performAfter(this, kPulseKey, kPulseSteps, [this] { removeHighlightedBorder(); });
}

void QLRecentTextToolsController::togglePulseAnimation()
{
    const bool lowering = gPulseToggles % 2 == 0;
    // Six steps of 0.1 take the width from 0.9 down to 0.3, or from 0.4 up to 1.0.
    double width = lowering ? kFirstPulseWidth : 0.4;
    for (int step = 0; step < kPulseStepsPerToggle; ++step)
        width += lowering ? -kPulseStep : kPulseStep;
    mPulseBorder->setBorderWidth(width);
    // A full pulse makes six toggles and so leaves the parity as it was.
    ++gPulseToggles;
}

void QLRecentTextToolsController::removeHighlightedBorder()
{
    mPulseBorder->setBorderWidth(0.0);
    mPulseBorder->hide();
}
