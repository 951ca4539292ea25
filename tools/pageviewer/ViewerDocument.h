#pragma once

#include "factory/QLDocumentSettings.h"
#include "factory/QLFactoryDocument.h"

#include <QList>

#include <functional>

class QLCanvasView;

// The lesson document of the page viewer: the lesson's file, the active tool, the style new
// objects take and the split screen of its two views. The shell's document takes its place
// later.
class ViewerDocument : public QLFactoryDocument {
public:
    ViewerDocument();

    QString documentID() const override { return mDocumentID; }
    QString filePath() const override { return mFilePath; }
    void setFilePath(const QString& path) { mFilePath = path; }
    QLDocumentSettings& documentSettings() override { return mSettings; }
    bool isDocumentBackgroundSet() const override { return mBackgroundSet; }
    void setIsDocumentBackgroundSet(bool set) override { mBackgroundSet = set; }
    QVariantMap mediaInfoWithUUID(const QString&) const override { return {}; }

    void updateChangeCount(int) override {}
    quint32 activeTool() const override { return mTool; }
    void setActiveTool(quint32 tool) override;
    std::optional<platform::Color> fillColor() const override { return mFill; }
    std::optional<platform::Color> strokeColor() const override { return mStroke; }
    int strokeWidth() const override { return 4; }
    bool isSplitScreen() const override { return mSplitScreen; }
    void setSplitScreen(bool split) { mSplitScreen = split; }
    QLDrawingView* activeCanvasView() const override;
    void switchToActiveCanvasPage(QLDrawingView* view) override;

    void setViews(QList<QLCanvasView*> views) { mViews = std::move(views); }
    // Called when the tool changes (the toolbar shows it).
    void setToolChanged(std::function<void(quint32)> changed) { mToolChanged = std::move(changed); }

private:
    QString mDocumentID;
    QString mFilePath;
    QLDocumentSettings mSettings;
    bool mBackgroundSet = false;
    quint32 mTool = 50;
    std::optional<platform::Color> mFill = platform::Color(0.55f, 0.75f, 0.95f);
    std::optional<platform::Color> mStroke = platform::Color(0.12f, 0.3f, 0.55f);
    bool mSplitScreen = false;
    QList<QLCanvasView*> mViews;
    std::function<void(quint32)> mToolChanged;
};
