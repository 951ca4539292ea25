/*
 * Makes random identifiers and takes slash-separated paths apart purely as text, without asking
 * the file system. The file name and the parent directory both start from the path stripped of
 * trailing separators, so "/x/y/" counts as "/x/y"; the extension is looked for in the path as
 * given. Calls share nothing but the random generator of their thread.
 */
#include "model/QLUtility.h"

#include <array>
#include <cstdint>
#include <random>

namespace QLUtility {

namespace {

constexpr char kSeparator = '/';

// The path without trailing separators; a path made only of separators gives "/".
std::string withoutTrailingSeparators(const std::string& path)
{
    std::size_t end = path.find_last_not_of(kSeparator);
    if (end == std::string::npos)
        return path.empty() ? std::string() : std::string(1, kSeparator);
    return path.substr(0, end + 1);
}

std::array<std::uint8_t, 16> randomBytes()
{
    // Identifiers need uniqueness, not secrecy: a generator seeded once per thread from the
    // system's entropy is enough, and far cheaper than a system call per identifier.
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t index = 0; index < bytes.size(); index += 8) {
        // Each 64-bit draw fills eight bytes, lowest byte first, so two draws fill all sixteen.
        std::uint64_t word = generator();
        for (std::size_t shift = 0; shift < 8; ++shift)
            bytes[index + shift] = std::uint8_t(word >> (8 * shift));
    }
    return bytes;
}

}  // namespace

std::string CreateNewUUID()
{
    std::array<std::uint8_t, 16> bytes = randomBytes();
    bytes[6] = std::uint8_t((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = std::uint8_t((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Dashes before bytes 4, 6, 8 and 10 join the 32 digits to make the 36 characters
        // reserved.
        if (index == 4 || index == 6 || index == 8 || index == 10)
            text.push_back('-');
        text.push_back(kDigits[bytes[index] >> 4]);
        text.push_back(kDigits[bytes[index] & 0x0f]);
    }
    return text;
}

std::string GetFileName(const std::string& path)
{
    std::string trimmed = withoutTrailingSeparators(path);
    // Keeps "/" whole, which the cut after the last slash would turn into the empty text.
    if (trimmed.size() <= 1)
        return trimmed;
    std::size_t slash = trimmed.rfind(kSeparator);
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::string GetParentDirectory(const std::string& path)
{
    std::string trimmed = withoutTrailingSeparators(path);
    std::size_t slash = trimmed.rfind(kSeparator);
    if (slash == std::string::npos)
        return {};
    if (trimmed.size() == 1)
        return trimmed;
    // The slash stays in the cut so that "/x" gives "/" and not the empty text; trimming again
    // turns "/x//y", cut to "/x//", into "/x".
    return withoutTrailingSeparators(trimmed.substr(0, slash + 1));
}

std::string GetFileExtensionForPath(const std::string& path)
{
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension = path.substr(dot + 1);
    for (char& character : extension) {
        if (character >= 'A' && character <= 'Z')
            character = char(character - 'A' + 'a');
    }
    return extension;
}

}  // namespace QLUtility
