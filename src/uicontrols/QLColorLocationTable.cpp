/*
 * Maps a picture's colours to pixel positions without making the caller wait. A pooled task fills
 * the map and publishes it with one atomic store; lookups load the pointer atomically and see
 * either nothing or the finished map. The map is const once published, so readers need no lock.
 * Builder and lookup must form their keys alike, through packed.
 */
#include "uicontrols/QLColorLocationTable.h"

#include "platform/ThreadBody.h"

#include <algorithm>
#include <atomic>
#include <cmath>

struct QLColorLocationTable::State {
    // Set once and not reset, so a table is built from one picture only; later pictures are
    // ignored.
    std::atomic<bool> started{false};
    std::shared_ptr<const Locations> published;  // read and written through atomic_load/store
};

namespace {

// Each component must be 0 to 255, or it would spill into its neighbour's bits. For example 255,
// 128, 0 gives 0xFF8000.
std::uint32_t packed(int red, int green, int blue)
{
    return (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | std::uint32_t(blue);
}

}  // namespace

QLColorLocationTable::QLColorLocationTable() : mState(std::make_shared<State>()) {}

QLColorLocationTable& QLColorLocationTable::shared()
{
    // Allocated and not deleted, so it remains usable while other static objects are destroyed at
    // exit.
    static QLColorLocationTable* const table = new QLColorLocationTable;
    return *table;
}

// Alpha is not part of the key: colours that differ only in alpha share a position. Out-of-range
// values are clamped, so 1.2 counts as 255.
std::uint32_t QLColorLocationTable::keyFor(const platform::Color& colour)
{
    // Rounded: a component of n / 255 read back as a float must give n again.
    const auto component = [](float value) { return std::clamp(int(std::lround(value * 255.0)), 0, 255); };
    return packed(component(colour.red()), component(colour.green()), component(colour.blue()));
}

QLColorLocationTable::Locations QLColorLocationTable::locationsIn(const QImage& image)
{
    // In this format each pixel is one 32-bit QRgb, which the cast of the row below relies on.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    Locations locations;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            locations[packed(qRed(row[x]), qGreen(row[x]), qBlue(row[x]))] = QPoint(x, y);
    }
    return locations;
}

void QLColorLocationTable::initializeColorValuesWithImage(const QImage& image)
{
    // The null test comes first so that a null picture does not use up the single start. The
    // exchange tests and sets in one step, so of two simultaneous callers only one starts a build.
    if (image.isNull() || mState->started.exchange(true))
        return;
    // The task owns its own copy of the picture.
    platform::runPooled("Colour location table", [state = mState, picture = image.copy()] {
        auto table = std::make_shared<const Locations>(locationsIn(picture));
        std::atomic_store(&state->published, std::shared_ptr<const Locations>(std::move(table)));
    });
}

// A result of 0, 0 may also be a real hit on the first pixel; isPublished tells only whether the
// map is ready.
QPoint QLColorLocationTable::locationForColor(const platform::Color& colour) const
{
    const std::shared_ptr<const Locations> table = std::atomic_load(&mState->published);
    if (!table)
        return {};
    const auto found = table->find(keyFor(colour));
    return found == table->end() ? QPoint() : found->second;
}

bool QLColorLocationTable::isPublished() const
{
    return std::atomic_load(&mState->published) != nullptr;
}
