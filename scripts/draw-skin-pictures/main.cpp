// Draws the skin pictures of the controls library into a folder, with the resource file
// that lists them. Run by the build: draw-skin-pictures <output folder> <glyph folder>
// With --tools it draws the toolbars' pictures instead: draw-skin-pictures --tools <folder>;
// with --context the pictures of an object's accelerator rows (draw-skin-pictures --context <folder>).
// The glyph folder holds the window-button glyphs as SVG files; every other picture is
// drawn here. One flat, light look: calm blue plates under white captions, light
// toolbars and palettes, a dark frame around the page.

#include "../PictureFolder.h"
#include "ToolPictures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

namespace colour {
// These constants have static lifetime and are shared by the helpers below. plate and accent hold
// the same value, and skinPictures spells those three bytes out again where it needs a translucent
// tint, so a change of the main blue has to be made in all of these places.
const QColor plate(0x2b, 0x6c, 0xc4);        // buttons, pressed tabs
const QColor plateHover(0x3f, 0x84, 0xde);
const QColor plateDisabled(0x8c, 0x9b, 0xad);
const QColor frame(0x44, 0x5f, 0x80);        // dialog frames
const QColor frameEdge(0x2f, 0x45, 0x61);
const QColor box(0x55, 0x71, 0x94);          // boxes inside dialogs
const QColor boxEdge(0x7d, 0x95, 0xb2);
const QColor tab(0x5a, 0x75, 0x96);
const QColor tabHover(0x6f, 0x8b, 0xae);
const QColor toolbar(0xee, 0xf2, 0xf6);
const QColor toolbarEdge(0xc3, 0xcd, 0xd8);
const QColor secondaryToolbar(0xf7, 0xf9, 0xfb);
const QColor palette(0xf4, 0xf6, 0xf9);
const QColor titleBar(0x1f, 0x2b, 0x3e);
const QColor caption(0x4f, 0x62, 0x79);
const QColor tick(0xff, 0xff, 0xff);
const QColor checkBox(0xfa, 0xfb, 0xfd);
const QColor checkBoxEdge(0x9a, 0xa9, 0xba);
const QColor accent(0x2b, 0x6c, 0xc4);
}  // namespace colour

// One finished picture before it becomes a file. The name carries no folder or suffix; main joins
// name and type into the file name and also passes the type on as the format.
struct Picture {
    QString name;
    QString type;  // "png" or "tiff"
    QImage image;
};

QImage canvas(int width, int height)
{
    // QImage leaves the pixels of a new image uninitialised, so the fill is needed before anything
    // is painted that does not cover the whole area.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Sets up what most pictures here share: a clear canvas, an antialiased painter and bounds that
// start at 0,0 and span the full size. The callback runs once, before the function returns, so it
// may capture its caller's locals by reference. It has to set its own pen and brush.
QImage drawn(int width, int height, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    QImage image = canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(0, 0, width, height));
    return image;
}

QImage flat(int width, int height, const QColor& fill)
{
    // Filling overwrites every pixel, so no clearing comes first, and no painter is used: the
    // result is one even colour with no edge, which can be repeated without a seam.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// A rounded plate with a one-point edge.
QImage plate(int width, int height, const QColor& fill, const QColor& edge, qreal radius)
{
    // The pen is centred on the outline, so the rectangle is drawn in by half its width to keep
    // the edge on whole pixels. At width 48 the outline runs from 0.5 to 47.5 and the stroke
    // covers 0 to 1 and 47 to 48; without the inset, half the stroke would be clipped.
    return drawn(width, height, [&](QPainter& painter, const QRectF& bounds) {
        painter.setPen(QPen(edge, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    });
}

// Cuts a plate into left cap, centre and right cap.
std::vector<QImage> threeParts(const QImage& whole, int cap)
{
    // The picture must be wider than two caps, which is not checked. A 40 wide plate with cap 8
    // gives columns 0 to 7, 8 to 31 and 32 to 39, so the centre is 24 wide. The cap should be at
    // least the corner radius, or part of the curve lands in the centre.
    const int height = whole.height();
    return {whole.copy(0, 0, cap, height), whole.copy(cap, 0, whole.width() - 2 * cap, height),
            whole.copy(whole.width() - cap, 0, cap, height)};
}

// Cuts a plate into its nine parts, in the order: centre, top-left, left, bottom-left,
// top-right, right, bottom-right, top, bottom.
std::vector<QImage> nineParts(const QImage& whole, int corner)
{
    // Both sides must be longer than two corners. For a 48 by 48 plate with corner 12 the centre
    // is 24 by 24, the side pieces are 12 by 24 or 24 by 12, and the corners 12 by 12. The order
    // of the returned list is relied on by addNineParts, which matches names by position.
    const int w = whole.width();
    const int h = whole.height();
    const int inner = w - 2 * corner;
    const int innerHeight = h - 2 * corner;
    return {whole.copy(corner, corner, inner, innerHeight),
            whole.copy(0, 0, corner, corner),
            whole.copy(0, corner, corner, innerHeight),
            whole.copy(0, h - corner, corner, corner),
            whole.copy(w - corner, 0, corner, corner),
            whole.copy(w - corner, corner, corner, innerHeight),
            whole.copy(w - corner, h - corner, corner, corner),
            whole.copy(corner, 0, inner, corner),
            whole.copy(corner, h - corner, inner, corner)};
}

// Names are matched to parts by position, so the list needs three entries in the order left,
// centre, right. The pieces are stored as PNG.
void addThreeParts(std::vector<Picture>& pictures, const QStringList& names, const QImage& whole, int cap)
{
    const std::vector<QImage> parts = threeParts(whole, cap);
    for (int i = 0; i < 3; ++i)
        pictures.push_back({names[i], QStringLiteral("png"), parts[i]});
}

// The nine names must follow the order nineParts returns, centre first and then column by column.
// A swapped pair would still build and simply put the wrong piece under a name.
void addNineParts(std::vector<Picture>& pictures, const QStringList& names, const QImage& whole, int corner)
{
    const std::vector<QImage> parts = nineParts(whole, corner);
    for (int i = 0; i < 9; ++i)
        pictures.push_back({names[i], QStringLiteral("png"), parts[i]});
}

// The pop-up button: a white field with a light edge, its right cap carrying the
// downward triangle of the list.
std::vector<QImage> popUpButtonParts()
{
    // The cuts are uneven, 6 + 20 + 22 = 48, so threeParts, which makes both caps equal, does not
    // fit here. The right part starts at column 26, which puts the triangle at columns 6 to 16 of
    // that 22 wide piece. Moving the triangle left of 26 would cut it in two.
    QImage whole = plate(48, 22, Qt::white, colour::toolbarEdge, 4);
    {
        // The inner block ends the painter before the plate is cut, so the parts are copied from a
        // finished image.
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour::caption);
        QPainterPath triangle;
        triangle.moveTo(32, 9);
        triangle.lineTo(42, 9);
        triangle.lineTo(37, 15);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }
    return {whole.copy(0, 0, 6, 22), whole.copy(6, 0, 20, 22), whole.copy(26, 0, 22, 22)};
}

// Draws one of four states. Checked decides the fill and the tick, hover decides the edge, so the
// two combine freely: a checked box under the pointer has both fill and edge in the accent colour,
// and otherwise a checked box keeps the thin grey edge.
QImage checkBox(bool checked, bool hover)
{
    return drawn(18, 18, [&](QPainter& painter, const QRectF& bounds) {
        // An inset of 1 leaves room for the widest pen: the hover edge is 2 wide and reaches
        // exactly to the picture's border at 0 and 18.
        const QRectF box = bounds.adjusted(1, 1, -1, -1);
        painter.setPen(QPen(hover ? colour::accent : colour::checkBoxEdge, hover ? 2 : 1.2));
        painter.setBrush(checked ? colour::accent : colour::checkBox);
        painter.drawRoundedRect(box, 3.5, 3.5);
        if (!checked)
            return;
        // The tick's points are measured in the whole 18 by 18 picture, not from the box's corner,
        // so they have to be changed along with the size.
        QPainterPath tick;
        tick.moveTo(4.5, 9.5);
        tick.lineTo(7.8, 12.8);
        tick.lineTo(13.5, 5.5);
        painter.setPen(QPen(colour::tick, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    });
}

// A toolbar strip with a hairline along its bottom edge.
QImage toolbarStrip(const QColor& fill)
{
    // Every column is alike, so the strip can be repeated sideways. The line is a filled rectangle
    // from y 59 to 60 rather than a pen stroke, which keeps it to exactly one sharp row.
    return drawn(16, 60, [&](QPainter& painter, const QRectF& bounds) {
        painter.fillRect(bounds, fill);
        painter.fillRect(QRectF(0, bounds.height() - 1, bounds.width(), 1), colour::toolbarEdge);
    });
}

// The background behind a toolbar button's picture: clear, a tint under the pointer, the
// accent when chosen.
QImage toolbarButtonBackground(const QColor& fill, const QColor& edge)
{
    return drawn(48, 48, [&](QPainter& painter, const QRectF& bounds) {
        // With both colours fully clear there is nothing to draw, and the untouched canvas is
        // returned at the same 48 by 48 size as the other states.
        if (fill.alpha() == 0 && edge.alpha() == 0)
            return;
        // A clear edge switches the pen off, leaving a tint without an outline. With an edge, the
        // 1.5 wide stroke on a rectangle inset by 1 stays 0.25 inside the picture.
        painter.setPen(edge.alpha() ? QPen(edge, 1.5) : Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), 7, 7);
    });
}

QImage resizeGrip()
{
    return drawn(16, 16, [](QPainter& painter, const QRectF&) {
        painter.setPen(QPen(QColor(0xc9, 0xd3, 0xdf), 1.5, Qt::SolidLine, Qt::RoundCap));
        // Each offset gives one diagonal across the bottom-right corner: 4 runs from (11, 15) to
        // (15, 11), 8 from (7, 15) to (15, 7), and 12 from (3, 15) to (15, 3).
        for (int offset : {4, 8, 12})
            painter.drawLine(QPointF(15 - offset, 15), QPointF(15, 15 - offset));
    });
}

QImage titleBar()
{
    return drawn(16, 25, [](QPainter& painter, const QRectF& bounds) {
        painter.fillRect(bounds, colour::titleBar);
        // Row 24 is the last of the 25 rows, so this y has to move if the height changes.
        painter.fillRect(QRectF(0, 24, bounds.width(), 1), QColor(0x33, 0x44, 0x5c));
    });
}

// A slider's track (groove) or filled band, cut into head, body and tail along its length.
void addSliderBand(std::vector<Picture>& pictures, const QStringList& names, bool vertical, int thickness,
                   const QColor& fill)
{
    // The pieces are 6, 12 and 6 long. The radius is half the thickness, which makes the ends
    // fully round, and at thickness 8 or 6 it is 4 or 3, inside the 6 long caps. A band thicker
    // than 12 would carry its curve into the body, which is meant to be even along its length.
    const int length = 24;
    const QImage whole = vertical ? plate(thickness, length, fill, fill.darker(130), thickness / 2.0)
                                  : plate(length, thickness, fill, fill.darker(130), thickness / 2.0);
    const int cap = 6;
    // Each rectangle is x, y, width, height. A vertical band of thickness 8 is cut at y 0, 6 and
    // 18; a horizontal one has the same cuts along x. The order is top to bottom or left to right,
    // and names follow it.
    const QList<QRect> parts = vertical
        ? QList<QRect>{{0, 0, thickness, cap}, {0, cap, thickness, length - 2 * cap}, {0, length - cap, thickness, cap}}
        : QList<QRect>{{0, 0, cap, thickness}, {cap, 0, length - 2 * cap, thickness}, {length - cap, 0, cap, thickness}};
    // An empty name leaves that piece out, so a caller can ask for part of a band; the list still
    // needs three entries to keep the positions right.
    for (int i = 0; i < 3; ++i)
        if (!names[i].isEmpty())
            pictures.push_back({names[i], QStringLiteral("png"), whole.copy(parts[i])});
}

QImage sliderKnob()
{
    return drawn(13, 14, [](QPainter& painter, const QRectF& bounds) {
        painter.setPen(QPen(QColor(0x7d, 0x8d, 0xa1), 1));
        painter.setBrush(QColor(0xfb, 0xfc, 0xfe));
        // The uneven inset turns the 13 by 14 picture into a true circle, 12 wide and 12 high, on
        // the same centre as the dot drawn below.
        painter.drawEllipse(bounds.adjusted(0.5, 1, -0.5, -1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour::accent);
        painter.drawEllipse(bounds.center(), 2.2, 2.2);
    });
}

// Hues from left to right, white at the top through the full hue to black at the bottom.
// An odd height puts the pure hues on the middle row.
QImage colourChooser()
{
    // The format has no alpha, since every pixel is opaque and is set one by one in the loops.
    QImage image(320, 149, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Dividing by height minus one makes t run from exactly 0 to exactly 1. With 149 rows, row
        // 74 gives 74 / 148 = 0.5, the pure hue; an even height would have no such row.
        const qreal t = qreal(y) / (image.height() - 1);
        for (int x = 0; x < image.width(); ++x) {
            // Dividing by the full width stops just short of 1, where the hue circle would come
            // back to the red of column 0. Column 160 gives 0.5, which is cyan.
            const QColor hue = QColor::fromHsvF(qreal(x) / image.width(), 1.0, 1.0);
            // Works on one colour channel. In the upper half it moves from 1 towards c, so c = 0
            // at t = 0.25 gives 0.5; in the lower half it scales c down, so c = 1 at t = 0.75 also
            // gives 0.5. Both halves meet at c when t is 0.5, and the result stays within 0 to 1.
            const auto mix = [t](qreal c) { return t < 0.5 ? 1.0 + (c - 1.0) * (t * 2) : c * (1.0 - (t - 0.5) * 2); };
            image.setPixelColor(x, y, QColor::fromRgbF(mix(hue.redF()), mix(hue.greenF()), mix(hue.blueF())));
        }
    }
    return image;
}

// A picture button of the colour picker: a dark rounded plate with a white glyph.
QImage pickerGlyph(const std::function<void(QPainter&)>& glyph)
{
    // The plate is painted without a pen, then a white round pen and no brush are set for the
    // glyph, so a callback that only strokes needs no setup. It may replace either, as the one for
    // ClearColor does.
    return drawn(34, 34, [&](QPainter& painter, const QRectF& bounds) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x3b, 0x39, 0x45));
        painter.drawRoundedRect(bounds, 4, 4);
        painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        glyph(painter);
    });
}

void drawDropper(QPainter& painter, qreal scale)
{
    // Saving and restoring keeps the scale from building up when a caller draws the dropper twice.
    // The scale also applies to the pen, so a width of 4 at 0.75 comes out as 3. The points suit
    // the 34 wide picker button; at 0.75 the rightmost one, 27.2, becomes 20.4 and fits a 24 wide
    // picture.
    painter.save();
    painter.scale(scale, scale);
    painter.drawLine(QPointF(9, 25), QPointF(21, 13));
    painter.drawLine(QPointF(18, 10), QPointF(24, 16));
    painter.drawEllipse(QPointF(24, 10), 3.2, 3.2);
    painter.restore();
}

// The overlay over a colour well's swatch: a soft shine for fill, a ring for stroke, with
// a letter A for text colours.
QImage swatchOverlay(bool fill, bool text)
{
    return drawn(32, 32, [&](QPainter& painter, const QRectF& bounds) {
        if (fill) {
            // The shine fades from partly opaque white at the top to nothing at y 16. Past the
            // last stop the gradient keeps its final colour, so the lower half stays clear and
            // shows the swatch unchanged.
            QLinearGradient shine(0, 0, 0, 32);
            shine.setColorAt(0, QColor(255, 255, 255, 0x60));
            shine.setColorAt(0.5, QColor(255, 255, 255, 0));
            painter.fillRect(bounds, shine);
        } else {
            // The rectangle runs from 8 to 24 and the pen is 7 wide, so the ring covers 4.5 to
            // 27.5 and leaves a clear hole 9 wide. No brush is set, which keeps that hole open.
            painter.setPen(QPen(QColor(0x2f, 0x2b, 0x3d), 7));
            painter.drawRect(bounds.adjusted(8, 8, -8, -8));
        }
        if (text) {
            QFont font = painter.font();
            font.setBold(true);
            // The size is given in pixels, not points, so the letter does not change with the
            // resolution of the machine that runs the tool.
            font.setPixelSize(14);
            painter.setFont(font);
            painter.setPen(QColor(255, 255, 255, 0xd0));
            painter.drawText(bounds, Qt::AlignCenter, QStringLiteral("A"));
        }
    });
}

// Reads the named SVG and adds it as a 22 by 22 PNG under the same name. On failure it reports to
// stderr, adds nothing and returns false, leaving the decision to go on to the caller.
bool addGlyph(std::vector<Picture>& pictures, const QDir& glyphs, const QString& name)
{
    QSvgRenderer renderer(glyphs.filePath(name + QStringLiteral(".svg")));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read the glyph %s\n", qPrintable(name));
        return false;
    }
    QImage image = canvas(22, 22);
    QPainter painter(&image);
    renderer.render(&painter);
    // QImage makes a deep copy when it is copied during painting, so the painter is ended before
    // the image goes into the list.
    painter.end();
    pictures.push_back({name, QStringLiteral("png"), image});
    return true;
}

// Builds the whole set in memory and writes nothing. complete is only ever cleared here, never
// set, so the caller has to pass it in as true. The names are what the pictures are looked up by
// as resources, so odd spelling and capitals in them must be kept.
std::vector<Picture> skinPictures(const QDir& glyphs, bool& complete)
{
    std::vector<Picture> pictures;
    const auto add = [&pictures](const char* name, const char* type, const QImage& image) {
        pictures.push_back({QString::fromLatin1(name), QString::fromLatin1(type), image});
    };

    // Floating palettes, toolbars and their buttons.
    add("AcceleratorWindowColorPattern", "tiff", flat(32, 32, colour::palette));
    add("ToolsWindowBkg", "png", plate(48, 48, colour::palette, colour::toolbarEdge, 8));
    add("PrimaryToolbarPattern", "tiff", toolbarStrip(colour::toolbar));
    add("SecondaryToolbarPattern", "tiff", toolbarStrip(colour::secondaryToolbar));
    add("DefaultBackground", "png", toolbarButtonBackground(Qt::transparent, Qt::transparent));
    // The alpha sets how strong the tint is: 0x40 is about a quarter, 0x90 a little over half. The
    // picture under it shows through.
    add("MouseHover", "png", toolbarButtonBackground(QColor(0x2b, 0x6c, 0xc4, 0x40), QColor(0x2b, 0x6c, 0xc4, 0x90)));
    add("selected", "png", toolbarButtonBackground(QColor(0x2b, 0x6c, 0xc4, 0xa0), colour::accent));

    // Context menu: the triangles of group rows.
    const auto groupTriangle = [](bool pointingLeft) {
        return drawn(9, 10, [pointingLeft](QPainter& painter, const QRectF& bounds) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x3a, 0x3f, 0x47));
            // Tip and base swap sides for the two directions. In the 9 wide picture the
            // right-facing triangle has its base at x 1 and its tip at 8, the left-facing one the
            // reverse, so they are mirror images.
            const qreal tip = pointingLeft ? bounds.left() + 1 : bounds.right() - 1;
            const qreal base = pointingLeft ? bounds.right() - 1 : bounds.left() + 1;
            painter.drawPolygon(QPolygonF({QPointF(base, 1), QPointF(tip, bounds.center().y()), QPointF(base, bounds.bottom() - 1)}));
        });
    };
    add("RightFacingTriangle", "png", groupTriangle(false));
    add("LeftFacingTriangle", "png", groupTriangle(true));

    // Pop-up buttons and their lists.
    const std::vector<QImage> popUp = popUpButtonParts();
    add("LeftPart", "png", popUp[0]);
    add("MiddlePart", "png", popUp[1]);
    add("RightPart", "png", popUp[2]);

    // Tabs.
    add("TabNormalState", "png", plate(100, 30, colour::tab, colour::frameEdge, 5));
    add("TabHighlightedState", "png", plate(100, 30, colour::tabHover, colour::frameEdge, 5));
    add("TabPressedState", "png", plate(100, 30, colour::plate, colour::frameEdge, 5));

    // Push buttons: three parts each, caps 8 wide.
    const auto button = [](const QColor& fill) { return plate(40, 28, fill, fill.darker(125), 6); };
    // The cap of 8 is wider than the corner radius of 6, so the 24 wide centre holds no curve and
    // can be stretched to any button width.
    addThreeParts(pictures, {"NormalButtonLeft", "NormalButtonCenter", "NormalButtonRight"}, button(colour::plate), 8);
    addThreeParts(pictures, {"MouseHoverButtonLeft", "MouseHoverButtonCenter", "MouseHoverButtonRight"},
                  button(colour::plateHover), 8);
    addThreeParts(pictures, {"ButtonDisabledLeft", "ButtonDisabledCenter", "ButtonDisabledRight"},
                  button(colour::plateDisabled), 8);

    // Check boxes.
    add("CheckBoxUnChecked", "tiff", checkBox(false, false));
    add("HighlightedCheckBox", "tiff", checkBox(false, true));
    add("CheckBoxChecked", "tiff", checkBox(true, false));
    add("CheckBoxHighlightedAndChecked", "tiff", checkBox(true, true));

    // Media strip: its background, the thumbnails' frame and the white glyphs of the
    // items' and the paging buttons.
    add("MultimediaBackground", "png", drawn(64, 120, [](QPainter& painter, const QRectF& bounds) {
        QLinearGradient shade(bounds.topLeft(), bounds.bottomLeft());
        shade.setColorAt(0, QColor(0xe9, 0xee, 0xf4));
        shade.setColorAt(1, QColor(0xd8, 0xe0, 0xea));
        painter.fillRect(bounds, shade);
    }));
    add("MultimediaImageViewBackground", "png", plate(48, 48, Qt::white, colour::toolbarEdge, 4));
    const auto glyph = [](const std::function<void(QPainter&)>& draw) {
        return drawn(16, 16, [draw](QPainter& painter, const QRectF&) {
            painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            draw(painter);
        });
    };
    add("MediaAddButton", "png", glyph([](QPainter& painter) {
        painter.drawLine(QPointF(8, 3.5), QPointF(8, 12.5));
        painter.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
    }));
    add("MediaTagButton", "png", glyph([](QPainter& painter) {
        painter.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(8, 3), QPointF(13, 3), QPointF(13, 8), QPointF(8, 13)}));
        // A point drawn with a round-capped pen 2 wide becomes a small dot, which makes the hole
        // of the tag.
        painter.drawPoint(QPointF(10.5, 5.5));
    }));
    add("MediaDeleteButton", "png", glyph([](QPainter& painter) {
        painter.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
        painter.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
    }));
    add("MediaScrollLeft", "png", glyph([](QPainter& painter) {
        painter.drawPolyline(QPolygonF({QPointF(10, 3), QPointF(5, 8), QPointF(10, 13)}));
    }));
    add("MediaScrollRight", "png", glyph([](QPainter& painter) {
        painter.drawPolyline(QPolygonF({QPointF(6, 3), QPointF(11, 8), QPointF(6, 13)}));
    }));

    // Fields and boxes.
    add("MultimediaTextFieldBackground", "png", plate(60, 22, colour::caption, colour::caption.darker(120), 4));
    add("BoxBackgroundPattern", "tiff", flat(32, 32, colour::box));

    // Dialog window and boxes: nine parts each, corners 12 wide.
    addNineParts(pictures,
                 {"CenterWB", "TopLeftWB", "LeftCenter", "BottomLeftWB", "TopRightWB", "RightCenter",
                  "BottomRightWB", "TopCenterWB", "BottomCenter"},
                 plate(48, 48, colour::frame, colour::frameEdge, 10), 12);
    // As for the dialog window, the corner size of 12 exceeds the radius, here 8, so all of the
    // curve stays in the corner pieces and the sides can stretch.
    addNineParts(pictures,
                 {"BoxBackGround", "BoxleftTop", "BoxleftCenter", "BoxleftBottom", "BoxRightTopBox",
                  "BoxRightCenter", "BoxrightBottom", "BoxTopCenter", "BoxBottomCenter"},
                 plate(48, 48, colour::box, colour::boxEdge, 8), 12);
    add("imagegrabbg", "png", flat(32, 32, colour::frame));

    // Start screen.
    add("SplashButtonbackGround", "png", plate(120, 48, colour::frame, colour::frameEdge, 8));
    // Same size and radius as the button plate before it, but translucent, so its outline matches
    // when it is laid over that plate.
    add("SplashScreenMouseOver", "png", plate(120, 48, QColor(255, 255, 255, 0x30), QColor(255, 255, 255, 0x80), 8));

    // Sliders and the group background behind toolbar controls.
    const QColor groove(0xc9, 0xd3, 0xdf);
    addSliderBand(pictures, {"SliderHeadBackground", "SliderBodyBackground", "SliderTailBackground"}, true, 8, groove);
    addSliderBand(pictures, {"HSliderHeadBackground", "HSliderBodyBackground", "HSliderTailBackground"}, false, 8, groove);
    // The filled band is 6 thick against the groove's 8.
    addSliderBand(pictures, {"", "SliderBodyForeground", "SliderTailForeground"}, true, 6, colour::accent);
    addSliderBand(pictures, {"HSliderHeadForeground", "HSliderBodyForeground", ""}, false, 6, colour::accent);
    add("SliderKnob", "png", sliderKnob());
    // Page-background choices: chosen, under the pointer, both.
    add("SelectedImage", "png", toolbarButtonBackground(QColor(0x2b, 0x6c, 0xc4, 0x60), colour::accent));
    add("MouseOver", "png", toolbarButtonBackground(QColor(0x2b, 0x6c, 0xc4, 0x30), Qt::transparent));
    add("SelectedMouseover", "png", toolbarButtonBackground(QColor(0x2b, 0x6c, 0xc4, 0x90), colour::accent));
    add("Group", "png", flat(16, 16, QColor(0xe4, 0xea, 0xf1)));

    // Colour picker.
    add("Colourchooser", "png", colourChooser());
    add("MousePointerIdentifier", "png", drawn(20, 20, [](QPainter& painter, const QRectF& bounds) {
        // The white ring is drawn on the same ellipse over a black one twice as wide, leaving 0.75
        // of black on either side. The mark therefore shows on light and dark colours alike; the
        // order matters, as black drawn last would hide the white.
        painter.setPen(QPen(Qt::black, 3));
        painter.drawEllipse(bounds.adjusted(3, 3, -3, -3));
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawEllipse(bounds.adjusted(3, 3, -3, -3));
    }));
    add("EyeDropper", "png", pickerGlyph([](QPainter& painter) { drawDropper(painter, 1.0); }));
    add("ClearColor", "png", pickerGlyph([](QPainter& painter) {
        // Replaces the empty brush set by pickerGlyph; the white pen is kept until the red one for
        // the slash.
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(8, 8, 18, 18), 3, 3);
        painter.setPen(QPen(Qt::red, 2.6));
        painter.drawLine(QPointF(9, 25), QPointF(25, 9));
    }));
    add("SelectColor", "png", drawn(24, 24, [](QPainter& painter, const QRectF&) {
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 6.5)}));
    }));
    add("RejectColor", "png", drawn(24, 24, [](QPainter& painter, const QRectF&) {
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(6, 6), QPointF(18, 18));
        painter.drawLine(QPointF(18, 6), QPointF(6, 18));
    }));
    add("EyeDropperCursor", "png", drawn(24, 24, [](QPainter& painter, const QRectF&) {
        // The wide white pass goes first and forms a halo around the thin black one. After scaling
        // they are 3 and 1.35 wide, so about 0.8 of white remains on each side and the cursor can
        // be seen over dark content too.
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        drawDropper(painter, 0.75);
        painter.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
        drawDropper(painter, 0.75);
    }));
    add("PredefinedColorBGImg", "png", drawn(30, 30, [](QPainter& painter, const QRectF& bounds) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x25, 0x23, 0x2c));
        painter.drawEllipse(bounds);
    }));
    add("ColorFill", "png", swatchOverlay(true, false));
    add("ColorStroke", "png", swatchOverlay(false, false));
    add("TextColourPickerFill", "png", swatchOverlay(true, true));
    add("TextColourPickerStroke", "png", swatchOverlay(false, true));

    // Main window frame.
    add("MainWindowTitleBar", "png", titleBar());
    add("ResizeGrip", "png", resizeGrip());
    // Each name is both the SVG's base name in the glyph folder and the picture's name. The &=
    // evaluates its right side even when complete is already false, so one run reports every
    // unreadable glyph and not just the first.
    for (const char* glyph : {"WindowClose", "WindowMinimize", "WindowMaximize", "WindowFullScreen", "WindowRestore"})
        complete &= addGlyph(pictures, glyphs, QString::fromLatin1(glyph));
    return pictures;
}


}  // namespace

// Returns 0 on success, 1 when a folder or picture could not be made, and 2 for a wrong number of
// arguments.
int main(int argc, char** argv)
{
    // The application object must exist before any picture is drawn, because painting text needs
    // Qt's font system. It also takes argc by reference and removes the options Qt itself
    // understands, so the counts below see only the remaining arguments.
    QGuiApplication app(argc, argv);
    // The switch is recognised only as the first of exactly two arguments. With the folder left
    // out, argc is 2 and the call ends at the usage message.
    const bool tools = argc == 3 && QByteArray(argv[1]) == "--tools";
    if (tools || (argc == 3 && QByteArray(argv[1]) == "--context")) {
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        // mkpath creates missing parents and also succeeds when the folder is already there, so
        // repeated runs work.
        if (!QDir().mkpath(folder.path())) {
            std::fprintf(stderr, "cannot make %s\n", argv[2]);
            return 1;
        }
        const bool written = tools ? writePictureFolder(folder, QStringLiteral("QLTools.qrc"), QStringLiteral("/QLTools"),
                                                        toolPictures())
                                   : writePictureFolder(folder, QStringLiteral("QLContextPictures.qrc"),
                                                        QStringLiteral("/Quillora"), contextPictures());
        return written ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw-skin-pictures <output folder> <glyph folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    // Has to start as true, since skinPictures can only clear it.
    bool complete = true;
    const std::vector<Picture> pictures = skinPictures(QDir(QString::fromLocal8Bit(argv[2])), complete);
    // Turns each picture into a file entry in the same order, for instance WindowClose and png
    // into WindowClose.png with the format png.
    std::vector<PictureFile> files;
    for (const Picture& picture : pictures)
        files.push_back({picture.name + QLatin1Char('.') + picture.type, picture.type.toLatin1(), picture.image});
    // The writing stands before the && so that it happens even when a glyph is missing; the exit
    // code is then still 1, which lets the build notice the incomplete set.
    return writePictureFolder(folder, QStringLiteral("QLUIControls.qrc"), QStringLiteral("/QLUIControls"), files) && complete ? 0 : 1;
}
