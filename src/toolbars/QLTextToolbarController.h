#pragma once

#include "platform/NotificationCenter.h"
#include "toolbars/QLPaletteWindow.h"
#include "toolbars/QLSecondaryToolbar.h"
#include "toolbars/QLTextDrawer.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLToolsViewController.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include "toolbars/QLPollingTimer.h"

#include <QTimer>

#include <memory>

class QLRecentTextToolsController;
class QLToolbarButton;
class QLToolbarDocument;

// Posted with the pressed text tool's tag for the recent text tools.
inline const QString kUpdateRecentTextToolbarMenu = QStringLiteral("UpdateRecentTextToolbarMenu");
// Posted by text objects when the attributes at the insertion point change.
inline const QString kUpdateToolBarStatus = QStringLiteral("UpateToolBarStatus");

// The text strip: text tools, font family and size, bold, italic, underline, alignment,
// bullets, spelling, the read tools, the on-screen keyboard, the symbol bank and the
// drawer of teaching text tools. Every command goes to the lesson as a tag; the buttons
// follow the lesson once a second, the font lists its font notifications.
class QLTextToolbarController : public QObject, public QLSecondaryToolbar, public QLListToolViewControllerDataDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 52;
    static constexpr int kPollingMilliseconds = 1000;
    static constexpr double kFontRetrySeconds = 0.05;
    static constexpr int kRecentFonts = 5;
    static inline const QStringList kFontSizes{"10", "12", "14", "16", "18", "20", "24", "26",
                                               "28", "36", "48", "60", "72", "90", "120"};
    static constexpr int kDefaultSizeEntry = 4;

    explicit QLTextToolbarController(QLToolbarDocument* document);
    ~QLTextToolbarController() override;

    // QLSecondaryToolbar
    QWidget* view() override { return mView; }
    int toolbarIdentifier() const override { return 2; }
    void didBecomeActive() override;
    QWidget* setNextKeyViews() override;
    void stopPolling() override;

    QLToolbarDocument* currentDocument() const { return mDocument; }
    // Starts polling every second and follows the lesson's font 0.05 s later.
    void initializeToolbar();
    void setDefaultFontValues();
    void validateTextToolbarItems();
    void updateState();
    const QTimer* statusTimer() const { return mStatusUpdateTimer.timer(); }
    // The enabled flag of a tag the polling asks about.
    bool status(int tag) const { return mStatus.value(tag, true); }

    QLPopUpButton* fontPopUp() const { return mFontPopUp; }
    QLPopUpButton* fontSizePopUp() const { return mFontSizePopUp; }
    const QStringList& lastFiveSelectedFontNames() const { return mLastFiveSelectedFontNames; }
    const QStringList& availableFontNames() const { return mAvailableFontNames; }
    QLTextDrawer& textDrawer() { return mTextDrawer; }
    QLPaletteWindow& toolsWindow() { return mToolsWindow; }
    QLListToolViewController& listToolViewController() const { return *mListToolViewController; }
    QImage textAlignmentIcon() const { return mTextAlignmentIcon; }
    QLRecentTextToolsController& recentTextToolsController() const { return *mRecentTextToolsController; }

    // Any button of the strip or the drawer by its tag; null when there is none.
    QLToolbarButton* toolbarButtonWithTag(int tag) const;
    // The picture of the button with the tag, without its state's background; null when
    // there is none.
    QImage pictureForTag(int tag) const { return mPictures.value(tag); }
    // The buttons the lesson presses on behalf of element actions: 3025, 3050, 3054.
    QLToolbarButton* buttonWithTag(int tag) const;
    void performAction(QLToolbarButton* button);
    void didSelectTool(QLToolsItem* tool, QObject* controller) override;
    void selectedFontSize();
    void selectedFont();
    // Bold (11), italic (34), underline (32) from the keyboard of this lesson's window.
    void handleTextKeyDownCommand(int keyCode);

    // The installed families without the ".Keyboard" family.
    static QStringList availableFontFamilyNames(const QStringList& families);

private:
    void buildView();
    QLToolbarButton* addButton(QWidget* parent, int tag, const char* picture);
    void setPicture(int tag, const QImage& picture);
    void configurePalette(int tag);
    void observeFontSize();
    void observeFontName();
    void updateCurrentFontSize(const platform::Notification& note);
    void updateCurrentFontName(const platform::Notification& note);
    QImage iconForTextAlignment() const;

    QLToolbarDocument* mDocument;
    QPointer<QWidget> mView;
    QPointer<QWidget> mDefaultToolbarView;
    QPointer<QWidget> mAuxToolbarView;
    QPointer<QLPopUpButton> mFontPopUp;
    QPointer<QLPopUpButton> mFontSizePopUp;
    QStringList mLastFiveSelectedFontNames;
    QStringList mAvailableFontNames;
    QLTextDrawer mTextDrawer;
    QMap<int, QLToolsItems> mPalettes;
    QMap<int, bool> mStatus;
    QMap<int, QImage> mPictures;
    std::unique_ptr<QLListToolViewController> mListToolViewController;
    QLPaletteWindow mToolsWindow;
    std::unique_ptr<QLRecentTextToolsController> mRecentTextToolsController;
    QLPollingTimer mStatusUpdateTimer;
    QImage mTextAlignmentIcon;
    int mCurrentAlignment = 3014;
    platform::ObserverToken mFontSizeObserver;
    platform::ObserverToken mFontNameObserver;
    platform::ObserverToken mKeyObserver;
    platform::ObserverToken mStateObserver;
};
