#pragma once

#include "drawables/QLTextRange.h"
#include "platform/RegisteredService.h"

#include <QList>

#include <memory>

class QTextDocument;

// One walk over a text box's text, group by group: a plain line alone, or the consecutive
// lines of one list. Lines include their terminators.
class QLTextGroupWalk {
public:
    virtual ~QLTextGroupWalk() = default;
    virtual bool hasMoreData() const = 0;
    // The next group's line ranges; only while hasMoreData.
    virtual QList<QLTextRange> nextRangeGroup() = 0;
    // The items of a list group, one line each, in the text's positions.
    virtual QList<QLTextRange> listItems(const QList<QLTextRange>& group) { return group; }
};

// Makes the text tools' parser for the lesson writer. The teaching tools implement it and
// register it at start-up; without one the writer takes each line's group from the text
// itself.
class QLTextParserMaker : public platform::RegisteredService<QLTextParserMaker> {
public:
    virtual ~QLTextParserMaker() = default;
    // The text is shared, not copied; it must outlive the walk.
    virtual std::unique_ptr<QLTextGroupWalk> parserForText(const QTextDocument& text) const = 0;
};
