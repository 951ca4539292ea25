#pragma once

// A resources folder of its own for the bank readers, holding copies of the fixtures under
// data/banks/ where QLAppSettings::BankFilePath looks.

#include "model/QLAppSettings.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>

class BankFolder {
public:
    BankFolder() : mEnvironment("QUILLORA_RESOURCES_DIR", mFolder.str()) {}

    static std::filesystem::path fixture(const std::string& name)
    {
        return std::filesystem::path(QL_TEST_DATA_DIR) / "banks" / name;
    }
    static std::filesystem::path shipped(const std::string& relative)
    {
        return std::filesystem::path(QL_SOURCE_DIR) / "resources" / relative;
    }
    // Where the bank's file is looked for.
    std::filesystem::path bankFile(eBankType type) const { return QLAppSettings::BankFilePath(type); }
    // The file (a fixture or any other) becomes the bank's file.
    void place(const std::filesystem::path& file, eBankType type) const
    {
        const std::filesystem::path target = bankFile(type);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing);
    }
    void write(const std::string& bytes, eBankType type) const
    {
        std::filesystem::create_directories(bankFile(type).parent_path());
        testsupport::writeFile(bankFile(type), bytes);
    }

private:
    testsupport::TempDir mFolder;
    testsupport::ScopedEnvironment mEnvironment;
};
