#pragma once

#include "cff/QLCFFElementFacts.h"
#include "cff/QLCFFResourceFolder.h"
#include "cff/QLGroupRotation.h"
#include "iwb/IWBTypes.h"
#include "model/QLList.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QLDocument;
class QLElement;
class QLFlowDocument;
class QLPage;
class QLParagraph;
class QLPolygonShape;
class QLRun;
class QLText;
class QLTextList;

// One save of a lesson model as an IWB file: the model, as the document factory builds it
// for an IWB save (groups flattened, points in page coordinates), becomes one library
// document in one library session, which the library then writes.
class QLCFFExport {
public:
    // Rotations that enclosing groups impose, outermost first.
    using RotationStack = std::vector<QLGroupRotation>;

    const std::string& resourcesFolder() const { return mResourcesFolder; }
    void setResourcesFolder(const std::string& name) { mResourcesFolder = name; }
    int fileBlockSize() const { return mFileBlockSize; }
    void setFileBlockSize(int size) { mFileBlockSize = size; }
    const std::string& thumbnailFilePath() const { return mThumbnailFilePath; }
    void setThumbnailFilePath(const std::string& name) { mThumbnailFilePath = name; }

    // 0 when the file was written; 1, with any earlier file at the output path unchanged,
    // when the lesson has no pages, the first page has no thumbnail, a background image
    // cannot be used, the library cannot start or the library cannot write the file.
    int saveCFFFile(QLDocument* document, const std::string& temporaryIWBFolder, const std::string& outputPath);

    // Whether the export makes anything of an element of that name (groups aside).
    static bool converts(const std::string& elementName) { return converterFor(elementName) != nullptr; }

    void SetView(QLPage* firstPage);
    // The status of IWB_SetThumbnail, or -1 when the file is missing.
    int AddThumbnail(const std::string& path);
    // False on success; true when the background image cannot be read or is refused.
    bool SetbackgroundImage(IWBHandle page, QLPage* model);

    // Converts the elements into children of the container (a page); inside a top-level
    // group, `groupMembers` collects the handles for its library group. An element the
    // library refuses is left out with a message naming its Id; the others go on.
    void addElements(QLList<QLElement*>* elements, IWBHandle container, std::vector<IWBHandle>* groupMembers,
                    QLPoint& origin, RotationStack& rotations);

    // Each from the element and its facts.
    IWBHandle createCircle(QLElement* element, const QLCFFElementFacts& facts);
    IWBHandle createRectangle(const QLCFFElementFacts& facts);
    IWBHandle createCyclicPolygon(QLElement* element, const QLCFFElementFacts& facts);
    IWBHandle createPolygon(QLElement* element, const QLCFFElementFacts& facts);
    IWBHandle createClosedPolyline(QLPolygonShape* shape, const QLCFFElementFacts& facts);
    IWBHandle createFreehand(QLElement* element, const QLCFFElementFacts& facts);
    IWBHandle createLine(QLElement* element, const QLCFFElementFacts& facts);
    // A polyline through the points of a point text, negative numbers taken as 0; 0 without a
    // whole point.
    IWBHandle createPolyline(std::string_view pointText);
    // The same through the points of numbers, two a point.
    IWBHandle polylineThrough(std::span<const float> numbers);
    // `filled` and `stroked` tell whether the element is made as a filled and as an outlined
    // kind.
    void setProperties(const QLCFFElementFacts& facts, bool filled, bool stroked, IWBHandle dashes, IWBHandle handle);
    int elementSetStroke(IWBHandle element, const QLCFFColour& colour, double width, int lineCap, int lineJoin,
                         IWBHandle dashes);
    int elementSetColour(IWBHandle element, const QLCFFColour& colour);

    // 0 when the text was left out (a refused text area), else the text area or an error.
    IWBHandle convertToCFFTextArea(QLElement* element, const QLCFFElementFacts& facts);
    // Styles and line breaks of the blocks; a refused one is left out with a message.
    void parseBlocks(IWBHandle textArea, QLFlowDocument* flowDocument, const std::string& elementId);
    void parseParagraph(QLParagraph* paragraph, int start, int end, IWBHandle textArea, const std::string& elementId);
    int textSetStyle(IWBHandle textArea, QLParagraph* parent, QLElement* styled, int start, int end,
                     IWBHandle listStyle);
    IWBHandle createFont(QLElement* styled);

    // Images, video and Flash, on their file placed in the lesson's resources folder.
    IWBHandle createMedia(QLElement* element, const QLCFFElementFacts& facts);

private:
    using Converter = IWBHandle (QLCFFExport::*)(QLElement*, const QLCFFElementFacts&);
    static Converter converterFor(const std::string& elementName);

    // The session's part of saveCFFFile: the library document made and written.
    int writeLesson(const QLList<QLPage*>& pages, const std::string& lessonFolder, const std::string& outputPath);

    void addGroup(QLElement* group, IWBHandle container, std::vector<IWBHandle>* groupMembers, QLPoint& origin,
                  RotationStack& rotations);
    void rotate(IWBHandle handle, const QLCFFElementFacts& facts, const RotationStack& rotations);
    // A text box's frame (its stroke) as an unfilled rectangle over it, placed and turned
    // as the text; 0 when the text has no visible frame.
    IWBHandle addFrame(IWBHandle container, const QLCFFElementFacts& facts, const RotationStack& rotations);
    static void groupTogether(IWBHandle container, const std::vector<IWBHandle>& members);
    // The library file for a media path: one per path for the whole save, its name unique
    // among the files of the save.
    IWBHandle fileFor(const std::string& path);
    int textSetListStyle(IWBHandle textArea, QLTextList* list, QLFlowDocument* flowDocument);

    std::string mResourcesFolder = "resources";
    int mFileBlockSize = 4096;
    std::string mThumbnailFilePath = "thumbnail.png";
    std::string mTemporaryIWBFolder;
    std::map<std::string, IWBHandle> mFiles;  // by placed path
    QLCFFResourceFolder mResources;
};
