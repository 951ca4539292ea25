// fuzz-links: ql_model
// Reads arbitrary bytes as a card bank's file: its group names, then the items of each
// named group.

#include "QtFuzzStartUp.h"

#include "model/QLBank.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string bankPath()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("bank.xml")).toStdString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ignoreQtMessages();
    startOffscreenApplication<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = bankPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    const auto names = QLBank::groupNamesInFile(path);
    for (int i = 0; i < names->Count() && i < 8; ++i)
        QLBank::itemsInFile(path, names->ElementAtIndex(i));
    return 0;
}
