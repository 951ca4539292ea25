#pragma once
// A private SANE configuration that offers only the test backend's virtual devices, for the
// life of the object.
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace testsupport {

class SaneTestBackend {
public:
    // devices 0 writes an empty dll.conf (the backend itself cannot be told to offer none).
    explicit SaneTestBackend(int devices = 2, const std::string& testConf = "resolution 50\n")
    {
        writeFile("dll.conf", devices > 0 ? "test\n" : "");
        writeFile("test.conf", "number_of_devices " + std::to_string(devices) + "\n" + testConf);
        setenv("SANE_CONFIG_DIR", mFolder.path().toLocal8Bit().constData(), 1);
    }

private:
    void writeFile(const char* name, const std::string& text)
    {
        QFile file(mFolder.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.data(), static_cast<qint64>(text.size()));
    }

    QTemporaryDir mFolder;
};

}  // namespace testsupport
