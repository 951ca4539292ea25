/*
 * Holds the registered wallet in a borrowed pointer, null until setShared.
 */
#include "canvas/QLWordWallet.h"

namespace {

QLWordWallet* gWallet = nullptr;

}  // namespace

QLWordWallet* QLWordWallet::shared()
{
    return gWallet;
}

void QLWordWallet::setShared(QLWordWallet* wallet)
{
    gWallet = wallet;
}
