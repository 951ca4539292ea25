#pragma once

#include "platform/gui/BezierPath.h"

#include <QtGlobal>

// Paths as values of collections: the same element kinds with exactly the same points.
// Line width, dash and the other stroke settings play no part (BezierPath::operator==
// compares those too and serves undo and archiving).
bool hasEqualElements(const platform::BezierPath& path, const platform::BezierPath& other);
// Consistent with hasEqualElements: a rotate-and-xor over the element kinds and the
// leading digit of each point's |x| + |y|.
quint32 elementHash(const platform::BezierPath& path);
