#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A small reader of RTF: fonts, sizes, bold, italic, underline, colours, superscript and
// subscript, alignment, paragraphs, tabs, table cells and rows (as tabs and paragraphs),
// hexadecimal and Unicode characters. Everything else is skipped.
// Outside input: group nesting, tables and binary runs are bounded; malformed data gives
// what could be read, never a crash.
namespace platform {

struct RTFColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const RTFColour&) const = default;
};

// Characters of equal attributes.
struct RTFRun {
    QString text;
    // Empty when the text names no font.
    QString family;
    double pointSize = 12.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<RTFColour> colour;
    // 2 superscript, -2 subscript, 0 normal.
    int script = 0;

    bool sameAttributes(const RTFRun& other) const;
};

struct RTFParagraph {
    // 0 left, 1 right, 2 centre, 3 justified.
    int alignment = 0;
    QList<RTFRun> runs;
};

struct RTFText {
    // One at least.
    QList<RTFParagraph> paragraphs;
    // Paragraphs joined by line feeds.
    QString plainText() const;
};

class RTFReader {
public:
    // Deeper groups are read as plain text of their parent.
    static constexpr int kMaximumNesting = 64;
    // Table cells past this number are dropped.
    static constexpr int kMaximumTableCells = 100000;
    // Font sizes are clamped to this many points.
    static constexpr int kMaximumFontSize = 1000;

    // Data that does not start as RTF gives one empty paragraph.
    static RTFText read(const QByteArray& rtf);
};

}  // namespace platform
