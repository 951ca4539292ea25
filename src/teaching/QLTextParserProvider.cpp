#include "teaching/QLTextParserProvider.h"

#include "teaching/QLTextParser.h"

namespace {

class ParserWalk : public QLTextGroupWalk {
public:
    explicit ParserWalk(const QTextDocument& text)
    {
        mParser.setTextContent(&text);
        mParser.constructLineByLineRangesForText();
    }
    bool hasMoreData() const override { return mParser.hasMoreData(); }
    QList<QLTextRange> nextRangeGroup() override { return mParser.getNextRangeGroup(); }

private:
    QLTextParser mParser;
};

}  // namespace

std::unique_ptr<QLTextGroupWalk> QLTextParserProvider::parserForText(const QTextDocument& text) const
{
    return std::make_unique<ParserWalk>(text);
}

void QLTextParserProvider::registerWithFactory()
{
    static QLTextParserProvider provider;
    QLTextParserMaker::setShared(&provider);
}
