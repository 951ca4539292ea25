/*
 * Keeps a map from filter name to the function that makes the filter and the attributes stored
 * with it. The shared registry is filled from a table of built-in filters on first use. create
 * looks a name up, calls the stored function and sets the defaults before it hands the filter
 * over. No method takes a lock, so a registry must not be changed while another thread uses it.
 */
#include "platform/gui/ImageFilterRegistry.h"

#include "platform/gui/BuiltInFilters.h"
#include "platform/gui/ImageFilter.h"

namespace platform {

namespace {

struct BuiltIn {
    const char* name;
    std::unique_ptr<ImageFilter> (*make)();
};

constexpr BuiltIn kBuiltIns[] = {
    {"CIColorControls", builtinfilters::colorControls},
    {"CIColorInvert", builtinfilters::colorInvert},
    {"CIColorMonochrome", builtinfilters::colorMonochrome},
    {"CIFalseColor", builtinfilters::falseColor},
    {"CIColorMatrix", builtinfilters::colorMatrix},
    {"CIPixellate", builtinfilters::pixellate},
    {"CITwirlDistortion", builtinfilters::twirlDistortion},
    {"CIRippleTransition", builtinfilters::rippleTransition},
    {"CIBoxBlur", builtinfilters::boxBlur},
    {"CIAdditionCompositing", builtinfilters::additionCompositing},
    {"CICrop", builtinfilters::crop},
};

}  // namespace

ImageFilterRegistry& ImageFilterRegistry::shared()
{
    // The initializer of a function-local static runs once, even when threads race here, so no
    // caller sees a half-filled registry.
    static ImageFilterRegistry registry = [] {
        ImageFilterRegistry builtIns;
        for (const BuiltIn& builtIn : kBuiltIns) {
            // The built-in makers take no name, so the lambda drops it.
            builtIns.registerFilter(QString::fromLatin1(builtIn.name), [make = builtIn.make](const QString&) { return make(); });
        }
        return builtIns;
    }();
    return registry;
}

void ImageFilterRegistry::registerFilter(const QString& name, FilterConstructor constructor, const QVariantMap& classAttributes)
{
    // Refusing an empty constructor here lets create call whatever it finds without a check;
    // calling an empty std::function would throw.
    if (name.isEmpty() || !constructor) {
        return;
    }
    mEntries[name] = Entry{std::move(constructor), classAttributes};
}

bool ImageFilterRegistry::contains(const QString& name) const { return mEntries.count(name) > 0; }

std::unique_ptr<ImageFilter> ImageFilterRegistry::create(const QString& name) const
{
    const auto entry = mEntries.find(name);
    if (entry == mEntries.end()) {
        return nullptr;
    }
    auto filter = entry->second.constructor(name);
    if (filter) {
        filter->setDefaults();
    }
    return filter;
}

QVariantMap ImageFilterRegistry::classAttributes(const QString& name) const
{
    const auto entry = mEntries.find(name);
    return entry == mEntries.end() ? QVariantMap() : entry->second.classAttributes;
}

QStringList ImageFilterRegistry::names() const
{
    QStringList result;
    // The map is ordered, so the names come out sorted, not in the order of registration.
    for (const auto& entry : mEntries) {
        result << entry.first;
    }
    return result;
}

void ImageFilterRegistry::merge(const ImageFilterRegistry& other)
{
    for (const auto& [name, entry] : other.mEntries) {
        // On a name both registries hold, the entry of other wins; entries found only here stay.
        mEntries[name] = entry;
    }
}

void registerFilter(const QString& name, FilterConstructor constructor, const QVariantMap& classAttributes)
{
    ImageFilterRegistry::shared().registerFilter(name, std::move(constructor), classAttributes);
}

}  // namespace platform
