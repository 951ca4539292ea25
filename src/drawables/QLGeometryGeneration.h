#pragma once

#include <QtGlobal>

// A count that rises whenever an object on a layer may have changed its geometry or its
// place on the layer (each refresh of an object on a layer, each new owner or parent), so
// that what was worked out from such objects can tell whether it still holds. An object's
// kind is set before it joins a layer.
namespace QLGeometryGeneration {

quint64 current();
void advance();

// Stamps of what an object's hit tests reject by: each change of an object's reach, on a
// layer or not, takes a stamp no object took before.
quint64 newStamp();
// The stamp taken last.
quint64 latestStamp();

}  // namespace QLGeometryGeneration
