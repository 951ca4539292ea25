#pragma once

#include "canvas/QLLessonServices.h"

#include <QSize>
#include <QString>

#include <optional>

// Whether a movie file can be played: ffprobe (run with an argument vector, never through a
// shell) must find a video stream in it within the time limit. Without ffprobe no file can.
class QLMovieFileProbe : public QLMovieFileCheck {
public:
    static constexpr int kTimeLimitMs = 10000;

    // What one run of ffprobe tells of a playable movie.
    struct Facts {
        QSize pictureSize;
        qint64 durationMs = 0;
    };

    explicit QLMovieFileProbe(QString program = QStringLiteral("ffprobe")) : mProgram(std::move(program)) {}

    bool canInitWithFile(const QString& path) const override;
    // The first video stream's picture size and the file's duration; nothing when the file
    // has no video stream or cannot be read in time.
    std::optional<Facts> facts(const QString& path) const;

    // The duration of any media file (a sound, too); nothing when it cannot be read in time.
    std::optional<qint64> durationMs(const QString& path) const;

    // Registers the one probe with the canvas; called at start-up.
    static void registerWithCanvas();

private:
    // "key=value" lines of ffprobe's answer about the entries; nothing on failure.
    std::optional<QStringList> probe(const QString& path, const QStringList& options) const;

    QString mProgram;
};
