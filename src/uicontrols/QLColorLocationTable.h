#pragma once

#include "platform/gui/Color.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <memory>
#include <unordered_map>

// Where each colour of the colour chooser's picture lies: built on a pooled thread and
// published in one store. Until then every colour lies at the zero point.
class QLColorLocationTable {
public:
    using Locations = std::unordered_map<std::uint32_t, QPoint>;

    QLColorLocationTable();
    // The process's table, built by the first chooser.
    static QLColorLocationTable& shared();

    // Starts building from the picture unless the table is built or being built.
    void initializeColorValuesWithImage(const QImage& image);
    // The pixel of that red, green and blue; the zero point before publication or for a
    // colour the picture lacks.
    QPoint locationForColor(const platform::Color& colour) const;
    bool isPublished() const;

    // The packed 24-bit key of a colour, each component times 255 and rounded.
    static std::uint32_t keyFor(const platform::Color& colour);
    // The table of a picture: every pixel row by row, a later pixel of a colour winning.
    static Locations locationsIn(const QImage& image);

private:
    struct State;
    // Shared with the building thread, which may outlive the table.
    std::shared_ptr<State> mState;
};
