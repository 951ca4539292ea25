#pragma once

#include "platform/RegisteredService.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include <memory>

class QLDrawableElement;

// What placing outside content on a page asks of the lesson document beyond a page's
// needs. The application shell's document implements it beside QLCanvasDocument; a page
// finds it by casting its document. Without it files and media are refused.
class QLLessonServices {
public:
    virtual ~QLLessonServices() = default;

    // The lesson's folder of resources; empty when the lesson has none.
    virtual QString resourceFolderPath() const = 0;
    // The lesson's temporary folder.
    virtual QString documentFolderPath() const = 0;
    // Writes the picture data to a file of the lesson and adds it at the page centre.
    virtual void insertImageWithData(const QByteArray& data) = 0;
    // The media-info dictionary ("MediaPath", "MediaTypeValue", "Id") of the dragged bank
    // item, from the bank of the secondary toolbar on show; empty when no bank toolbar is
    // shown or it has no such item. Shown from play mode, the multimedia bank switches the
    // lesson to authoring.
    virtual QVariantMap mediaInfoForDraggedItem(const QString& identifier) = 0;
    // The state machine is in its storyboard state.
    virtual bool isStoryBoardState() const { return false; }
    // The side panel shows the page list: its item of the active page is drawn again.
    virtual void reloadSidePanelItemForActivePage() {}
};

// The decoders of video files (media): whether one can open the file.
class QLMovieFileCheck : public platform::RegisteredService<QLMovieFileCheck> {
public:
    virtual ~QLMovieFileCheck() = default;
    virtual bool canInitWithFile(const QString& path) const = 0;
};

// Bank cards of the teaching tools, made from the "BankBoard" values; null when the
// card cannot be made.
class QLBankCardMaker : public platform::RegisteredService<QLBankCardMaker> {
public:
    virtual ~QLBankCardMaker() = default;
    virtual std::shared_ptr<QLDrawableElement> cardWithString(const QString& data, int bankType, int bankSubType) = 0;
};

// The maths widgets of the teaching tools, made through their wizard dialogs.
class QLNativeWidgetWizards : public platform::RegisteredService<QLNativeWidgetWizards> {
public:
    // 1 fractions, 2 graph, 3 number grid, 4 number line.
    struct Widget {
        std::shared_ptr<QLDrawableElement> widget;
        // The widget's number labels, already listed in its children ids, laid out for the
        // widget centred on the point the wizard was asked for.
        QList<std::shared_ptr<QLDrawableElement>> labels;
    };
    virtual ~QLNativeWidgetWizards() = default;
    // Shows the wizard of the type; an empty widget when the user cancels.
    virtual Widget nativeWidgetOfType(int type, QPointF centre, QSizeF pageSize) = 0;
    // Shows the wizard of the widget's type on a copy of it and gives back the changed
    // copy; an empty widget when the user cancels or no wizard knows the widget.
    virtual Widget editNativeWidget(const QLDrawableElement& widget, QPointF centre, QSizeF pageSize) = 0;
};

// Saved selections: the canvas objects of the first page of a saved-selection file, its
// resources copied into the lesson's folder without overwriting any file there; none when
// the file cannot be read or holds nothing to place.
class QLSavedSelectionReader : public platform::RegisteredService<QLSavedSelectionReader> {
public:
    virtual ~QLSavedSelectionReader() = default;
    virtual QList<std::shared_ptr<QLDrawableElement>> objectsOfSavedSelection(const QString& path,
                                                                               const QString& lessonFolder) = 0;
};
