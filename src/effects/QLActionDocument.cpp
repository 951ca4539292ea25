/*
 * Keeps one process-wide callback and calls it afresh on each lookup, so no pointer to a lesson is
 * stored here.
 */
#include "effects/QLActionDocument.h"

namespace {

QLActionDocument::Provider& provider()
{
    static QLActionDocument::Provider registered;
    return registered;
}

}  // namespace

void QLActionDocument::setCurrentDocumentProvider(Provider newProvider)
{
    provider() = std::move(newProvider);
}

QLActionDocument* QLActionDocument::currentDocument()
{
    return provider() ? provider()() : nullptr;
}
