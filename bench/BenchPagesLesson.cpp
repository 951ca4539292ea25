/*
 * Generates a lesson as XML text, turns it into a package through the model's own reader and
 * writer, and keeps the result in a temporary folder. The string helpers nest: pageElements
 * composes a page from common, polygon and strokePoints, and the LessonFiles constructor wraps the
 * pages, adds thumbnails and saves. lessonFilesOf caches one such lesson per page count, so the
 * costly build happens once for each count in a run.
 */
#include "BenchPagesLesson.h"

#include "fileformat/QLDocument.h"
#include "fileformat/QLXMLManager.h"
#include "platform/StandardFolders.h"

#include <QColor>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The attributes every element shares. The ID is inserted without escaping, so it must hold no
// quotes or markup.
std::string common(const std::string& id, int left, int top, int width, int height)
{
    return "Id=\"" + id + "\" RotateAngle=\"0\" Left=\"" + std::to_string(left) + "\" Top=\"" + std::to_string(top) +
           "\" Width=\"" + std::to_string(width) + "\" Height=\"" + std::to_string(height) +
           "\" Opacity=\"1\" IsLocked=\"false\" LockStateValue=\"None\"";
}

const char* const kStroke = "<Behaviors/><Stroke Color=\"#FF000000\" Width=\"2\"/>";

// The point list is the same square for every number of sides; only the Sides attribute varies.
std::string polygon(const std::string& id, int left, int top, int sides)
{
    return "<CyclicPolygon " + common(id, left, top, 60, 60) +
           " Fill=\"#FF336699\" Points=\"0.000,0.000,60.000,0.000,60.000,60.000,0.000,60.000\" Sides=\"" +
           std::to_string(sides) + "\">" + kStroke + "</CyclicPolygon>\n";
}

// One thousand points within 200 by 150, the size of the drawings that use them. The seed changes
// only the tenths of x and the whole part of y: index 1 with seed 0 gives "1.7,13.5".
std::string strokePoints(int seed)
{
    std::string points;
    for (int index = 0; index < 1000; ++index) {
        if (index > 0)
            points += ',';
        points += std::to_string(index % 200) + "." + std::to_string((index * 7 + seed) % 10) + ',' +
                  std::to_string((index * 13 + seed) % 150) + ".5";
    }
    return points;
}

std::string pageElements(int page)
{
    // Nine entries, one for each pass of the line loop below; the two counts must change together.
    static const char* const lineTypes[] = {"Unbroken",  "UnbrokenStartArrow", "UnbrokenEndArrow",
                                            "Dotted",    "DottedStartArrow",   "DottedEndArrow",
                                            "RightAngle", "Elbow",             "Callout"};
    std::string xml;
    const std::string p = std::to_string(page) + "-";
    for (int index = 0; index < 9; ++index)
        xml += "<Line " + common("l" + p + std::to_string(index), 20, 20 + index * 70, 100, 60) + " LineType=\"" +
               lineTypes[index] + "\" PointsAsString=\"0.000,0.000,50.000,0.000,50.000,60.000,100.000,60.000\">" +
               kStroke + "</Line>\n";
    for (int sides : {4, 3, 5, 6, 8, 4, 4, 4, 4, 4})
        xml += polygon("p" + p + std::to_string(xml.size()), 160 + int(xml.size() % 500), 40, sides);
    xml += "<Circle " + common("o" + p, 700, 40, 80, 60) + " Fill=\"#FFFF0000\">" + kStroke + "</Circle>\n";
    xml += "<Cross " + common("x" + p, 700, 140, 60, 60) +
           " Fill=\"#FF00FF00\" Points=\"20.000,0.000,40.000,0.000,40.000,20.000,60.000,20.000,60.000,40.000,"
           "40.000,40.000,40.000,60.000,20.000,60.000,20.000,40.000,0.000,40.000,0.000,20.000,20.000,20.000\">" +
           kStroke + "</Cross>\n";
    xml += "<Parallelogram " + common("t" + p, 700, 240, 80, 40) +
           " Fill=\"#FF0000FF\" Points=\"20.000,0.000,80.000,0.000,60.000,40.000,0.000,40.000\">" + kStroke +
           "</Parallelogram>\n";
    xml += "<Star " + common("s" + p, 700, 320, 100, 95) +
           " Fill=\"#FFFFD700\" Points=\"50.000,0.000,61.800,36.300,100.000,36.300,69.100,58.800,80.900,95.100,"
           "50.000,72.600,19.100,95.100,30.900,58.800,0.000,36.300,38.200,36.300\">" + kStroke + "</Star>\n";
    xml += "<Group " + common("g" + p, 300, 400, 200, 200) + "><Behaviors/>\n";
    // Four circles in a 2 by 2 grid that fills the group's 200 by 200 size: index 3 lands at 100,
    // 100.
    for (int index = 0; index < 4; ++index)
        xml += "<Circle " + common("g" + p + std::to_string(index), (index % 2) * 100, (index / 2) * 100, 100, 100) +
               " Fill=\"#FF808080\">" + kStroke + "</Circle>\n";
    xml += "</Group>\n";
    for (int stroke = 0; stroke < 2; ++stroke)
        xml += "<Drawing " + common("d" + p + std::to_string(stroke), 500, 500 + stroke * 100, 200, 150) +
               " PenType=\"Black\" Points=\"" + strokePoints(page + stroke) + "\">" + kStroke + "</Drawing>\n";
    return xml;
}

}  // namespace

LessonFiles::LessonFiles(int pages)
    : mRoot(fs::path(platform::processTemporaryFolder().toStdString()) / ("pages-bench-" + std::to_string(pages)))
{
    // The folder name depends only on the page count, so leftovers of an earlier run are cleared
    // first. Two live objects with the same count would share it, and either one's destructor
    // would remove it for both.
    fs::remove_all(mRoot);
    std::string content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillora Version=\"1.0\"><Pageset>\n";
    QImage thumbnail(200, 150, QImage::Format_RGB32);
    fs::create_directories(work() / "thumbnails");
    for (int page = 0; page < pages; ++page) {
        const std::string id = "page-" + std::to_string(page);
        content += "<Page Id=\"" + id + "\" Color=\"#FFFFFFFF\"><WordWallet/>\n" + pageElements(page) +
                   "<Size><Width>1024</Width><Height>768</Height></Size></Page>\n";
        // Hue must stay below 360, hence the remainder. The file below takes the page's ID as its
        // name.
        thumbnail.fill(QColor::fromHsv(page % 360, 200, 200));
        thumbnail.save(QString::fromStdString((work() / "thumbnails" / (id + ".jpg")).string()), "JPG", 40);
    }
    content += "</Pageset></Quillora>\n";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is parsed.
    std::ofstream(work() / "source.xml") << content;
    QLDocument model;
    model.setDocumentPath(work().string());
    // Saving is tried only if the source was read. A failure is just reported: the object still
    // exists, but its package may not.
    if (model.initializeForParsing((work() / "source.xml").c_str()) != QLParseOutcome::read ||
        !QLXMLManager::saveQLNXFile(&model, packagePath(), work().string()))
        std::fprintf(stderr, "the benchmark lesson could not be written\n");
}

LessonFiles& lessonFiles()
{
    return lessonFilesOf(kPages);
}

LessonFiles& lessonFilesOf(int pages)
{
    static std::map<int, std::unique_ptr<LessonFiles>> made;
    // Looking up a new count inserts a null pointer, which the next lines fill through the
    // reference. The map is destroyed at program exit, and the destructors then delete the
    // folders.
    std::unique_ptr<LessonFiles>& files = made[pages];
    if (!files)
        files = std::make_unique<LessonFiles>(pages);
    return *files;
}

