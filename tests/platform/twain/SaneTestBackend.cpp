/*
 * Writes a SANE configuration into a temporary folder and points the process at it.
 */
#include "SaneTestBackend.h"

#include <QFile>

#include <cstdlib>

namespace {
void writeFile(const QString& path, const std::string& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.data(), static_cast<qint64>(text.size()));
}
}  // namespace

SaneTestBackend::SaneTestBackend(int devices, const std::string& testConf)
{
    // Without a backend named in dll.conf, SANE loads none and so lists no devices.
    writeFile(mFolder.filePath("dll.conf"), devices > 0 ? "test\n" : "");
    writeFile(mFolder.filePath("test.conf"), "number_of_devices " + std::to_string(devices) + "\n" + testConf);
    // The variable holds for the whole process and replaces any earlier value, so this must run
    // before SANE is initialised.
    setenv("SANE_CONFIG_DIR", mFolder.path().toLocal8Bit().constData(), 1);
}
