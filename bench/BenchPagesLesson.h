#pragma once

// The lesson of 200 pages (or another count) that the page and shell benchmarks open: 30
// objects a page (every line kind, every closed shape, five more rectangles, a group of
// four and two freehand strokes of 1,000 points) and a thumbnail for every page, packed by
// the model writer.

#include "factory/QLDocumentSettings.h"
#include "factory/QLFactoryDocument.h"
#include "model/QLConstants.h"

#include <filesystem>
#include <string>

constexpr int kPages = QLConstants::MaxPageCount;

// A document of its own for the factory: a work folder named by the ID.
class BenchDocument : public QLFactoryDocument {
public:
    explicit BenchDocument(QString id) : mId(std::move(id)) {}
    QString documentID() const override { return mId; }
    QString filePath() const override { return {}; }
    QLDocumentSettings& documentSettings() override { return mSettings; }
    bool isDocumentBackgroundSet() const override { return false; }
    void setIsDocumentBackgroundSet(bool) override {}
    QVariantMap mediaInfoWithUUID(const QString&) const override { return {}; }
    void updateChangeCount(int) override {}

private:
    QString mId;
    QLDocumentSettings mSettings;
};

// The lesson as the model writer packs it, with a JPEG thumbnail for every page.
class LessonFiles {
public:
    explicit LessonFiles(int pages = kPages);
    ~LessonFiles() { std::filesystem::remove_all(mRoot); }

    std::filesystem::path work() const { return mRoot / "work"; }
    std::string packagePath() const { return (mRoot / "lesson.qlbk").string(); }
    std::string savedPath() const { return (mRoot / "saved.qlbk").string(); }
    std::string copyPath() const { return (mRoot / "copy.qlbk").string(); }
    std::filesystem::path rawFolder() const { return mRoot / "raw"; }

private:
    std::filesystem::path mRoot;
};

// Made on first use, removed at the end of the run: the lesson of kPages pages, and one
// of any other count.
LessonFiles& lessonFiles();
LessonFiles& lessonFilesOf(int pages);
