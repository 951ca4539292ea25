#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;

namespace platform {

// One widget page in a real engine view, a child of the given parent, pictured by grabbing it.
// Pages come only from the folder this view serves (and the player's files); the page's
// script object "Client" hands across a callback's name and its argument count, nothing more.
class WebView : public QObject {
    Q_OBJECT
public:
    WebView(QWidget* parent, QSize size);
    ~WebView() override;

    // Our scheme's address of a local file: its folder becomes the one this view serves.
    QUrl addressForFile(const QString& path);
    // Our scheme's address of another local folder the view's pages may read, under the
    // name given (a host beneath the view's own).
    QUrl addressForFolder(const QString& folder, const QString& name);
    void load(const QUrl& address);
    void resize(QSize size);
    QWidget* widget() const;

    // The script's result as text; "" when it fails or gives no answer within the time limit.
    QString evaluate(const QString& script);
    // How long evaluate waits for an answer; 2000 ms unless set.
    void setScriptTimeLimit(int milliseconds);
    // Runs the script without waiting: its result as text ("" when it fails) comes later from
    // the event loop, never once the view is gone.
    void evaluateLater(const QString& script, std::function<void(const QString&)> answer);
    // The page as shown, Format_ARGB32_Premultiplied as the engine draws; null before
    // anything was drawn.
    QImage image() const;
    // Whether the page drew since the last image.
    bool isDirty() const;

    // Input, in the view's coordinates; buttons 0 left, 1 middle, 2 right. A press or
    // release falls where the last move left the pointer.
    void mouseMove(QPoint position);
    void mouseDown(int button);
    void mouseUp(int button);
    void wheel(int delta);
    void key(const QKeyEvent& event);
    void focus();

signals:
    void loadStarted(const QUrl& address);
    void loadFinished();
    void titleChanged(const QString& title);
    void linkHovered(const QString& address);
    void renderProcessEnded();
    // The engine's cursor numbering: 0 arrow, 1 cross, 2 pointing hand, 3 text beam, ...
    void cursorChanged(int cursorType);
    void focusChanged(bool focused);
    void clientCalled(const QString& name, int argumentCount);
    // A click on a web link: opened in the desktop's browser, never in the view.
    void externalLinkClicked(const QUrl& address);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchEngineWidget();

    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace platform
