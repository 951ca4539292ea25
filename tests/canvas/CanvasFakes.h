#pragma once

// Stand-ins for the views, document and word wallet around a page.

#include "canvas/QLCanvasClasses.h"
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementOwnerLayer.h"
#include "canvas/QLWordWalletService.h"
#include "drawables/support/FakeElementParts.h"
#include "platform/ArchiveRegistry.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"

class FakeView : public QLDrawingView {
public:
    QLCanvasDrawing* drawing = nullptr;
    QList<QRectF> dirty;
    int fullRedisplays = 0;
    int textEditingEnds = 0;
    QSizeF fittedTo;
    double zoom = 1.0;

    void setDrawing(QLCanvasDrawing* page) override { drawing = page; }
    void setNeedsDisplay(bool needs) override { fullRedisplays += needs ? 1 : 0; }
    void setNeedsDisplayInRect(const QRectF& rect) override { dirty.append(rect); }
    void scrollRectToVisible(const QRectF&) override {}
    void endTextEditing() override { ++textEditingEnds; }
    void fitPage(QSizeF size) override { fittedTo = size; }
    double zoomScale() const override { return zoom; }
};

class FakeDocument : public QLCanvasDocument {
public:
    int changes = 0;
    void updateChangeCount(int change) override { changes += change == kChangeDone ? 1 : 0; }
};

class FakeWallet : public QLWordWalletService {
public:
    std::shared_ptr<QStringList> words;
    int updates = 0;
    void setWordsArray(std::shared_ptr<QStringList> list) override { words = std::move(list); }
    void update() override { ++updates; }
};

// The registry of page archives, with the fake actions and effects.
inline const platform::ArchiveRegistry& canvasRegistry()
{
    static const platform::ArchiveRegistry instance = [] {
        platform::ArchiveRegistry registry;
        addCanvasClasses(registry);
        testsupport::addFakeElementParts(registry);
        return registry;
    }();
    return instance;
}

inline std::shared_ptr<platform::UndoManager> pageUndoManager()
{
    auto undo = std::make_shared<platform::UndoManager>();
    undo->setLevelsOfUndo(32);
    return undo;
}

// A page with an undo manager of 32 levels and one object layer, as the factory makes it.
struct PageFixture {
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    std::shared_ptr<QLElementOwnerLayer> layer;

    PageFixture()
    {
        page->setUndoManager(undo);
        layer = page->addNewLayer<QLElementOwnerLayer>();
        undo->removeAllActions();
    }

    std::shared_ptr<QLDrawableElement> addElement(QRectF frame, int elementType = 15)
    {
        auto element = std::make_shared<QLDrawableElement>();
        element->setElementType(elementType);
        element->setSize(frame.size());
        element->moveToPoint(frame.topLeft());
        layer->addObject(element);
        return element;
    }

    // Closes the undo group of the current "event".
    void endEvent() { undo->closeEventGroup(); }
};

// Counts the notifications of one name from one sender.
struct NotificationCount {
    int count = 0;
    platform::ObserverToken token;
    NotificationCount(const QString& name, const void* sender)
        : token(platform::NotificationCenter::defaultCenter().addObserver(
              name, sender, [this](const platform::Notification&) { ++count; }))
    {
    }
};
