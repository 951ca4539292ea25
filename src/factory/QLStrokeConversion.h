#pragma once

#include <string>

class QLDrawableElement;
class QLStroke;
class QLStrokedElement;

// The Stroke of shapes, lines and drawings: its width is read as a number, kept on the
// canvas truncated to an integer and written back as that integer's text.
float strokeWidthOf(const QLStrokedElement& element);
std::string strokeColorTextOf(const QLStrokedElement& element);
// A new stroke of the object's colour and integer width; the caller owns it.
QLStroke* newStrokeOf(const QLDrawableElement& object);
void writeStroke(const QLDrawableElement& object, QLStrokedElement& element);
