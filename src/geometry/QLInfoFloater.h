#pragma once

#include <QLocale>
#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;

// A small borderless window that shows one number, or a string, beside a point of a view
// during a drag. It keeps its bottom-left corner where it was placed while it grows.
class QLInfoFloater : public QWidget {
    Q_OBJECT
public:
    explicit QLInfoFloater(QWidget* parent = nullptr);

    // Offset of the bottom-left corner from the point: right, and up (screen units).
    void setWindowOffset(QPoint offset) { mOffset = offset; }
    void positionNearPoint(QPointF point, const QWidget* view);
    // A number format such as ",0.000": grouped thousands with a comma, decimals after the point.
    void setFormat(const QString& format) { mFormat = format; }
    void setFloatValue(float value);
    void setStringValue(const QString& text);
    void show();
    void hide() { QWidget::hide(); }

    QString text() const;
    // The bottom-left corner on screen.
    QPoint bottomLeft() const { return mBottomLeft; }

private:
    void fit();

    QLabel* mInfoView;
    QPoint mOffset{1, 4};
    QString mFormat = QStringLiteral(",0.000");
    QPoint mBottomLeft;
    QLocale mLocale;
};
