#pragma once

#include <QString>

#include <optional>

class QMimeData;

// A dragged page: its index, with the lesson and process it comes from, under the MIME type
// "StoryBoardDragType". Drop data is outside input: anything else reads as nothing.
struct QLPageDragData {
    static inline const QString kStoryBoardDragType = QStringLiteral("StoryBoardDragType");

    QString source;
    int index = -1;

    void writeTo(QMimeData& data) const;
    static std::optional<QLPageDragData> readFrom(const QMimeData* data);
};
