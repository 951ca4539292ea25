#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

// Runs one composition off-screen at a fixed pixel size. A composition file names the
// renderer that computes it and its ports; values go in and out by port name. Our renderers
// are C++ functions (see QLCompositionRenderers.h); no graphics context is needed.
class QLOfflineEffectRenderer {
public:
    // A renderer: draws the output picture from the input port values into the buffer (of
    // the renderer's pixel size); false when it cannot.
    using Renderer = std::function<bool(const QVariantMap& inputs, QImage& output, double time)>;

    QLOfflineEffectRenderer(QString compositionPath, unsigned width, unsigned height);

    // Reads the composition and sets up the read-back buffer; false (with everything let go)
    // for no file, a picture under 16 pixels either way or a composition we cannot run.
    bool setupRenderingContext();
    void destroyRenderingContext();

    bool renderAtTime(double time);
    bool setValueForKey(const QVariant& value, const QString& key);
    // The output port's picture after a render: the buffer, its rows scratchBufferRowBytes
    // apart.
    QVariant valueForKey(const QString& key) const;

    unsigned width() const { return mWidth; }
    unsigned height() const { return mHeight; }
    // Bytes per row of the read-back buffer: width × 4 rounded up to a multiple of 64.
    unsigned scratchBufferRowBytes() const { return mScratchBufferRowBytes; }
    bool isSetUp() const { return bool(mRenderer); }

private:
    unsigned mWidth = 0;
    unsigned mHeight = 0;
    unsigned mScratchBufferRowBytes = 0;
    QString mCompositionPath;
    QStringList mInputPorts;
    QStringList mOutputPorts;
    Renderer mRenderer;
    QVariantMap mInputs;
    bool mRendered = false;
    std::vector<uchar> mScratch;
    QImage mScratchBuffer;
};
