#pragma once

#include "platform/gui/BezierPath.h"

#include <QHash>
#include <QString>

// Each stroked segment as a string of its rounded points ("{%.5f,%.5f}" each) written in
// one direction whichever way it runs, counted. Zero-length lines and closes are left out.
QHash<QString, int> countedSetOfEncodedStrokeSegments(const platform::BezierPath& path);
// The two paths stroke the same segments, in any order and direction.
bool strokesSimilarlyIgnoringEndcaps(const platform::BezierPath& path, const platform::BezierPath& other);
