#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// Told of the colour clicked in an effect preview, and asked whether the eye dropper is on.
class QLUpdateTransparencyViewDelegate {
public:
    virtual ~QLUpdateTransparencyViewDelegate() = default;
    virtual void updateTransparencyViewColor(const QColor& colour) = 0;
    virtual bool isEyeDropperSelected() const = 0;
};

// An effect dialog's preview: the picture fitted into the view, centred. A click reports
// the colour of the picture's own pixel under it (never the screen's); while the delegate's
// eye dropper is on, the pointer over it is the eye dropper.
class QLPreviewEffectView : public QWidget {
    Q_OBJECT
public:
    static inline const QString kEyeDropperCursor = QStringLiteral("EyeDropperCursor");

    explicit QLPreviewEffectView(QWidget* parent = nullptr);

    const QImage& image() const { return mImage; }
    void setImage(const QImage& image);
    QLUpdateTransparencyViewDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLUpdateTransparencyViewDelegate* delegate) { mDelegate = delegate; }
    // Where the picture is drawn in the view.
    QRectF imageRect() const;
    // The picture's colour under the view point; invalid outside the picture.
    QColor colourAt(QPointF viewPoint) const;
    void updateCursor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage mImage;
    QLUpdateTransparencyViewDelegate* mDelegate = nullptr;
};

// A swatch filled with its colour, white at first.
class QLTransparencyView : public QWidget {
    Q_OBJECT
public:
    explicit QLTransparencyView(QWidget* parent = nullptr);
    QColor color() const { return mColor; }
    void setColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColor = Qt::white;
};
