#pragma once

#include "canvas/QLElementOwnerLayer.h"
#include "platform/NotificationCenter.h"
#include "platform/gui/Color.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class QLElementDrawingToolLayer;

// Keeps a lesson's current style and a page's selection in step: the lesson's style
// notifications apply the new value to the selection, and presses and mouse-ups write the
// selection's style back into the lesson. A write back suspends the observer of that one
// notification for its duration, so it does not come back as a change.
class QLSelectionStyleSync {
public:
    explicit QLSelectionStyleSync(QLElementDrawingToolLayer& layer);

    // The seven handlers of colours, opacity and fonts; the stroke width joins at its
    // first write back.
    void startObserving();
    void stopObserving();
    QStringList observedNames() const;

    // Before a press on an object's body changes the selection.
    void takeStyleFromPressedObject(const QLDrawableRef& selection, const QLDrawableRef& target);
    // At mouse-up: the selection's colours, width, opacity and fonts into the lesson.
    void writeSelectionStyle();

    // The common colour of the objects up to type 25 that have one; clear when they differ
    // or none has one. Fill takes a text box's text colour.
    static platform::Color strokeColorForObjects(const QList<QLDrawableRef>& objects);
    static platform::Color fillColorForObjects(const QList<QLDrawableRef>& objects);
    // The common width of those that have one (not -1); -1 when they differ or none has one.
    static int strokeWidthForObjects(const QList<QLDrawableRef>& objects);

    // The lesson's font, bold, italic, underline and bullet states and the font controls'
    // enabling, from the selected objects (temporary groups taken apart).
    void textFontStatusOfTextObjects(const QList<QLDrawableRef>& objects);
    void selectedTextObjectsBIUStatus(const QList<QLDrawableRef>& objects);
    void updateFontControlStatus(const QList<QLDrawableRef>& objects);

private:
    class Suspension;
    struct LeafStyle;
    struct MemberStyle;
    using Handler = void (QLSelectionStyleSync::*)(const platform::Notification&);

    // The observed names; startObserving adds all but the stroke width, the last.
    enum Observed {
        StrokeColor,
        FillColor,
        TextStrokeColor,
        TextFillColor,
        Opacity,
        FontName,
        FontSize,
        StrokeWidth,
        ObservedCount
    };
    struct ObservedName {
        const QString* name;
        Handler handler;
    };
    static const std::array<ObservedName, ObservedCount>& observedTable();

    void observe(Observed observed);
    bool isOwnDocument(const platform::Notification& note) const;
    bool isOwnChange(const QString& name, const platform::Notification& note) const;

    void strokeColorChanged(const platform::Notification& note);
    void fillColorChanged(const platform::Notification& note);
    void textStrokeColorChanged(const platform::Notification& note);
    void textFillColorChanged(const platform::Notification& note);
    void opacityChanged(const platform::Notification& note);
    void fontNameChanged(const platform::Notification& note);
    void fontSizeChanged(const platform::Notification& note);
    void strokeWidthChanged(const platform::Notification& note);

    void writeStrokeColor(const std::optional<platform::Color>& colour, bool text);
    void writeFillColor(const std::optional<platform::Color>& colour, bool text);
    void writeStrokeWidth(int width);
    void writePreviousStyle(const LeafStyle& leaves);
    static LeafStyle styleOf(const QList<QLDrawableRef>& objects);
    static bool isTextOrLabelAmong(const QList<QLDrawableRef>& objects);

    QLElementDrawingToolLayer& mLayer;
    std::array<platform::ObserverToken, ObservedCount> mObservers;
};
