/*
 * Loads a small text description of a composition, finds the function that computes it and lets
 * that function draw into a memory buffer. setupRenderingContext must succeed first; then
 * setValueForKey fills the inputs, renderAtTime draws and valueForKey hands out the picture.
 * Inputs stay set from one render to the next until destroyRenderingContext.
 */
#include "effects/QLOfflineEffectRenderer.h"

#include "effects/QLCompositionRenderers.h"

#include <QFile>

namespace {

constexpr unsigned kSmallestSide = 16;

}  // namespace

QLOfflineEffectRenderer::QLOfflineEffectRenderer(QString compositionPath, unsigned width, unsigned height)
    : mWidth(width), mHeight(height), mCompositionPath(std::move(compositionPath))
{
}

bool QLOfflineEffectRenderer::setupRenderingContext()
{
    if (mCompositionPath.isEmpty() || mWidth < kSmallestSide || mHeight < kSmallestSide) {
        destroyRenderingContext();
        return false;
    }
    // A composition: "renderer <name>", "input <port>" and "output <port>" lines.
    QFile file(mCompositionPath);
    if (!file.open(QIODevice::ReadOnly)) {
        destroyRenderingContext();
        return false;
    }
    QString rendererName;
    // Lines without exactly two words are skipped, and a later renderer line replaces an earlier
    // one. Ports are appended, so a repeated setup needs destroyRenderingContext first.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList words = line.simplified().split(' ');
        if (words.size() != 2)
            continue;
        if (words[0] == QLatin1String("renderer"))
            rendererName = words[1];
        else if (words[0] == QLatin1String("input"))
            mInputPorts << words[1];
        else if (words[0] == QLatin1String("output"))
            mOutputPorts << words[1];
    }
    mRenderer = compositionRendererNamed(rendererName);
    if (!mRenderer) {
        qWarning("Cannot create the composition renderer \"%s\"", qPrintable(rendererName));
        destroyRenderingContext();
        return false;
    }
    // For a width of 100, 400 + 63 = 463 is cut down to 448, which is 7 × 64.
    mScratchBufferRowBytes = (mWidth * 4 + 63) & ~63u;
    mScratch.assign(size_t(mScratchBufferRowBytes) * mHeight, 0);
    // This image does not own its pixels: mScratch must neither be resized nor freed while the
    // image uses them.
    mScratchBuffer = QImage(mScratch.data(), int(mWidth), int(mHeight), int(mScratchBufferRowBytes),
                            QImage::Format_ARGB32_Premultiplied);
    return !mScratchBuffer.isNull();
}

void QLOfflineEffectRenderer::destroyRenderingContext()
{
    mRenderer = nullptr;
    mInputPorts.clear();
    mOutputPorts.clear();
    mInputs.clear();
    mRendered = false;
    // The image goes before the memory it points into.
    mScratchBuffer = QImage();
    mScratch.clear();
    mScratchBufferRowBytes = 0;
}

bool QLOfflineEffectRenderer::renderAtTime(double time)
{
    // A failed render also clears mRendered, so valueForKey stops returning the earlier picture.
    mRendered = mRenderer && mRenderer(mInputs, mScratchBuffer, time);
    return mRendered;
}

bool QLOfflineEffectRenderer::setValueForKey(const QVariant& value, const QString& key)
{
    if (!mRenderer || !mInputPorts.contains(key))
        return false;
    mInputs.insert(key, value);
    return true;
}

QVariant QLOfflineEffectRenderer::valueForKey(const QString& key) const
{
    // Just the first output port listed is served. The returned image shares the buffer's memory,
    // so it must not outlive this renderer or its teardown.
    return mRendered && mOutputPorts.value(0) == key ? QVariant(mScratchBuffer) : QVariant();
}
