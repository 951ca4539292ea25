#pragma once

#include "platform/RegisteredService.h"

#include <QList>
#include <QString>

#include <memory>

class QLCanvasDocument;
class QLElementDrawingLayer;
class QLTextShape;
class QWidget;

// The teaching tools' panels that text commands open.
enum class QLTeachingPanel { Symbols, WordBuilder, PlaceValueCards, WordWallet };

// A window a panel shows in; the interface controls' shared dialog windows implement it.
class QLPanelWindow {
public:
    virtual ~QLPanelWindow() = default;
    virtual bool isVisible() const = 0;
    virtual void setContent(QWidget* view) = 0;
    virtual void setTitle(const QString& title) = 0;
    // Above the other windows, hidden while the application is inactive, centred.
    virtual void floatCentred() = 0;
    virtual void makeKeyAndOrderFront() = 0;
};

// The shared windows: one for the symbols, word builder and place value cards, one of the
// word wallet's own. Registered by the application.
class QLPanelWindows : public platform::RegisteredService<QLPanelWindows> {
public:
    virtual ~QLPanelWindows() = default;
    virtual QLPanelWindow* windowForPanel(QLTeachingPanel panel) = 0;
};

// The panels' controllers, registered by the teaching tools: each prepares its panel (the
// maths symbols, the whole-number cards, lower-case beginnings) and answers its view; null
// when the panel is not there.
class QLTeachingPanelControllers : public platform::RegisteredService<QLTeachingPanelControllers> {
public:
    virtual ~QLTeachingPanelControllers() = default;
    virtual QWidget* preparedPanelView(QLTeachingPanel panel, QLElementDrawingLayer& sender) = 0;
    // The lesson whose window became the active one; the panels do not own it.
    virtual void setCurrentDocument(QLCanvasDocument*) {}
    // The lesson closes: the panels that hold it forget it.
    virtual void documentWillClose(QLCanvasDocument*) {}
};

// The spell checker of the teaching tools.
class QLSpellCheckService : public platform::RegisteredService<QLSpellCheckService> {
public:
    virtual ~QLSpellCheckService() = default;
    virtual void setTextShapes(const QList<std::shared_ptr<QLTextShape>>& shapes) = 0;
    // Opens the first box for editing and steps through its words.
    virtual void startSpellCheking() = 0;
};
