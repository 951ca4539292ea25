#pragma once

#include "drawables/QLTextRange.h"

#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QVariant>

#include <optional>

class QTextCursor;
class QTextDocument;

// A piece of formatted text as a value: its characters ('\n' between paragraphs), the
// character attributes run by run and the attributes of each paragraph. Text boxes keep
// undo steps, copies and their archive in this form, and insert it back without loss.
class QLRichText {
public:
    QLRichText() = default;
    static QLRichText fromDocument(const QTextDocument& text);
    static QLRichText fromRange(const QTextDocument& text, QLTextRange range);
    static QLRichText fromPlainText(const QString& string, const QTextCharFormat& format = {});

    const QString& string() const { return mString; }
    int length() const { return int(mString.size()); }
    bool isEmpty() const { return mString.isEmpty(); }

    // Replaces the cursor's selection. The paragraphs after the first take their own
    // attributes; the first takes them too when the text goes in at a paragraph start.
    void insertAt(QTextCursor& cursor) const;
    // Replaces the whole text.
    void replaceContents(QTextDocument& text) const;
    // The same text with another string of the same length (a change of case).
    QLRichText withString(const QString& string) const;

    // The archive's form: maps, lists, strings and numbers only.
    QVariantMap toArchive() const;
    // Null for a form that does not describe a text.
    static std::optional<QLRichText> fromArchive(const QVariantMap& archive);

    // Equal in every attribute a text box keeps.
    bool operator==(const QLRichText& other) const;

private:
    struct Run {
        int length = 0;
        QTextCharFormat format;
    };
    void append(const QString& characters, const QTextCharFormat& format);

    QString mString;
    QList<Run> mRuns;
    QList<QTextBlockFormat> mParagraphs;
};
