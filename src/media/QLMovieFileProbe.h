#pragma once

#include "canvas/QLLessonServices.h"

#include <QString>

// Whether a movie file can be played: ffprobe (run with an argument vector, never through a
// shell) must find a video stream in it within the time limit. Without ffprobe no file can.
class QLMovieFileProbe : public QLMovieFileCheck {
public:
    static constexpr int kTimeLimitMs = 10000;

    explicit QLMovieFileProbe(QString program = QStringLiteral("ffprobe")) : mProgram(std::move(program)) {}

    bool canInitWithFile(const QString& path) const override;

    // Registers the one probe with the canvas; called at start-up.
    static void registerWithCanvas();

private:
    QString mProgram;
};
