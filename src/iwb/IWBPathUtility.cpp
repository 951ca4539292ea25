/*
 * Helpers for path text, for creating folders and for checking the names of entries to be
 * unpacked. The text helpers and both entry checks work on the characters alone; IWBP_MkDir and
 * IWBP_MakeFolders are the functions here that touch the file system. Both separators are
 * recognised in entry names, while folder creation splits on "/" alone.
 */
#include "iwb/IWBPathUtility.h"

#include "iwb/IWBString.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>

// With the former length the caller can cut the text back after appending a name. Empty text
// becomes "/".
std::size_t IWBP_AppendPathSeparator(std::string& text)
{
    std::size_t length = text.size();
    if (text.empty() || (text.back() != '/' && text.back() != '\\'))
        text += '/';
    return length;
}

int IWBP_GetLastIndex(const std::string& text, char character)
{
    std::size_t index = text.rfind(character);
    return index == std::string::npos ? -1 : int(index);
}

int IWBP_GetLastSeparator(const std::string& text)
{
    std::size_t index = text.find_last_of("/\\");
    return index == std::string::npos ? -1 : int(index);
}

int IWBP_StringCompare(const char* a, const char* b, std::size_t n)
{
    // Without this, strncasecmp would stop at the common end of "abc" and "ABC" and report a match
    // for n = 5.
    if (std::strlen(a) < n || std::strlen(b) < n)
        return 0;
    return strncasecmp(a, b, n) == 0 ? 1 : 0;
}

bool IWBP_CompareExtension(IWBHandle string, const char* extension)
{
    const char* text = IWBP_StringGetUTF8(string);
    return text && IWBP_TextHasExtension(text, extension);
}

bool IWBP_TextHasExtension(const char* text, const char* extension)
{
    std::size_t length = std::strlen(text);
    std::size_t extensionLength = std::strlen(extension);
    // The length test keeps the pointer from falling before the text. For "page.XML" and ".xml"
    // the comparison starts at 8 - 4 = 4.
    return length >= extensionLength && strcasecmp(text + length - extensionLength, extension) == 0;
}

std::string IWBP_BaseName(const std::string& path)
{
    int separator = IWBP_GetLastIndex(path, '/');
    if (separator < 0)
        separator = IWBP_GetLastIndex(path, '\\');
    // Without a separator the index is -1, so the whole path is returned.
    return path.substr(std::size_t(separator + 1));
}

int IWBP_MkDir(const std::string& path)
{
    return mkdir(path.c_str(), 0775) == 0 ? 0 : -1;
}

bool IWBP_MakeFolders(const std::string& path)
{
    // Starting at 1 skips a leading "/": "/a/b/c" makes "/a", then "/a/b". Results are ignored
    // because mkdir also fails for a folder that exists; the stat below decides.
    for (std::size_t cut = path.find('/', 1); cut != std::string::npos; cut = path.find('/', cut + 1))
        IWBP_MkDir(path.substr(0, cut));
    IWBP_MkDir(path);
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IWBP_IsSafeEntryName(const std::string& name)
{
    if (name.empty() || name.size() > PATH_MAX || name.find('\0') != std::string::npos)
        return false;
    if (name[0] == '/' || name[0] == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        // Compares whole components, so "a/../b" is refused but "a..b" is not.
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

bool IWBP_IsInsideFolder(const std::string& folder, const std::string& path)
{
    std::filesystem::path base = std::filesystem::path(folder).lexically_normal();
    if (!base.has_filename())
        base = base.parent_path();  // "dest/" compares as "dest"
    std::filesystem::path relative = std::filesystem::path(path).lexically_normal().lexically_relative(base);
    // An empty result means that no relative path exists, as between an absolute and a relative
    // one. For "dest", the path "dest/a/../b" gives "b" and is inside; "destination/x" gives
    // "../destination/x" and is not.
    return !relative.empty() && *relative.begin() != "..";
}

std::string IWBP_PercentDecode(const char* text)
{
    auto hexDigit = [](char digit) {
        if (digit >= '0' && digit <= '9')
            return digit - '0';
        if ((digit | 0x20) >= 'a' && (digit | 0x20) <= 'f')
            return (digit | 0x20) - 'a' + 10;
        return -1;
    };
    std::string decoded;
    for (const char* cursor = text; *cursor; ++cursor) {
        // The third character is read only after a valid second one, so a "%" at the end does not
        // lead past the terminator.
        int high = cursor[0] == '%' ? hexDigit(cursor[1]) : -1;
        int low = high >= 0 ? hexDigit(cursor[2]) : -1;
        if (low < 0) {
            decoded += *cursor;
            continue;
        }
        decoded += char(high * 16 + low);
        // The loop's own step covers the third character: "%41" becomes 4 * 16 + 1 = 65, "A".
        cursor += 2;
    }
    return decoded;
}
