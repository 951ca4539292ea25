/*
 * Holds the single registered provider and asks it anew on each call, giving nullptr when it is
 * empty.
 */
#include "uicontrols/QLControlsDocument.h"

namespace {

QLControlsDocument::Provider& provider()
{
    static QLControlsDocument::Provider registered;
    return registered;
}

}  // namespace

void QLControlsDocument::setCurrentDocumentProvider(Provider newProvider)
{
    provider() = std::move(newProvider);
}

QLControlsDocument* QLControlsDocument::currentDocument()
{
    return provider() ? provider()() : nullptr;
}
