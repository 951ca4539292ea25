#include "canvas/QLCanvasTool.h"

#include <QHash>

namespace {

// The process-wide registry; main thread only.
QHash<QString, std::shared_ptr<QLCanvasTool>>& registry()
{
    static QHash<QString, std::shared_ptr<QLCanvasTool>> tools;
    return tools;
}

}  // namespace

void QLCanvasTool::registerTool(std::shared_ptr<QLCanvasTool> tool, const QString& name)
{
    if (tool == nullptr || name.isEmpty())
        return;
    tool->mName = name;
    registry().insert(name, std::move(tool));
}

std::shared_ptr<QLCanvasTool> QLCanvasTool::canvasToolWithName(const QString& name)
{
    return registry().value(name);
}
