#pragma once

#include "platform/RegisteredService.h"
#include "platform/gui/Color.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLDrawableElement;

// Element-type codes of the teaching tools' canvas objects.
inline constexpr int kQLElementTypeBankCard = 28;
inline constexpr int kQLElementTypeFraction = 29;
inline constexpr int kQLElementTypeGraph = 30;
inline constexpr int kQLElementTypeNumberLine = 31;
inline constexpr int kQLElementTypeNumberGrid = 32;

// The values of each teaching object that the lesson file carries.
struct QLNumberGridValues {
    int startNumber = 0;
    int stepNumber = 0;
    int rows = 0;
    int columns = 0;
    bool hideNumbers = false;
    // Element identifiers of the number labels, in layout order; none when unknown.
    std::optional<QStringList> labelIds;
};

struct QLNumberLineValues {
    double startNumber = 0;
    double endNumber = 0;
    double stepCount = 0;
    bool hideNumbers = false;
    std::optional<QStringList> labelIds;
};

struct QLGraphValues {
    double startX = 0, startY = 0;
    double endX = 0, endY = 0;
    double stepX = 0, stepY = 0;
    unsigned divisionsX = 0, divisionsY = 0;
    bool hideLabels = false;
    bool hideNumbers = false;
    std::optional<QStringList> labelIds;
};

struct QLFractionValues {
    int wholeNumber = 0;
    int numerator = 0;
    int denominator = 0;
};

struct QLLabelValues {
    QString text;
    QString fontName = QStringLiteral("Arial");
    int fontSize = 12;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    std::optional<platform::Color> color;
};

// Bank type 1 (word-builder card, subtypes 1 begin, 2 middle, 3 end, 4 letter) or 2
// (place-value card, subtype 0).
struct QLBankCardValues {
    QString text;
    int bankType = 0;
    int subType = 0;
};

// Makes and reads the teaching tools' canvas objects for the page factory, which converts
// them to and from the lesson model by these values. The teaching tools implement it and
// register it at start-up; without it those elements are left out. Each reader answers
// nothing for an object of another kind. Main thread only.
class QLTeachingObjectMaker : public platform::RegisteredService<QLTeachingObjectMaker> {
public:
    virtual ~QLTeachingObjectMaker() = default;

    // New objects of the zero rectangle with the values set; the caller places them.
    virtual std::shared_ptr<QLDrawableElement> makeNumberGrid(const QLNumberGridValues& values) const = 0;
    virtual std::shared_ptr<QLDrawableElement> makeNumberLine(const QLNumberLineValues& values) const = 0;
    virtual std::shared_ptr<QLDrawableElement> makeGraph(const QLGraphValues& values) const = 0;
    virtual std::shared_ptr<QLDrawableElement> makeFraction(const QLFractionValues& values) const = 0;
    virtual std::shared_ptr<QLDrawableElement> makeLabel(const QLLabelValues& values) const = 0;
    virtual std::shared_ptr<QLDrawableElement> makeBankCard(const QLBankCardValues& values) const = 0;

    // The values of an object of that kind; a widget's label identifiers are its own.
    virtual std::optional<QLNumberGridValues> numberGridValues(const QLDrawableElement& object) const = 0;
    virtual std::optional<QLNumberLineValues> numberLineValues(const QLDrawableElement& object) const = 0;
    virtual std::optional<QLGraphValues> graphValues(const QLDrawableElement& object) const = 0;
    virtual std::optional<QLFractionValues> fractionValues(const QLDrawableElement& object) const = 0;
    virtual std::optional<QLLabelValues> labelValues(const QLDrawableElement& object) const = 0;
    virtual std::optional<QLBankCardValues> bankCardValues(const QLDrawableElement& object) const = 0;
};
