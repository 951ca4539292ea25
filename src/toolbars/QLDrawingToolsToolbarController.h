#pragma once

#include "platform/NotificationCenter.h"
#include "platform/gui/Color.h"
#include "toolbars/QLPaletteWindow.h"
#include "toolbars/QLSecondaryToolbar.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLToolsViewController.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include "toolbars/QLPollingTimer.h"

#include <QTimer>

#include <memory>
#include <optional>

class QLToolbarButton;
class QLToolbarDocument;
class QLToolsViewController;

// The drawing tools strip: the pen, shape and line palettes, and the line width. A tool
// chosen in a palette goes to the lesson as its tag; the buttons' pressed looks follow
// the lesson once a second, the line width follows the lesson's width notification.
class QLDrawingToolsToolbarController : public QObject, public QLSecondaryToolbar, public QLToolsViewControllerDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 52;
    static constexpr int kPollingMilliseconds = 1000;
    static constexpr int kIconSide = 64;
    static inline const QStringList kLineWidths{"1", "3", "6", "12", "24", "48", "96"};
    // Wide enough for the width sample in the left third and a two-digit width beside it.
    static constexpr QSize kLineWidthPopUpSize{84, 24};

    explicit QLDrawingToolsToolbarController(QLToolbarDocument* document);
    ~QLDrawingToolsToolbarController() override;

    // QLSecondaryToolbar
    QWidget* view() override;
    int toolbarIdentifier() const override { return 1; }
    void didBecomeActive() override;
    QWidget* setNextKeyViews() override;
    void stopPolling() override;

    QLToolbarDocument* currentDocument() const { return mDocument; }
    QLPopUpButton* ibLineWithPopUpbutton() const { return mLineWidthPopUp; }
    QLToolbarButton* buttonWithTag(int tag) const;
    QLToolsViewController& toolsViewController() const { return *mToolsViewController; }
    QLPaletteWindow& toolsWindow() { return mToolsWindow; }
    const QTimer* statusTimer() const { return mStatusUpdateTimer.timer(); }

    void performAction(QLToolbarButton* button);
    void didSelectTool(QLToolsItem* tool, QObject* controller) override;
    void selectedLineWidth();
    void validateDrawingToolbarItems();

    // The pen table's stroke colour of a pen or highlighter (2002-2009).
    static std::optional<platform::Color> penColour(int tag);
    // The palettes as they would open now.
    void configureAndShowPenTools();
    void configureAndShowShapeTools();
    void configureAndShowLineTools();

private:
    void buildView();
    void strokeWidthChanged(const platform::Notification& note);
    // -1 selects no entry and shows nothing; a width outside the list selects none and
    // still shows itself.
    void showWidth(int width);
    void observeWidth();
    void markActiveTool(QLToolsItems& items) const;
    void createIcons(QLToolsItems& items, const QStringList& identifiers, bool shapes) const;

    QLToolbarDocument* mDocument;
    QPointer<QWidget> mView;
    QPointer<QLPopUpButton> mLineWidthPopUp;
    QLToolsItems mPenTools;
    QLToolsItems mShapeTools;
    QLToolsItems mLineTools;
    std::unique_ptr<QLToolsViewController> mToolsViewController;
    QLPaletteWindow mToolsWindow;
    QLPollingTimer mStatusUpdateTimer;
    platform::ObserverToken mWidthObserver;
};
