/*
 * Sets up a temporary lesson folder and fakes that answer from plain fields and, for the most
 * part, note what they were asked. A test sets fields such as opens, cancels or count, calls the
 * layer, then reads the notes. ImportFixture registers its fakes as the shared services when built
 * and withdraws them when destroyed. The services are global, so a second fixture alive at the
 * same time would take over the first one's.
 */
#pragma once

// A page with one tool layer, shown by a lesson with a resource folder of its own, and
// stand-ins for the services that placing content calls up to.

#include "SelectionFixture.h"
#include "canvas/QLLessonServices.h"
#include "drawables/QLAlertPresenter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// One object is both the page's document and the lesson's services, so the fixture hands it over
// once, through setDocument.
class ImportDocument : public FakeDocument, public QLLessonServices {
public:
    QString resources;
    QString folder;
    QList<QByteArray> insertedImages;
    // Keyed by the dragged item's identifier; an unknown identifier gives an empty map.
    QMap<QString, QVariantMap> media;
    bool storyBoard = false;
    int sidePanelReloads = 0;
    double opacityValue = 1.0;

    double opacity() const override { return opacityValue; }

    QString resourceFolderPath() const override { return resources; }
    QString documentFolderPath() const override { return folder; }
    void insertImageWithData(const QByteArray& data) override { insertedImages.append(data); }
    QVariantMap mediaInfoForDraggedItem(const QString& identifier) override { return media.value(identifier); }
    bool isStoryBoardState() const override { return storyBoard; }
    void reloadSidePanelItemForActivePage() override { ++sidePanelReloads; }
};

// A small red picture as PNG data.
inline QByteArray pngData()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray data;
    // The buffer writes straight into data, which therefore has to be declared before it.
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

struct FakeAlerts : QLAlertPresenter {
    QStringList shown;
    // Recording instead of showing keeps a test from blocking on a dialog, and the order and
    // number of alerts can be compared.
    void runAlert(const QString& description) override { shown.append(description); }
};

struct FakeMovieCheck : QLMovieFileCheck {
    // Movies are refused unless a test turns this on.
    bool opens = false;
    bool canInitWithFile(const QString&) const override { return opens; }
};

struct FakeCards : QLBankCardMaker {
    QList<std::tuple<QString, int, int>> made;
    std::shared_ptr<QLDrawableElement> cardWithString(const QString& data, int type, int subType) override
    {
        made.append({data, type, subType});
        auto card = std::make_shared<QLDrawableShape>();
        card->setElementType(15);
        card->initWithRect(QRectF(0, 0, 120, 80));
        return card;
    }
};

// Makes 300 x 60 widgets of type 31 with two labels below them; knows only widgets of
// type 31 when editing.
struct FakeWizards : QLNativeWidgetWizards {
    // Holds the requested types in order, cancelled requests included, because the entry is made
    // before cancels is looked at.
    QList<int> asked;
    // These pointers own nothing and serve to tell which widget was passed.
    QList<const QLDrawableElement*> edited;
    bool cancels = false;
    Widget nativeWidgetOfType(int type, QPointF centre, QSizeF) override
    {
        asked.append(type);
        // A Widget without a shape or labels stands for a cancelled wizard.
        if (cancels)
            return {};
        auto widget = std::make_shared<LabelledWidget>();
        widget->setElementType(31);
        // The widget ignores the given centre and lies at the origin; placing it is left to the
        // caller. The labels do use the centre.
        widget->initWithRect(QRectF(0, 0, 300, 60));
        Widget made{widget, {}};
        QStringList ids;
        for (int i = 0; i < 2; ++i) {
            auto label = std::make_shared<QLDrawableShape>();
            label->setElementType(33);
            // For a centre of (400, 300) the labels start at x = 250 and x = 550, both at y = 340.
            // That is 10 below a 60 high widget centred there.
            label->initWithRect(QRectF(centre.x() - 150 + 300 * i, centre.y() + 40, 20, 20));
            made.labels.append(label);
            ids.append(label->elementID());
        }
        // The widget knows its labels by id, in the same order as made.labels.
        widget->setChilderenIDArray(ids);
        return made;
    }
    Widget editNativeWidget(const QLDrawableElement& widget, QPointF centre, QSizeF pageSize) override
    {
        edited.append(&widget);
        // An edit goes through nativeWidgetOfType, so it also adds a 4 to asked and obeys cancels.
        // Other element types get an empty Widget.
        return widget.elementType() == 31 ? nativeWidgetOfType(4, centre, pageSize) : Widget();
    }
};

// A shape that names another object by its element id, as a label list or an action does.
struct NamingShape : QLDrawableShape {
    QString named;
    void renewElementReferences(const QHash<QString, QString>& renewedIds) override
    {
        // The hash leads from old ids to new ones. A name that is not in it is its own default and
        // so stays unchanged.
        named = renewedIds.value(named, named);
    }
};

struct FakeSavedSelections : QLSavedSelectionReader {
    int count = 1;
    // Objects given instead of count shapes when not empty.
    QList<std::shared_ptr<QLDrawableElement>> given;
    // The arguments are ignored. When given is set, repeated calls return the same shared objects;
    // otherwise new shapes are made on each call.
    QList<std::shared_ptr<QLDrawableElement>> objectsOfSavedSelection(const QString&, const QString&) override
    {
        if (!given.isEmpty())
            return given;
        QList<std::shared_ptr<QLDrawableElement>> objects;
        for (int i = 0; i < count; ++i) {
            auto shape = std::make_shared<QLDrawableShape>();
            shape->setElementType(15);
            shape->initWithRect(QRectF(10 + 100 * i, 10, 50, 50));
            // The shapes share one id on purpose, so an import that kept the ids would leave
            // duplicates on the page.
            shape->setElementID(QStringLiteral("saved"));
            objects.append(shape);
        }
        return objects;
    }
};

struct ImportFixture {
    // Declared first and so destroyed last: the folder stays on disk until the other members are
    // gone.
    QTemporaryDir scratch;
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    ImportDocument document;
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    FakeAlerts alerts;
    FakeMovieCheck movies;
    FakeCards cards;
    FakeWizards wizards;
    FakeSavedSelections savedSelections;

    ImportFixture()
    {
        document.resources = QDir(scratch.path()).filePath(QStringLiteral("lesson/resources"));
        document.folder = QDir(scratch.path()).filePath(QStringLiteral("lesson"));
        // mkpath also creates the lesson folder on the way down.
        QDir().mkpath(document.resources);
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        // Setting up the page must not count as an undoable step, or tests reading the undo action
        // name could see it.
        undo->removeAllActions();
        // The services are registered by address and the fakes are members of this fixture, so the
        // destructor has to withdraw them before they go.
        QLAlertPresenter::setShared(&alerts);
        QLMovieFileCheck::setShared(&movies);
        QLBankCardMaker::setShared(&cards);
        QLNativeWidgetWizards::setShared(&wizards);
        QLSavedSelectionReader::setShared(&savedSelections);
    }
    ~ImportFixture()
    {
        QLAlertPresenter::setShared(nullptr);
        QLMovieFileCheck::setShared(nullptr);
        QLBankCardMaker::setShared(nullptr);
        QLNativeWidgetWizards::setShared(nullptr);
        QLSavedSelectionReader::setShared(nullptr);
    }

    // A file outside the lesson with the contents.
    QString outsideFile(const QString& name, const QByteArray& contents) const
    {
        const QString path = QDir(scratch.path()).filePath(name);
        // A name used twice overwrites the earlier file. The data is complete for the caller
        // because the QFile closes as it goes out of scope.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }
    // Writes a picture that really decodes, where outsideFile with a .png name may hold anything.
    QString pngFile(const QString& name, QSize size = QSize(40, 30)) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QString path = QDir(scratch.path()).filePath(name);
        image.save(path, "PNG");
        return path;
    }
    // The folders in the lesson's resources.
    QStringList resourceFolders() const
    {
        return QDir(document.resources).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Half of the 1024 x 768 page set above.
    QPointF centre() const { return QPointF(512, 384); }
    void endEvent() { undo->closeEventGroup(); }
};
