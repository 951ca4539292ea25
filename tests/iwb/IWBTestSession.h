#pragma once

#include "iwb/IWBSession.h"
#include "iwb/IWBString.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

// Tests that use the object table without a session; the table is torn down after each.
class IWBTableTest : public testing::Test {
protected:
    void TearDown() override { IWB_LibraryTerminate(); }
};

// Tests inside one library session whose working folder is a fresh folder.
class IWBSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8(mWorkingFolder.str().c_str())), 0);
    }
    void TearDown() override { IWB_LibraryTerminate(); }

    testsupport::TempDir mWorkingFolder;
};

inline std::string textOf(IWBHandle string)
{
    const char* text = IWB_StringGetUTF8(string);
    return text ? text : "<no string>";
}

// The output of a shell command.
inline std::string runCommand(const std::string& command)
{
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 512> buffer;
    while (std::fgets(buffer.data(), int(buffer.size()), pipe))
        output += buffer.data();
    pclose(pipe);
    return output;
}
