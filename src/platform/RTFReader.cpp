/*
 * Turns RTF bytes into paragraphs of runs in one forward pass. The main loop hands braces,
 * backslashes and characters to their own handlers. Control words change the state on top of a
 * stack that braces push and pop, and character() sends each character where that state's
 * destination points: the font table, the colour table, the text or nowhere. Fonts and colours are
 * looked up as a character is read, so a table affects only the text after it. Neighbouring
 * characters with equal attributes share a run.
 */
#include "platform/RTFReader.h"

#include <QHash>
#include <QStringDecoder>

#include <cctype>
#include <climits>

namespace platform {

namespace {

constexpr int kMaximumControlWord = 32;
// Ten digits keep a parameter below 10^10, well inside a qint64, so parameter() cannot overflow.
constexpr int kMaximumParameterDigits = 10;
constexpr int kMaximumTableEntries = 4096;

enum class Destination { Text, Skip, FontTable, ColourTable };

// What a group sets; a closing brace goes back to the enclosing group's.
struct State {
    Destination destination = Destination::Text;
    int font = -1;
    // In half points, as \fs gives them: 24 is 12 points.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;
    int script = 0;
    int alignment = 0;
    int unicodeSkip = 1;
};

class Reader {
public:
    explicit Reader(const QByteArray& data)
        : mData(data)
    {
        mText.paragraphs.append(RTFParagraph());
    }

    RTFText run()
    {
        mStates.append(State());
        while (mPosition < mData.size()) {
            const char c = mData[mPosition++];
            if (c == '{')
                openGroup();
            else if (c == '}')
                closeGroup();
            else if (c == '\\')
                controlSequence();
            else if (c != '\r' && c != '\n')
                character(QChar::fromLatin1(c), true);
        }
        return mText;
    }

private:
    State& state() { return mStates.last(); }

    void openGroup()
    {
        if (mDepth >= RTFReader::kMaximumNesting) {
            // Past the nesting limit a brace pushes nothing and is only counted, so that its
            // closing brace does not pop the enclosing group's state.
            ++mIgnoredDepth;
            return;
        }
        ++mDepth;
        mStates.append(state());
        mGroupStart = true;
    }

    void closeGroup()
    {
        if (mIgnoredDepth > 0) {
            --mIgnoredDepth;
            return;
        }
        // The bottom state stays however many closing braces come, since state() needs an element
        // to return.
        if (mStates.size() > 1) {
            // A font entry may end with its group instead of a semicolon. It is stored before the
            // pop, while the state still says that this is the font table.
            if (state().destination == Destination::FontTable)
                endFontEntry();
            mStates.removeLast();
            --mDepth;
        }
        mGroupStart = false;
    }

    // Reads an optional signed number at the current position. Without a digit the position does
    // not move, so in "\emdash-a" the hyphen stays text. Digits past the tenth are consumed but
    // not added.
    std::optional<qint64> parameter()
    {
        qsizetype i = mPosition;
        bool negative = false;
        if (i < mData.size() && mData[i] == '-') {
            negative = true;
            ++i;
        }
        qint64 value = 0;
        int digits = 0;
        while (i < mData.size() && mData[i] >= '0' && mData[i] <= '9') {
            if (digits < kMaximumParameterDigits)
                value = value * 10 + (mData[i] - '0');
            ++digits;
            ++i;
        }
        if (digits == 0)
            return std::nullopt;
        mPosition = i;
        return negative ? -value : value;
    }

    void controlSequence()
    {
        if (mPosition >= mData.size())
            return;
        const char c = mData[mPosition];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++mPosition;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        // A word that is too long is cut but consumed whole. The cut word matches none of the
        // known ones, which are all shorter than the limit.
        while (mPosition < mData.size() && std::isalpha(static_cast<unsigned char>(mData[mPosition]))) {
            if (word.size() < kMaximumControlWord)
                word.append(mData[mPosition]);
            ++mPosition;
        }
        const std::optional<qint64> value = parameter();
        // One space ends a control word and belongs to it; a second one is text.
        if (mPosition < mData.size() && mData[mPosition] == ' ')
            ++mPosition;
        controlWord(word, value);
        mGroupStart = false;
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(QChar::fromLatin1(c), false);
            break;
        case '~':
            character(QChar(0x00A0), false);
            break;
        case '_':
            character(QChar(0x2011), false);
            break;
        case '\'':
            hexCharacter();
            break;
        case '*':
            // A star right after the opening brace marks a group that a reader may ignore;
            // elsewhere it does nothing.
            if (mGroupStart)
                state().destination = Destination::Skip;
            break;
        case '\r':
        case '\n':
            // A backslash before a line break ends the paragraph. Of CR LF, run() drops the second
            // byte, so the pair counts once.
            paragraph();
            break;
        default:
            break;
        }
        mGroupStart = false;
    }

    void hexCharacter()
    {
        // A truncated escape is dropped.
        if (mPosition + 2 > mData.size()) {
            mPosition = mData.size();
            return;
        }
        bool read = false;
        const int code = QByteArray(mData.constData() + mPosition, 2).toInt(&read, 16);
        // Both characters are consumed even when they are not hex digits.
        mPosition += 2;
        if (!read)
            return;
        if (mPendingSkip > 0) {
            --mPendingSkip;
            return;
        }
        // The byte is read as windows-1252, so "\'93" gives U+201C. Without that decoder it is
        // taken as Latin-1.
        const char byte = char(code);
        QStringDecoder decoder("windows-1252");
        QString text = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString();
        if (text.isEmpty())
            text = QChar::fromLatin1(byte);
        character(text.front(), false);
    }

    void controlWord(const QByteArray& word, std::optional<qint64> value)
    {
        const int number = value ? int(std::clamp<qint64>(*value, INT_MIN, INT_MAX)) : 0;
        // "\b0" switches bold off, while "\b" and "\b1" switch it on.
        const bool off = value && *value == 0;
        State& s = state();
        if (word == "fonttbl") {
            s.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            s.destination = Destination::ColourTable;
            mColour = RTFColour();
            mColourGiven = false;
        } else if (word == "stylesheet" || word == "info" || word == "pict" || word == "header" || word == "footer"
                   || word == "headerl" || word == "headerr" || word == "footerl" || word == "footerr"
                   || word == "footnote" || word == "object" || word == "field" || word == "fldinst"
                   || word == "listtable" || word == "listoverridetable" || word == "themedata"
                   || word == "colorschememapping" || word == "datastore" || word == "generator") {
            s.destination = Destination::Skip;
        } else if (word == "bin") {
            // Binary data: skipped, never longer than what is left.
            const qint64 length = std::clamp<qint64>(value.value_or(0), 0, mData.size() - mPosition);
            // controlSequence() has already consumed the space after the number, so the data
            // begins here. Braces inside it are jumped over, not parsed.
            mPosition += length;
        } else if (word == "f") {
            // In the font table \f numbers the entry being read; elsewhere it selects a font.
            if (s.destination == Destination::FontTable)
                mFontEntry = number;
            else
                s.font = number;
        } else if (word == "fs") {
            s.halfPoints = std::clamp(value.value_or(24), qint64(1), qint64(2 * RTFReader::kMaximumFontSize));
        } else if (word == "b") {
            s.bold = !off;
        } else if (word == "i") {
            s.italic = !off;
        } else if (word == "ul") {
            s.underline = !off;
        } else if (word == "ulnone") {
            s.underline = false;
        } else if (word == "cf") {
            s.colour = number;
        } else if (word == "super") {
            s.script = 2;
        } else if (word == "sub") {
            s.script = -2;
        } else if (word == "nosupersub") {
            s.script = 0;
        } else if (word == "plain") {
            const State reset;
            s.font = reset.font;
            s.halfPoints = reset.halfPoints;
            s.bold = s.italic = s.underline = false;
            s.colour = 0;
            s.script = 0;
        } else if (word == "pard") {
            s.alignment = 0;
        } else if (word == "ql") {
            s.alignment = 0;
        } else if (word == "qr") {
            s.alignment = 1;
        } else if (word == "qc") {
            s.alignment = 2;
        } else if (word == "qj") {
            s.alignment = 3;
        } else if (word == "par" || word == "line" || word == "row") {
            // A row counts against the cell limit too. "a\cell b\cell\row" gives "a", a tab, "b",
            // a tab and then a new paragraph.
            if (word != "row" || countCell())
                paragraph();
        } else if (word == "tab" || word == "cell") {
            if (word != "cell" || countCell())
                character(QLatin1Char('\t'), false);
        } else if (word == "uc") {
            s.unicodeSkip = std::clamp(number, 0, 8);
        } else if (word == "u") {
            unicodeCharacter(number);
        } else if (word == "red" || word == "green" || word == "blue") {
            const int component = std::clamp(number, 0, 255);
            if (word == "red")
                mColour.red = component;
            else if (word == "green")
                mColour.green = component;
            else
                mColour.blue = component;
            mColourGiven = true;
        } else if (word == "emdash") {
            character(QChar(0x2014), false);
        } else if (word == "endash") {
            character(QChar(0x2013), false);
        } else if (word == "bullet") {
            character(QChar(0x2022), false);
        } else if (word == "lquote" || word == "rquote") {
            character(QChar(word == "lquote" ? 0x2018 : 0x2019), false);
        } else if (word == "ldblquote" || word == "rdblquote") {
            character(QChar(word == "ldblquote" ? 0x201C : 0x201D), false);
        }
    }

    bool countCell() { return ++mCells <= RTFReader::kMaximumTableCells; }

    void unicodeCharacter(int code)
    {
        // Negative values stand for code units above 32767.
        const char16_t unit = char16_t(code < 0 ? code + 65536 : code);
        character(QChar(unit), false);
        mPendingSkip = state().unicodeSkip;
    }

    void character(QChar c, bool plain)
    {
        if (plain && mPendingSkip > 0) {
            --mPendingSkip;
            return;
        }
        mGroupStart = false;
        switch (state().destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            if (c == QLatin1Char(';'))
                endFontEntry();
            else
                mFontName.append(c);
            return;
        case Destination::ColourTable:
            // "\colortbl;\red255;" gives entry 0 without a colour and entry 1 red, so \cf1 selects
            // red. Only the semicolon matters here, because the components arrive as control
            // words.
            if (c == QLatin1Char(';')) {
                if (mColours.size() < kMaximumTableEntries)
                    mColours.append(mColourGiven ? std::optional<RTFColour>(mColour) : std::nullopt);
                mColour = RTFColour();
                mColourGiven = false;
            }
            return;
        case Destination::Text:
            break;
        }
        RTFParagraph& paragraph = mText.paragraphs.last();
        // Set with each character, so a last paragraph without a closing \par has its alignment
        // too.
        paragraph.alignment = state().alignment;
        RTFRun run = currentRun();
        if (!paragraph.runs.isEmpty() && paragraph.runs.last().sameAttributes(run)) {
            paragraph.runs.last().text.append(c);
        } else {
            run.text = c;
            paragraph.runs.append(run);
        }
    }

    // Runs at a semicolon and again when the group closes. The first call clears the name and
    // number, so the second stores nothing. A repeated font number replaces the earlier name while
    // the table has room.
    void endFontEntry()
    {
        const QString name = mFontName.trimmed();
        if (mFontEntry >= 0 && !name.isEmpty() && mFonts.size() < kMaximumTableEntries)
            mFonts.insert(mFontEntry, name);
        mFontName.clear();
        mFontEntry = -1;
    }

    RTFRun currentRun() const
    {
        const State& s = mStates.last();
        RTFRun run;
        run.family = mFonts.value(s.font);
        run.pointSize = s.halfPoints / 2.0;
        run.bold = s.bold;
        run.italic = s.italic;
        run.underline = s.underline;
        // Index 0 or below, an index past the table and an entry without components leave the run
        // without a colour.
        if (s.colour > 0 && s.colour < mColours.size())
            run.colour = mColours[s.colour];
        run.script = s.script;
        return run;
    }

    void paragraph()
    {
        if (state().destination != Destination::Text)
            return;
        // Needed for a paragraph that received no characters.
        mText.paragraphs.last().alignment = state().alignment;
        mText.paragraphs.append(RTFParagraph());
    }

    // Refers to the caller's array, which must outlive the reader.
    const QByteArray& mData;
    qsizetype mPosition = 0;
    RTFText mText;
    QList<State> mStates;
    int mDepth = 0;
    // Braces opened past the nesting limit and not closed yet.
    int mIgnoredDepth = 0;
    int mPendingSkip = 0;
    // Set when openGroup() pushes a state and cleared by the first control word or symbol after
    // it. Line breaks in between do not clear it.
    bool mGroupStart = false;
    // Cells and rows of the whole document, not of one table.
    int mCells = 0;
    QHash<int, QString> mFonts;
    int mFontEntry = -1;
    QString mFontName;
    QList<std::optional<RTFColour>> mColours;
    RTFColour mColour;
    bool mColourGiven = false;
};

}  // namespace

// Compares everything but the text. The reader's sizes are whole halves, which a double holds
// exactly, so == does not split runs of the same size.
bool RTFRun::sameAttributes(const RTFRun& other) const
{
    return family == other.family && pointSize == other.pointSize && bold == other.bold && italic == other.italic
           && underline == other.underline && colour == other.colour && script == other.script;
}

// Line feeds stand between paragraphs only: "a\par b" gives two lines and no line feed at the end.
QString RTFText::plainText() const
{
    QStringList lines;
    for (const RTFParagraph& paragraph : paragraphs) {
        QString line;
        for (const RTFRun& run : paragraph.runs)
            line += run.text;
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

RTFText RTFReader::read(const QByteArray& rtf)
{
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        RTFText empty;
        empty.paragraphs.append(RTFParagraph());
        return empty;
    }
    return Reader(rtf).run();
}

}  // namespace platform
