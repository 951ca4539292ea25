// Pictures, documents, sounds, videos, web widgets and Flash movies with their "Source" and a
// widget's "State"; the word-builder and place-value cards.

#include "fileformat/QLConfinedPaths.h"
#include "fileformat/QLReaderAttach.h"
#include "fileformat/QLReaderFamilies.h"
#include "fileformat/QLReaderHandlers.h"

#include "model/QLCard.h"
#include "model/QLElementNameSpace.h"
#include "model/QLMediaElements.h"
#include "model/QLSource.h"
#include "model/QLWidget.h"

namespace {

namespace names = QLElementNameSpace;

// The source of the media object whose element encloses it. A widget's source is the
// widget's identifier, not a file.
void startSource(QLDocument& document, const QLStartTag&)
{
    auto source = std::make_unique<QLSource>();
    auto* owner = openObjectAs<QLElement>(document, 1);
    if (!owner || !isOneOf(document.openElementName(1), {&names::image, &names::document, &names::audio,
                                                         &names::video, &names::widget, &names::flash}))
        return;
    source->setPathIsID(dynamic_cast<QLWidget*>(owner) != nullptr);
    if (!owner->setSource(source.get()))
        return;
    owner->setCurrentElement(source.get());
    document.setOpenObject(source.release());
}

// A file's path inside the unpacked package, or no path when the text leads out of its
// resources; a widget's identifier as it is.
void sourceText(QLDocument& document, const std::string& text)
{
    auto* source = openObjectAs<QLSource>(document, 0);
    if (!source)
        return;
    if (source->pathIsID()) {
        source->setPath(text);
        return;
    }
    source->setPathCharacter(text, document.documentPath());
    source->setPath(confinedResourcePath(source->path(), document.documentPath()));
}

void startState(QLDocument& document, const QLStartTag&)
{
    auto* widget = openObjectAs<QLWidget>(document, 1);
    if (!widget || document.openElementName(1) != names::widget)
        return;
    auto* state = new QLState;
    widget->setState(state);
    widget->setCurrentElement(state);
    document.setOpenObject(state);
}

void stateText(QLDocument& document, const std::string& text)
{
    if (auto* state = openObjectAs<QLState>(document, 0))
        state->setState(text);
}

}  // namespace

void addMediaHandlers(QLReaderHandlers& handlers)
{
    handlers.addStartTag(names::image, startPageObject<QLImage>);
    handlers.addStartTag(names::document, startPageObject<QLDocumentFile>);
    handlers.addStartTag(names::audio, startPageObject<QLAudio>);
    handlers.addStartTag(names::video, startPageObject<QLVideo>);
    handlers.addStartTag(names::widget, startPageObject<QLWidget>);
    handlers.addStartTag(names::flash, startPageObject<QLFlash>);
    handlers.addStartTag(names::source, startSource);
    handlers.addText(names::source, sourceText);
    handlers.addStartTag(names::state, startState);
    handlers.addText(names::state, stateText);

    handlers.addStartTag(names::begincard, startPageObject<QLBeginCard>);
    handlers.addStartTag(names::middlecard, startPageObject<QLMiddleCard>);
    handlers.addStartTag(names::endcard, startPageObject<QLEndCard>);
    handlers.addStartTag(names::alphabetcard, startPageObject<QLAlphabetCard>);
    handlers.addStartTag(names::placevaluecard, startPageObject<QLPlaceValueCard>);
}
