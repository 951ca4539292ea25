#pragma once

#include "factory/QLTextParserMaker.h"

// Gives the lesson writer the text tools' parser.
class QLTextParserProvider : public QLTextParserMaker {
public:
    std::unique_ptr<QLTextGroupWalk> parserForText(const QTextDocument& text) const override;
    // Registers the one provider; called at start-up.
    static void registerWithFactory();
};
