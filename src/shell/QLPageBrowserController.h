#pragma once

#include "shell/QLStoryBoardBrowserItem.h"

#include <QObject>
#include <QStringList>

#include <optional>

class QLStoryBoardDataSource;
struct QLStoryBoardItemProperties;
class QLStoryBoardViewController;
class QLUDocument;

// What the storyboard and the side panel share: the page operations of their thumbnails,
// done through the data source; after each that succeeds the browser of the current view
// mode shows the change and registers its inverse on the lesson's page undo manager. The
// inverse always goes to the storyboard's controller, which runs it through its own data
// source (then in undo mode) and hands the view update to the current browser again.
class QLPageBrowserController : public QObject {
    Q_OBJECT
public:
    explicit QLPageBrowserController(QObject* parent = nullptr);

    QLStoryBoardDataSource* dataSource() const { return mDataSource; }
    void setDataSource(QLStoryBoardDataSource* dataSource) { mDataSource = dataSource; }
    QLUDocument* document() const;

    bool shouldEnableCut() const;
    bool shouldEnableRemove() const;
    bool shouldEnablePaste() const;

    virtual int selectedItemIndex() const = 0;
    virtual void selectItemAtIndex(int index) = 0;
    // A click on the selected thumbnail.
    virtual void itemDoubleClickedAtIndex(int index) = 0;
    // The new page goes after page n; n + 1 is the paste position.
    virtual bool addItemAtIndex(int n);
    virtual bool removeItemAtIndex(int n);
    bool pasteItemAtIndex(int n);
    bool cutItemAtIndex(int n);
    virtual bool copyItemAtIndex(int index);
    virtual bool moveItemAtIndex(int from, int to) = 0;

    // View updates after an operation; each registers the inverse.
    virtual void pastePageAtIndex(int n) = 0;
    virtual void cutPageAtIndex(int n) = 0;
    virtual void removePageAtIndex(int n) = 0;
    virtual void addPageAtIndex(int n) = 0;

    // The commands on the selected page: paste goes after it, add puts a new page after it.
    void pasteButtonClicked();
    void cutButtonClicked();
    void copyButtonClicked();
    void removeButtonClicked();
    void addButtonClicked();
    // The main toolbar's cut, copy, paste, undo, redo and delete on pages; nothing for the
    // other tags.
    std::optional<bool> validatePageCommand(int tag) const;
    bool performPageCommand(int tag);

    // The lesson's drag identity: only its own thumbnails take a dropped page.
    QString dragSourceIdentifier() const;

    // The title under a thumbnail: the localised "PAGE" with the page number. The strings
    // table and the locale stay as they are while the program runs, so each title is made once.
    QString pageTitle(int index) const;
    QLStoryBoardBrowserItem itemFromProperties(const QLStoryBoardItemProperties& properties);

protected:
    // The page of the Id has its thumbnail now.
    virtual void showThumbnail(const QString& pageID) = 0;
    enum class Inverse { kCut, kPaste, kAdd, kRemove };
    // The browser of the current view mode; null in the modes without one.
    QLPageBrowserController* currentStateBrowser() const;
    void registerInverse(Inverse inverse, int index) const;
    QLStoryBoardViewController* storyBoardController() const;

private:
    // After an operation that was done, the current browser shows it.
    bool showDone(bool done, void (QLPageBrowserController::*update)(int), int index);
    QLStoryBoardDataSource* mDataSource = nullptr;
    mutable QString mPageTitleFormat;
    mutable QStringList mPageTitles;
};
