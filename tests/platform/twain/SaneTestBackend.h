#pragma once
// A private SANE configuration that offers only the test backend's virtual devices.
#include <QTemporaryDir>

#include <string>

class SaneTestBackend {
public:
    // devices 0 writes an empty dll.conf (the backend itself cannot be told to offer none).
    explicit SaneTestBackend(int devices = 2, const std::string& testConf = "resolution 50\n");

private:
    QTemporaryDir mFolder;
};
