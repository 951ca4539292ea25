/*
 * Builds a valid Qt plug-in whose interface identifier marks it as no image unit.
 */
#include <QObject>
#include <QtPlugin>

class OtherUnitPlugIn : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.quillora.NotAnImageUnit/1")
};

#include "OtherUnit.moc"
