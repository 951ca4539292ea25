#pragma once

#include <string>

// Root of every model object: attribute objects and elements alike.
// Model objects have one owner each and are never copied.
class QLBaseElement {
public:
    QLBaseElement() = default;
    QLBaseElement(const QLBaseElement&) = delete;
    QLBaseElement& operator=(const QLBaseElement&) = delete;
    virtual ~QLBaseElement() = default;

    // The XML name of the attribute or element.
    virtual std::string name() const = 0;
};
