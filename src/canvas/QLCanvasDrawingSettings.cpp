// Size, margins, orientation, paper and background, units, paper sizes and drawing
// information of a page.

#include "canvas/QLCanvasDrawing.h"

#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLDrawingView.h"
#include "platform/NotificationCenter.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace {

// Megabytes a background image may take when decoded.
constexpr int kBackgroundAllocationLimitMB = 256;

// The user's full name with each word capitalised.
QString readDraughterName()
{
    QString name;
    if (const passwd* entry = getpwuid(getuid())) {
        // The gecos field is a comma-separated list that starts with the full name. If that part
        // is blank the login name is used, and without a user entry the name stays empty.
        name = QString::fromLocal8Bit(entry->pw_gecos).section(u',', 0, 0).trimmed();
        if (name.isEmpty())
            name = QString::fromLocal8Bit(entry->pw_name);
    }
    QString result;
    bool wordStart = true;
    for (const QChar c : name) {
        // Only white space starts a new word: "test USER" becomes "Test User", but "page-owner"
        // becomes "Page-owner".
        result.append(wordStart ? c.toUpper() : c.toLower());
        wordStart = c.isSpace();
    }
    return result;
}

// The user's name is looked up once: every new page carries it.
const QString& draughterName()
{
    static const QString name = readDraughterName();
    return name;
}

QHash<QString, QSizeF>& registeredPaperSizes()
{
    // A static inside the function is created on first use, so sizes can be registered even while
    // other globals are being initialised.
    static QHash<QString, QSizeF> sizes;
    return sizes;
}

// Size n is size n - 1 of the other orientation with its longer side halved.
QSizeF isoPaperSize(int n, bool portrait)
{
    if (n == 0)
        return portrait ? QSizeF(2383.94f, 3370.40f) : QSizeF(3370.40f, 2383.94f);
    // Each step swaps the orientation, so the halved side is the longer one. A4 portrait goes back
    // to A0 portrait, 2383.94 x 3370.40, then 2383.94 x 1685.20, 1191.97 x 1685.20, 1191.97 x
    // 842.60 and finally 595.99 x 842.60. A negative n would never reach the end.
    const QSizeF previous = isoPaperSize(n - 1, !portrait);
    if (portrait)
        return QSizeF(static_cast<float>(previous.width()) * 0.5f, previous.height());
    return QSizeF(previous.width(), static_cast<float>(previous.height()) * 0.5f);
}

}  // namespace

QSizeF QLCanvasDrawing::isoA0PaperSize(bool portrait) { return isoPaperSize(0, portrait); }
QSizeF QLCanvasDrawing::isoA1PaperSize(bool portrait) { return isoPaperSize(1, portrait); }
QSizeF QLCanvasDrawing::isoA2PaperSize(bool portrait) { return isoPaperSize(2, portrait); }
QSizeF QLCanvasDrawing::isoA3PaperSize(bool portrait) { return isoPaperSize(3, portrait); }
QSizeF QLCanvasDrawing::isoA4PaperSize(bool portrait) { return isoPaperSize(4, portrait); }
QSizeF QLCanvasDrawing::isoA5PaperSize(bool portrait) { return isoPaperSize(5, portrait); }

void QLCanvasDrawing::registerPaperSize(QSizeF size, const QString& name)
{
    // A second registration under the same name replaces the first.
    registeredPaperSizes().insert(name, size);
}

QSizeF QLCanvasDrawing::paperSizeWithName(const QString& name)
{
    // An unknown name gives 0 x 0, a size that setDrawingSize ignores.
    return registeredPaperSizes().value(name, QSizeF(0, 0));
}

QVariantMap QLCanvasDrawing::defaultDrawingInfo()
{
    // Atomic, so pages made on different threads get different numbers. The count restarts with
    // each run and is not padded: 1 gives "A2-000001-0001" and 12 gives "A2-0000012-0001".
    static std::atomic<int> drawingNumber = 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return {
        {kQLDrawingInfoDrawingNumber, QStringLiteral("A2-00000%1-0001").arg(++drawingNumber)},
        {kQLDrawingInfoDrawingRevision, QStringLiteral("A")},
        {kQLDrawingInfoDraughter, draughterName()},
        {kQLDrawingInfoCreationDate, now},
        {kQLDrawingInfoLastModificationDate, now},
    };
}

void QLCanvasDrawing::setDrawingSize(QSizeF size)
{
    // The first notification is posted only for a real change, while the old size is still
    // readable. The second follows every call, so observers must not expect the two in pairs.
    if (size != mSize && size != QSizeF(0, 0)) {
        post(kQLDrawingWillChangeSize);
        mSize = size;
    }
    post(kQLDrawingDidChangeSize);
}

// The order is left, top, right, bottom; swapped arguments would compile unnoticed, as all four
// are floats. Observers of the first notification still see the old margins.
void QLCanvasDrawing::setMargins(float left, float top, float right, float bottom)
{
    post(kQLDrawingWillChangeMargins);
    mLeftMargin = left;
    mTopMargin = top;
    mRightMargin = right;
    mBottomMargin = bottom;
    post(kQLDrawingDidChangeMargins);
    setNeedsDisplay(true);
}

QRectF QLCanvasDrawing::interior() const
{
    // For a page of 800 x 600 with margins left 20, right 30, top 40 and bottom 50 this is 750 x
    // 510 at (20, 40). Margins larger than the page give a negative size.
    return QRectF(mLeftMargin, mTopMargin, mSize.width() - mLeftMargin - mRightMargin,
                  mSize.height() - mTopMargin - mBottomMargin);
}

QPointF QLCanvasDrawing::pinPointToInterior(QPointF point) const
{
    const QRectF inside = interior();
    // The lower bound is applied last, so left and top win when the margins overlap. With an
    // interior from 20 to 770, an x of 900 becomes 770.
    return QPointF(std::max(inside.left(), std::min(point.x(), inside.right())),
                   std::max(inside.top(), std::min(point.y(), inside.bottom())));
}

void QLCanvasDrawing::setPageOrientation(int orientation)
{
    mOrientation = orientation;
    // Only orientation 1 turns the page, and only if it is wider than high: 800 x 600 becomes 600
    // x 800. Other values leave the size alone, so going back does not undo the turn.
    if (orientation == 1 && mSize.width() > mSize.height())
        setDrawingSize(mSize.transposed());
    if (mCurrentView != nullptr)
        mCurrentView->fitPage(mSize);
}

void QLCanvasDrawing::setPaperColour(const platform::Color& colour)
{
    mPaperColour = colour;
    setNeedsDisplay(true);
}

QString QLCanvasDrawing::backgroundImagePath() const
{
    return mBackgroundImagePath;
}

void QLCanvasDrawing::setBackgroundImagePath(const QString& path)
{
    // A null and an empty QString compare equal, hence the separate null test. Setting the same
    // path again does not reread the file.
    if (path == mBackgroundImagePath && path.isNull() == mBackgroundImagePath.isNull())
        return;
    mBackgroundImagePath = path;
    // The old image goes first, so a path that cannot be loaded leaves no background instead of
    // the previous one.
    mBGImage = QImage();
    // Only a regular file: a pipe or a device named by a pasted page would block or never end.
    if (path.isNull() || !QFileInfo(path).isFile())
        return;
    QImageReader reader(path);
    reader.setAllocationLimit(kBackgroundAllocationLimitMB);
    // A failed read, including one over the allocation limit, gives a null image, which
    // drawBackgroundWithScale skips.
    mBGImage = reader.read();
}

void QLCanvasDrawing::setDrawingUnits(const QString& units, float pointsPerUnit)
{
    // A null name or a factor of 0 leaves both values unchanged and posts nothing; an empty but
    // non-null name is accepted.
    if (units.isNull() || pointsPerUnit == 0.0f)
        return;
    mUnits = units;
    mUnitConvFactor = pointsPerUnit;
    post(kQLDrawingUnitsDidChange);
}

void QLCanvasDrawing::synchronizeRulersWithUnits(const QString& units)
{
    for (QLDrawingView* view : mViews)
        view->synchronizeRulers(mLeftMargin, mTopMargin, units);
}

QString QLCanvasDrawing::abbreviatedDrawingUnits() const
{
    static const QHash<QString, QString> abbreviations = {
        {QStringLiteral("inches"), QStringLiteral("in")},      {QStringLiteral("millimetres"), QStringLiteral("mm")},
        {QStringLiteral("centimetres"), QStringLiteral("cm")}, {QStringLiteral("metres"), QStringLiteral("m")},
        {QStringLiteral("kilometres"), QStringLiteral("km")},  {QStringLiteral("picas"), QStringLiteral("pc")},
        {QStringLiteral("pixels"), QStringLiteral("px")},
    };
    const QString lower = mUnits.toLower();
    // A unit not in the table is cut to its first two letters in lower case: "Feet" gives "fe".
    return abbreviations.value(lower, lower.left(2));
}
