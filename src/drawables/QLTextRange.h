#pragma once

#include <QString>

// A range of characters of a text: a location and a length. Its text form is
// "{location, length}"; "{0, 0}" means no word.
struct QLTextRange {
    int location = 0;
    int length = 0;

    int end() const { return location + length; }
    bool isEmpty() const { return length == 0; }
    bool contains(int index) const { return index >= location && index < end(); }
    bool operator==(const QLTextRange&) const = default;

    QString toString() const { return QStringLiteral("{%1, %2}").arg(location).arg(length); }
    // "{0, 0}" for text that is no range.
    static QLTextRange fromString(const QString& text);
};
