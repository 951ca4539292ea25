#pragma once

#include "toolbars/QLSecondaryToolbar.h"
#include "uicontrols/QLMultimediaAnimationController.h"
#include "uicontrols/QLMultimediaProtocols.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLSearchField.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <memory>

class QLMediaServiceAdopter;
class QLToolbarDocument;

// What the widget and multimedia toolbars ask of the toolbar controller.
class QLMediaToolbarDelegate {
public:
    virtual ~QLMediaToolbarDelegate() = default;
    // Slides the shown toolbar away.
    virtual void closeCurrentToolbar() = 0;
    // Removes the toolbar at once.
    virtual void hideCurrentToolbar(QLSecondaryToolbar* toolbar) = 0;
    // Presses the main toolbar's button with the tag, as a hot key does.
    virtual void sendMainToolbarAction(int tag) = 0;
};

// A sliding toolbar over a media adopter's search: a strip of the results' thumbnails, a
// keyword field whose search runs 0.1 s after the last keystroke, a category list and a
// status line of the results shown. Choosing a thumbnail puts the item on the page and
// closes the toolbar.
class QLMediaStripToolbarController : public QObject,
                                      public QLSecondaryToolbar,
                                      public QLMultimediaAnimationProtocol,
                                      public QLMultimediaAnimationDelegateProtocol {
    Q_OBJECT
public:
    static constexpr double kSearchDelaySeconds = 0.1;

    ~QLMediaStripToolbarController() override;

    // Built on first use, then searched.
    QWidget* view() override;

    QLMediaServiceAdopter* mediaServiceAdopter() const { return mMediaServiceAdopter; }
    // Takes the adopter (null for none); a built toolbar searches it afresh.
    void setMediaServiceAdopter(QLMediaServiceAdopter* adopter);
    void setDelegate(QLMediaToolbarDelegate* delegate) { mDelegate = delegate; }
    QLMultimediaAnimationController& animationController() const { return *mAnimationController; }
    QLSearchField* searchField() { return view() != nullptr ? mCatagoriesSearchField : nullptr; }
    QLPopUpButton* catagoriesPopup() { return view() != nullptr ? mCatagoriesPopup : nullptr; }
    QString statusString() const { return mStatusString; }

    virtual void loadSearchCatagoriesView() = 0;
    virtual void performSearch() = 0;
    // The search runs 0.1 s after the last keystroke.
    void textDidChange();
    void updateStatusString();
    void updateStatusStringWithStartingIndex(int start);

    // QLMultimediaAnimationProtocol
    int numberOfMediaItems() const override;
    QVariantMap propertiesOfItemAtIndex(int index) override;
    // QLMultimediaAnimationDelegateProtocol
    void viewDidScrollToIndex(int index) override;
    void addMediaToCanvasForIndex(int index) override;
    QWidget* holderView() const override { return mMultimediaHolderView; }

protected:
    explicit QLMediaStripToolbarController(QLToolbarDocument* document);

    // Makes the root view and every outlet; the keyword field, the category list, the
    // status field and the strip's holder (makeStripHolder) are the base's.
    virtual QWidget* loadView() = 0;
    // Every search input counts as changed, the lists are filled again and a search runs.
    virtual void searchAfresh();
    // The toolbar's background at its height.
    static QWidget* makeRootView(int height);
    QWidget* makeStripHolder(QWidget* parent);
    // The first entry, then the others; the first one chosen.
    static void fillList(QLPopUpButton* list, const QString& first, const QStringList& others);
    // The chosen entry's text, or the fallback while the first entry is chosen.
    static QString chosenEntryOr(const QLPopUpButton* list, const QString& fallback);
    static QString localized(const char* key);

    QLToolbarDocument* mDocument;
    QLMediaToolbarDelegate* mDelegate = nullptr;
    QLMediaServiceAdopter* mMediaServiceAdopter = nullptr;
    QPointer<QWidget> mView;
    QPointer<QWidget> mMultimediaHolderView;
    QPointer<QLabel> mStatusField;
    QPointer<QLSearchField> mCatagoriesSearchField;
    QPointer<QLPopUpButton> mCatagoriesPopup;
    std::unique_ptr<QLMultimediaAnimationController> mAnimationController;
    bool mSearchCatagoryChanged = true;
    bool mResourceTypeChanged = true;

private:
    bool mViewLoaded = false;
    void setStatusString(const QString& status);

    QString mStatusString;
};
