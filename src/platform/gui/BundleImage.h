#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The picture of a bundle's resource by its bare name and type (extension): null when there
// is none or the name climbs out of the bundle. A null name or type is a precondition failure.
QImage bundleImage(const char* bundle, const QString& name, const QString& type);

}  // namespace platform
