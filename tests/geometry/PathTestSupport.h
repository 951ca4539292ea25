/*
 * Helpers for the path tests: points are compared coordinate by coordinate, and a list of points
 * becomes an open path.
 */
#pragma once

#include "platform/gui/BezierPath.h"

#include <gtest/gtest.h>

#include <initializer_list>

inline void expectPoint(QPointF actual, QPointF expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

// A move to the first point and lines through the others.
inline platform::BezierPath polyline(std::initializer_list<QPointF> points, double width = 1)
{
    platform::BezierPath path;
    for (const QPointF& p : points) {
        // Only the first point finds the path empty; an empty list gives a path without elements.
        if (path.isEmpty())
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.setLineWidth(width);
    return path;
}
