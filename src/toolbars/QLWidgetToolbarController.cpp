/*
 * Builds the widget bank's toolbar and turns its search text and category choice into adopter
 * searches. A category choice sets a flag and calls performSearch, which merges the choice with
 * the adopter's stored parameters, searches, then updates the display and the status line. The
 * controls are made in loadView and used without null checks, so the view must exist before the
 * other methods run.
 */
#include "toolbars/QLWidgetToolbarController.h"

#include "media/QLMediaServiceAdopter.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QLWidgetToolbarController::QLWidgetToolbarController(QLToolbarDocument* document)
    : QLMediaStripToolbarController(document)
{
    view();
}

QWidget* QLWidgetToolbarController::loadView()
{
    QWidget* root = makeRootView(kHeight);
    auto* row = new QHBoxLayout(root);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);

    auto* controls = new QWidget(root);
    controls->setFixedWidth(190);
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(6);
    mCatagoriesSearchField = new QLSearchField(controls);
    column->addWidget(mCatagoriesSearchField);
    mCatagoriesPopup = new QLPopUpButton(controls);
    mCatagoriesPopup->setFixedHeight(24);
    mCatagoriesPopup->setToolTip(localized("WIDGET FILTER"));
    column->addWidget(mCatagoriesPopup);
    mStatusField = new QLabel(controls);
    mStatusField->setStyleSheet(QStringLiteral("color: #4f6279;"));
    column->addWidget(mStatusField);
    column->addStretch(1);
    row->addWidget(controls);

    // The strip takes the width left over by the 190-pixel controls column and the one-pixel
    // holder.
    row->addWidget(makeStripHolder(root), 1);

    mGeneralTBHolderView = new QWidget(root);
    mGeneralTBHolderView->setFixedWidth(1);
    row->addWidget(mGeneralTBHolderView);

    connect(mCatagoriesPopup, &QLPopUpButton::action, this, &QLWidgetToolbarController::searchCatagoryChanged);
    return root;
}

void QLWidgetToolbarController::loadSearchCatagoriesView()
{
    fillList(mCatagoriesPopup, localized("filterByCategory"),
             mMediaServiceAdopter != nullptr ? mMediaServiceAdopter->getCategories() : QStringList());
}

void QLWidgetToolbarController::didBecomeActive()
{
    if (!mCatagoriesSearchField->hasFocus())
        mCatagoriesSearchField->setFocus();
}

QWidget* QLWidgetToolbarController::setNextKeyViews()
{
    QWidget::setTabOrder(mCatagoriesSearchField, mCatagoriesPopup);
    return mCatagoriesPopup;
}

void QLWidgetToolbarController::searchCatagoryChanged()
{
    // Without the flag performSearch would keep the category already stored in the adopter.
    mSearchCatagoryChanged = true;
    performSearch();
}

void QLWidgetToolbarController::performSearch()
{
    if (mMediaServiceAdopter != nullptr) {
        const QVariantMap current = mMediaServiceAdopter->searchParameters();
        // A filter that did not change keeps the adopter's stored value; a changed resource type
        // takes the list from getTypes() instead.
        const QStringList types =
            mResourceTypeChanged ? mMediaServiceAdopter->getTypes() : current.value(keyTypes).toStringList();
        QString category = current.value(keyCategoryName).toString();
        if (mSearchCatagoryChanged)
            category = chosenEntryOr(mCatagoriesPopup, localized("AllCategory"));
        mMediaServiceAdopter->setMSearchParameters({{keyCategoryName, category}, {keyTypes, types}});
        mMediaServiceAdopter->searchWithString(mCatagoriesSearchField->text());
    }
    // Both flags are spent here even without an adopter, so one choice affects only one search.
    mResourceTypeChanged = false;
    mSearchCatagoryChanged = false;
    mAnimationController->displayView();
    updateStatusString();
}
