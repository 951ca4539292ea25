#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace platform {

// One ruler of a scroll view, painted along the view it measures (its client): marks in
// measurement units, zero at the origin offset (client points from the client's zero
// point). The client maps its points to its own pixels; the ruler follows it as it moves
// or resizes (scrolling, zooming).
class RulerView : public QWidget {
public:
    static constexpr int kThickness = 20;

    struct Unit {
        QString name;
        QString abbreviation;
        double pointsPerUnit;
        // Minor marks per labelled step, the finest first.
        QList<int> subdivisions;
    };
    // "Inches", "Centimetres", "Millimetres", "Points", "Picas", "Pixels" (either spelling
    // of the metric names, any case); points for any other name.
    static Unit unitNamed(const QString& name);
    // Inches where the user's locale measures in inches, else centimetres.
    static QString defaultMeasurementUnits();

    using ClientMapping = std::function<QPointF(QPointF clientPoint)>;

    RulerView(Qt::Orientation orientation, QWidget* parent = nullptr);

    Qt::Orientation orientation() const { return mOrientation; }
    double originOffset() const { return mOriginOffset; }
    void setOriginOffset(double offset);
    QString measurementUnits() const { return mUnits; }
    void setMeasurementUnits(const QString& units);
    QWidget* clientView() const { return mClient.data(); }
    // The mapping gives a client point's place in the client widget's pixels.
    void setClientView(QWidget* client, ClientMapping mapping);

    // Where a client coordinate along the ruler lies along the ruler's own pixels.
    double rulerPosition(double clientCoordinate) const;
    // The labelled step in units for the client's current zoom.
    double labelStep() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double pixelsPerUnit() const;

    Qt::Orientation mOrientation;
    double mOriginOffset = 0.0;
    QString mUnits;
    QPointer<QWidget> mClient;
    ClientMapping mMapping;
};

}  // namespace platform
