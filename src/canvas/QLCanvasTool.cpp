/*
 * Keeps a shared map from name to tool; the map co-owns its tools, so one lives at least until its
 * name is taken over.
 */
#include "canvas/QLCanvasTool.h"

#include "platform/NotificationCenter.h"

#include <QMap>

namespace {

// The process-wide registry, kept in name order; main thread only.
QMap<QString, std::shared_ptr<QLCanvasTool>>& registry()
{
    static QMap<QString, std::shared_ptr<QLCanvasTool>> tools;
    return tools;
}

}  // namespace

QString QLCanvasTool::registeredName() const
{
    const auto& tools = registry();
    // Walks backwards, stepping before it reads because cend() lies past the last entry: a tool
    // held under "a" and "b" answers "b".
    for (auto it = tools.cend(); it != tools.cbegin();) {
        --it;
        if (it.value().get() == this)
            return it.key();
    }
    return QString();
}

void QLCanvasTool::registerTool(std::shared_ptr<QLCanvasTool> tool, const QString& name)
{
    if (tool == nullptr || name.isEmpty())
        return;
    // Taken before the move, which leaves the shared pointer empty.
    QLCanvasTool* sender = tool.get();
    registry().insert(name, std::move(tool));
    platform::NotificationCenter::defaultCenter().post(kQLCanvasToolWasRegisteredNotification, sender);
}

std::shared_ptr<QLCanvasTool> QLCanvasTool::canvasToolWithName(const QString& name)
{
    return registry().value(name);
}

QStringList QLCanvasTool::toolNames()
{
    return registry().keys();
}
