#pragma once
// A private SANE configuration that offers only the test backend's virtual devices. SANE keeps
// the configuration folder it first found for the whole process, so every backend object
// rewrites the files of one folder; they take effect at the next sane_init.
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
        setenv("SANE_CONFIG_DIR", folder().path().toLocal8Bit().constData(), 1);
    }

private:
    static void writeFile(const char* name, const std::string& text)
    {
        QFile file(folder().filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.data(), static_cast<qint64>(text.size()));
    }

    static QTemporaryDir& folder()
    {
        static QTemporaryDir processFolder;
        return processFolder;
    }
};

}  // namespace testsupport
