#pragma once

#include "platform/NotificationCenter.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <array>
#include <optional>

class QLPulseBorderView;
class QLTextToolbarController;
class QLToolbarButton;
class QWidget;

// The user-defaults key of the strip's tags, first to last; absent until a tool enters.
inline const QString kRecentTools = QStringLiteral("Recent Tools");

// The strip of the five text tools used last, beside the text toolbar. A tool pressed on
// the toolbar that is not in the strip enters at the front, the last one drops out, the
// list is stored for every lesson's strip and the new front button pulses for 6 s. A strip
// button acts as the toolbar button it repeats.
class QLRecentTextToolsController : public QObject {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 5;
    static constexpr int kPulseSteps = 6;
    static constexpr double kFirstPulseWidth = 0.9;
    // The strip's own tools, until a stored list or a used tool replaces them.
    static constexpr std::array<int, kButtonCount> kOwnTags = {3050, 3052, 3054, 3055, 3056};

    explicit QLRecentTextToolsController(QLTextToolbarController& parent);
    ~QLRecentTextToolsController() override;

    QWidget* view() const { return mView; }

    static void updateRecentTextTools(const QList<int>& tags);
    // The stored list as it was stored; empty when there is none.
    static QVariantList getRecentTextTools();
    // The tags a tool button of the text toolbar may bring in: the group buttons alignment,
    // bullets and read tools, spelling, the symbol bank and the drawer's tools.
    static bool canEnterStrip(int tag);
    // The stored list made fit for the strip: entries that are not numbers, cannot enter
    // or come again are dropped, and the gaps are filled from the strip's own tags in
    // order. A list longer than the strip gives nothing.
    static std::optional<QList<int>> restoredTags(const QVariantList& stored, const QList<int>& own);

    // A tool was used (or, without a tag, the stored list is restored).
    void updateTextToolView(std::optional<int> tag);
    QList<int> currentTags() const;
    QLToolbarButton* buttonAt(int position) const;
    // The enabled flags, refreshed with the text toolbar's validation.
    void validateTextToolbarItems();
    bool isButtonEnabled(int position) const { return mEnabled.at(position); }

    const QLPulseBorderView& pulseBorder() const { return *mPulseBorder; }

private:
    void updateTextToolButtonPosition(const QList<int>& tags);
    void animateButton(QLToolbarButton* button);
    void togglePulseAnimation();
    void removeHighlightedBorder();

    QLTextToolbarController& mParentController;
    QPointer<QWidget> mView;
    QList<QLToolbarButton*> mButtons;
    QLPulseBorderView* mPulseBorder = nullptr;
    std::array<bool, kButtonCount> mEnabled{true, true, true, true, true};
    platform::ObserverToken mToolObserver;
};
