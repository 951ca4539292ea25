// The image unit's entry point: the object QPluginLoader makes of the module.
#include <QObject>

#include "huetrack/TrackingFiltersPlugInLoader.h"
#include "platform/gui/ImageUnit.h"

namespace huetrack {

class HuetrackPlugIn : public QObject, public platform::ImageUnit {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilloraImageUnit_iid)
    Q_INTERFACES(platform::ImageUnit)

public:
    bool load(platform::ImageFilterRegistry& host) override { return mLoader.load(host); }

private:
    TrackingFiltersPlugInLoader mLoader;
};

}  // namespace huetrack

#include "HuetrackPlugIn.moc"
