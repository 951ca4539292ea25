#include "EffectStep.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementOwnerLayer.h"
#include "effects/QLEffect.h"
#include "shell/QLUDocument.h"

#include <QTimer>

namespace {

// Far enough into a run for its picture to differ from both ends.
constexpr int kGrabAfterMs = 50;

}  // namespace

bool playEffectMidRun(QLUDocument& lesson, const QString& step, const std::function<void()>& grab)
{
    bool number = false;
    const int type = step.mid(10).toInt(&number);
    if (!step.startsWith(QLatin1String("playeffect")) || !number)
        return false;
    QLCanvasDrawing* page = lesson.lessonWindow().canvasView()->drawing();
    const QLElementOwnerLayer* layer = page != nullptr ? page->activeLayerOfClass<QLElementOwnerLayer>() : nullptr;
    for (qsizetype index = 0; layer != nullptr && index < layer->countObjects(); ++index) {
        auto* effect = dynamic_cast<QLEffect*>(layer->objectAtIndex(index)->effect());
        if (effect == nullptr || effect->effectType() != type)
            continue;
        QTimer::singleShot(kGrabAfterMs, grab);
        // The run blocks here; the grab comes while it goes on.
        effect->play();
        return true;
    }
    return false;
}
