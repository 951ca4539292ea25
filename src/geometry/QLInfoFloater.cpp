/*
 * Shows a number or a string in a small window that never takes the focus. Each change of text or
 * position ends in fit(), which sizes the label to its text and then the window to the label,
 * working up from the stored bottom-left corner.
 */
#include "geometry/QLInfoFloater.h"

#include <QLabel>

QLInfoFloater::QLInfoFloater(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , mInfoView(new QLabel(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgbF(1.0, 1.0, 0.6, 1.0));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(10);
    mInfoView->setFont(font);
    mInfoView->setTextInteractionFlags(Qt::NoTextInteraction);
    mInfoView->move(0, 0);
    mLocale.setNumberOptions(QLocale::DefaultNumberOptions);
    // Comes last because it measures the label, which needs its font by then.
    setFloatValue(0);
}

void QLInfoFloater::positionNearPoint(QPointF point, const QWidget* view)
{
    // Without a view the point is taken as screen coordinates already.
    const QPoint onScreen = view != nullptr ? view->mapToGlobal(point.toPoint()) : point.toPoint();
    mBottomLeft = QPoint(onScreen.x() + mOffset.x(), onScreen.y() - mOffset.y());
    fit();
}

void QLInfoFloater::setFloatValue(float value)
{
    // The default ",0.000" has its point at index 2 of 6 characters, giving 6 - 2 - 1 = 3
    // decimals.
    const qsizetype point = mFormat.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(mFormat.size() - point - 1);
    QLocale locale = mLocale;
    locale.setNumberOptions(mFormat.contains(QLatin1Char(',')) ? QLocale::DefaultNumberOptions
                                                               : QLocale::OmitGroupSeparator);
    mInfoView->setText(locale.toString(double(value), 'f', decimals));
    fit();
}

void QLInfoFloater::setStringValue(const QString& text)
{
    mInfoView->setText(text);
    fit();
}

void QLInfoFloater::show()
{
    setWindowOpacity(0.95);
    QWidget::show();
    raise();
}

QString QLInfoFloater::text() const
{
    return mInfoView->text();
}

void QLInfoFloater::fit()
{
    mInfoView->adjustSize();
    const QSize size = mInfoView->size();
    // The + 1 puts the last pixel row on the corner itself: bottom 100 and height 14 cover rows 87
    // to 100.
    setGeometry(mBottomLeft.x(), mBottomLeft.y() - size.height() + 1, size.width(), size.height());
}
