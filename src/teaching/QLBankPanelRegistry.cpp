/*
 * Finds the shared controller behind a teaching panel, prepares its view and keeps it on the
 * current document. Bank panels are built on first use, and mMade remembers which have been asked
 * for, while the word wallet is handled apart from them.
 */
#include "teaching/QLBankPanelRegistry.h"

#include "teaching/QLBankPanels.h"
#include "teaching/QLWordWalletController.h"

namespace {

// Asking for a bank panel's controller constructs it if it does not exist yet. The word wallet
// gives null.
QLBankPanelController* controllerFor(QLTeachingPanel panel)
{
    switch (panel) {
    case QLTeachingPanel::Symbols:
        return &QLSymbolsViewController::sharedManager();
    case QLTeachingPanel::WordBuilder:
        return &QLWordBuilderViewController::sharedManager();
    case QLTeachingPanel::PlaceValueCards:
        return &QLPlaceValueCardViewController::sharedManager();
    case QLTeachingPanel::WordWallet:
        break;
    }
    return nullptr;
}

constexpr QLTeachingPanel kBankPanels[] = {QLTeachingPanel::Symbols, QLTeachingPanel::WordBuilder,
                                          QLTeachingPanel::PlaceValueCards};

}  // namespace

QWidget* QLBankPanelRegistry::preparedPanelView(QLTeachingPanel panel, QLElementDrawingLayer&)
{
    if (panel == QLTeachingPanel::WordWallet) {
        QLWordWalletController& wallet = QLWordWalletController::sharedManager();
        wallet.setCurrentDocument(mDocument);
        return wallet.view();
    }
    QLBankPanelController* controller = controllerFor(panel);
    if (controller == nullptr)
        return nullptr;
    mMade[int(panel)] = true;
    // A panel made just now has missed the earlier document changes, so it is given the document
    // here.
    controller->setCurrentDocument(mDocument);
    controller->prepareForShowing();
    return controller->view();
}

void QLBankPanelRegistry::setCurrentDocument(QLCanvasDocument* document)
{
    mDocument = document;
    QLWordWalletController::sharedManager().setCurrentDocument(document);
    // Panels not yet made are skipped, since controllerFor would build them only to set a
    // document.
    for (QLTeachingPanel panel : kBankPanels)
        if (mMade[int(panel)])
            controllerFor(panel)->setCurrentDocument(document);
}

void QLBankPanelRegistry::documentWillClose(QLCanvasDocument* document)
{
    // Closing some other document leaves the panels alone. Closing the current one clears the
    // pointer everywhere, so that none is left to a closed document.
    if (document == mDocument)
        setCurrentDocument(nullptr);
}

void QLBankPanelRegistry::registerWithCanvas()
{
    static QLBankPanelRegistry registry;
    QLTeachingPanelControllers::setShared(&registry);
}
