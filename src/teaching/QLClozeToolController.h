#pragma once

#include "drawables/QLTextToolServices.h"

// The cloze tool: a click on a word of a text box puts the gap text in its place and the
// word on the page's word list, in one undo step. A click on a gap does nothing.
class QLClozeToolController : public QLClozeService {
public:
    static QLClozeToolController& sharedController();

    QLTextShape* currentTextShape() const override { return mCurrentShape; }
    void setCurrentTextShape(QLTextShape* shape) override { mCurrentShape = shape; }
    void initializeTool() override {}
    void cutAndPasteWordAtRange(QLTextRange range) override;
    void forgetTextShape(const QLTextShape* shape) override
    {
        if (shape == mCurrentShape)
            mCurrentShape = nullptr;
    }

private:
    QLTextShape* mCurrentShape = nullptr;
};
