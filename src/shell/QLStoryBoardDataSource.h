#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QLUDocument;

// What one thumbnail shows.
struct QLStoryBoardItemProperties {
    QImage image;
    bool hideControls = true;
    QString mediaIdentifier;
    int index = -1;
    // The page has no thumbnail yet: the image is a plain sheet.
    bool isPlaceholder = false;
};

// The page operations of the storyboard and the side panel on their lesson's page list.
// It keeps no pages of its own: every answer is read from the lesson when asked. While the
// lesson's page undo manager undoes or redoes, each operation takes the page list's undo
// variant. Indexes are page positions; any outside the list give NO and change nothing.
class QLStoryBoardDataSource {
public:
    static constexpr int kMaxPageCount = 200;
    static constexpr const char* kPageLimitMessageKey = "PAGE_LIMIT_STR";
    static constexpr const char* kDeleteTitleKey = "QUILLORA_DELETE";
    static constexpr const char* kDeleteQuestionKey = "DO_U_WANT_TO_DELETE_PAGE";

    QLUDocument* document() const { return mDocument; }
    void setDocument(QLUDocument* document) { mDocument = document; }

    int numberOfMediaItems() const;
    // A page without a thumbnail yet shows the placeholder while its picture is made.
    std::optional<QLStoryBoardItemProperties> propertiesOfItemAtIndex(int index) const;
    // Has the page's thumbnail made on a worker; the browsers ask for the pages they show.
    void requestThumbnailForItemAtIndex(int index) const;

    // The last page can be neither cut nor removed.
    bool shouldEnableCut() const;
    bool shouldEnableRemove() const { return shouldEnableCut(); }
    bool shouldEnablePaste() const;

    void selectItemAtIndex(int index);
    // Makes the page active and returns to the mode current before the browser.
    void itemDoubleClickedAtIndex(int index);
    // Add and paste refuse at the page limit with an alert. Add inserts at the index.
    bool pasteItemAtIndex(int index);
    bool copyItemAtIndex(int index);
    bool cutItemAtIndex(int index);
    // Asks first, unless undoing or redoing.
    bool removeItemAtIndex(int index);
    bool addItemAtIndex(int index);
    // `to` counts after the page is taken out. The order is the lesson's content, so a
    // move edits the lesson; the page undo steps, which name pages by position, are
    // dropped, and a move itself is not undoable.
    bool moveItemAtIndex(int from, int to);
    void viewDidScrollToIndex(int) {}

private:
    bool isUndoMode() const;
    bool refusesAtPageLimit() const;
    void markEdited() const;

    QLUDocument* mDocument = nullptr;
};
