#pragma once

#include <string>

// One open element on the reader's stack of open elements. A node owns nothing: the reader
// deletes each node when its element ends, and deleting it leaves its parent alone.
class QLElementState {
public:
    QLElementState(QLElementState* parent, std::string name, bool parsingState)
        : mName(std::move(name)), mParent(parent), mParsingState(parsingState)
    {
    }
    QLElementState(const QLElementState&) = delete;
    QLElementState& operator=(const QLElementState&) = delete;

    QLElementState* parent() const { return mParent; }
    std::string name() const { return mName; }
    void setName(const std::string& name) { mName = name; }
    bool parsingState() const { return mParsingState; }

private:
    std::string mName;
    QLElementState* mParent;
    bool mParsingState;
};
