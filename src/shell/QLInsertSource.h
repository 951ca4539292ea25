#pragma once

#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentSettings.h"
#include "factory/QLFactoryDocument.h"

#include <memory>

class QLDocumentRenderer;

// A lesson file read for its pages only: it unpacks into a work folder of its own and
// takes the file's settings into its own, so the lesson it goes into keeps its settings
// and files. The folder is removed with it.
class QLInsertSource : public QLFactoryDocument {
public:
    QLInsertSource();
    ~QLInsertSource() override;

    // The file's pages; null when it does not read.
    std::unique_ptr<QLDocumentRenderer> read(const QString& path);

    QString documentID() const override { return mDocumentID; }
    QString filePath() const override { return QString(); }
    QLDocumentSettings& documentSettings() override { return mSettings; }
    bool isDocumentBackgroundSet() const override { return mBackgroundSet; }
    void setIsDocumentBackgroundSet(bool set) override { mBackgroundSet = set; }
    QVariantMap mediaInfoWithUUID(const QString&) const override { return {}; }
    void updateChangeCount(int) override {}

private:
    QString mDocumentID;
    QLDocumentSettings mSettings;
    bool mBackgroundSet = false;
    QLDocumentFactory mFactory;
};
