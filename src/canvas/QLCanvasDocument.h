#pragma once

// What a page asks of the lesson document that shows it. The application shell's
// document implements it.
class QLCanvasDocument {
public:
    // Change kinds of updateChangeCount.
    static constexpr int kChangeDone = 0;

    virtual ~QLCanvasDocument() = default;

    virtual void updateChangeCount(int change) = 0;
};
