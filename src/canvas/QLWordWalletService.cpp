/*
 * Holds the registered wallet service in a borrowed pointer, null until setShared is called.
 */
#include "canvas/QLWordWalletService.h"

namespace {

QLWordWalletService* gWallet = nullptr;

}  // namespace

QLWordWalletService* QLWordWalletService::shared()
{
    return gWallet;
}

void QLWordWalletService::setShared(QLWordWalletService* wallet)
{
    gWallet = wallet;
}
