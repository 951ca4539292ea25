// Draws the built-in pictures that stand for media files: one picture per document kind,
// and the video, audio, interactive and unknown-type pictures; and the movie and sound
// players' button glyphs and control strips. Usage: draw-builtin-pictures <folder>

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// Paints a set of thumbnails and player graphics in code and writes them as image files into the
// folder given on the command line. main pairs a file name with a drawing function and hands both
// to save, which makes a blank image, runs the function on it and writes the result. Document
// pictures come from a table: drawDocument paints the page, one glyph chosen by the entry, then
// the badge. The drawing functions use fixed pixel coordinates, so they depend on the image size
// that main passes to save. Painter state carries over between helpers, so they set the pen and
// brush they need.
constexpr int kSide = 150;

const QColor kPageBorder(0x9a, 0xa3, 0xad);
const QColor kPageFill(0xff, 0xff, 0xff);
const QColor kFold(0xdf, 0xe4, 0xea);
const QColor kLine(0xc4, 0xcb, 0xd3);

// The switch in drawDocument has no default case, so a value added here without a case there
// leaves the page without a glyph.
enum class Glyph { Lines, Grid, Slide, Board, DashedLines, Question };

// One row of the table in main. The ending of the file name also decides the image format and the
// background, because save looks at nothing else. The label must not be a null pointer, since its
// first character is read to see whether a badge is wanted.
struct DocumentPicture {
    const char* file;
    const char* label;  // empty: no badge
    QColor colour;
    Glyph glyph;
};

// Qt takes whole pixels here, so the size is rounded: 21.08 becomes 21. Where the named family is
// not installed Qt substitutes another, so text widths can differ between build machines;
// drawBadge therefore measures its label instead of assuming a width.
QFont boldFont(qreal pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(pixelSize));
    return font;
}

// The page outline with its folded top-right corner.
QPainterPath pageOutline(const QRectF& page, qreal fold)
{
    QPainterPath path;
    path.moveTo(page.left(), page.top());
    path.lineTo(page.right() - fold, page.top());
    path.lineTo(page.right(), page.top() + fold);
    path.lineTo(page.right(), page.bottom());
    path.lineTo(page.left(), page.bottom());
    path.closeSubpath();
    return path;
}

// Paints from back to front: shadow, sheet, then the turned corner. For the 90 by 124 page at (30,
// 12) the shadow reaches (123, 140), still inside the 150 pixel square.
void drawPage(QPainter& painter, const QRectF& page, qreal fold)
{
    // A soft shadow below and right of the page.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 28));
    painter.drawPath(pageOutline(page.translated(3, 4), fold));

    painter.setBrush(kPageFill);
    painter.setPen(QPen(kPageBorder, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(pageOutline(page, fold));

    // The long side of this triangle lies on the slanted cut of the outline. With a fold of 22 its
    // corners are (98, 12), (98, 34) and (120, 34). The border pen set for the sheet is still
    // active and edges the fold too.
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    painter.setBrush(kFold);
    painter.drawPath(corner);
}

// Rows stand 12 pixels apart and the bottom edge counts. An area from 42 to 90 gets five rows, at
// 42, 54, 66, 78 and 90; one from 42 to 120 gets seven, the last at 114.
void drawLines(QPainter& painter, const QRectF& area, Qt::PenStyle style)
{
    painter.setPen(QPen(kLine, 5, style, Qt::RoundCap));
    const qreal step = 12;
    int row = 0;
    for (qreal y = area.top(); y <= area.bottom(); y += step, ++row) {
        // Rows 2, 5 and so on stop at 60 percent of the width, like the last line of a paragraph.
        const qreal right = row % 3 == 2 ? area.left() + area.width() * 0.6 : area.right();
        painter.drawLine(QPointF(area.left(), y), QPointF(right, y));
    }
}

// Three columns by four rows. The tinted header is a quarter of the height, so its lower edge
// falls exactly on the first row line: in an area from 42 to 90, both are at 54.
void drawGrid(QPainter& painter, const QRectF& area, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.lighter(185));
    painter.drawRect(QRectF(area.left(), area.top(), area.width(), area.height() / 4));
    painter.setPen(QPen(kLine, 2));
    // Without this the frame would be filled with the header tint, over the whole area.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    for (int column = 1; column < 3; ++column) {
        const qreal x = area.left() + area.width() * column / 3;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (int row = 1; row < 4; ++row) {
        const qreal y = area.top() + area.height() * row / 4;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
}

void drawSlide(QPainter& painter, const QRectF& area, const QColor& colour)
{
    painter.setPen(QPen(kLine, 2));
    painter.setBrush(QColor(0xf5, 0xf7, 0xf9));
    painter.drawRoundedRect(area, 3, 3);
    painter.setPen(QPen(kLine, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(area.left() + 8, area.top() + 9), QPointF(area.right() - 20, area.top() + 9));
    // A small bar chart on the slide.
    const qreal base = area.bottom() - 6;
    const qreal heights[] = {0.35, 0.6, 0.45, 0.8};
    // In a 66 pixel wide area this gives 10.5. Bars then start 12.5 apart and are 8.5 wide, the
    // last ending 54 pixels from the left edge.
    const qreal barWidth = (area.width() - 24) / 4;
    painter.setPen(Qt::NoPen);
    for (int bar = 0; bar < 4; ++bar) {
        // Heights are shares of the area less 24 pixels, which keeps the bars below the title
        // line. In a 48 pixel high area the tallest is 0.8 * 24 = 19.2, while the title sits 9
        // pixels from the top.
        const qreal height = (area.height() - 24) * heights[bar];
        painter.setBrush(bar % 2 ? colour : colour.lighter(150));
        painter.drawRect(QRectF(area.left() + 8 + bar * (barWidth + 2), base - height, barWidth - 2, height));
    }
}

// A whiteboard on its stand with a line drawn on it.
void drawBoard(QPainter& painter, const QRectF& area, const QColor& colour)
{
    // The board takes the upper 72 percent; the legs use the rest, running from the bottom of the
    // area to meet under the middle of the board.
    const QRectF board(area.left(), area.top(), area.width(), area.height() * 0.72);
    painter.setPen(QPen(kPageBorder, 2));
    painter.setBrush(QColor(0xf7, 0xf9, 0xfb));
    painter.drawRoundedRect(board, 3, 3);
    painter.setPen(QPen(kPageBorder, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(board.center().x() - 12, area.bottom()), QPointF(board.center().x(), board.bottom()));
    painter.drawLine(QPointF(board.center().x() + 12, area.bottom()), QPointF(board.center().x(), board.bottom()));
    QPainterPath stroke;
    stroke.moveTo(board.left() + 8, board.bottom() - 10);
    stroke.cubicTo(board.left() + 20, board.top() + 4, board.center().x(), board.bottom() - 2,
                   board.right() - 10, board.top() + 9);
    painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    // drawPath also fills open paths, so the board's brush would otherwise paint the space between
    // the curve and the straight line joining its ends.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke);
}

// Text takes its colour from the pen, not the brush. The font is sized from the area: a height of
// 104 gives 98.8, rounded to 99 pixels.
void drawQuestion(QPainter& painter, const QRectF& area)
{
    painter.setPen(QColor(0x8a, 0x94, 0x9e));
    painter.setFont(boldFont(area.height() * 0.95));
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("?"));
}

// Starts with text at 62 percent of the badge height and shrinks it until the label leaves 6
// pixels free on either side. The badge drawDocument passes is 34 high and 114 wide, so the text
// starts at 21.08 and may be up to 102 wide.
void drawBadge(QPainter& painter, const QRectF& badge, const QString& label, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(badge, 6, 6);
    qreal size = badge.height() * 0.62;
    // The loop ends at the lower limit even if the label is still too wide. From 21.08 the sizes
    // run down to 8.08 and at the least 7.08, so a very long label can pass the margin.
    while (size > 8 && QFontMetricsF(boldFont(size)).horizontalAdvance(label) > badge.width() - 12)
        size -= 1;
    painter.setFont(boldFont(size));
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, label);
}

// Lays out one document thumbnail. The badge goes on last because it sticks out 12 pixels on both
// sides of the page and must cover its border.
void drawDocument(QPainter& painter, const DocumentPicture& picture)
{
    const QRectF page(30, 12, 90, 124);
    drawPage(painter, page, 22);
    const bool badge = *picture.label;
    // With a badge the glyph ends at 12 + 30 + 48 = 90, just above the badge top at 92. Without
    // one it may run down to 120.
    const QRectF glyphArea(page.left() + 12, page.top() + 30, page.width() - 24, badge ? 48 : 78);
    switch (picture.glyph) {
    case Glyph::Lines:
        drawLines(painter, glyphArea, Qt::SolidLine);
        break;
    case Glyph::DashedLines:
        drawLines(painter, glyphArea, Qt::DotLine);
        break;
    case Glyph::Grid:
        drawGrid(painter, glyphArea, picture.colour);
        break;
    case Glyph::Slide:
        drawSlide(painter, glyphArea, picture.colour);
        break;
    case Glyph::Board:
        drawBoard(painter, glyphArea, picture.colour);
        break;
    case Glyph::Question:
        // The question mark ignores the glyph area and uses nearly the full page, which suits only
        // an entry without a badge.
        drawQuestion(painter, QRectF(page.left(), page.top() + 14, page.width(), page.height() - 20));
        break;
    }
    if (badge)
        drawBadge(painter, QRectF(18, 92, 114, 34), QString::fromLatin1(picture.label), picture.colour);
}

// A rounded tile in the colour, a little lighter at the top.
void drawTile(QPainter& painter, const QColor& colour)
{
    const QRectF tile(14, 14, 122, 122);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawRoundedRect(tile.translated(2, 4), 24, 24);
    // Gradient points are in painter coordinates, not relative to the shape, so they are taken
    // from the tile itself.
    QLinearGradient gradient(tile.topLeft(), tile.bottomLeft());
    gradient.setColorAt(0, colour.lighter(125));
    gradient.setColorAt(1, colour);
    painter.setBrush(gradient);
    painter.drawRoundedRect(tile, 24, 24);
}

// A film frame with sprocket holes and a play button.
void drawVideo(QPainter& painter)
{
    const QRectF film(12, 30, 126, 90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawRoundedRect(film.translated(2, 4), 10, 10);
    painter.setBrush(QColor(0x2d, 0x33, 0x3b));
    painter.drawRoundedRect(film, 10, 10);
    painter.setBrush(QColor(0xe8, 0xec, 0xf0));
    for (int hole = 0; hole < 8; ++hole) {
        // Holes are 8 wide and start 15 apart, from 21 to 126, so the last one ends at 134, inside
        // the film's right edge at 138.
        const qreal x = film.left() + 9 + hole * 15;
        painter.drawRoundedRect(QRectF(x, film.top() + 6, 8, 7), 2, 2);
        painter.drawRoundedRect(QRectF(x, film.bottom() - 13, 8, 7), 2, 2);
    }
    QLinearGradient screen(0, film.top() + 18, 0, film.bottom() - 18);
    screen.setColorAt(0, QColor(0x4f, 0x8f, 0xd8));
    screen.setColorAt(1, QColor(0x2a, 0x5d, 0xa8));
    painter.setBrush(screen);
    painter.drawRect(QRectF(film.left() + 6, film.top() + 18, film.width() - 12, film.height() - 36));
    QPainterPath play;
    // The triangle reaches 11 left of the centre and 17 right of it. The mean of its corners is
    // then within 2 pixels of the centre, so it looks centred although its bounding box is not.
    const QPointF centre = film.center();
    play.moveTo(centre + QPointF(-11, -15));
    play.lineTo(centre + QPointF(17, 0));
    play.lineTo(centre + QPointF(-11, 15));
    play.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(play);
}

// Two beamed eighth notes.
void drawAudio(QPainter& painter)
{
    drawTile(painter, QColor(0x7b, 0x4f, 0xc9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPointF& head : {QPointF(45, 97), QPointF(97, 87)}) {
        // Saved and restored around each head; otherwise the second head would be placed relative
        // to the first, and the stems and beam would come out tilted.
        painter.save();
        painter.translate(head);
        painter.rotate(-20);
        painter.drawEllipse(QRectF(-14, -10, 28, 20));
        painter.restore();
    }
    // The stems and the beam overlap the heads and each other. That leaves no visible seams
    // because they are filled in the same solid white without a pen. The second note repeats the
    // first, moved by (52, -10).
    painter.drawRect(QRectF(53, 42, 6, 54));
    painter.drawRect(QRectF(105, 32, 6, 54));
    QPainterPath beam;
    beam.moveTo(53, 42);
    beam.lineTo(111, 32);
    beam.lineTo(111, 46);
    beam.lineTo(53, 56);
    beam.closeSubpath();
    painter.drawPath(beam);
}

// A pointer clicking, with rays around its tip.
void drawInteractive(QPainter& painter)
{
    drawTile(painter, QColor(0xe8, 0x8a, 0x1a));
    // Rays and arrow are given as offsets from this point, so moving it moves the whole figure.
    // The rays start at least 11 pixels away and leave out the lower right, where the arrow lies.
    const QPointF tip(62, 52);
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    const QLineF rays[] = {{tip + QPointF(-8, -8), tip + QPointF(-20, -20)},
                           {tip + QPointF(0, -12), tip + QPointF(0, -28)},
                           {tip + QPointF(-12, 0), tip + QPointF(-28, 0)},
                           {tip + QPointF(8, -8), tip + QPointF(18, -18)},
                           {tip + QPointF(-8, 8), tip + QPointF(-18, 18)}};
    // The count must match the number of entries in the array above.
    painter.drawLines(rays, 5);
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 58));
    arrow.lineTo(tip + QPointF(14, 45));
    arrow.lineTo(tip + QPointF(24, 66));
    arrow.lineTo(tip + QPointF(34, 61));
    arrow.lineTo(tip + QPointF(24, 41));
    arrow.lineTo(tip + QPointF(42, 40));
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
}

// A player's button glyph in white: "Play", "Pause", "Backward" or "Forward".
void drawGlyph(QPainter& painter, const QString& name)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Coordinates fit the 24 by 24 image that main asks for. The last branch does not check the
    // name: whatever is not one of the first three is drawn as Forward.
    if (name == QLatin1String("Play")) {
        painter.drawPolygon(QPolygonF({{7, 4}, {20, 12}, {7, 20}}));
    } else if (name == QLatin1String("Pause")) {
        painter.drawRect(QRectF(6, 5, 4, 14));
        painter.drawRect(QRectF(14, 5, 4, 14));
    } else {
        const bool back = name == QLatin1String("Backward");
        // Two triangles of width 9 side by side, from 3 to 12 and from 12 to 21, which leaves 3
        // pixels at both ends.
        for (qreal x : {3.0, 12.0})
            painter.drawPolygon(back ? QPolygonF({{x + 9, 5}, {x, 12}, {x + 9, 19}})
                                     : QPolygonF({{x, 5}, {x + 9, 12}, {x, 19}}));
    }
}

// The strip under a player's picture: dark blue, a lighter line along its top.
void drawControlsHolder(QPainter& painter, QSize size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), QColor(34, 57, 90, 220));
    painter.fillRect(QRect(0, 0, size.width(), 1), QColor(90, 120, 160, 230));
}

// Transparent for PNG; white under formats without transparency.
bool save(const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw,
          QSize size = QSize(kSide, kSide))
{
    // A new QImage has undefined pixels, so it must be filled before anything is drawn.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The test is on the file ending and is case-sensitive, so a name ending in ".PNG" would get
    // the white background.
    const bool opaque = !name.endsWith(QStringLiteral(".png"));
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        // The inner block ends the painter before the image is converted and saved; an image must
        // not be replaced while a painter is active on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        draw(painter);
    }
    if (opaque)
        image = image.convertToFormat(QImage::Format_RGB32);
    const QString path = QDir(folder).filePath(name);
    const int jpegQuality = 92;
    // With no format given, Qt picks it from the file ending. The quality applies to JPEG; -1
    // leaves the other formats at their default. A missing folder is not created, so writing then
    // fails and is reported here.
    if (!image.save(path, nullptr, name.endsWith(QStringLiteral(".jpg")) ? jpegQuality : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Fonts need the application object. It comes before the argument check because Qt takes its
    // own options, such as -platform, out of argc and argv, and these must not count as the
    // folder.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-builtin-pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    const QColor lesson(0x12, 0x8c, 0x8c);
    // Rows with an empty label can leave the colour unset, since neither their glyphs nor the
    // skipped badge use it. Slide, Grid and Board rows need a real colour.
    const DocumentPicture documents[] = {
        {"Word_doc_thumb.png", "DOC", QColor(0x2b, 0x57, 0x9a), Glyph::Lines},
        {"Excel_doc_thumb.png", "XLS", QColor(0x21, 0x73, 0x46), Glyph::Grid},
        {"PPT_doc_thumb.png", "PPT", QColor(0xc8, 0x4b, 0x22), Glyph::Slide},
        {"PDF_doc_thumb.png", "PDF", QColor(0xc6, 0x28, 0x28), Glyph::Lines},
        {"PpsThumbnail.bmp", "PPS", QColor(0xc8, 0x4b, 0x22), Glyph::Slide},
        {"PpsxThumbnail.bmp", "PPSX", QColor(0xc8, 0x4b, 0x22), Glyph::Slide},
        {"QlThumbnail.bmp", "QL", lesson, Glyph::Board},
        {"QlbkThumbnail.png", "QLBK", lesson, Glyph::Board},
        {"QlbtThumbnail.png", "QLBT", lesson.darker(115), Glyph::DashedLines},
        {"IwbThumbnail.bmp", "IWB", QColor(0x2e, 0x7d, 0x32), Glyph::Board},
        {"FlipchartThumbnail.bmp", "FLIPCHART", QColor(0x1e, 0x63, 0xa8), Glyph::Board},
        {"FlpThumbnail.bmp", "FLP", QColor(0x1e, 0x63, 0xa8), Glyph::Board},
        {"NotebookThumbnail.bmp", "NOTEBOOK", QColor(0x2f, 0x55, 0x8f), Glyph::Board},
        {"XbkThumbnail.bmp", "XBK", QColor(0x2f, 0x55, 0x8f), Glyph::Board},
        {"PodiumThumbnail.bmp", "PODIUM", QColor(0x6a, 0x4c, 0x93), Glyph::Board},
        {"DmtThumbnail.bmp", "DMT", QColor(0x00, 0x83, 0x8f), Glyph::Board},
        {"TeThumbnail.bmp", "TE", QColor(0x8d, 0x6e, 0x1f), Glyph::Board},
        {"MttThumbnail.png", "MTT", QColor(0xad, 0x45, 0x7a), Glyph::Board},
        {"EraThumbnail.png", "ERA", QColor(0x3b, 0x6e, 0xc2), Glyph::Board},
        {"document.png", "", QColor(), Glyph::Lines},
        {"type_unknown.png", "", QColor(), Glyph::Question},
    };
    bool written = true;
    // &= always calls save, unlike &&, so one failed picture does not stop the rest and every
    // failure gets its message. Capturing by reference is fine because save runs the function
    // before it returns.
    for (const DocumentPicture& picture : documents)
        written &= save(folder, QString::fromLatin1(picture.file),
                        [&picture](QPainter& painter) { drawDocument(painter, picture); });
    written &= save(folder, QStringLiteral("Video_icon.jpg"), drawVideo);
    written &= save(folder, QStringLiteral("thumb-thumbnail.png"), drawAudio);
    // The same drawing is written twice: the PNG keeps transparent corners around the tile, the
    // JPEG gets white ones.
    written &= save(folder, QStringLiteral("Interactive_media_thumb.png"), drawInteractive);
    written &= save(folder, QStringLiteral("Interactive_media_thumb.jpg"), drawInteractive);
    for (const QString glyph : {"Play", "Pause", "Backward", "Forward"})
        written &= save(folder, glyph + QStringLiteral(".png"), [&glyph](QPainter& painter) { drawGlyph(painter, glyph); },
                        QSize(24, 24));
    // The size appears twice, for the strip and for the image, and both must change together or
    // the strip will be cut off or leave part of the image empty.
    for (const QString holder : {"MovieControlsHolder", "AudioControlsHolder"})
        written &= save(folder, holder + QStringLiteral(".png"),
                        [](QPainter& painter) { drawControlsHolder(painter, QSize(320, 36)); }, QSize(320, 36));
    return written ? 0 : 1;
}
