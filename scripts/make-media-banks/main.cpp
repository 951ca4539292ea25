// Makes the shipped media banks from the sources a designer keeps in resources/bank-sources:
//   make-media-banks <sources folder> <output folder>
// banks.xml lists the banks and their items; pictures and the PDF are drawn from SVG files,
// sounds are spoken by espeak-ng or made by an ffmpeg lavfi source, videos come from lavfi
// sources, web packages zipped from an HTML page ("page"), Flash movies from our own SWF writer (a stage of the given size, compressed when
// asked). Each bank gets its index file and every item a folder with its file and a
// thumbnail of at most 150 pixels.

#include "SwfWriter.h"

#include <minizip/zip.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QSvgRenderer>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kThumbnailSide = 150;
// Kept as text because it goes straight into the ffmpeg arguments.
constexpr const char* kMediaSeconds = "3";

// The attributes of one Item element, all as text; a missing one is empty. The kind decides which
// of them makeItem uses. readBanks fills the fields by position, so their order here and there
// must stay the same.
struct Item {
    QString kind, id, title, category, keywords, svg, speak, lavfi, stage, compressed, page;
};

struct Bank {
    QString folder, index;
    QList<Item> items;
};

// Every failure ends up as an exception that main prints before it returns 1. Being marked as not
// returning, it may also stand at the end of makeItem, where no value is left to return.
[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QList<Bank> readBanks(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path);
    QXmlStreamReader xml(&file);
    QList<Bank> banks;
    while (!xml.atEnd()) {
        // Only opening tags matter. An item joins the bank opened last, and one that comes before
        // any bank is dropped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"Bank")
            banks.append({a.value("folder").toString(), a.value("index").toString(), {}});
        else if (xml.name() == u"Item" && !banks.isEmpty())
            banks.last().items.append({a.value("kind").toString(), a.value("id").toString(), a.value("title").toString(),
                                       a.value("category").toString(), a.value("keywords").toString(),
                                       a.value("svg").toString(), a.value("speak").toString(),
                                       a.value("lavfi").toString(), a.value("stage").toString(),
                                       a.value("compressed").toString(), a.value("page").toString()});
    }
    // The loop also ends on malformed XML, so without this test a broken list would pass as a
    // shorter one.
    if (xml.hasError())
        fail(path + ": " + xml.errorString());
    return banks;
}

void run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // The arguments go to the program as a list and not through a shell, so spaces and quotes in
    // spoken text or paths need no escaping.
    process.start(program, arguments);
    // Waits at most 60 seconds. A program that cannot be started fails here too, as does a crash
    // or a nonzero exit code; the message carries the last 400 characters of its error output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        fail(program + " failed: " + QString::fromLocal8Bit(process.readAllStandardError()).right(400));
}

QImage renderSvg(const QString& path, QSize size, QColor background)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        fail("cannot draw " + path);
    // An empty size asks for the size the SVG file itself declares.
    if (size.isEmpty())
        size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

void save(const QImage& image, const QString& path, const char* format)
{
    // JPEG is written at quality 90; -1 leaves other formats at their default.
    if (!image.save(path, format, qstrcmp(format, "JPEG") == 0 ? 90 : -1))
        fail("cannot write " + path);
}

void saveThumbnail(const QImage& picture, const QString& path)
{
    // JPEG has no transparency, so the picture is laid on white first. The painter below is a
    // temporary that ends with its statement, before the flat copy is scaled.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, picture);
    // Fits the longer side to 150 pixels, so 300 by 200 becomes 150 by 100; smaller pictures are
    // enlarged.
    save(flat.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation), path, "JPEG");
}

// A loudspeaker with sound waves, for sounds.
QImage soundPicture()
{
    QImage image(kThumbnailSide, kThumbnailSide, QImage::Format_ARGB32);
    image.fill(QColor(0xee, 0xf2, 0xf6));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2b, 0x6c, 0xc4));
    painter.drawPolygon(QPolygonF({{30, 60}, {55, 60}, {85, 30}, {85, 120}, {55, 90}, {30, 90}}));
    painter.setPen(QPen(QColor(0x2b, 0x6c, 0xc4), 7, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Both arcs are centred on (85, 75), the middle of the cone's wide edge. Qt counts angles in
    // sixteenths of a degree, so they run from -50 to 50 degrees and open to the right.
    for (int radius : {20, 38})
        painter.drawArc(QRectF(85 - radius, 75 - radius, 2 * radius, 2 * radius), -50 * 16, 100 * 16);
    return image;
}

void writePdf(const QString& svg, const QString& path)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Without margins the width and height read below are those of the whole A4 page, so this has
    // to come before drawing.
    pdf.setPageMargins(QMarginsF());
    pdf.setCreator(QStringLiteral("Quillora"));
    QSvgRenderer renderer(svg);
    QPainter painter(&pdf);
    // The drawing is stretched to the page whatever its own proportions, so a source should have
    // those of A4. The painter is destroyed before the writer, which completes the file.
    renderer.render(&painter, QRectF(0, 0, pdf.width(), pdf.height()));
}

// A movie of our own on a stage of "<width>x<height>": a still block, a block that moves
// across the frames, and a play and a stop button.
SwfMovie movieFor(const Item& item)
{
    // "640x480" splits into two sides; a missing or differently written size stops the run.
    const QStringList sides = item.stage.split('x');
    if (sides.size() != 2)
        fail("no stage size for " + item.title);
    const QSize stage(sides[0].toInt(), sides[1].toInt());
    SwfMovie movie;
    movie.stage = stage;
    movie.background = QColor(0x33, 0x66, 0xcc);
    // All blocks are fractions of the stage. On 640 by 480 the still block is 160 by 120 at (64,
    // 48), and the moving one is 80 by 60 at (64, 240) with a step of 32, so after 11 moves it
    // stands at x 416, still on the stage.
    movie.still = QRect(stage.width() / 10, stage.height() / 10, stage.width() / 4, stage.height() / 4);
    movie.stillColour = QColor(0xff, 0xcc, 0x33);
    movie.moving = QRect(stage.width() / 10, stage.height() / 2, stage.width() / 8, stage.height() / 8);
    movie.movingColour = QColor(0xee, 0x44, 0x44);
    movie.step = stage.width() / 20;
    // On 640 by 480 a button is 60 pixels square, with play at (460, 360) and stop at (550, 360),
    // which leaves half a button between them.
    const int side = stage.height() / 8;
    movie.buttons = {{QRect(stage.width() - 3 * side, stage.height() - 2 * side, side, side), QColor(0x33, 0xbb, 0x55), true},
                     {QRect(stage.width() - 2 * side + side / 2, stage.height() - 2 * side, side, side), QColor(0x88, 0x22, 0x22), false}};
    return movie;
}

// The movie's first frame, drawn as the player shows it.
QImage moviePicture(const SwfMovie& movie)
{
    QImage image(movie.stage, QImage::Format_ARGB32);
    image.fill(movie.background);
    QPainter painter(&image);
    // Same order as the depths in swfFile, so whatever overlaps is covered in the same way. A
    // change to the layout there has to be repeated here, or the thumbnail no longer matches the
    // movie.
    painter.fillRect(movie.still, movie.stillColour);
    painter.fillRect(movie.moving, movie.movingColour);
    for (const SwfButton& button : movie.buttons)
        painter.fillRect(button.rect, button.colour);
    return image;
}

// A web package: a zip archive whose "index.html" is the page of the given folder's file.
void writePackage(const QString& page, const QString& path)
{
    QFile source(page);
    if (!source.open(QIODevice::ReadOnly))
        fail("cannot read " + page);
    const QByteArray bytes = source.readAll();
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (zip == nullptr)
        fail("cannot write " + path);
    // Each step runs only if the one before it succeeded, and the result is kept for after the
    // archive is closed.
    const bool written = zipOpenNewFileInZip64(zip, "index.html", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                               Z_DEFAULT_COMPRESSION, 0) == ZIP_OK
                         && zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK
                         && zipCloseFileInZip(zip) == ZIP_OK;
    // The close stands first in the condition, so it also runs when writing failed.
    if (zipClose(zip, nullptr) != ZIP_OK || !written)
        fail("cannot write " + path);
}

// What makeItem hands back to makeBank for the index entry.
struct Made {
    QString file;  // relative to the bank folder
    QString type;
};

QString itemFolderName(const Item& item)
{
    // Letters and digits stay, in lower case, and each run of other characters becomes one dash:
    // "Cats & Dogs!" gives "cats-dogs-". Titles within a bank must differ after this step, or
    // their items share a folder and files.
    QString name;
    for (const QChar c : item.title.toLower())
        if (c.isLetterOrNumber())
            name += c;
        else if (!name.endsWith('-'))
            name += '-';
    return name;
}

// Makes the item's file and thumbnail by its kind and returns what the index needs. Each branch
// returns by itself, so a kind that matches none of them reaches the failure at the end.
Made makeItem(const Item& item, const QString& sources, const QString& bankFolder)
{
    const QString folderName = itemFolderName(item);
    const QString folder = bankFolder + '/' + folderName;
    QDir().mkpath(folder);
    const QString thumbnail = folder + "/thumbnail.jpg";
    const QString svg = sources + '/' + item.svg;
    // The path is relative to the bank folder, as in "cats/cats.png", because it goes into the
    // index unchanged; writing needs the bank folder put before it.
    const auto file = [&](const char* extension) { return folderName + '/' + folderName + '.' + extension; };
    if (item.kind == "photo" || item.kind == "illustration" || item.kind == "nativewidget") {
        // Photos become JPEG and therefore get a white ground, while the other two kinds become
        // PNG and keep their transparency.
        const bool photo = item.kind == "photo";
        const QImage picture = renderSvg(svg, {}, photo ? Qt::white : Qt::transparent);
        const Made made{file(photo ? "jpg" : "png"), photo ? "Photos" : item.kind == "nativewidget" ? "NativeWidgets" : "Illustrations"};
        save(picture, bankFolder + '/' + made.file, photo ? "JPEG" : "PNG");
        saveThumbnail(picture, thumbnail);
        return made;
    }
    if (item.kind == "document") {
        const Made made{file("pdf"), "Documents"};
        writePdf(svg, bankFolder + '/' + made.file);
        // 106 by 150 is the shape of an A4 page, as 150 * 210 / 297 is about 106.
        saveThumbnail(renderSvg(svg, QSize(106, kThumbnailSide), Qt::white), thumbnail);
        return made;
    }
    if (item.kind == "sound") {
        const Made made{file("oga"), "Audio"};
        // The lavfi source is the default input; a text to speak replaces it.
        QStringList input{"-f", "lavfi", "-i", item.lavfi};
        const QString spoken = folder + "/spoken.wav";
        if (!item.speak.isEmpty()) {
            run("espeak-ng", {"-w", spoken, item.speak});
            input = {"-i", spoken};
        }
        // The time limit holds for speech as well, so a text that takes longer than 3 seconds is
        // cut off.
        run("ffmpeg", QStringList{"-nostdin", "-loglevel", "error", "-y"} + input
                          + QStringList{"-t", kMediaSeconds, "-c:a", "libvorbis", "-q:a", "3", bankFolder + '/' + made.file});
        // The spoken file is only a step on the way and must not stay in the bank. For a lavfi
        // sound there is none, and the call then does nothing.
        QFile::remove(spoken);
        saveThumbnail(soundPicture(), thumbnail);
        return made;
    }
    if (item.kind == "video") {
        const Made made{file("ogv"), "Video"};
        run("ffmpeg", {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i", item.lavfi, "-t", kMediaSeconds,
                       "-vf", "scale=320:240", "-c:v", "libtheora", "-q:v", "5", bankFolder + '/' + made.file});
        // The thumbnail is the first frame of the finished video, so the video has to be encoded
        // first. The -1 lets ffmpeg work out the height from the width of 150.
        run("ffmpeg", {"-nostdin", "-loglevel", "error", "-y", "-i", bankFolder + '/' + made.file, "-frames:v", "1",
                       "-vf", QStringLiteral("scale=%1:-1").arg(kThumbnailSide), thumbnail});
        return made;
    }
    if (item.kind == "webpackage") {
        const Made made{file("fc"), "Interactive"};
        writePackage(sources + '/' + item.page, bankFolder + '/' + made.file);
        // The thumbnail is drawn from the item's SVG file, not from the page, so such an item
        // needs both.
        saveThumbnail(renderSvg(svg, {}, Qt::white), thumbnail);
        return made;
    }
    if (item.kind == "flash" || item.kind == "webwidget") {
        // Both kinds get the same sort of movie; only the type in the index differs.
        const Made made{file("swf"), item.kind == "flash" ? "Interactive" : "Widgets"};
        const SwfMovie movie = movieFor(item);
        QFile out(bankFolder + '/' + made.file);
        // Only the exact text "true" asks for the compressed form.
        if (!out.open(QIODevice::WriteOnly) || out.write(swfFile(movie, item.compressed == "true")) < 0)
            fail("cannot write " + out.fileName());
        saveThumbnail(moviePicture(movie), thumbnail);
        return made;
    }
    fail("unknown kind " + item.kind + " of " + item.title);
}

void makeBank(const Bank& bank, const QString& sources, const QString& output)
{
    const QString folder = output + '/' + bank.folder;
    // The bank is built anew each time, so items taken off the list leave nothing behind. Nothing
    // kept by hand in this folder survives a run.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile index(folder + '/' + bank.index);
    if (!index.open(QIODevice::WriteOnly))
        fail("cannot write " + index.fileName());
    QXmlStreamWriter xml(&index);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("Resources");
    for (const Item& item : bank.items) {
        // The item is made before its entry is written, since the entry needs the type and path
        // that come back.
        const Made made = makeItem(item, sources, folder);
        // A fixed identifier for each title, so that lessons keep finding the item.
        const QString id = !item.id.isEmpty() ? item.id
                                              : QUuid::createUuidV5(QUuid("5d1f0c1e-3b7a-4c36-9f5e-8a2d6b4c1e90"), item.title)
                                                    .toString(QUuid::WithoutBraces);
        xml.writeStartElement("Resource");
        xml.writeAttribute("Id", id);
        // The same for every item; the item's own compressed attribute concerns only the form of
        // its Flash file.
        xml.writeAttribute("Compressed", "false");
        xml.writeAttribute("Type", made.type);
        xml.writeAttribute("Category", item.category);
        xml.writeTextElement("Title", item.title);
        xml.writeTextElement("Target", made.file);
        // Worked out from the title again, so it has to use the same function that named the
        // folder in makeItem.
        xml.writeTextElement("Thumbnail", itemFolderName(item) + "/thumbnail.jpg");
        xml.writeTextElement("Keywords", item.keywords);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when a source, a tool or an output file fails, and
// 0 when all banks are made.
int main(int argc, char** argv)
{
    // Drawing text, as an SVG file may contain, needs Qt's fonts, and these need a GUI application
    // object.
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-media-banks <sources folder> <output folder>\n");
        return 2;
    }
    // The first failure ends the whole run: banks finished before it stay in place, and later ones
    // are not touched.
    try {
        const QString sources = QString::fromLocal8Bit(argv[1]);
        for (const Bank& bank : readBanks(sources + "/banks.xml"))
            makeBank(bank, sources, QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-media-banks: %s\n", error.what());
        return 1;
    }
    return 0;
}
