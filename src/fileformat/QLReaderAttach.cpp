/*
 * Finds what encloses the tag being read and attaches page objects by it. The result of
 * attachPageObject decides ownership: after false the caller still owns the object, so nothing may
 * have stored it by then.
 */
#include "fileformat/QLReaderAttach.h"

#include "model/QLElementNameSpace.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"

QLPage* currentPage(const QLDocument& document)
{
    QLQuillora* root = document.getQuillora();
    return root && root->pageset() ? root->pageset()->currentPage() : nullptr;
}

bool isWhiteSpace(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool isOneOf(const std::string& name, std::initializer_list<const std::string*> names)
{
    for (const std::string* candidate : names)
        if (*candidate == name)
            return true;
    return false;
}

bool attachPageObject(QLDocument& document, QLElement* object)
{
    std::string parent = document.openElementName(1);
    if (isOneOf(parent, {&QLElementNameSpace::page, &QLElementNameSpace::elements})) {
        auto* page = openObjectAs<QLPage>(document, 1);
        if (page)
            page->addElement(object);
        return page != nullptr;
    }
    if (parent == QLElementNameSpace::group) {
        auto* group = openObjectAs<QLGroup>(document, 1);
        // A group that was itself dropped has no object here, so its members are refused too.
        if (!group)
            return false;
        group->setCurrentElement(object);
        // The page's current element follows the new member, although the page does not get it
        // through addElement.
        if (QLPage* page = currentPage(document))
            page->setCurrentElement(object);
        return true;
    }
    return false;
}
