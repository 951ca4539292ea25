#pragma once

#include "canvas/QLElementOwnerLayer.h"
#include "canvas/QLLessonServices.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantMap>

#include <memory>

class QLElementDrawingLayer;

// Files and media-bank items placed on a selection layer's page: pictures, media
// placeholders, saved selections and maths widgets, and widgets changed through their
// wizards. The files, media descriptions and wizards come from outside.
class QLLayerFileImport {
public:
    explicit QLLayerFileImport(QLElementDrawingLayer& layer) : mLayer(layer) {}

    // "addToMediaBankButtonAction:" and "changeSettingsOfNativeWidget:", added to the layer.
    void addCommands();
    // The selected objects (a temporary group's members) go to the lesson's media bank.
    void addToMediaBankButtonAction();

    // A copy of the file in a new folder of the lesson's resources, placed as a picture or
    // a media placeholder at the point (the zero point: the page centre) and selected.
    // False, with an alert and no copy left, when no object comes of it.
    bool addFile(const QString& path, QPointF point = QPointF());
    // A media-bank item ("MediaPath", "MediaTypeValue", "Id") at the point.
    void addWidgetMedia(const QVariantMap& info, QPointF point);
    // The maths widget of a bank identifier through its wizard; nothing for another one.
    void addNativeWidgetWithInfo(const QString& identifier, QPointF point);
    // The widget centred on the point with its labels just above it, at the index (any
    // index outside the list appends).
    void addNativeWidget(const QLNativeWidgetWizards::Widget& widget, QPointF point, qsizetype index);
    // The widget's wizard on a copy of it: the changed widget laid out around the widget's
    // location with new labels; an empty widget when the user cancels.
    QLNativeWidgetWizards::Widget editNativeWidget(const QLDrawableRef& widget);
    // Each widget of the layer through its wizard in turn: a changed one and its new labels
    // take its place in the stacking order, its old labels going; one undo step.
    void changeSettingsOfNativeWidget(const QList<QLDrawableRef>& widgets);
    // A widget's label identifiers, once: the labels over the widget, bottom to top.
    void computeChilderenIDArray(const QLDrawableRef& widget);
    // 1 fractions, 2 graph, 3 number grid, 4 number line; 0 for any other identifier.
    static int nativeWidgetTypeForIdentifier(const QString& identifier);

private:
    // The zero point stands for the page centre.
    QPointF placementPoint(QPointF point) const;
    void placeImportedObject(const QLDrawableRef& object, QPointF point, bool select);
    void addSavedSelection(const QString& path, QPointF point);

    QLElementDrawingLayer& mLayer;
    // The owner of the delayed calls, which end with it.
    std::unique_ptr<QObject> mDelayedCalls = std::make_unique<QObject>();
};
