#pragma once

#include "geometry/SegmentMeeting.h"
#include "geometry/SegmentPolynomial.h"

// Meetings of two segments in closed form. Each appends what it finds to out and returns
// how many it appended.

// Two straight segments: one crossing, or one collinear overlap with spans and sides 0.
int intersectionsBetweenLineAndLine(const SegmentPolynomial& first, const SegmentPolynomial& second,
                                    QList<SegmentMeeting>& out);
// A cubic (first) and a straight segment: up to three meetings, sorted along the cubic; a
// tangent touch has differing sides.
int intersectionsBetweenCurveAndLine(const SegmentPolynomial& curve, const SegmentPolynomial& line,
                                     QList<SegmentMeeting>& out);
// Where a cubic's loop crosses itself: at most one meeting, at l - r and l + r.
int intersectionsBetweenCurveAndSelf(const SegmentPolynomial& curve, QList<SegmentMeeting>& out);
