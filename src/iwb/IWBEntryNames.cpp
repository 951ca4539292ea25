/*
 * Turns the raw bytes of a zip entry's name into UTF-8 text. The bytes are kept when the entry's
 * flag declares them UTF-8 or when a strict decoding pass finds them well formed; otherwise each
 * byte is taken as one CP437 character and encoded anew. The validity test has to come before the
 * conversion because CP437 gives a meaning to every byte, so the conversion itself could not
 * notice that it was given UTF-8.
 */
#include "iwb/IWBEntryNames.h"

#include <cstdint>

namespace {

constexpr unsigned long kUTF8NameFlag = 1ul << 11;

// The code points of CP437's bytes 0x80 to 0xFF.
constexpr char16_t kCodePage437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

void appendUTF8(std::string& text, char16_t codePoint)
{
    // Holds for code points from 0x80 up, which is what the table contains: 0xE9 becomes C3 A9 and
    // 0x2500 becomes E2 94 80.
    if (codePoint < 0x800) {
        text += char(0xC0 | (codePoint >> 6));
    } else {
        text += char(0xE0 | (codePoint >> 12));
        text += char(0x80 | ((codePoint >> 6) & 0x3F));
    }
    text += char(0x80 | (codePoint & 0x3F));
}

// The continuation bytes after a lead byte; -1 for a byte that leads no sequence.
int trailingCount(std::uint8_t lead)
{
    if (lead < 0x80)
        return 0;
    // 0xC0 and 0xC1 could start nothing but overlong forms of ASCII, and 0xF5 upward would pass
    // 0x10FFFF, so they lead no sequence.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return -1;
}

}  // namespace

bool IWBP_IsValidUTF8(const std::string& text)
{
    std::size_t index = 0;
    while (index < text.size()) {
        auto lead = std::uint8_t(text[index]);
        int trailing = trailingCount(lead);
        if (trailing < 0 || index + std::size_t(trailing) >= text.size())
            return false;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // trailing bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        std::uint32_t codePoint = trailing == 0 ? lead : lead & (0x3F >> trailing);
        for (int next = 1; next <= trailing; ++next) {
            auto byte = std::uint8_t(text[index + std::size_t(next)]);
            if ((byte & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        constexpr std::uint32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
        // E0 80 80 decodes to 0, below the 0x800 that three bytes start at, and is refused as
        // overlong.
        if (codePoint < kShortest[trailing] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        index += std::size_t(trailing) + 1;
    }
    return true;
}

std::string IWBP_EntryNameAsUTF8(const std::string& raw, unsigned long flags)
{
    if ((flags & kUTF8NameFlag) || IWBP_IsValidUTF8(raw))
        return raw;
    std::string converted;
    for (char byte : raw) {
        auto value = std::uint8_t(byte);
        if (value < 0x80)
            converted += byte;
        else
            appendUTF8(converted, kCodePage437High[value - 0x80]);
    }
    return converted;
}
