#pragma once

#include "platform/NotificationCenter.h"

#include <QObject>
#include <QPointer>
#include "toolbars/QLPollingTimer.h"

#include <QTimer>

#include <array>

class QLMainToobarView;
class QLToolbarButton;
class QLToolbarDocument;
class QWidget;

// Name posted (object nil) after the mode buttons' pressed or highlighted look changed.
inline const QString kMainToolbarItemChanged = QStringLiteral("MainToolbarItemChanged");

// What the main toolbar asks of the lesson's toolbar controller.
class QLMainToolbarDelegate {
public:
    virtual ~QLMainToolbarDelegate() = default;
    // A HubMenu, mode or clipboard button was pressed.
    virtual void showToolbarFor(QLToolbarButton* button) = 0;
    // The shown secondary toolbar (1-5), 0 when none.
    virtual int currentToolbarIdentifier() const = 0;
};

// The always-visible bar of a lesson window: the HubMenu, mode and clipboard buttons
// (tags 0-6), the tool and edit buttons (50-62) and the page controls (63-65). Tools and
// edits go to the document as tags, the page controls as controls, the mode buttons to
// the toolbar controller; every 0.5 s it asks the document which buttons are enabled
// and which tools are chosen.
class QLMainToolbarController : public QObject {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    static constexpr int kPollingMilliseconds = 500;
    static constexpr int kFirstToolTag = 50;
    static constexpr int kLastToolTag = 62;
    static constexpr int kLastPageTag = 65;

    explicit QLMainToolbarController(QLToolbarDocument* document);
    ~QLMainToolbarController() override;

    QWidget* view() const;
    // Null once the lesson closes: polls are skipped, presses do nothing.
    QLToolbarDocument* currentDocument() const { return mDocument; }
    void setDocument(QLToolbarDocument* document) { mDocument = document; }
    QLMainToolbarDelegate* toolbarController() const { return mToolbarController; }
    void setToolbarController(QLMainToolbarDelegate* controller) { mToolbarController = controller; }

    // Starts polling every 0.5 s; a timer started before is stopped first.
    void initializeToolbar();
    void stopPolling();
    const QTimer* statusTimer() const { return mStatusUpdateTimer.timer(); }
    void validateMainToolbarItems();

    // The enabled flag the polling set for a tag of 50-65.
    bool itemStatus(int tag) const;

    // Button actions: tools and edits (50-62), mode buttons (0-6), page controls (63-65).
    void performAction(QLToolbarButton* button);
    void showToolbar(QLToolbarButton* button);
    void performPageAction(QLToolbarButton* button);

    // The selection's kinds (1 shape, 2 text, 4 widget, 8 media, OR-ed) highlight their
    // mode button; the shown toolbar's button stays pressed.
    void highlightSelectionFor(int selectionType);
    // The pressed state of the shown toolbar's button (0 when the toolbar closes).
    void setToolbarItemState(int state);
    void updateMainToolbarItems();

    // The last direct button of the bar with the tag; null when there is none.
    QLToolbarButton* toolbarButtonWithTag(int tag) const;
    QLToolbarButton* hubMenuButton() const { return toolbarButtonWithTag(0); }
    QLToolbarButton* nextPageButton() const { return toolbarButtonWithTag(kLastPageTag); }
    // The keyboard loop from the bar through its buttons, left to right.
    void setNextKeyViews();

private:
    void buildView();
    void documentModeChanged();
    // A drop left play mode: the select button is pressed and active.
    void enableSelectToolButtonActiveState();
    void setActive(QLToolbarButton* button, bool active);
    QLToolbarButton* modeButtonForToolbar(int identifier) const;

    QLToolbarDocument* mDocument;
    QLMainToolbarDelegate* mToolbarController = nullptr;
    QPointer<QLMainToobarView> mView;
    QLPollingTimer mStatusUpdateTimer;
    std::array<bool, kLastPageTag - kFirstToolTag + 1> mStatus;
    QPointer<QLToolbarButton> mPreviousSelectedItem;
    QPointer<QLToolbarButton> mPreviousActiveToolbarItem;
    platform::ObserverToken mItemChangedObserver;
    platform::ObserverToken mModeObserver;
    platform::ObserverToken mSelectToolObserver;
};
