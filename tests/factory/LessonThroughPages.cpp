#include "LessonThroughPages.h"

#include "FakeFactoryDocument.h"
#include "LessonPackages.h"
#include "canvas/QLCanvasDrawing.h"
#include "factory/QLBehaviorConversion.h"
#include "factory/QLDocumentFactory.h"
#include "support/TempDir.h"
#include "support/ZipReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace factorytest {

namespace {

// Rewrites of every lesson.
const std::vector<Rewrite> kCommonRewrites = {
    // A new model document declares its encoding in lower case.
    {R"(encoding="UTF-8")", R"(encoding="utf-8")"},
    // Numbers pass through the model's number text form.
    {R"( (RotateAngle|Left|Top|Width|Height|Opacity)="(-?[0-9]+)\.0")", R"( $1="$2")"},
    // IsLocked is always written "false"; the lock lives in LockStateValue.
    {R"(IsLocked="true")", R"(IsLocked="false")"},
    // A page's word list holds the words' texts only.
    {"<IsSymbol>true</IsSymbol>", "<IsSymbol>false</IsSymbol>"},
    // Stroke widths are whole points.
    {R"re(<Stroke Color="([^"]*)" Width="([0-9]+)\.[0-9]+")re", R"re(<Stroke Color="$1" Width="$2")re"},
    // A star's outline is the factory's five-pointed star in the star's box.
    {"61.800,36.300,100.000,36.300,69.100,58.800,80.900,95.100,50.000,72.600,19.100,95.100,30.900,58.800,0.000,"
     "36.300,38.200,36.300",
     "61.800,36.262,100.000,36.262,69.100,58.738,80.900,95.000,50.000,72.524,19.100,95.000,30.900,58.738,0.000,"
     "36.262,38.200,36.262"},
};

// Lines and freehand strokes are written from their stroked outline: their box and points
// are those of the outline, so both files are compared without them (the second save
// repeats the first exactly).
std::string withoutOutlineGeometry(std::string text)
{
    static const std::vector<std::string> tags = {"<Line ", "<Drawing "};
    static const std::vector<std::string> names = {" Left=\"", " Top=\"", " Width=\"", " Height=\"",
                                                   " PointsAsString=\"", " Points=\""};
    for (const std::string& tag : tags)
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
            const std::size_t end = text.find('>', at);
            for (const std::string& name : names) {
                const std::size_t value = text.find(name, at);
                if (value == std::string::npos || value > end)
                    continue;
                const std::size_t start = value + name.size(), close = text.find('"', start);
                text.replace(start, close - start, "*");
            }
        }
    return text;
}

// Without the effects subsystem's conversion registered, effects and actions are not
// converted: each element keeps an empty Behaviors.
const std::vector<Rewrite> kWithoutBehaviorConversion = {
    {R"(\n *<[A-Za-z]+Effect( [^>]*)?/>)", ""},
    {R"(<Behaviors>(\n *<[^>]*/>)*\n *</Behaviors>)", "<Behaviors/>"},
};

// Each of a lesson's own rewrites must apply; the common ones apply where they match.
std::string rewritten(std::string text, const std::vector<Rewrite>& rewrites, bool mustMatch)
{
    for (const Rewrite& rewrite : rewrites) {
        const std::regex pattern(rewrite.pattern);
        EXPECT_TRUE(!mustMatch || std::regex_search(text, pattern)) << rewrite.pattern;
        text = std::regex_replace(text, pattern, rewrite.replacement);
    }
    return text;
}

// Resource folder ids are made anew for every folder a lesson is unpacked into.
std::string withoutFolderIds(const std::string& text)
{
    static const std::regex folderId("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_replace(text, folderId, "<folder>");
}

std::vector<std::string> withoutFolderIds(std::vector<std::string> names)
{
    std::transform(names.begin(), names.end(), names.begin(),
                   [](const std::string& name) { return withoutFolderIds(name); });
    return names;
}

// A lesson opened as the current document, whose widget bank holds the fixtures' widget.
struct Opened {
    FakeFactoryDocument document;
    CurrentFakeDocument current{document};
    QLDocumentFactory factory;
    std::unique_ptr<QLDocumentRenderer> renderer;

    Opened(const std::string& package, const QString& id)
    {
        document.id = id;
        document.widgetBank.insert("clock.wdgt", {{"Id", "clock.wdgt"}, {"ThumbnailPath", QString()}});
        factory.setCurrentDocument(&document);
        renderer = factory.rendererForFileAtFilepath(QString::fromStdString(package), QLDocumentFactory::kLesson);
    }
    bool save(const std::string& package) const
    {
        return factory.saveDocument(*renderer, QString::fromStdString(package), QLDocumentFactory::kLesson);
    }
};

}  // namespace

void checkLessonThroughPages(const std::string& fixture, const std::vector<Rewrite>& rewrites)
{
    testsupport::TempDir folder;
    const std::string written = (folder / "written.qlbk").string(), saved = (folder / "saved.qlbk").string(),
                      again = (folder / "again.qlbk").string();
    const std::string writtenContent =
        writeModelPackage(corpusFixture(fixture), written);
    ASSERT_FALSE(writtenContent.empty());
    std::string expected = rewritten(rewritten(writtenContent, kCommonRewrites, false), rewrites, true);
    if (QLBehaviorConversion::shared() == nullptr)
        expected = rewritten(expected, kWithoutBehaviorConversion, false);

    Opened first(written, "first");
    ASSERT_NE(first.renderer, nullptr);
    ASSERT_TRUE(first.save(saved));
    EXPECT_EQ(withoutFolderIds(withoutOutlineGeometry(packagedContent(saved))),
              withoutFolderIds(withoutOutlineGeometry(expected)));

    Opened second(saved, "second");
    ASSERT_NE(second.renderer, nullptr);
    ASSERT_TRUE(second.save(again));
    EXPECT_EQ(withoutFolderIds(packagedContent(again)), withoutFolderIds(packagedContent(saved)));
    EXPECT_EQ(withoutFolderIds(testsupport::zipEntryNames(again)), withoutFolderIds(testsupport::zipEntryNames(saved)));
    for (const QLCanvasPageRef& page : second.renderer->canvasList()) {
        const std::string thumbnail = "thumbnails/" + page->pageID().toStdString() + ".jpg";
        const std::string bytes = testsupport::zipEntryBytes(again, thumbnail);
        EXPECT_FALSE(bytes.empty()) << thumbnail;
        EXPECT_TRUE(bytes == testsupport::zipEntryBytes(saved, thumbnail)) << thumbnail;
    }
}

std::string savedThroughPages(const std::string& fixture)
{
    testsupport::TempDir folder;
    const std::string written = (folder / "written.qlbk").string(), saved = (folder / "saved.qlbk").string();
    if (writeModelPackage(corpusFixture(fixture), written).empty())
        return {};
    Opened opened(written, "first");
    if (opened.renderer == nullptr || !opened.save(saved))
        return {};
    return withoutFolderIds(packagedContent(saved));
}

}  // namespace factorytest
