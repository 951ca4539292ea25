#pragma once

#include "uicontrols/QLMultimediaProtocols.h"

#include <QTemporaryDir>

#include <memory>

class QLMultimediaAnimationController;
class QWidget;

// A media strip of ten pictures drawn here, in a window of its own.
class ViewerMediaStrip : public QLMultimediaAnimationProtocol {
public:
    ViewerMediaStrip();
    ~ViewerMediaStrip() override;

    // Shows the window with its top-left corner at the screen point.
    void open(const QPoint& location, int width);

    int numberOfMediaItems() const override { return kItems; }
    QVariantMap propertiesOfItemAtIndex(int index) override;

private:
    static constexpr int kItems = 10;

    QTemporaryDir mPictures;
    std::unique_ptr<QWidget> mWindow;
    std::unique_ptr<QLMultimediaAnimationController> mStrip;
};
