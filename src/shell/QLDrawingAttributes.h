#pragma once

#include "platform/gui/Color.h"
#include "shell/QLTextAttributeState.h"

#include <QString>

#include <optional>

// The drawing and text attributes of a lesson as plain values: the current ones, which the
// toolbars show, and the previous ones, which new objects take.
struct QLDrawingAttributes {
    struct Colours {
        std::optional<platform::Color> fill;
        std::optional<platform::Color> stroke;
        std::optional<platform::Color> textFill;
        std::optional<platform::Color> textStroke;
        bool operator==(const Colours&) const = default;
    };
    Colours current;
    Colours previous;
    int strokeWidth = 1;
    int previousStrokeWidth = 1;
    double opacity = 1.0;
    QString fontName;
    int fontSize = 0;
    // Remembered when a text box was left.
    QString fontNameBeforeEmpty;
    int fontSizeBeforeEmpty = 0;
    // 0 left, 1 right, 2 centre, 3 justified; 4 until a text box sets one.
    int textAlignment = 4;
    QLTextAttributeState text;

    // New objects take what the toolbars show.
    void takeCurrentAsPrevious()
    {
        previous = current;
        previousStrokeWidth = strokeWidth;
    }
};
