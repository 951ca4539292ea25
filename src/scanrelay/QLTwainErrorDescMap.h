#pragma once
// The title and description a scan code shows, from the helper's "Localizable" table.
#include <QString>

class QLTwainErrorDescMap {
public:
    explicit QLTwainErrorDescMap(const QString& destinationPath) : mDestinationPath(destinationPath) {}

    const QString& destPath() const { return mDestinationPath; }
    void setDestPath(const QString& path) { mDestinationPath = path; }

    // Null when the code has no title or no description.
    QString localizedTitleForErrorCode(int code) const;
    QString localizedDescriptionForErrorCode(int code) const;
    // The key itself when the table lacks it.
    static QString localizedStringForKey(const QString& key);

private:
    QString mDestinationPath;
};
