#pragma once

#include <memory>
#include <vector>

class QLCanvasDrawing;
class QLDocumentFactory;
class QLDocumentRenderer;
class QLPage;

// A canvas page converted away from the main thread.
struct QLPageApart {
    // Whether the page was one to convert apart.
    bool taken = false;
    // Its model page, as QLDocumentFactory::parseDocument makes it from a copy of the page;
    // null when the page did not copy.
    std::unique_ptr<QLPage> page;
};

// Whether copying the page and converting the copy touch nothing but the page and the
// copy, so that they may run on another thread while the main thread waits: every object,
// group members too, is a line, a freehand stroke, a closed shape or a group of these,
// without effect or action, and no group is temporary. Pages with text, media or
// teaching objects call on services of the main thread and are converted there.
bool convertsApart(const QLCanvasDrawing& page);

// For each page, in order: the pages that convertsApart takes, copied and converted on a
// few threads at once; the others are left untaken. Returns once every page is done.
std::vector<QLPageApart> convertPagesApart(const QLDocumentFactory& factory, const QLDocumentRenderer& renderer);
