/*
 * Looks up the current document through one replaceable callback, run afresh each time.
 */
#include "factory/QLFactoryDocument.h"

namespace {

QLFactoryDocument::Provider& provider()
{
    static QLFactoryDocument::Provider registered;
    return registered;
}

}  // namespace

void QLFactoryDocument::setCurrentDocumentProvider(Provider newProvider)
{
    provider() = std::move(newProvider);
}

QLFactoryDocument* QLFactoryDocument::currentDocument()
{
    // Calling an empty std::function throws, hence the test first.
    return provider() ? provider()() : nullptr;
}
