#pragma once

#include <QString>
#include <QStringList>

// Turns a finished recording into an Ogg file beside it by running ffmpeg (found on PATH,
// an argument vector, never a shell). Blocks its thread until ffmpeg ends; one conversion
// at a time.
class QLOggConverter {
public:
    static constexpr int kVideo = 0;  // Theora and Vorbis, ".ogv"
    static constexpr int kAudio = 1;  // Vorbis alone, ".oga"

    void setMediaType(int type) { mConvertionMediaType = type; }
    int mediaType() const { return mConvertionMediaType; }

    // Converts and waits. True when ffmpeg exited normally with status 0 and the Ogg file
    // exists and is not empty; outputFilePath is then its path, otherwise empty.
    bool convertFileAtPath(const QString& path);
    const QString& outputFilePath() const { return mOutputFilePath; }

    // The recording's path with its last extension replaced by the type's Ogg extension;
    // without its extension for any other type.
    static QString outputPathFor(const QString& recording, int mediaType);
    // ffmpeg's arguments for the conversion.
    static QStringList argumentsFor(const QString& recording, const QString& output, int mediaType);

private:
    int mConvertionMediaType = kAudio;
    QString mOutputFilePath;
};
