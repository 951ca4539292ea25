#pragma once

// A lesson document for the factories: its ID, file, settings and widget bank, with the
// canvas's answers of a document with no state.

#include "factory/QLDocumentSettings.h"
#include "factory/QLFactoryDocument.h"

#include <QHash>

class FakeFactoryDocument : public QLFactoryDocument {
public:
    QString id = QStringLiteral("fake-document");
    QString path;
    QLDocumentSettings settings;
    bool backgroundSet = false;
    QHash<QString, QVariantMap> widgetBank;
    int changes = 0;

    QString documentID() const override { return id; }
    QString filePath() const override { return path; }
    QLDocumentSettings& documentSettings() override { return settings; }
    bool isDocumentBackgroundSet() const override { return backgroundSet; }
    void setIsDocumentBackgroundSet(bool set) override { backgroundSet = set; }
    QVariantMap mediaInfoWithUUID(const QString& mediaId) const override { return widgetBank.value(mediaId); }
    void updateChangeCount(int) override { ++changes; }
};

// Makes the fake the current document while it lives.
class CurrentFakeDocument {
public:
    explicit CurrentFakeDocument(FakeFactoryDocument& document)
    {
        QLFactoryDocument::setCurrentDocumentProvider([&document] { return &document; });
    }
    ~CurrentFakeDocument() { QLFactoryDocument::setCurrentDocumentProvider({}); }
    CurrentFakeDocument(const CurrentFakeDocument&) = delete;
    CurrentFakeDocument& operator=(const CurrentFakeDocument&) = delete;
};
