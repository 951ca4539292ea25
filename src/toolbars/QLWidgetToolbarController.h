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

// What the widget toolbar asks of the toolbar controller.
class QLWidgetToolbarDelegate {
public:
    virtual ~QLWidgetToolbarDelegate() = default;
    virtual void closeCurrentToolbar() = 0;
    // Presses the main toolbar's button with the tag, as a hot key does.
    virtual void sendMainToolbarAction(int tag) = 0;
};

// The sliding toolbar of the widget bank: a strip of thumbnails searched through the
// lesson's widget adopter, a search field, a category list and a status line; choosing a
// thumbnail puts the widget on the page and closes the toolbar.
class QLWidgetToolbarController : public QObject,
                                  public QLSecondaryToolbar,
                                  public QLMultimediaAnimationProtocol,
                                  public QLMultimediaAnimationDelegateProtocol {
    Q_OBJECT
public:
    static constexpr int kHeight = 132;
    static constexpr double kSearchDelaySeconds = 0.1;

    explicit QLWidgetToolbarController(QLToolbarDocument* document);
    ~QLWidgetToolbarController() override;

    // QLSecondaryToolbar
    QWidget* view() override { return mView; }
    int toolbarIdentifier() const override { return 4; }
    void didBecomeActive() override;
    QWidget* setNextKeyViews() override;
    QWidget* generalPropertiesHolder() override { return mGeneralTBHolderView; }

    QLMediaServiceAdopter* mediaServiceAdopter() const { return mMediaServiceAdopter; }
    // Takes the adopter (null for none) and searches it.
    void setMediaServiceAdopter(QLMediaServiceAdopter* adopter);
    void setDelegate(QLWidgetToolbarDelegate* delegate) { mDelegate = delegate; }
    QLMultimediaAnimationController& animationController() const { return *mAnimationController; }
    QLSearchField* searchField() const { return mCatagoriesSearchField; }
    QLPopUpButton* catagoriesPopup() const { return mCatagoriesPopup; }
    QString statusString() const { return mStatusString; }

    void loadSearchCatagoriesView();
    // The search runs 0.1 s after the last keystroke.
    void textDidChange();
    void searchCatagoryChanged();
    void performSearch();
    void updateStatusString();
    void updateStatusStringWithStartingIndex(int start);

    // QLMultimediaAnimationProtocol
    int numberOfMediaItems() const override;
    QVariantMap propertiesOfItemAtIndex(int index) override;
    // QLMultimediaAnimationDelegateProtocol
    void viewDidScrollToIndex(int index) override;
    void addMediaToCanvasForIndex(int index) override;
    QWidget* holderView() const override { return mMultimediaHolderView; }

private:
    void buildView();
    void setStatusString(const QString& status);

    QLToolbarDocument* mDocument;
    QLWidgetToolbarDelegate* mDelegate = nullptr;
    QLMediaServiceAdopter* mMediaServiceAdopter = nullptr;
    QPointer<QWidget> mView;
    QPointer<QWidget> mMultimediaHolderView;
    QPointer<QWidget> mGeneralTBHolderView;
    QPointer<QLabel> mStatusField;
    QPointer<QLSearchField> mCatagoriesSearchField;
    QPointer<QLPopUpButton> mCatagoriesPopup;
    std::unique_ptr<QLMultimediaAnimationController> mAnimationController;
    bool mSearchCatagoryChanged = true;
    bool mResourceTypeChanged = true;
    QString mStatusString;
};
