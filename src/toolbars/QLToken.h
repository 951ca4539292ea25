#pragma once

#include <QString>
#include <QVariantMap>

// A tool tag paired with the name of the canvas tool that does the tool's job.
class QLToken {
public:
    QString name() const { return mName; }
    void setName(const QString& name) { mName = name; }
    // Extra settings; nothing fills them yet.
    QVariantMap properties() const { return mProperties; }
    void setProperties(const QVariantMap& properties) { mProperties = properties; }
    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

private:
    QString mName;
    QVariantMap mProperties;
    int mTag = -1;
};
