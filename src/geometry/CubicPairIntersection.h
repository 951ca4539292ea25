#pragma once

#include "geometry/SegmentMeeting.h"
#include "geometry/SegmentPolynomial.h"

#include <utility>

// Where two cubics meet: single crossings and the stretches over which they run together,
// sorted by the first cubic's parameter, every parameter in 0..1. Appends them to out and
// returns how many it appended.
int intersectionsBetweenCurveAndCurve(const SegmentPolynomial& first, const SegmentPolynomial& second,
                                      QList<SegmentMeeting>& out);

// Splits the cubic's 0..1 where it turns in x or in y: 1 to 5 pieces as (start, length).
QList<std::pair<double, double>> monotonePieces(const SegmentPolynomial& curve);

// Halvings of two pieces before the flatter one counts as straight, so that curves that
// run together end.
inline constexpr int kMaximumSubdivisionDepth = 40;
