#pragma once

#include "shell/QLInkView.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class QLCanvasDocument;

// Handwriting on a lesson: the ink view over the active canvas view and its recognised
// texts placed on the active page as text boxes.
class QLLessonHandwriting : public QObject, public QLInkViewDelegate {
public:
    static constexpr double kInkPlacementDelay = 0.5;
    static inline const QString kInsertionPointKey = QStringLiteral("InsertionPoint");
    static inline const QString kStringDataKey = QStringLiteral("StringData");

    explicit QLLessonHandwriting(QLCanvasDocument& lesson);
    ~QLLessonHandwriting() override;

    QLInkView* inkView() const { return mInkView.get(); }
    // While the ink view lies over a canvas view.
    bool isInInkMode() const { return mInkView->parentWidget() != nullptr; }
    // The ink view over the active canvas view, recognising; its texts come here unless a
    // text box is being edited.
    void prepareInkView();
    // Texts at one point within kInkPlacementDelay of each other become one text box, the
    // words separated by single spaces; once placed the collected text starts anew.
    void inkedText(const QString& text, QPointF point) override;
    // A text box from the placement: "InsertionPoint" (a window point as "{x, y}") and
    // "StringData"; the lesson is then edited.
    void addTextDataToCanvas(const QVariantMap& placement);

private:
    QLCanvasDocument& mLesson;
    QString mInkString;
    // The point of the text being collected; none once it was placed.
    std::optional<QPointF> mLastInkPoint;
    std::unique_ptr<QLInkView> mInkView;
};
