#pragma once

#include <QStringList>

#include <optional>

// A widget whose number labels are page objects of their own (the graph, number grid and
// number line of the teaching tools): it keeps their element identifiers.
class QLLabelledWidget {
public:
    virtual ~QLLabelledWidget() = default;
    // Null until known.
    virtual const std::optional<QStringList>& childerenIDArray() const = 0;
    virtual void setChilderenIDArray(const std::optional<QStringList>& ids) = 0;
};
