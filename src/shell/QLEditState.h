#pragma once

#include "shell/QLEditingState.h"

#include <memory>

class QLCanvasDrawing;
class QLCanvasView;

// The edit mode: the view that holds the active page shows it over the whole holder, the
// other view is empty and hidden; the page controls move through the pages and add pages
// at the end.
class QLEditState : public QLEditingState {
public:
    explicit QLEditState(QLStateMachine& machine) : QLEditingState(machine, Variant::kEdit) {}

    int currentIndex() const { return mCurrentIndex; }
    void setCurrentIndex(int index) { mCurrentIndex = index; }
    int pageCount() const { return mPageCount; }
    void setPageCount(int count) { mPageCount = count; }

    void becomeActiveState() override;

    void showNextPage(QAbstractButton* sender) override;
    void showPreviousPage(QAbstractButton* sender) override;
    // The new page is shown with the select tool.
    void createAndShowNewPage(QAbstractButton* sender) override;
    // The page with the Id becomes the active page and is shown.
    void switchToPage(const QString& pageID);
    // Page Down and Up, Home and End show the next, previous, first and last page (Page Down
    // adds none); false for other keys.
    bool showPageForKey(int key);
    void loadActivePageForView(QLCanvasView* view);
    // The badge of the active page's number.
    QImage createImage() override;

protected:
    bool hasPreviousPage() const override;
    bool nextShowsAddPage() const override;
    bool nextAddsPage() const override { return mPageCount == mCurrentIndex + 1; }

private:
    void moveToPage(bool next);
    void showPage(const std::shared_ptr<QLCanvasDrawing>& page);

    int mCurrentIndex = 0;
    int mPageCount = 0;
};
