#pragma once

#include "platform/gui/Color.h"

#include <QWidget>

#include <optional>

// A dashed separator; a click on it closes every floating window and goes no further.
class QLDottedLine : public QWidget {
    Q_OBJECT
public:
    explicit QLDottedLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// A solid bar 1.5 high across the middle. The bar is made at the first draw and kept,
// also when the view is resized later.
class QLHorizontalLine : public QWidget {
    Q_OBJECT
public:
    explicit QLHorizontalLine(QWidget* parent = nullptr);

    const std::optional<platform::Color>& fillColor() const { return mFillColor; }
    void setFillColor(std::optional<platform::Color> colour);
    const std::optional<QRectF>& fillPath() const { return mFillPath; }
    void setFillPath(std::optional<QRectF> path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<platform::Color> mFillColor;
    std::optional<QRectF> mFillPath;
};

// Paints the multimedia field background behind its children.
class QLTexturedView : public QWidget {
    Q_OBJECT
public:
    explicit QLTexturedView(QWidget* parent = nullptr);
    static const QImage& defaultBackgroundImage();

protected:
    void paintEvent(QPaintEvent* event) override;
};
