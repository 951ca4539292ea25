#pragma once

#include <memory>

class QLCanvasDrawing;

// A lesson page to look at: a title band, a few shapes and lines on white paper.
std::shared_ptr<QLCanvasDrawing> makeSamplePage();
// The page after it: circles and a pen stroke.
std::shared_ptr<QLCanvasDrawing> makeSecondSamplePage();
