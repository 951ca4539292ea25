#pragma once

#include <QImage>
#include <QString>

// The toolbars' pictures (resource tree :/QLTools/, drawn at build time) and their tooltip
// texts (strings table "QLTools"). Pictures are read once and kept.
class QLUIToolsResourceManager {
public:
    static QLUIToolsResourceManager& sharedManager();

    QLUIToolsResourceManager(const QLUIToolsResourceManager&) = delete;
    QLUIToolsResourceManager& operator=(const QLUIToolsResourceManager&) = delete;

    // The text of the key in "QLTools"; the key itself when the table has none.
    QString localizedStringForKey(const QString& key) const;
    // The picture "<name>.<type>", or a null image when there is none. A null name or type
    // raises the "inImageName" / "inType" precondition.
    QImage loadImageNamed(const QString& name, const QString& type) const;

private:
    QLUIToolsResourceManager();
};
