/*
 * Builds one temporary root per process and points the home, temporary and XDG variables into it,
 * so later lookups through them stay inside. The root's path is kept in gRoot, which setup fills,
 * testHome reads and tear-down clears after deleting the tree.
 */
#include "support/TestEnvironment.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

namespace {
std::filesystem::path gRoot;
}

void setUpPrivateEnvironment()
{
    // The user's locale from LC_ALL, LC_* and LANG, as the program's application object
    // takes it; reported (and a German run failed) when the machine does not have it.
    if (std::setlocale(LC_ALL, "") == nullptr)
        std::fprintf(stderr, "test environment: cannot take the locale the environment names\n");
    // Read before TMPDIR is redirected below; an empty value counts as unset and falls back to
    // /tmp.
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/qlrun-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create the test root");
    gRoot = pattern;
    const std::filesystem::path home = gRoot / "home";
    const std::filesystem::path tmp = gRoot / "tmp";
    std::filesystem::create_directories(home / "Documents");
    std::filesystem::create_directories(tmp);
    std::filesystem::create_directories(home / ".config");
    std::filesystem::create_directories(home / ".local/share");
    std::filesystem::create_directories(home / ".cache");
    setenv("HOME", home.c_str(), 1);
    setenv("TMPDIR", tmp.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", tmp.c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home / "Documents").c_str(), 1);
    // The final 0 keeps a platform the caller already chose.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // This folder is also XDG_RUNTIME_DIR, which must be accessible to its owner alone.
    std::filesystem::permissions(tmp, std::filesystem::perms::owner_all);
}

void tearDownPrivateEnvironment()
{
    // Makes a repeated call, or one without setup, do nothing.
    if (gRoot.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(gRoot, ignored);
    gRoot.clear();
}

std::string testHome()
{
    // Meaningful only between setup and tear-down; with gRoot empty it gives the relative path
    // "home".
    return (gRoot / "home").string();
}

}  // namespace testsupport
