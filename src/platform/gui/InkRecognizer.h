#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <functional>

class QObject;

namespace platform {

// One pen stroke: its points in the order they were drawn.
using InkStroke = QList<QPointF>;

// Reads handwriting: the strokes of one phrase become text.
class InkRecognizer {
public:
    // The text read, words separated by single spaces; empty when nothing was read.
    using Completion = std::function<void(const QString& text)>;

    virtual ~InkRecognizer() = default;
    // Reads the phrase away from the main thread. The completion runs on the main thread,
    // and not at all once the receiver is gone.
    virtual void recognize(const QList<InkStroke>& strokes, QObject* receiver, Completion completion) = 0;
};

}  // namespace platform
