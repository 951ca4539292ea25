#pragma once

#include "cff/QLCFFPictures.h"
#include "fileformat/QLDocument.h"
#include "iwb/IWBTypes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QLElement;
class QLPage;

// Pictures without the graphical layer: a "PNG" is a copy of its source, and image sizes are
// the ones the test declares.
class FakePictures : public QLCFFPictures {
public:
    bool createPNGFile(const std::string& source, const std::string& target) override;
    std::unique_ptr<QLRect> sizeForImageFromPath(const std::string& path) override;

    std::map<std::string, QLRect> sizes;
};

// A lesson's temporary folder with its "IWB", "thumbnails" and "resources" folders, the
// fake pictures registered, and the roads of the file handler.
class CFFLessonTest : public testing::Test {
protected:
    CFFLessonTest();
    ~CFFLessonTest() override;

    // A new page of the given size appended to `document`, with a thumbnail when it is the first.
    QLPage* addPage(QLDocument& document, int width = 1024, int height = 768);
    // Appends the element to the page and returns it.
    template <typename Element>
    Element* add(QLPage* page, Element* element, double left, double top, double width, double height)
    {
        place(element, left, top, width, height);
        addElement(page, element);
        return element;
    }
    static void place(QLElement* element, double left, double top, double width, double height);
    static void addElement(QLPage* page, QLElement* element);

    bool save(QLDocument& document);
    // Saves the document and opens the file as a new lesson in a second lesson folder.
    std::unique_ptr<QLDocument> roundTrip(QLDocument& document);
    std::unique_ptr<QLDocument> open(const std::filesystem::path& file);
    // Builds a document in a library session with `build` (the view box 1024 by 768 unless it
    // sets one), saves it and opens it.
    std::unique_ptr<QLDocument> openBuilt(const std::function<void()>& build);

    // Opens content XML whose svg element holds `drawing` (pages, or a page set).
    std::unique_ptr<QLDocument> openContent(const std::string& drawing, const std::string& viewbox = "0 0 1024 768");
    // Runs `check` in a library session holding the saved file.
    void inSavedFile(const std::function<void()>& check);

    std::string iwbFolder() const { return (mLesson / "IWB").string(); }
    std::filesystem::path output() const { return mOutput / "lesson.iwb"; }
    std::filesystem::path openedResources() const { return mOpened / "resources"; }
    // The opened lesson's content.xml equals the golden file `name` of the data folder, with
    // "$UUID" for identifiers and "$LESSON" for the opened lesson's folder. A missing golden
    // file is written (and the test fails), for review.
    void expectGolden(QLDocument& document, const std::string& name);
    // A file of the given bytes in the media folder.
    std::string mediaFile(const std::string& name, const std::string& bytes);

    testsupport::TempDir mLesson;
    testsupport::TempDir mOpened;
    testsupport::TempDir mOutput;
    testsupport::TempDir mMedia;
    testsupport::TempDir mChecking;
    FakePictures mPictures;
};

QLPage* pageAt(const QLDocument& document, int index);
QLElement* elementAt(const QLPage* page, int index);
int elementCount(const QLPage* page);
// The page's lesson content.xml as the lesson writer writes it.
std::string lessonContent(QLDocument& document);
