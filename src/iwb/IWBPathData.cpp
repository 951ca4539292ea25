/*
 * Reads SVG path data into a flat list of x, y pairs. PathReader::read walks the text command by
 * command and calls segment once per set of numbers; segment resolves relative coordinates and
 * passes lines to add and curves to cubic or quadratic, which sample them. The current point,
 * which add moves along, is the shared state that relative coordinates, curve starts and smooth
 * curves depend on. Points are appended as they are read, so those before an error stay in the
 * caller's vector.
 */
#include "iwb/IWBPathData.h"

#include "iwb/IWBNumberText.h"

#include <cctype>
#include <cstring>

namespace {

// Chords a curve is drawn with.
constexpr int kCurveSteps = 8;

struct Point {
    float x = 0;
    float y = 0;
};

class PathReader {
public:
    PathReader(const char* text, std::vector<float>& points) : mCursor(text), mPoints(points) {}

    bool read(bool& closed);

private:
    void skipSeparators()
    {
        // The cast matters: isspace is undefined for negative char values, which bytes above 127
        // can be.
        while (std::isspace(static_cast<unsigned char>(*mCursor)) || *mCursor == ',')
            ++mCursor;
    }
    bool number(float& value)
    {
        skipSeparators();
        std::size_t used = IWBP_ParseNumberPrefix(mCursor, &value);
        mCursor += used;
        return used > 0;
    }
    // The current point does not move until add, so all points of one relative curve are offsets
    // from the curve's start. At (10, 10), the pair 1 2 gives (11, 12).
    bool point(Point& at, bool relative)
    {
        if (!number(at.x) || !number(at.y))
            return false;
        if (relative) {
            at.x += mCurrent.x;
            at.y += mCurrent.y;
        }
        return true;
    }
    // Whether another set of numbers follows the command's last.
    bool moreNumbers()
    {
        skipSeparators();
        // The test for the end of the text comes first because strchr also finds the terminating
        // zero of its list.
        return *mCursor && (std::isdigit(static_cast<unsigned char>(*mCursor)) || std::strchr("+-.", *mCursor));
    }
    void add(const Point& at)
    {
        mPoints.push_back(at.x);
        mPoints.push_back(at.y);
        mCurrent = at;
    }
    void cubic(const Point& first, const Point& second, const Point& end)
    {
        // Copied, because add changes mCurrent at each step.
        Point start = mCurrent;
        // Starts at 1 since the start point is already in the list; at step 8, u is 0 and the
        // point is the curve's end.
        for (int step = 1; step <= kCurveSteps; ++step) {
            float t = float(step) / kCurveSteps, u = 1 - t;
            add({u * u * u * start.x + 3 * u * u * t * first.x + 3 * u * t * t * second.x + t * t * t * end.x,
                 u * u * u * start.y + 3 * u * u * t * first.y + 3 * u * t * t * second.y + t * t * t * end.y});
        }
    }
    // From (0, 0) with control (4, 8) to (8, 0), step 4 has t = 0.5 and adds (4, 4).
    void quadratic(const Point& control, const Point& end)
    {
        Point start = mCurrent;
        for (int step = 1; step <= kCurveSteps; ++step) {
            float t = float(step) / kCurveSteps, u = 1 - t;
            add({u * u * start.x + 2 * u * t * control.x + t * t * end.x,
                 u * u * start.y + 2 * u * t * control.y + t * t * end.y});
        }
    }
    bool segment(char command);

    const char* mCursor;
    std::vector<float>& mPoints;
    Point mCurrent;
    Point mSubpathStart;
    Point mLastControl;  // the last curve's second control point, for smooth curves
    char mLastCommand = 0;
};

// Consumes the numbers of one command and adds its points; false when a number is missing or the
// letter is unknown.
bool PathReader::segment(char command)
{
    bool relative = std::islower(static_cast<unsigned char>(command));
    Point first, second, end;
    switch (std::toupper(static_cast<unsigned char>(command))) {
    case 'M':
    case 'L':
        if (!point(end, relative))
            return false;
        add(end);
        // Remembered for a later Z. The repeats of a move arrive as L or l and so leave it alone.
        if (command == 'M' || command == 'm')
            mSubpathStart = end;
        return true;
    case 'H':
        if (!number(end.x))
            return false;
        // At (3, 4), "h5" adds (8, 4) and "H5" adds (5, 4).
        add({relative ? mCurrent.x + end.x : end.x, mCurrent.y});
        return true;
    case 'V':
        if (!number(end.y))
            return false;
        add({mCurrent.x, relative ? mCurrent.y + end.y : end.y});
        return true;
    case 'C':
        if (!point(first, relative) || !point(second, relative) || !point(end, relative))
            return false;
        break;
    case 'S':
        // Mirrors the last control point through the current point: at (10, 10) with control (8,
        // 6) the result is (12, 14). mLastCommand is not 0 here, which strchr would match, because
        // read insists on a move first.
        first = std::strchr("CcSs", mLastCommand) ? Point{2 * mCurrent.x - mLastControl.x, 2 * mCurrent.y - mLastControl.y}
                                                  : mCurrent;
        if (!point(second, relative) || !point(end, relative))
            return false;
        break;
    case 'Q':
        if (!point(first, relative) || !point(end, relative))
            return false;
        mLastControl = first;
        quadratic(first, end);
        return true;
    case 'T':
        first = std::strchr("QqTt", mLastCommand) ? Point{2 * mCurrent.x - mLastControl.x, 2 * mCurrent.y - mLastControl.y}
                                                  : mCurrent;
        if (!point(end, relative))
            return false;
        // Keeps the mirrored point, so that a following T mirrors it in turn.
        mLastControl = first;
        quadratic(first, end);
        return true;
    case 'A': {
        float radiusX, radiusY, rotation, large, sweep;
        // The first five numbers are read to get past them; the end point alone is used.
        if (!number(radiusX) || !number(radiusY) || !number(rotation) || !number(large) || !number(sweep)
            || !point(end, relative))
            return false;
        add(end);
        return true;
    }
    default:
        return false;
    }
    // C and S arrive here with all three points set.
    mLastControl = second;
    cubic(first, second, end);
    return true;
}

// "m1 1 2 0z" gives 1, 1, 3, 1 and closed = true: the second pair is a relative line, and z adds
// no point.
bool PathReader::read(bool& closed)
{
    closed = false;
    skipSeparators();
    if (*mCursor != 'M' && *mCursor != 'm')
        return false;
    while (*mCursor) {
        char command = *mCursor++;
        if (command == 'Z' || command == 'z') {
            closed = true;
            // Commands after a close continue from the subpath's start.
            mCurrent = mSubpathStart;
        } else {
            // Drawing after a Z opens the path again, so the last command decides.
            closed = false;
            // Numbers after a command's own repeat it; after a move they are lines.
            char repeated = command == 'M' ? 'L' : command == 'm' ? 'l' : command;
            if (!segment(command))
                return false;
            mLastCommand = command;
            while (moreNumbers()) {
                if (!segment(repeated))
                    return false;
                mLastCommand = repeated;
            }
        }
        skipSeparators();
        // After a command's numbers a letter or the end must follow; "M0 0Z5" fails here.
        if (*mCursor && !std::isalpha(static_cast<unsigned char>(*mCursor)))
            return false;
    }
    return true;
}

}  // namespace

bool IWBP_ParsePathData(const char* text, std::vector<float>& points, bool& closed)
{
    return text && PathReader(text, points).read(closed) && !points.empty();
}
