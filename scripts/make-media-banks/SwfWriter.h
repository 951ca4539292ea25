#pragma once

// Writes small Flash (SWF) movies of our own for the shipped banks: a stage colour, filled
// rectangles, frames in which a rectangle moves, and buttons whose click plays or stops the
// movie. Coordinates in pixels; the file stores twips (1/20 pixel).

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>

struct SwfButton {
    QRect rect;
    QColor colour;
    bool plays;  // a click plays the movie; else it stops it
};

struct SwfMovie {
    QSize stage;
    QColor background;
    QRect still;  // a rectangle that stays
    QColor stillColour;
    QRect moving;  // a rectangle that moves right by `step` each frame
    QColor movingColour;
    int step = 10;
    int frames = 12;
    QList<SwfButton> buttons;
};

// The movie's file, zlib-compressed ("CWS") or plain ("FWS").
QByteArray swfFile(const SwfMovie& movie, bool compressed);
