#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

class QLDrawableElement;
class QLMediaServiceAdopter;
class QLUDocument;

// A lesson's media: its two bank adapters (the widget bank and the media banks), the bank
// items that drops and lessons name, the custom bank the selection is saved into, and
// pictures put on the active page.
class QLLessonMediaServices {
public:
    explicit QLLessonMediaServices(QLUDocument& lesson);
    ~QLLessonMediaServices();

    QLMediaServiceAdopter* widgetServiceAdopter() const { return mWidgetServiceAdopter.get(); }
    QLMediaServiceAdopter* multimediaServiceAdopter() const { return mMultimediaServiceAdopter.get(); }
    // From the bank of the shown toolbar: multimedia (5) or widgets (4); else nothing.
    QVariantMap mediaInfoForDraggedItem(const QString& identifier) const;
    // The widget of the whole widget bank with that id.
    QVariantMap mediaInfoWithUUID(const QString& mediaId) const;
    // The objects as a saved selection in a new folder of the custom media bank, named by a
    // new UUID, in the file of the UUID's first group with the extension qle; handed to the
    // multimedia toolbar when written. A refused save leaves no folder behind.
    void addSelectedObjectsToMediaBank(const QList<std::shared_ptr<QLDrawableElement>>& objects);
    // Image data of a format Qt reads within the allocation limit goes through a PNG file
    // in the private temporary root onto the centre of the active page, then the file is
    // removed; other data adds nothing.
    void insertImageWithData(const QByteArray& data);
    // The clipboard's picture inserted the same way; nothing without one.
    void insertScreenshot();

private:
    void insertImage(const QImage& image);

    QLUDocument& mLesson;
    std::unique_ptr<QLMediaServiceAdopter> mMultimediaServiceAdopter;
    std::unique_ptr<QLMediaServiceAdopter> mWidgetServiceAdopter;
};
