#pragma once

#include "cff/QLCFFPointText.h"
#include "cff/QLCFFResourceFolder.h"
#include "iwb/IWBTypes.h"
#include "model/QLList.h"
#include "model/QLPoint.h"
#include "model/QLRect.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class QLBackgroundImage;
class QLDocument;
class QLElement;
class QLFlowDocument;
class QLLine;
class QLPage;
class QLShape;
class QLStroke;
class QLStrokedElement;

// One opening of an IWB file as a new lesson model, in one library session. Positions are
// made relative to the file's view box, and every page takes the view box's size.
class QLCFFImport {
public:
    // Library elements of a page to the model elements made for them.
    using ElementMap = std::map<IWBHandle, QLElement*>;

    // `temporaryIWBFolder` is the library's working folder (it receives "temp.iwb", the copy
    // of the file, and what the library unpacks); `documentFolder` the lesson's temporary
    // folder, whose "resources" folder receives the media. A new document the caller owns,
    // or null, with "resources" untouched, when the file cannot be read.
    QLDocument* openCFFFile(const std::string& temporaryIWBFolder, const std::string& documentFolder,
                            const std::string& filePath);

    // The view box of the session's document; null without one.
    static std::unique_ptr<QLRect> viewBox();

    void createElements(QLList<QLElement*>* elements, IWBHandle container, ElementMap& elementMap);
    void createGroups(QLList<QLElement*>* elements, IWBHandle page, const ElementMap& elementMap);
    // The page's background image as a model object, or null.
    static std::unique_ptr<QLBackgroundImage> GetBackgroundImage(IWBHandle page, IWBHandle backgroundImage,
                                                                 QLPage* model);
    // The path of the media file's copy in the lesson's resources folder.
    std::string getResource(const std::string& path);

    // The element with the parts of it that the properties fill, as the code that made it knows them.
    struct ElementParts {
        QLElement* element;
        QLShape* shape = nullptr;
        QLStrokedElement* stroked = nullptr;
        // Lines, drawings and polygons read from polylines.
        bool placedByPoints = false;
    };
    // An element placed by its points takes its place and size from the box of their text.
    void applyElementProperties(const ElementParts& parts, IWBHandle handle,
                                const std::optional<QLCFFPointText::Box>& pointBox = std::nullopt);
    // Copies the stroke's colour into the model stroke; the width, 1 when not set.
    float getStroke(IWBHandle stroke, QLStroke* modelStroke);
    void applyLock(IWBHandle handle, QLElement* element);
    void applyHighlight(IWBHandle handle, QLElement* element);
    void applySizeLocation(const ElementParts& parts, const QLCFFPointText::Box& box);
    void applyAdjustedSizeLocation(QLElement* element, IWBHandle handle);

    QLElement* createOval(IWBHandle handle);
    QLElement* createLine(IWBHandle handle);
    QLElement* createPolyLine(IWBHandle handle);
    QLElement* createMedia(IWBHandle handle);
    void setDashAndCap(IWBHandle handle, QLLine* line);
    static QLCFFPointText::List updatePolylinePoints(IWBHandle polyline);
    // The box of the line's points.
    std::optional<QLCFFPointText::Box> updatePointsForPolyLine(IWBHandle polyline, QLLine* line);

    QLElement* convertFromCFFTextArea(IWBHandle handle);
    // Copies a library text style onto a "Paragraph", "Run" or "List".
    void applyTextStyle(IWBHandle style, QLElement* target);
    void applyLineBreak(QLFlowDocument* flowDocument, int start, int end);

private:
    using Converter = QLElement* (QLCFFImport::*)(IWBHandle);
    static Converter converterFor(int elementType);

    std::string mFontFamily = "Arial";
    double mFontSize = 10;
    std::string mTemporaryFileName = "temp.iwb";
    std::string mTemporaryFilePath;
    QLCFFResourceFolder mResources;
    QLRect mViewBox;
    int pCount = 0;
    int pCounter = 0;
    int tBreakStart = 0;
    int tBreakEnd = 0;
};
