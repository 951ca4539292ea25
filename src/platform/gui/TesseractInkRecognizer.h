#pragma once

#include "platform/gui/InkRecognizer.h"

#include <memory>

namespace platform {

// Handwriting read by the tesseract engine: each phrase is drawn into an image
// (inkStrokeImage) and read as one line of text, on a pool of one thread of the recogniser's own,
// one phrase after the other. Tesseract reads print-like letters; joined-up writing mostly
// reads as nothing or as noise.
class TesseractInkRecognizer : public InkRecognizer {
public:
    // The language of tesseract's trained data ("eng" comes with tesseract-ocr-eng).
    explicit TesseractInkRecognizer(const QString& language = QStringLiteral("eng"));
    // Waits for the phrase being read; phrases still waiting are dropped.
    ~TesseractInkRecognizer() override;
    TesseractInkRecognizer(const TesseractInkRecognizer&) = delete;
    TesseractInkRecognizer& operator=(const TesseractInkRecognizer&) = delete;

    void recognize(const QList<InkStroke>& strokes, QObject* receiver, Completion completion) override;

    struct Worker;

private:
    std::unique_ptr<Worker> mWorker;
};

}  // namespace platform
