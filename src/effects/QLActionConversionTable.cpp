/*
 * Translates between the stored models of actions and the live behaviors, in both directions, from
 * a single table. A row pairs an action code with an element name and, where several actions share
 * an element, a word that tells them apart. Reading finds the row by element and word, creates the
 * behavior for its code and lets the row fill it in; writing finds the row by code and lets it
 * build a model. Document paths are passed through so that file links can be turned from relative
 * to absolute and back.
 */
#include "effects/QLActionConversionTable.h"

#include "drawables/QLDrawableElement.h"
#include "effects/QLActionTypes.h"
#include "effects/QLLinkAction.h"
#include "effects/QLTargetedActions.h"
#include "effects/QLToolAction.h"
#include "factory/QLLinkPaths.h"
#include "model/QLActionModels.h"
#include "platform/StringConvert.h"

#include <QDir>

#include <functional>
#include <type_traits>
#include <vector>

using platform::toQString;
using platform::toStdString;

namespace {

using Object = std::shared_ptr<QLDrawableElement>;

// The code and the pair of element and word must each be unique in the table, because both
// searches stop at the first match.
struct ActionRow {
    int code;
    std::string element;
    // The link type or the order word that picks the row among those of its element; empty
    // when the element alone does.
    std::string word;
    // Fills a behavior already created for the row's code, so it may cast without checking.
    std::function<void(const QLBehaviorModel&, QLBehavior&, const Object&, const QString&)> read;
    // Gives a model made with new, which the caller has to take over, or null when the behavior is
    // not of the class the row expects.
    std::function<QLBehaviorModel*(const QLBehavior&, const QString&)> write;
};

// The word of a link or an order element. A link's "TypeAsString" names a file link when it
// is its type with "File" added.
std::string wordOf(const QLBehaviorModel& model)
{
    if (const auto* link = dynamic_cast<const QLLinkBehaviorModel*>(&model)) {
        const std::string type = link->getLinkType()->text();
        const std::string typeAsString = link->typeAsString()->text();
        // With the type "Internal", a "TypeAsString" of "InternalFile" picks the lesson file row,
        // while other values leave "Internal" and so the page row.
        return typeAsString == type + "File" ? typeAsString : type;
    }
    if (const auto* order = dynamic_cast<const QLObjectOrder*>(&model))
        return order->order()->text();
    return {};
}

// An action on an object named by its id, for the object that carries it.
template <class Model, class Attribute>
ActionRow targetRow(int code, Attribute* (Model::*target)() const, std::string order = {})
{
    // A temporary model is made just to ask for its element name, so the name is not repeated
    // here.
    return {code, Model().name(), order,
            [=](const QLBehaviorModel& model, QLBehavior& behavior, const Object& object, const QString&) {
                auto& action = static_cast<QLTargetedAction&>(behavior);
                action.setTargetElementId(toQString((static_cast<const Model&>(model).*target)()->text()));
                action.setCurrentElement(object);
            },
            [=](const QLBehavior& behavior, const QString&) -> QLBehaviorModel* {
                // The action comes from the caller with only its code compared, so its class is
                // checked here, unlike in the reading direction.
                const auto* action = dynamic_cast<const QLTargetedAction*>(&behavior);
                if (action == nullptr)
                    return nullptr;
                auto* model = new Model();
                (model->*target)()->setText(toStdString(action->targetElementId()));
                // Decided at compile time, so the other models need not have an order().
                if constexpr (std::is_same_v<Model, QLObjectOrder>)
                    model->order()->setText(order);
                return model;
            }};
}

// How a link's "URL" holds its target.
struct LinkForm {
    QString (*fromURL)(const QString& url, const QString& documentPath);
    QString (*toURL)(const QString& target, const QString& documentPath);
    bool pageId;
};

QString pageIdFromURL(const QString& url, const QString&)
{
    // Drops the leading "#" that urlFromPageId adds: "#p12" gives "p12". The first character goes
    // whatever it is.
    return url.mid(1);
}

QString urlFromPageId(const QString& pageId, const QString&)
{
    return QLatin1Char('#') + pageId;
}

QString unchangedURL(const QString& url, const QString&)
{
    return url;
}

QString pathFromURL(const QString& url, const QString& documentPath)
{
    // Empty and absolute paths stay as they are; a relative one is resolved against the path of
    // the document.
    return url.isEmpty() || QDir::isAbsolutePath(url) ? url : generateAbsolutePathFromSourcePath(documentPath, url);
}

// The type is both the word that finds the row on reading and the link type put into the model on
// writing. The form is captured by value, so the row does not depend on the argument's lifetime.
ActionRow linkRow(int code, std::string type, LinkForm form)
{
    return {code, QLLinkBehaviorModel().name(), type,
            [=](const QLBehaviorModel& model, QLBehavior& behavior, const Object&, const QString& documentPath) {
                auto& link = static_cast<QLLinkAction&>(behavior);
                const QString target = form.fromURL(toQString(static_cast<const QLLinkBehaviorModel&>(model).url()->text()),
                                                    documentPath);
                // Page links and other links keep their targets in different fields of the action,
                // so reading and writing must follow the same flag.
                form.pageId ? link.setLinkedPageId(target) : link.setActionTarget(target);
            },
            [=](const QLBehavior& behavior, const QString& documentPath) -> QLBehaviorModel* {
                const auto* link = dynamic_cast<const QLLinkAction*>(&behavior);
                if (link == nullptr)
                    return nullptr;
                auto* model = new QLLinkBehaviorModel();
                // A file link gets its full word as the type. wordOf then returns "InternalFile"
                // as it stands, unless "TypeAsString" adds another "File", and the same row is
                // found again.
                model->getLinkType()->setText(type);
                const QString target = form.pageId ? link->linkedPageId() : link->actionTarget();
                model->url()->setText(toStdString(form.toURL(target, documentPath)));
                return model;
            }};
}

ActionRow toolRow()
{
    return {kQLActionToolMode, QLTool().name(), {},
            [](const QLBehaviorModel& model, QLBehavior& behavior, const Object&, const QString&) {
                const std::string name = static_cast<const QLTool&>(model).getToolType()->text();
                // The tool mode is stored as a string, and QLToolAction does the conversion in
                // both directions.
                static_cast<QLToolAction&>(behavior).setToolModeActionType(
                    QLToolAction::getToolModeActionTypeForString(toQString(name)));
            },
            [](const QLBehavior& behavior, const QString&) -> QLBehaviorModel* {
                const auto* tool = dynamic_cast<const QLToolAction*>(&behavior);
                if (tool == nullptr)
                    return nullptr;
                auto* model = new QLTool();
                model->getToolType()->setText(
                    toStdString(QLToolAction::getToolModeActionTypeStringForType(tool->toolModeActionType())));
                return model;
            }};
}

const std::vector<ActionRow>& actionRows()
{
    static const LinkForm page{pageIdFromURL, urlFromPageId, true};
    static const LinkForm address{unchangedURL, unchangedURL, false};
    static const LinkForm file{pathFromURL, compareWithTargetPath, false};
    // Built on the first call and kept from then on. The two order rows share an element and
    // differ only in their word, so an order other than "Bottom" or "Higher" matches no row.
    static const std::vector<ActionRow> table = {
        targetRow(kQLActionEnableDisableEffect, &QLEnableDisableEffect::target),
        targetRow(kQLActionHideReveal, &QLShowHide::target),
        linkRow(kQLActionLinkToPage, "Internal", page),
        linkRow(kQLActionLinkToWebsite, "External", address),
        linkRow(kQLActionLinkToLessonFile, "InternalFile", file),
        linkRow(kQLActionOpenExternalFile, "ExternalFile", file),
        toolRow(),
        targetRow(kQLActionSendBackward, &QLObjectOrder::target, "Bottom"),
        targetRow(kQLActionSendForward, &QLObjectOrder::target, "Higher"),
    };
    return table;
}

}  // namespace

std::shared_ptr<QLBehavior> QLActionConversionTable::actionFromModel(const QLBehaviorModel& model,
                                                                    const Object& object, const QString& documentPath)
{
    const std::string name = model.name();
    const std::string word = wordOf(model);
    for (const ActionRow& row : actionRows()) {
        // A row without a word matches on its element alone; the link and order rows need both to
        // agree.
        if (row.element != name || (!row.word.empty() && row.word != word))
            continue;
        // The row's reader casts to the class it expects, so the code has to create a behavior of
        // that class.
        auto behavior = QLBehavior::behaviorWithType(row.code);
        row.read(model, *behavior, object, documentPath);
        return behavior;
    }
    // An element or word that the table does not hold gives null, which the caller has to expect.
    return nullptr;
}

// The result is null for a code without a row, and also when the row finds a behavior of another
// class than its code stands for.
QLBehaviorModel* QLActionConversionTable::modelFromAction(const QLBehavior& action, const QString& documentPath)
{
    for (const ActionRow& row : actionRows()) {
        if (row.code == action.actionType())
            return row.write(action, documentPath);
    }
    return nullptr;
}
