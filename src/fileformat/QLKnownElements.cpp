/*
 * Decides whether a name is an element of the lesson XML by looking it up in one fixed set that
 * all calls share.
 */
#include "fileformat/QLDocument.h"

#include "model/QLElementNameSpace.h"

#include <unordered_set>

namespace {

// Every element name of the lesson XML but "Version" and "Lock", which are no elements.
const std::unordered_set<std::string>& knownElementNames()
{
    namespace names = QLElementNameSpace;
    // Built once, on the first call, rather than during the start-up of globals, where the name
    // strings might not be constructed yet. The set keeps its own copies of them. Each name in
    // kBehaviorOwners in QLDocument.cpp also stands here, so a new action holder has to be added
    // to both lists.
    static const std::unordered_set<std::string> known = {
        names::quillora, names::quilloraContent, names::elements,
        names::pageset, names::page, names::wordwallet,
        names::word, names::isSymbol, names::group,
        names::cross, names::star, names::parallelogram,
        names::circle, names::cyclicPolygon, names::drawing,
        names::line, names::image, names::document,
        names::audio, names::video, names::widget,
        names::state, names::flash, names::text,
        names::readonly, names::content, names::flowdocument,
        names::paragraph, names::run, names::runtextdecorations,
        names::textdecoration, names::textList, names::listItem,
        names::begincard, names::middlecard, names::endcard,
        names::alphabetcard, names::placevaluecard, names::behaviors,
        names::stroke, names::source, names::graph,
        names::children, names::guid, names::dataElementName,
        names::label, names::font, names::numberline,
        names::numbergrid, names::fraction, names::size,
        names::width, names::height, names::backgroundImage,
        names::swirlEffect, names::zoomBlurEffect, names::waveEffect,
        names::rippleEffect, names::mosaicEffect, names::oldMovieEffect,
        names::monochromeEffect, names::invertColorEffect, names::dropShadowEffect,
        names::transparentColorEffect, names::adjustBrightnessContrastEffect, names::standardBlurEffect,
        names::directionalBlurEffect, names::link, names::showHide,
        names::objectOrder, names::tool, names::enableDisable,
    };
    return known;
}

}  // namespace

bool QLDocument::isElementValid(const std::string& name)
{
    // A set holds a name at most once, so count gives 1 or 0: "Page" misspelt as "Pagee" gives 0,
    // hence false, and so does an empty name unless the set lists one.
    return knownElementNames().count(name) != 0;
}
