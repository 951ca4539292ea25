#pragma once

// The five actions an element can run when it is clicked in a presented lesson, each the only
// child of the element's "Behaviors". Setters take a new object and free the one held before.

#include "model/QLActionSettings.h"
#include "model/QLBehaviorModel.h"
#include "model/QLElementNameSpace.h"
#include "model/QLSettingsElement.h"

// "Link": a page ("Internal", URL "#" and the page Id), a web address ("External"), a lesson
// file ("InternalFile") or another file ("ExternalFile"). TypeAsString is read, never written.
class QLLinkBehaviorModel
    : public QLSettingsElement<QLElementNameSpace::link, QLBehaviorModel, QLURLLinkModel,
                               QLLinkTypeModel, QLTypeAsString> {
public:
    using QLSettingsElement::QLSettingsElement;

    xmlNodePtr createNode() override { return createSettingsNode({url(), getLinkType()}); }

    QLURLLinkModel* url() const { return setting<QLURLLinkModel>(); }
    QLLinkTypeModel* getLinkType() const { return setting<QLLinkTypeModel>(); }
    QLTypeAsString* typeAsString() const { return setting<QLTypeAsString>(); }
    void setURL(QLURLLinkModel* url) { replaceSetting(url); }
    void setLinkType(QLLinkTypeModel* type) { replaceSetting(type); }
    void setTypeAsString(QLTypeAsString* type) { replaceSetting(type); }
};

// "ShowHide": shows or hides the object whose Id is the target.
class QLShowHide : public QLSettingsElement<QLElementNameSpace::showHide, QLBehaviorModel,
                                            QLShowHideTargetModel> {
public:
    using QLSettingsElement::QLSettingsElement;

    QLShowHideTargetModel* target() const { return setting<QLShowHideTargetModel>(); }
    void setTarget(QLShowHideTargetModel* target) { replaceSetting(target); }
};

// "EnableDisableEffect": switches the effect of the object whose Id is the target.
class QLEnableDisableEffect
    : public QLSettingsElement<QLElementNameSpace::enableDisable, QLBehaviorModel,
                               QLEnableDisableTargetModel> {
public:
    using QLSettingsElement::QLSettingsElement;

    QLEnableDisableTargetModel* target() const { return setting<QLEnableDisableTargetModel>(); }
    void setTarget(QLEnableDisableTargetModel* target) { replaceSetting(target); }
};

// "ObjectOrder": moves the target object down ("Bottom") or up ("Higher").
class QLObjectOrder : public QLSettingsElement<QLElementNameSpace::objectOrder, QLBehaviorModel,
                                               QLObjectOrderTargetModel, QLOrder> {
public:
    using QLSettingsElement::QLSettingsElement;

    QLObjectOrderTargetModel* target() const { return setting<QLObjectOrderTargetModel>(); }
    QLOrder* order() const { return setting<QLOrder>(); }
    void setTarget(QLObjectOrderTargetModel* target) { replaceSetting(target); }
    void setOrder(QLOrder* order) { replaceSetting(order); }
};

// "Tool": switches to the tool of that name.
class QLTool
    : public QLSettingsElement<QLElementNameSpace::tool, QLBehaviorModel, QLToolTypeModel> {
public:
    using QLSettingsElement::QLSettingsElement;

    QLToolTypeModel* getToolType() const { return setting<QLToolTypeModel>(); }
    void setToolType(QLToolTypeModel* type) { replaceSetting(type); }
};
