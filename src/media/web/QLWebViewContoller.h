#pragma once

// The live view of a Flash movie (52) or a web widget (53): a web view over the element whose
// page picture becomes the element's image on the engine's tick. A web widget's page is a
// wrapper written into a private temporary folder; it talks with this controller through the
// widget bridge, and its state goes into the element's load data.

#include "canvas/QLElementViewController.h"
#include "media/QLWebWidgetControllerMaker.h"
#include "media/web/QLConfigurableWidgetHandler.h"
#include "media/web/QLInteractiveElementUIUpdateManager.h"
#include "media/web/QLWebViewDelegate.h"
#include "platform/NotificationCenter.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QLInteractiveShape;
class QLWebView;

class QLWebViewContoller : public QLElementViewController,
                           public QLConfigurableWidgetDelegate,
                           public QLInteractiveElementUIUpdateManagerProtocol,
                           public QLWebViewDelegate {
public:
    static constexpr int kDefaultSide = 250;
    static constexpr double kLoadDelaySeconds = 0.1;

    explicit QLWebViewContoller(QLInteractiveShape* element);
    ~QLWebViewContoller() override;

    // QLElementViewController
    void addToView(QWidget* container) override;
    QWidget* view() const override;
    QWidget* postEventView() const override { return view(); }
    void update() override;
    void remove() override;
    void setActivate(bool) override {}
    bool isMouseHitOnBG() const override { return mIsMouseHit; }
    void setIsMouseHitOnBG(bool hit) override { mIsMouseHit = hit; }
    bool handlesRotation() const override { return false; }
    bool needFlipedPoints() const override { return true; }
    int elementIndex() const override { return mElementIndex; }
    void setElementIndex(int index) { mElementIndex = index; }

    // Engine tick: the element's image from the page when it changed and shows.
    void updateUI() override;

    // QLWebViewDelegate
    void qlWebViewDidEndLoading(QLWebView* view) override;
    void qlWebViewChangeCursor(QLWebView* view, const std::optional<QCursor>& cursor) override;
    void qlWebViewInvokedMethod(QLWebView* view, const QString& method, const QString& object, const QStringList& args) override;

    // QLConfigurableWidgetDelegate
    std::optional<QString> loadData() override;
    void saveData(const QString& data) override;
    void widgetReady(const QVariantMap& settings) override;

    // The element's load data becomes the page's state, once the widget is ready.
    void saveWidgetData();

    // The folder that holds one wrapper folder per web widget (private to the user).
    static QString tempQuilloraFolderPath();
    QString pathForTempFCFolder() const;
    QString pathForTempSWFFolder() const;
    QString tempFolderPath() const { return mTempFolderPath; }
    QLWebView* webView() const { return mBackendView.get(); }
    QLConfigurableWidgetHandler* handler() const { return mConfigurableWidgetHandler.get(); }
    bool isWidgetReady() const { return mWidgetIsReay; }
    // Red, green and blue ranges (0-255) left out of the element's image; none without keying.
    std::optional<std::array<float, 6>> maskingColors() const { return mMaskingColors; }

    // Every pixel whose red, green and blue lie within their ranges made transparent.
    static void maskImage(QImage& image, const std::array<float, 6>& ranges);
    // The wrapper page with the movie's address and the widget's identifier in their places.
    static QString wrapperPage(const QString& wrapper, const QUrl& movie, const QString& identifier);

private:
    QString lessonTemporaryFolder() const;
    bool writeWrapper(const QString& mediaPath, const QString& identifier);
    // Asks the page for its state, which the element takes when it still has none; one
    // question at a time.
    void pullStateLater();
    // The one of the two pictures that the element does not show.
    QImage& spareFrame();

    QLInteractiveShape* mDrawableElement;
    std::shared_ptr<QLConfigurableWidgetHandler> mConfigurableWidgetHandler;
    QString mTempFolderPath;
    QString mTempFolderName;
    std::optional<std::array<float, 6>> mMaskingColors;
    bool mWidgetIsReay = false;
    int mElementIndex = 0;
    bool mIsMouseHit = false;
    QString mMediaPath;
    std::shared_ptr<QLWebView> mBackendView;
    platform::ObserverToken mSaveObserver;
    // The element shows one while the next is drawn into the other.
    std::array<QImage, 2> mFrames;
    bool mStatePulled = false;
    // Answers of the page that come after removal find it gone.
    std::shared_ptr<int> mAnswersWanted = std::make_shared<int>();
};

// The maker the web engine's library registers for the media's live views.
class QLWebWidgetControllers : public QLWebWidgetControllerMaker {
public:
    std::unique_ptr<QLElementViewController> controllerForElement(QLInteractiveShape* element) override;
    // Registers the one maker; called at start-up by the programs that show widgets.
    static void registerWithMedia();
};
