#pragma once

#include "model/QLAttribute.h"
#include "model/QLAttributeRecords.h"
#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

#include <memory>
#include <string>
#include <tuple>

// An element written as its name and one attribute per setting, without the common
// attributes: the base of the action and effect models. `Name` is the element name;
// `Settings` are attribute classes, all different, in writing order; each is created with its
// default and is never absent.
template <const std::string& Name, typename Base, typename... Settings>
class QLSettingsElement : public Base {
public:
    QLSettingsElement() : mSettings(std::make_unique<Settings>()...) {}

    // The reading constructor: each record goes to the setting of the same XML name; every
    // other record, the common attribute names included, is ignored. The element name given
    // is not used.
    QLSettingsElement(const xmlChar*, const xmlChar** attributes, int count) : QLSettingsElement()
    {
        for (QLAttributeRecord& record : readAttributeRecords(attributes, count))
            readAttributeInto(record, {static_cast<QLAttribute*>(setting<Settings>())...});
    }

    std::string name() const override { return Name; }
    xmlNodePtr createNode() override { return createSettingsNode({setting<Settings>()...}); }

protected:
    template <typename Setting>
    Setting* setting() const
    {
        return std::get<std::unique_ptr<Setting>>(mSettings).get();
    }

    // Frees the setting held so far and keeps `given`; null is refused.
    template <typename Setting>
    void replaceSetting(Setting* given)
    {
        replaceRequired(std::get<std::unique_ptr<Setting>>(mSettings), given);
    }

    xmlNodePtr createSettingsNode(std::initializer_list<const QLAttribute*> written) const
    {
        xmlNodePtr node = createElementNode(Name);
        writeAttributes(node, written);
        return node;
    }

private:
    std::tuple<std::unique_ptr<Settings>...> mSettings;
};
