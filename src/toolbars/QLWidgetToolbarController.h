#pragma once

#include "toolbars/QLMediaStripToolbarController.h"

#include <QPointer>

class QLToolbarDocument;

// The sliding toolbar of the widget bank: a strip of thumbnails searched through the
// lesson's widget adopter, a search field, a category list and a status line; choosing a
// thumbnail puts the widget on the page and closes the toolbar.
class QLWidgetToolbarController : public QLMediaStripToolbarController {
    Q_OBJECT
public:
    static constexpr int kHeight = 132;

    explicit QLWidgetToolbarController(QLToolbarDocument* document);

    // QLSecondaryToolbar
    int toolbarIdentifier() const override { return 4; }
    void didBecomeActive() override;
    QWidget* setNextKeyViews() override;
    QWidget* generalPropertiesHolder() override { return mGeneralTBHolderView; }

    void loadSearchCatagoriesView() override;
    void searchCatagoryChanged();
    void performSearch() override;

private:
    QWidget* loadView() override;

    QPointer<QWidget> mGeneralTBHolderView;
};
