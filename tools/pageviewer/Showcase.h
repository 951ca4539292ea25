#pragma once

#include <QObject>

#include <memory>
#include <vector>

class QLFloatingWC;
class QLMainWindowController;
class QLPopUpButton;
class QLToolbarButton;
class QLToolsViewController;
class PageView;
class ViewerContextMenu;
class ViewerHubMenu;
class ViewerMediaStrip;
class QWidget;

// The page viewer: the main window with a toolbar and the page, and the windows its
// buttons open.
class Showcase : public QObject {
    Q_OBJECT
public:
    // The lesson to show; the sample lesson when empty.
    explicit Showcase(const QString& lessonPath);
    ~Showcase() override;

    QLMainWindowController& mainWindow() { return *mMainWindow; }
    PageView& pageView() { return *mPageView; }

    void openShapesPalette();
    void openFontList();
    void openLineWidthList();
    // The context menu of an object on the page, with its submenu open.
    void openContextMenu();
    // A media strip along the bottom of the page.
    void openMediaStrip();
    // The main menu panel with three recent lessons, or with the view modes open; right
    // to left when asked.
    void openHubMenu(bool viewModes, bool rightToLeft);
    void runAlert();
    void runSettings();
    void runAbout();

private:
    QWidget* buildContent();
    QLToolbarButton* addButton(QWidget* toolbar, const QString& picture, const QString& tip, int x);

    QString mLessonPath;
    std::unique_ptr<QLMainWindowController> mMainWindow;
    std::unique_ptr<QLFloatingWC> mPalette;
    std::unique_ptr<QLToolsViewController> mShapesPalette;
    QLToolbarButton* mShapesButton = nullptr;
    QLPopUpButton* mFontPopUp = nullptr;
    QLPopUpButton* mLineWidthPopUp = nullptr;
    PageView* mPageView = nullptr;
    std::unique_ptr<ViewerContextMenu> mContextMenu;
    std::unique_ptr<ViewerMediaStrip> mMediaStrip;
    std::unique_ptr<ViewerHubMenu> mHubMenu;
};
