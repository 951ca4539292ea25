/*
 * Paints a coordinate graph and checks proposed changes to its values. QLWidgetLayouts gives the
 * line counts, the default size and the places of the number labels, while createImage paints the
 * grid, axes, ticks and letters from the same values, with axisRow and axisColumn placing the
 * axes. The validate methods try a value in a copy and answer the one to use, without changing the
 * graph. A picture needs an original size as well as drawable values, so copies and archives carry
 * that size along.
 */
#include "teaching/QLDrawableGraph.h"

#include "canvas/QLDrawingUtilities.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/Beep.h"
#include "teaching/QLTextLabel.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kLightGreen = QColor::fromRgbF(0.494f, 0.753f, 0.004f);
const QColor kDarkGreen = QColor::fromRgbF(0.102f, 0.529f, 0.184f);
const QString kLetterFont = QStringLiteral("Arial");
constexpr int kLetterSize = 12;

bool isValidRange(double start, double end, double step)
{
    // The range must be longer than one step: 0 to 10 passes with a step of 5 but is refused with
    // a step of 10. A NaN is refused too, since the comparison is then false.
    if (end - start > step)
        return true;
    platform::beep();
    return false;
}

// Values with more grid lines than the graph draws are refused, with a beep.
bool isShown(const QLGraphValues& values)
{
    if (QLWidgetLayouts::isDrawable(values))
        return true;
    platform::beep();
    return false;
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The letter drawn upright, fitted into the box.
void drawLetter(QPainter& painter, const QString& letter, const QRectF& box)
{
    const QSizeF natural = QLDrawingUtilities::sizeOfString(letter, kLetterFont, kLetterSize, true);
    // The box may be stretched differently in x and y; fitting the natural size into it keeps the
    // letter's own proportions.
    const QRectF fit = QLDrawingUtilities::aspectFitRect(natural, box);
    if (fit.isEmpty())
        return;
    QFont font(kLetterFont);
    font.setPixelSize(kLetterSize);
    font.setBold(true);
    painter.save();
    // Moving before scaling keeps the offset in picture pixels, so text drawn at the origin in its
    // natural size lands exactly on the fitted rectangle.
    painter.translate(fit.topLeft());
    painter.scale(fit.width() / natural.width(), fit.height() / natural.height());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(QPointF(0, 0), natural), Qt::AlignLeft | Qt::AlignTop, letter);
    painter.restore();
}

}  // namespace

QLDrawableGraph::QLDrawableGraph()
{
    setElementType(kQLElementTypeGraph);
}

void QLDrawableGraph::setValues(const QLGraphValues& values)
{
    mValues = values;
    // Values taken from another graph would bring its label ids along, so they are dropped here.
    // copyInto assigns the values directly and keeps them.
    mValues.labelIds.reset();
}

int QLDrawableGraph::axisRow() const
{
    return int(std::abs(mValues.startY / mValues.stepY)) * int(mValues.divisionsY) + 1;
}

int QLDrawableGraph::axisColumn() const
{
    return int(std::abs(mValues.startX / mValues.stepX)) * int(mValues.divisionsX) + 1;
}

double QLDrawableGraph::validated(bool xAxis, double QLGraphValues::*part, double proposed) const
{
    // The member pointer picks the field to replace, so starts, ends and steps share the same
    // checks against the other current values. From 0 to 10 with a step of 5, a proposed end of 4
    // is refused and 10 comes back.
    QLGraphValues candidate = mValues;
    candidate.*part = proposed;
    const double start = xAxis ? candidate.startX : candidate.startY, end = xAxis ? candidate.endX : candidate.endY;
    const double step = xAxis ? candidate.stepX : candidate.stepY;
    // The second check runs only if the first passes, so a refused value beeps once.
    return isValidRange(start, end, step) && isShown(candidate) ? proposed : mValues.*part;
}

double QLDrawableGraph::validateStart(bool xAxis, double proposed) const
{
    return validated(xAxis, xAxis ? &QLGraphValues::startX : &QLGraphValues::startY, proposed);
}

double QLDrawableGraph::validateEnd(bool xAxis, double proposed) const
{
    return validated(xAxis, xAxis ? &QLGraphValues::endX : &QLGraphValues::endY, proposed);
}

double QLDrawableGraph::validateStep(bool xAxis, double proposed) const
{
    // Has to come before the range check, which a negative step would pass: 10 - 0 is greater than
    // -1.
    if (proposed <= 0)
        return xAxis ? mValues.stepX : mValues.stepY;
    return validated(xAxis, xAxis ? &QLGraphValues::stepX : &QLGraphValues::stepY, proposed);
}

unsigned QLDrawableGraph::validateDivisions(bool xAxis, unsigned proposed) const
{
    QLGraphValues candidate = mValues;
    (xAxis ? candidate.divisionsX : candidate.divisionsY) = proposed;
    // Divisions do not affect the range, so only the number of grid lines is checked.
    return isShown(candidate) ? proposed : xAxis ? mValues.divisionsX : mValues.divisionsY;
}

std::shared_ptr<QLDrawableMathsWidget> QLDrawableGraph::copyWidget() const
{
    auto widget = std::make_shared<QLDrawableGraph>();
    widget->initWithRect(QRectF());
    // setValues leaves out the label ids, so the new widget is not tied to this graph's labels.
    // Unlike copy(), this does not pass on the original size.
    widget->setValues(mValues);
    return widget;
}

bool QLDrawableGraph::isEqualToWidget(const QLDrawableMathsWidget& other) const
{
    const auto* graph = dynamic_cast<const QLDrawableGraph*>(&other);
    if (graph == nullptr || graph->type() != type())
        return false;
    // The label ids are left out, so two graphs with the same settings are equal whichever labels
    // they own.
    const QLGraphValues& theirs = graph->values();
    return theirs.startX == mValues.startX && theirs.startY == mValues.startY && theirs.endX == mValues.endX
        && theirs.endY == mValues.endY && theirs.stepX == mValues.stepX && theirs.stepY == mValues.stepY
        && theirs.divisionsX == mValues.divisionsX && theirs.divisionsY == mValues.divisionsY
        && theirs.hideLabels == mValues.hideLabels && theirs.hideNumbers == mValues.hideNumbers;
}

QSizeF QLDrawableGraph::defaultSizeForPageSize(QSizeF pageSize) const
{
    return QLWidgetLayouts::graphSize(mValues, pageSize);
}

QList<std::shared_ptr<QLTextLabel>> QLDrawableGraph::labelsAtPoint(QPointF point, QSizeF pageSize) const
{
    return labelsForPlaces(QLWidgetLayouts::graphLabels(mValues, point, pageSize));
}

QImage QLDrawableGraph::createImage(QSize pixels) const
{
    // These checks come before the divisions by the original size and before a painter is opened
    // on the picture.
    if (pixels.isEmpty() || originalSize().isEmpty() || !hasDrawableValues())
        return QImage();
    const double W = pixels.width(), H = pixels.height();
    // Pixels per natural unit, separately for each direction, so a stretched graph gets oblong
    // cells. An original width of 300 drawn 600 pixels wide gives fx = 2 and cells 60 wide.
    const double fx = W / originalSize().width(), fy = H / originalSize().height();
    const double cw = QLWidgetLayouts::kGraphSpacing * fx, ch = QLWidgetLayouts::kGraphSpacing * fy;
    const int nx = QLWidgetLayouts::graphLinesX(mValues), ny = QLWidgetLayouts::graphLinesY(mValues);
    QImage picture = clearImage(pixels);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor grey = QColor::fromRgbF(0.6f, 0.6f, 0.6f);
    painter.setPen(QPen(grey, 1));
    painter.drawRect(QRectF(0, 0, W, H));
    painter.setPen(QPen(grey, 1.5 * fx));
    for (int i = 1; i <= nx; ++i)
        painter.drawLine(QPointF(i * cw, H), QPointF(i * cw, 0));
    painter.setPen(QPen(grey, 1.5 * fy));
    for (int j = 1; j <= ny; ++j)
        painter.drawLine(QPointF(0, j * ch), QPointF(W, j * ch));

    // Below, y counts from the picture's bottom edge upwards: a rectangle (x, y, w, h)
    // there covers H - y - h to H - y of the picture.
    const auto up = [H](double x, double y, double w, double h) { return QRectF(x, H - y - h, w, h); };
    const QSizeF xSize = QLDrawingUtilities::sizeOfString(QStringLiteral("x"), kLetterFont, kLetterSize, true);
    const QSizeF ySize = QLDrawingUtilities::sizeOfString(QStringLiteral("y"), kLetterFont, kLetterSize, true);
    const double xw = fx * xSize.width(), xh = fy * xSize.height(), yw = fx * ySize.width(), yh = fy * ySize.height();

    // The horizontal axis and its ticks.
    const int row = axisRow();
    const double a = std::max(0.0, row * ch), bh = 0.25 * ch, tw = 2.75 * fx;
    const bool below = isNumberOnBottom();
    // The names ending in Top hold lower edges, because up() counts from the bottom. With the
    // numbers below, a tick hangs from the axis line; otherwise it stands on it.
    const double tickTop = below ? a - bh : a;
    const int tickAngle = below ? 270 : 90;
    // The x keeps to the side of the axis away from the numbers. With ch = 60, a = 300 and a
    // letter 28 high, the lower place is 240 + 16 = 256, the middle of the cell under the axis.
    const double letterXTop = below ? a + 0.25 * ch : (a - ch) + std::abs(ch - xh) / 2;
    for (int i = 0; i < nx; ++i) {
        // Tick i is centred on vertical grid line i + 1, since half its width is taken off.
        const QRectF tick = up(cw - tw / 2 + i * cw, tickTop, tw, bh);
        fillWithGradient(painter, roundedRect(tick, bh / 4), kLightGreen, kDarkGreen, tickAngle);
    }
    // Painted after the ticks, the bar covers their inner halves. It runs from the first grid line
    // to the last and half its thickness beyond each: with cw = 60, nx = 10 and bh = 15, from 52.5
    // to 607.5.
    fillWithGradient(painter, roundedRect(up(cw - bh / 2, a - bh / 2, bh + (nx - 1) * cw, bh), bh / 2), kLightGreen,
                     kDarkGreen, 270);
    // The y stands at the top end of the vertical axis when the horizontal axis is on row 1, and
    // at the bottom end for a higher row.
    const double letterYTop = row == 1 ? ny * ch - yh / 4 : ch - yh / 4;

    // The vertical axis and its ticks.
    const int column = axisColumn();
    const double b = column * cw, tl = 0.2 * cw, th = 2.5 * fy, bw = 0.25 * cw;
    const bool left = isNumberOnLeft();
    const double tickLeft = left ? b - tl : b;
    // With the numbers on the left, the y goes a quarter cell to the right of the axis. Otherwise
    // it is centred in the cell to the left: with cw = 60 and a letter 16 wide, it covers b - 38
    // to b - 22.
    const double letterYLeft = left ? b + 0.25 * cw : b - std::abs(cw - yw) / 2 - yw;
    for (int j = 0; j < ny; ++j) {
        const QRectF tick = up(tickLeft, ch - th / 2 + j * ch, tl, th);
        fillWithGradient(painter, roundedRect(tick, th / 2), kLightGreen, kDarkGreen, left ? 180 : 0);
    }
    // Drawn after the horizontal bar, so it lies on top where the two axes cross.
    fillWithGradient(painter, roundedRect(up(b - bw / 2, ch - bw / 2, bw, bw + (ny - 1) * ch), bw / 2), kLightGreen,
                     kDarkGreen, 0);
    // The x is centred on the last grid line, but moves to the first when the vertical axis itself
    // stands on the last.
    const double letterXLeft = column == nx ? cw - xw / 2 : nx * cw - xw / 2;

    // Only the letters depend on this flag. hideNumbers is not consulted here because the numbers
    // are separate label objects.
    if (!mValues.hideLabels) {
        drawLetter(painter, QStringLiteral("x"), up(letterXLeft, letterXTop, xw, xh));
        drawLetter(painter, QStringLiteral("y"), up(letterYLeft, letterYTop, yw, yh));
    }
    return picture;
}

std::shared_ptr<QLDrawableElement> QLDrawableGraph::copy() const
{
    return copyAs<QLDrawableGraph>();
}

void QLDrawableGraph::copyInto(QLDrawableElement& target) const
{
    auto& copied = static_cast<QLDrawableGraph&>(target);
    copied.mValues = mValues;
    // Copied rather than worked out again, because the values alone do not set it; without it the
    // copy would have no scale to draw by.
    copied.setOriginalSize(originalSize());
    QLDrawableMathsWidget::copyInto(target);
}

QString QLDrawableGraph::archiveClassName() const
{
    return QStringLiteral("QLDrawableGraph");
}

void QLDrawableGraph::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawableMathsWidget::encodeWithCoder(coder);
    // The keys differ from the field names, as with stepCountX for stepX, and must stay the same
    // as those initWithCoder reads.
    coder.encodeDouble("startNumberX", mValues.startX);
    coder.encodeDouble("startNumberY", mValues.startY);
    coder.encodeDouble("endNumberX", mValues.endX);
    coder.encodeDouble("endNumberY", mValues.endY);
    coder.encodeDouble("stepCountX", mValues.stepX);
    coder.encodeDouble("stepCountY", mValues.stepY);
    coder.encodeInt("xDivisions", mValues.divisionsX);
    coder.encodeInt("yDivisions", mValues.divisionsY);
    coder.encodeBool("hideLabels", mValues.hideLabels);
    coder.encodeBool("hideNumbers", mValues.hideNumbers);
    coder.encodeString("tooltip", tooltip());
    coder.encodeSize("originalSize", originalSize());
    encodeChildIds(coder);
}

void QLDrawableGraph::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableMathsWidget::initWithCoder(coder);
    mValues.startX = coder.decodeDouble("startNumberX");
    mValues.startY = coder.decodeDouble("startNumberY");
    mValues.endX = coder.decodeDouble("endNumberX");
    mValues.endY = coder.decodeDouble("endNumberY");
    mValues.stepX = coder.decodeDouble("stepCountX");
    mValues.stepY = coder.decodeDouble("stepCountY");
    // A negative count would turn into a huge unsigned number, so it is raised to 0 before the
    // conversion.
    mValues.divisionsX = unsigned(std::max(0, coder.decodeInt("xDivisions")));
    mValues.divisionsY = unsigned(std::max(0, coder.decodeInt("yDivisions")));
    mValues.hideLabels = coder.decodeBool("hideLabels");
    mValues.hideNumbers = coder.decodeBool("hideNumbers");
    setTooltip(coder.decodeString("tooltip"));
    setOriginalSize(coder.decodeSize("originalSize"));
    decodeChildIds(coder);
}
