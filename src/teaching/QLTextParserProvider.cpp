/*
 * Joins the text parser and the list parser behind the group-walk interface and registers one
 * shared provider as the maker. A walk builds its line ranges on construction, so groups can be
 * asked for at once; it keeps a pointer to the text, which must outlive it.
 */
#include "teaching/QLTextParserProvider.h"

#include "drawables/QLTextParagraphs.h"
#include "teaching/QLTextListParser.h"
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
    QList<QLTextRange> listItems(const QList<QLTextRange>& group) override
    {
        const QLTextRange span = QLTextParagraphs::spanOfGroup(group);
        QLTextListParser list;
        list.setListContent(QLRichText::fromRange(*mParser.textContent(), span));
        list.constructLineByLineRangesForList();
        QList<QLTextRange> items;
        // Item ranges count from the start of the group's own text, so the group's location is
        // added: an item at 4 in a group at 100 becomes 104.
        for (QLTextRange item : list.listRanges())
            items.append({span.location + item.location, item.length});
        return items;
    }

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
