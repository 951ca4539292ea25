#pragma once

#include "uicontrols/QLSkinDrawing.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

// A background view that swallows the mouse and posts, for each press and for each drag
// or release, the notifications of its table (object: the view, or none).
class QLMouseSinkView : public QWidget {
    Q_OBJECT
public:
    struct Post {
        QString name;
        bool fromView;
    };
    struct Posts {
        std::vector<Post> onPress;
        std::vector<Post> onDragAndRelease;
    };

protected:
    QLMouseSinkView(Posts posts, QWidget* parent);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void post(const std::vector<Post>& posts);
    Posts mPosts;
};

// A background drawn as one nine-part picture over the bounds.
class QLNinePartView : public QLMouseSinkView {
    Q_OBJECT
public:
    const skin::NinePartImages& images() const { return mImages; }
    // Replaces one part (0 centre, 1 top-left, 2 left, 3 bottom-left, 4 top-right, 5 right,
    // 6 bottom-right, 7 top, 8 bottom).
    void setImage(int part, const QImage& image);
    QImage backgroundImage() const { return mImages[0]; }
    QImage bottomCenterImage() const { return mImages[8]; }

protected:
    QLNinePartView(const skin::NinePartImages& images, Posts posts, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    skin::NinePartImages mImages;
};

// The dialog window's background ("CenterWB", "TopLeftWB" …).
class QLDailogWindowBackGroundVIiew : public QLNinePartView {
    Q_OBJECT
public:
    explicit QLDailogWindowBackGroundVIiew(QWidget* parent = nullptr);
    static const skin::NinePartImages& windowImages();
};

// The same background for views laid out top-down (all of ours are).
class QLDailogWindowBackGroundFlippedView : public QLDailogWindowBackGroundVIiew {
    Q_OBJECT
public:
    using QLDailogWindowBackGroundVIiew::QLDailogWindowBackGroundVIiew;
};

// A rounded video background: its colour, or else the bottom-centre pattern.
class QLVideoBackgroundView : public QLDailogWindowBackGroundVIiew {
    Q_OBJECT
public:
    explicit QLVideoBackgroundView(QWidget* parent = nullptr);
    std::optional<QColor> backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& colour);
    // The brush the background is filled with.
    QBrush backgroundBrush();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> mBackgroundColor;
};

// A framed box inside dialogs ("BoxBackGround", "BoxleftTop" …).
class QLDailogBoxView : public QLNinePartView {
    Q_OBJECT
public:
    explicit QLDailogBoxView(QWidget* parent = nullptr);
};

// A background stretched from "imagegrabbg".
class QLDialogBgndView : public QLMouseSinkView {
    Q_OBJECT
public:
    explicit QLDialogBgndView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A square-cornered background in the window texture; swallows the mouse silently.
class QLDialogBackroundWithoutRoundEdge : public QLMouseSinkView {
    Q_OBJECT
public:
    explicit QLDialogBackroundWithoutRoundEdge(QWidget* parent = nullptr);
    static QImage backgroundImage();

protected:
    void paintEvent(QPaintEvent* event) override;
};
