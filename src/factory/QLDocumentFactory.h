#pragma once

#include "factory/QLDocumentRenderer.h"
#include "factory/QLPointPlacement.h"
#include "fileformat/QLPackageReadOutcome.h"
#include "fileformat/QLReadProgress.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class QLCanvasDrawing;
class QLDocument;
class QLDrawableElement;
class QLFactoryDocument;
class QLParseStateChain;

// Posted before each page is copied for saving; the sender is the page's active layer.
inline const QString kFileWillSaveNotification = QStringLiteral("FileWillSaveNotification");

// A file opened into canvas pages: the pages, or null and, where the reader says, why not
// (lessons and templates give the package reader's outcome; a missing work folder gives
// `workFolderRefused`; IWB files and other types give no reason).
struct QLOpenedFile {
    std::unique_ptr<QLDocumentRenderer> renderer;
    std::optional<QLPackageReadOutcome> failure;
};

// A file read into its model, or null and, where the reader says, why not.
struct QLReadModel {
    std::unique_ptr<QLDocument> document;
    std::optional<QLPackageReadOutcome> failure;
};

// The bridge between a lesson's files and its canvas pages, one per open lesson: the
// lesson's temporary folder, page thumbnails on disk, the page list of a new lesson, the
// open road (lesson, template or IWB file into pages) and the save road (pages into a
// lesson, template, IWB file or saved selection, through a copy of each page).
//
// The temporary folder is <private temporary root>/Halvern/Quillora/<document ID>; every
// path is built on each call. A document ID that is not a plain name gives no folder:
// the path operations then answer empty and nothing is read, written or removed.
class QLDocumentFactory {
public:
    // File types.
    static constexpr int kLesson = 0;
    static constexpr int kTemplate = 1;
    static constexpr int kIWBFile = 2;
    // Where the open and save roads of the type place point lists: on the page for IWB
    // files, in the element's box for every other type (lessons, templates).
    static QLPointPlacement pointPlacementFor(int fileType);
    // Saved selections place them in the box, as lessons do.
    static constexpr QLPointPlacement kSavedSelectionPlacement = QLPointPlacement::inBox;

    QLDocumentFactory();
    // Removes the document folder.
    ~QLDocumentFactory();
    QLDocumentFactory(const QLDocumentFactory&) = delete;
    QLDocumentFactory& operator=(const QLDocumentFactory&) = delete;

    // The document that owns the factory; not owned.
    QLFactoryDocument* currentDocument() const { return mCurrentDocument; }
    void setCurrentDocument(QLFactoryDocument* document) { mCurrentDocument = document; }

    // Each makes its folder when missing: something else in the way, a symbolic link
    // included, is removed first, never followed.
    QString pathForCurrentDocument() const;
    QString pathForCurrentDocumentTempIWBFolder() const;
    QString pathForCurrentDocumentResource() const;
    QString pathForCurrentDocumentThumbnails() const;
    // Makes no folder.
    QString pathForCurrentDocumentContentFile() const;
    // thumbnails/<page Id>.jpg; empty unless the Id can name a file there.
    QString thumbnailPathForDrawing(const QLCanvasDrawing& page) const;

    // JPEG at quality 40, replacing the file only whole; nothing without a thumbnail.
    // A thumbnail still the very image read from or written to the file is not encoded
    // again, so saving does not wear it down. False when there is no file for it.
    bool saveThumbNailImageToDiskforDrawing(const QLCanvasDrawing& page) const;
    bool saveThumbNailImageToDiskforQLE(const QImage& image, const QLCanvasDrawing& page) const;
    // The page's thumbnail file, when it reads, becomes its thumbnail.
    void readThumbNailImageFromDiskforDrawing(QLCanvasDrawing& page) const;
    // The page's thumbnail file in the folder, when there is one, becomes its thumbnail,
    // decoded on first use; false when there is none.
    bool takeThumbnailFile(QLCanvasDrawing& page, const QString& folder) const;
    // Deletes the document folder with everything in it; only a folder of a non-empty
    // plain document ID inside the private temporary root.
    void removeTemporaryFiles() const;
    // The same for the folder of another document ID (a lesson's earlier one); false when
    // the ID names no folder there.
    static bool removeFolderOfDocumentID(const QString& documentID);
    // Removes the document folders whose maker no longer runs (a program that crashed or
    // was killed); folders of running programs and folders without a maker stay.
    static void removeFoldersOfEndedProcesses();

    // One page of the size with a new Id, margins 5, one tool layer and a white thumbnail,
    // active. The caller gives it its document and undo manager.
    std::unique_ptr<QLDocumentRenderer> newRendererWithPageSize(QSizeF size) const;
    // The open road for types 0 to 2; null for any other type or a file that does not read.
    std::unique_ptr<QLDocumentRenderer> rendererForFileAtFilepath(const QString& path, int fileType) const;
    // The same road, with the reason of a failure.
    QLOpenedFile openFileAtFilepath(const QString& path, int fileType) const;
    // Its two halves: the file into its model (file work that touches no canvas page, on
    // any one thread at a time), then the model into canvas pages (on the main thread).
    // `progress` follows a lesson's or template's read; an IWB file reads without it.
    QLReadModel readFileModel(const QString& path, int fileType, const QLReadProgress& progress = {}) const;
    QLOpenedFile pagesOfModel(QLReadModel read, int fileType) const;
    // The second half a page at a time (on the main thread), as `pagesOfModel` makes them.
    class PageMaking {
    public:
        ~PageMaking();
        PageMaking(const PageMaking&) = delete;
        PageMaking& operator=(const PageMaking&) = delete;
        qsizetype pagesLeft() const;
        void makeNextPage();
        // The pages made, or the read's failure.
        QLOpenedFile finish();

    private:
        friend class QLDocumentFactory;
        PageMaking(const QLDocumentFactory& factory, QLReadModel read, int fileType);
        const QLDocumentFactory& mFactory;
        std::unique_ptr<QLDocument> mModel;
        std::optional<QLPackageReadOutcome> mFailure;
        int mFileType;
        bool mDocumentBackground = false;
        QString mThumbnails;
        std::unique_ptr<QLDocumentRenderer> mRenderer;
        int mNext = 0;
    };
    std::unique_ptr<PageMaking> startPagesOfModel(QLReadModel read, int fileType) const;

    // The save road for types 0 to 2; the pages on screen are not changed. The writer's
    // result: false for any other type or when the file could not be written whole.
    bool saveDocument(const QLDocumentRenderer& renderer, const QString& path, int fileType) const;
    // Its two halves: the pages into a model (on the main thread; null when a page could
    // not be converted), then the model into the file (file work, on any one thread).
    std::unique_ptr<QLDocument> modelOfPages(const QLDocumentRenderer& renderer, int fileType) const;
    // The first half a page at a time (on the main thread), as `modelOfPages` converts them.
    class PageConversion {
    public:
        ~PageConversion();
        PageConversion(const PageConversion&) = delete;
        PageConversion& operator=(const PageConversion&) = delete;
        qsizetype pagesLeft() const;
        // False when the page could not be converted.
        bool convertNextPage();
        // The model of the pages converted.
        std::unique_ptr<QLDocument> finish();

    private:
        friend class QLDocumentFactory;
        PageConversion(const QLDocumentFactory& factory, const QLDocumentRenderer& renderer, int fileType);
        const QLDocumentFactory& mFactory;
        const QLDocumentRenderer& mRenderer;
        int mFileType;
        std::unique_ptr<QLDocument> mModel;
        std::unique_ptr<QLParseStateChain> mStates;
        qsizetype mNext = 0;
    };
    // Null where `modelOfPages` gives null before any page.
    std::unique_ptr<PageConversion> startModelOfPages(const QLDocumentRenderer& renderer, int fileType) const;
    bool writeModel(QLDocument& model, const QString& path, int fileType) const;
    // Appends a model page for the canvas page and converts its objects.
    void parseDocument(QLDocument& document, const QLCanvasDrawing& page, QLPointPlacement placement) const;
    // A saved selection of objects of one page, converted from copies: the page and its
    // selection stay as they are. False for no objects or when the file could not be written.
    bool saveSelectedObjects(const QList<std::shared_ptr<QLDrawableElement>>& objects, const QString& path) const;
    void parseDocumentForQLE(QLDocument& document, const QLCanvasDrawing& page,
                             const QList<std::shared_ptr<QLDrawableElement>>& objects) const;

private:
    // The document folder's path, made or not; empty when there is none.
    QString documentFolder() const;
    static QString folderForDocumentID(const QString& documentID);
    QString subfolder(const QString& name) const;

    QLFactoryDocument* mCurrentDocument = nullptr;
    // Page Id: the thumbnail key of the page whose thumbnail its file holds.
    mutable QHash<QString, qint64> mThumbnailsOnDisk;
};
