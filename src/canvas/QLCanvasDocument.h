#pragma once

// What a page asks of the lesson document that shows it. The application shell's
// document implements it.
class QLCanvasDocument {
public:
    // Change kinds of updateChangeCount.
    static constexpr int kChangeDone = 0;

    virtual ~QLCanvasDocument() = default;

    virtual void updateChangeCount(int change) = 0;
    // 0 authoring, 1 play.
    virtual int currentDocumentMode() const { return 0; }
    virtual bool lockAspectRatio() const { return false; }
    // A drawing tool chosen on the drawing toolbar is active.
    virtual bool isDrawingState() const { return false; }
};
