#pragma once

#include "canvas/QLDrawingLayer.h"
#include "canvas/QLLazyThumbnail.h"
#include "drawables/QLDrawablePage.h"
#include "platform/Archivable.h"
#include "platform/gui/Color.h"
#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QLCanvasDocument;
class QLDrawingView;
class QLKnob;
class QPainter;
class QTimer;

namespace platform {
class ArchiveRegistry;
class UndoManager;
}

// One page of a lesson: its size, margins and orientation, paper colour and background
// image, the layers with one active layer, the views it is shown in, its undo manager,
// its cloze word list, its identifier and the active tool id stored with it. Pages are
// made with create() or by unarchiving, and held by std::shared_ptr.
class QLCanvasDrawing : public platform::Archivable, public QLDrawablePage {
public:
    // A bare page, as decoding makes it; create() gives a set-up page.
    QLCanvasDrawing();
    QLCanvasDrawing(const QLCanvasDrawing&) = delete;
    QLCanvasDrawing& operator=(const QLCanvasDrawing&) = delete;
    ~QLCanvasDrawing() override;

    static std::shared_ptr<QLCanvasDrawing> create(QSizeF size);
    // An ISO A2 landscape page.
    static std::shared_ptr<QLCanvasDrawing> create();

    // Archives and files. Every reader gives null for anything it cannot read whole.
    static std::shared_ptr<QLCanvasDrawing> drawingWithData(const QByteArray& data,
                                                            const platform::ArchiveRegistry& registry);
    // Also records the file's name as the original file name.
    static std::shared_ptr<QLCanvasDrawing> drawingWithData(const QByteArray& data, const QString& path,
                                                            const platform::ArchiveRegistry& registry);
    static std::shared_ptr<QLCanvasDrawing> drawingWithContentsOfFile(const QString& path,
                                                                      const platform::ArchiveRegistry& registry);
    QByteArray drawingData(const platform::ArchiveRegistry& registry) const;
    // Written beside the file and renamed over it; false when that fails.
    bool writeToFile(const QString& path, const platform::ArchiveRegistry& registry) const;

    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    // Paper sizes in points; the argument is portrait.
    static QSizeF isoA0PaperSize(bool portrait);
    static QSizeF isoA1PaperSize(bool portrait);
    static QSizeF isoA2PaperSize(bool portrait);
    static QSizeF isoA3PaperSize(bool portrait);
    static QSizeF isoA4PaperSize(bool portrait);
    static QSizeF isoA5PaperSize(bool portrait);
    static void registerPaperSize(QSizeF size, const QString& name);
    // A zero size when nothing was registered under the name.
    static QSizeF paperSizeWithName(const QString& name);

    // A new drawing information dictionary with the next drawing number.
    static QVariantMap defaultDrawingInfo();

    // Size, margins, orientation.
    QSizeF drawingSize() const override { return mSize; }
    void setDrawingSize(QSizeF size);
    float leftMargin() const { return mLeftMargin; }
    float rightMargin() const { return mRightMargin; }
    float topMargin() const { return mTopMargin; }
    float bottomMargin() const { return mBottomMargin; }
    void setMargins(float left, float top, float right, float bottom);
    QRectF interior() const;
    QPointF pinPointToInterior(QPointF point) const;
    // 1 portrait (a wider page is turned), 0 landscape.
    int pageOrientation() const { return mOrientation; }
    void setPageOrientation(int orientation);

    // Paper and background.
    platform::Color paperColour() const { return mPaperColour; }
    void setPaperColour(const platform::Color& colour);
    QString backgroundImagePath() const;
    // Loads the image of a regular file; an unreadable file leaves no image.
    void setBackgroundImagePath(const QString& path);
    QImage backgroundImage() const { return mBGImage; }
    // 0-8: row * 3 + column, row 0 at the top.
    int backgroundImagePosition() const { return mBackgroundImagePosition; }
    void setBackgroundImagePosition(int position) { mBackgroundImagePosition = position; }
    // 0 none, 1 fill, 2 uniform, 3 uniform to fill.
    int imageStretchOptions() const { return mBackgroundImageStretchOptions; }
    void setImageStretchOptions(int options) { mBackgroundImageStretchOptions = options; }
    bool isPageBackgroundSet() const { return mIsPageBackgroundSet; }
    void setIsPageBackgroundSet(bool set) { mIsPageBackgroundSet = set; }

    // Plain properties.
    bool isDrawingState() const { return mIsDrawingState; }
    void setIsDrawingState(bool drawingState) { mIsDrawingState = drawingState; }
    QString pageID() const { return mPageID; }
    void setPageID(const QString& pageID) { mPageID = pageID; }
    quint32 activeTool() const { return mActiveTool; }
    void setActiveTool(quint32 tool) { mActiveTool = tool; }
    QLCanvasDocument* document() const { return mDocument; }
    void setDocument(QLCanvasDocument* document) { mDocument = document; }
    // A thumbnail still in its file is decoded on first use and kept until dropped.
    QImage thumbNailImage() const { return mThumbnail.image(); }
    void setThumbNailImage(const QImage& image) { mThumbnail.setImage(image); }
    // The thumbnail is the JPEG file's picture; nothing is read until it is asked for.
    void setThumbNailFile(const QString& path) { mThumbnail.setFile(path); }
    // Changes only when another picture or file is set.
    qint64 thumbNailKey() const { return mThumbnail.key(); }
    // A page without a picture or file, or whose file did not read, has no thumbnail.
    bool hasThumbNail() const { return mThumbnail.waitsInFile() || !mThumbnail.image().isNull(); }
    bool thumbNailWaitsInFile() const { return mThumbnail.waitsInFile(); }
    // A thumbnail that has its file lets its decoded picture go.
    void dropDecodedThumbNail() const { mThumbnail.dropDecoded(); }
    QVariantMap drawingInfo() const { return mMeta; }
    void setDrawingInfo(const QVariantMap& info) { mMeta = info; }
    std::optional<platform::Color> fillColor() const { return mFillColor; }
    void setFillColor(const std::optional<platform::Color>& colour) { mFillColor = colour; }
    std::optional<platform::Color> strokeColor() const { return mStrokeColor; }
    void setStrokeColor(const std::optional<platform::Color>& colour) { mStrokeColor = colour; }
    int strokeWidth() const { return mStrokeWidth; }
    void setStrokeWidth(int width) { mStrokeWidth = width; }
    bool clipsDrawingToInterior() const { return mClipToInterior; }
    void setClipsDrawingToInterior(bool clips) { mClipToInterior = clips; }
    bool knobsShouldAdjustToViewScale() const { return mKnobsAdjustToScale; }
    void setKnobsShouldAdjustToViewScale(bool adjust) { mKnobsAdjustToScale = adjust; }
    // The knob painter of the objects' selection drawing.
    QLKnob* knobs() const override { return mKnobs.get(); }
    void setKnobs(std::shared_ptr<QLKnob> knobs) { mKnobs = std::move(knobs); }

    // Units.
    QString drawingUnits() const { return mUnits; }
    float unitToPointsConversionFactor() const { return mUnitConvFactor; }
    // Ignored for null units or a zero factor.
    void setDrawingUnits(const QString& units, float pointsPerUnit);
    QString abbreviatedDrawingUnits() const;
    // The rulers of every view start at the left and top margins and measure in the units.
    void synchronizeRulersWithUnits(const QString& units);

    // Snapping hooks: the page has no grid or guides of its own.
    bool snapsToGrid() const { return mSnapsToGrid; }
    void setSnapsToGrid(bool snaps) { mSnapsToGrid = snaps; }
    bool snapsToGuides() const { return mSnapsToGuides; }
    void setSnapsToGuides(bool snaps) { mSnapsToGuides = snaps; }
    QPointF snapToGuides(QPointF point) const { return point; }
    QRectF snapRectToGuides(const QRectF& rect, bool) const { return rect; }
    QSizeF nudgeOffset() const { return QSizeF(1.0, 1.0); }

    // QLDrawablePage
    platform::UndoManager* undoManager() const override { return mUndoManager.get(); }
    QPointF snapToGrid(QPointF point) const override { return point; }
    QSizeF snapPointsToGuide(const QList<QPointF>&) const override { return QSizeF(0, 0); }
    float convertLength(float) const override { return 0.0f; }
    void invalidateRenderingCache() override;
    // The zoom of the view being drawn, else of the current view; 0 without a view.
    double viewScale() const override;
    int documentMode() const override;
    bool lockAspectRatio() const override;
    bool documentIsInDrawingState() const override;
    const void* notifyingDocument() const override { return mDocument; }
    // The live-view host of the view the page is shown in.
    QLElementViewContainer* containerView() const override;
    // The current view, and the document.
    QLTextEditorHost* textEditorHost() const override;
    QLTextDocumentState* textDocumentState() const override;

    // Rendering, into the current graphics context: the paper, the background image and
    // the visible layers (on paper only those that print).
    void drawRectInView(const QRectF& rect, QLDrawingView* view);
    void drawBackgroundWithScale(double scale);
    // Where the background image goes: stretch option 0 none, 1 fill, 2 uniform, 3 uniform
    // to fill; position 0-8 is row * 3 + column. Other options give the zero rectangle.
    static QRectF displayRectWithPageSize(QSizeF pageSize, QSizeF imageSize, int stretchOptions, int imagePosition);
    // The view the page is drawing into; null otherwise.
    QLDrawingView* currentlyRenderingView() const;
    // On screen, low quality until 0.2 s after the last update, then one more full redraw.
    void checkIfLowQualityRequired();
    void qualityTimerCallback();
    bool lowRenderingQuality() const { return mUseQandDRendering; }
    void setLowRenderingQuality(bool low) { mUseQandDRendering = low; }
    // The topmost opaque layer, from which drawing starts; 0 when none is.
    qsizetype indexOfHighestOpaqueLayer() const;
    // Images of the page and its objects; null for a page too large or empty to draw.
    // The thumbnail's longer side is 200 points; it is stored on the page.
    void createThumbNailImage();
    // The paper, the background image and the active layer's objects, in page coordinates
    // and clipped to the page, onto the painter: what the page's images, its PDF export
    // and its printed sheet show. On a PDF or printer device shapes and text stay vectors.
    void drawPageOnto(QPainter& painter, platform::DrawingDevice device);
    QImage createImage();
    // For printing on paper of the size.
    QImage createImageWithSize(QSizeF paperSize);
    float calculateNewScaleForPaperSize(QSizeF paperSize) const;
    QImage createThumbNailImageForSelectedObjects();
    // A transparent image of the size rounded; null when it cannot be made.
    static QImage transparentImage(QSizeF size);
    // One PDF page of the page's size, in points.
    QByteArray pdf();

    // The creator gives every page its undo manager (32 levels).
    void setUndoManager(std::shared_ptr<platform::UndoManager> undoManager);

    // Layers, bottom first.
    const QList<std::shared_ptr<QLDrawingLayer>>& layers() const { return mLayers; }
    qsizetype countLayers() const { return mLayers.size(); }
    std::shared_ptr<QLDrawingLayer> layerAtIndex(qsizetype index) const { return mLayers.at(index); }
    // -1 when the layer is not on the page.
    qsizetype indexOfLayer(const QLDrawingLayer* layer) const;
    std::shared_ptr<QLDrawingLayer> bottomLayer() const;
    std::shared_ptr<QLDrawingLayer> topLayer() const;
    // The topmost layer of the class or a subclass.
    template <class T>
    std::shared_ptr<T> firstLayerOfClass() const
    {
        for (auto it = mLayers.crbegin(); it != mLayers.crend(); ++it)
            if (auto layer = std::dynamic_pointer_cast<T>(*it))
                return layer;
        return nullptr;
    }
    QLDrawingLayer* activeLayer() const { return mActive; }
    template <class T>
    T* activeLayerOfClass() const
    {
        return dynamic_cast<T*>(mActive);
    }
    void setActiveLayer(QLDrawingLayer* layer);
    void addLayer(const std::shared_ptr<QLDrawingLayer>& layer);
    void addLayerAboveLayerIndex(const std::shared_ptr<QLDrawingLayer>& layer, qsizetype index);
    template <class T>
    std::shared_ptr<T> addNewLayer();
    void removeLayer(const std::shared_ptr<QLDrawingLayer>& layer);
    void removeLayerAtIndex(qsizetype index);
    void removeAllLayers();
    void setLayers(const QList<std::shared_ptr<QLDrawingLayer>>& layers);
    void moveLayerToIndex(const std::shared_ptr<QLDrawingLayer>& layer, qsizetype index);
    void moveLayerToTop(const std::shared_ptr<QLDrawingLayer>& layer);
    void moveLayerToBottom(const std::shared_ptr<QLDrawingLayer>& layer);
    void moveUpLayer(const std::shared_ptr<QLDrawingLayer>& layer);
    void moveDownLayer(const std::shared_ptr<QLDrawingLayer>& layer);
    // A null other layer means the bottom (above) or the top (below).
    void moveLayerAboveLayer(const std::shared_ptr<QLDrawingLayer>& layer, const QLDrawingLayer* other);
    void moveLayerBelowLayer(const std::shared_ptr<QLDrawingLayer>& layer, const QLDrawingLayer* other);
    void resignActiveDrawingLayer();
    void becomeActiveDrawingLayer();

    // Views.
    const QList<QLDrawingView*>& views() const { return mViews; }
    QLDrawingView* currentView() const { return mCurrentView; }
    void attachView(QLDrawingView* view);
    void detachView(QLDrawingView* view);
    void detachAllViews();
    void setNeedsDisplay(bool needsDisplay);
    void setNeedsDisplayInRect(const QRectF& rect);
    void scrollToRect(const QRectF& rect);
    void exitTemporaryTextEditingMode();

    // The cloze word list: the very list the word wallet shows.
    std::shared_ptr<QStringList> clozeToolItems() const { return mClozeToolItems; }
    void setClozeToolItems(std::shared_ptr<QStringList> items);
    void addToClozeList(const QString& word) override;
    // Removes the first entry equal to the word.
    void removeFromClozeList(const QString& word) override;
    void removeStringFromClozeToolAtIndex(qsizetype index);

private:
    void initWithSize(QSizeF size);
    void registerUndo(std::function<void(QLCanvasDrawing&)> step);
    void post(const QString& name);
    static void updateWordWallet();

    QList<std::shared_ptr<QLDrawingLayer>> mLayers;
    QLDrawingLayer* mActive = nullptr;
    QList<QLDrawingView*> mViews;
    QSizeF mSize = QSizeF(0, 0);
    platform::Color mPaperColour;
    std::shared_ptr<platform::UndoManager> mUndoManager;
    QVariantMap mMeta;
    QString mUnits;
    float mUnitConvFactor = 0.0f;
    float mLeftMargin = 0.0f;
    float mRightMargin = 0.0f;
    float mTopMargin = 0.0f;
    float mBottomMargin = 0.0f;
    bool mSnapsToGrid = false;
    bool mSnapsToGuides = false;
    bool mClipToInterior = false;
    bool mKnobsAdjustToScale = false;
    std::optional<platform::Color> mFillColor;
    std::optional<platform::Color> mStrokeColor;
    int mStrokeWidth = 0;
    QLCanvasDocument* mDocument = nullptr;
    QString mPageID;
    QLDrawingView* mCurrentView = nullptr;
    // Set while drawRectInView() draws the layers.
    QLDrawingView* mRenderingView = nullptr;
    int mOrientation = 0;
    QString mBackgroundImagePath;
    int mBackgroundImageStretchOptions = 0;
    int mBackgroundImagePosition = 0;
    quint32 mActiveTool = 0;
    QLLazyThumbnail mThumbnail;
    std::shared_ptr<QStringList> mClozeToolItems = std::make_shared<QStringList>();
    bool mIsDrawingState = false;
    QImage mBGImage;
    bool mIsPageBackgroundSet = false;
    std::shared_ptr<QLKnob> mKnobs;
    bool mUseQandDRendering = false;
    bool mIsForcedHQUpdate = false;
    std::unique_ptr<QTimer> mRenderQualityTimer;
    QRectF mLastRectUpdated;
};

template <class T>
std::shared_ptr<T> QLCanvasDrawing::addNewLayer()
{
    auto layer = QLDrawingLayer::create<T>(this);
    addLayer(layer);
    return layer;
}
