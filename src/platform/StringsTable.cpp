/*
 * Turns the bytes of a strings table into a hash of keys and values. The bytes are decoded first,
 * then a scanner passes over the text once, with one shared position that its helpers move
 * forward. Each entry is read as key, equals sign, value and semicolon, with blanks and comments
 * allowed between them. An entry that breaks this order is logged, and scanning resumes after the
 * next semicolon.
 */
#include "platform/StringsTable.h"

#include <QStringDecoder>
#include <QtDebug>

#include <optional>

namespace platform {

namespace {

class StringsScanner {
public:
    StringsScanner(const QString& text, const QString& sourceName) : mText(text), mSource(sourceName) {}

    QHash<QString, QString> parse()
    {
        QHash<QString, QString> table;
        while (skipBlanks()) {
            std::optional<QString> key = quoted();
            if (key && skipBlanks() && take('=') && skipBlanks()) {
                std::optional<QString> value = quoted();
                if (value && skipBlanks() && take(';')) {
                    // A key that appears twice keeps the later value.
                    table.insert(*key, *value);
                    continue;
                }
            }
            qWarning("%s: malformed entry near offset %lld", qPrintable(mSource),
                     static_cast<long long>(mPos));
            // Consumes at least one character unless the text has ended, so the loop makes
            // progress. In "a" "b"; "c" = "d"; the first entry fails at "b", and reading resumes
            // before "c".
            skipPast(';');
        }
        return table;
    }

private:
    bool atEnd() const { return mPos >= mText.size(); }
    QChar peek(qsizetype ahead = 0) const
    {
        // Gives a null character past the end, so callers can look ahead without a bounds check,
        // as for a '/' that ends the text.
        return mPos + ahead < mText.size() ? mText[mPos + ahead] : QChar();
    }

    bool take(QChar c)
    {
        // The position stays put on a mismatch, so the warning in parse() points at the unexpected
        // character.
        if (peek() != c)
            return false;
        ++mPos;
        return true;
    }

    void skipPast(QChar c)
    {
        while (!atEnd() && mText[mPos++] != c) {
        }
    }

    // Skips white space and comments; false at the end of the text.
    bool skipBlanks()
    {
        while (!atEnd()) {
            if (peek().isSpace()) {
                ++mPos;
            } else if (peek() == '/' && peek(1) == '*') {
                const qsizetype end = mText.indexOf(QStringLiteral("*/"), mPos + 2);
                mPos = end < 0 ? mText.size() : end + 2;
            } else if (peek() == '/' && peek(1) == '/') {
                const qsizetype end = mText.indexOf('\n', mPos);
                mPos = end < 0 ? mText.size() : end + 1;
            } else {
                return true;
            }
        }
        return false;
    }

    std::optional<QString> quoted()
    {
        if (!take('"'))
            return std::nullopt;
        QString result;
        while (!atEnd()) {
            const QChar c = mText[mPos++];
            if (c == '"')
                return result;
            if (c != '\\') {
                result.append(c);
                continue;
            }
            if (atEnd())
                break;
            const QChar escaped = mText[mPos++];
            switch (escaped.unicode()) {
            case 'n': result.append('\n'); break;
            case 't': result.append('\t'); break;
            case 'r': result.append('\r'); break;
            case 'u':
            case 'U': {
                bool ok = false;
                const ushort code = mPos + 4 <= mText.size() ? mText.mid(mPos, 4).toUShort(&ok, 16) : 0;
                if (!ok)
                    return std::nullopt;
                mPos += 4;
                result.append(QChar(code));
                break;
            }
            default: result.append(escaped); break;  // \" \\ and any other escaped character
            }
        }
        return std::nullopt;
    }

    // Both references must outlive the scanner; parseStringsTable() uses it up within one
    // expression.
    const QString& mText;
    const QString& mSource;
    qsizetype mPos = 0;
};

}  // namespace

QHash<QString, QString> parseStringsTable(const QByteArray& bytes, const QString& sourceName)
{
    const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding);
    const QString text = decoder(bytes);
    // Only reported: the entries that can still be read are parsed all the same.
    if (decoder.hasError())
        qWarning("%s: text is not valid %s", qPrintable(sourceName), QStringConverter::nameForEncoding(encoding));
    return StringsScanner(text, sourceName).parse();
}

}  // namespace platform
