// Reading media objects with their sources and widget states, cards and word wallets.

#include "ReaderTestSupport.h"

#include "model/QLActionModels.h"
#include "model/QLBehaviors.h"
#include "model/QLCard.h"
#include "model/QLEffectModel.h"
#include "model/QLGroup.h"
#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLSource.h"
#include "model/QLWidget.h"
#include "model/QLWordWallet.h"

#include <gtest/gtest.h>

namespace {

using namespace fileformattest;

TEST(ReaderMedia, GivesAnImageItsSourceEffectAndAction)
{
    QLDocument document;
    // Set before the parse, because source paths are built from it; with an empty document path
    // the source path stays empty.
    document.setDocumentPath("/unpacked");
    parseQuietly(document, onePage("<Image><Source>id/a b.png</Source><DropShadowEffect Distance=\"3\"/>"
                                   "<Behaviors><Link URL=\"x\"/></Behaviors></Image>"));
    auto* image = dynamic_cast<QLImage*>(elementAt(pageAt(document, 0), 0));
    ASSERT_NE(image, nullptr);
    // The stored path is appended to the document path and its resources folder, and the space in
    // the file name stays as it is.
    EXPECT_EQ(image->source()->path(), "/unpacked/resources/id/a b.png");
    ASSERT_NE(image->getEffect(), nullptr);
    EXPECT_EQ(image->getEffect()->name(), "DropShadowEffect");
    ASSERT_NE(image->behaviors()->action(), nullptr);
    EXPECT_EQ(image->behaviors()->action()->name(), "Link");
}

// The blur effect is well-formed and stands inside the sound, but the sound must not take it over
// as an image takes its shadow.
TEST(ReaderMedia, LeavesASoundWithoutEffect)
{
    QLDocument document;
    parseQuietly(document, onePage("<Audio><BlurEffect/></Audio>"));
    auto* audio = dynamic_cast<QLAudio*>(elementAt(pageAt(document, 0), 0));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->getEffect(), nullptr);
}

TEST(ReaderMedia, KeepsAWidgetsSourceAsItsIdentifierAndItsStateText)
{
    QLDocument document;
    document.setDocumentPath("/unpacked");
    parseQuietly(document, onePage("<Widget><Source>clock.wdgt</Source><State>{\"a\":\"&lt;b&gt;\"}</State></Widget>"));
    auto* widget = dynamic_cast<QLWidget*>(elementAt(pageAt(document, 0), 0));
    ASSERT_NE(widget, nullptr);
    // The same document path that prefixes an image's source has no influence here: a widget's
    // source names the widget, so it is kept as written and marked as an identifier.
    EXPECT_EQ(widget->source()->path(), "clock.wdgt");
    EXPECT_TRUE(widget->source()->pathIsID());
    // The angle brackets are escaped in the file and decoded once, so the state comes back as the
    // widget's own text.
    EXPECT_EQ(widget->state()->state(), "{\"a\":\"<b>\"}");
}

TEST(ReaderMedia, ReadsNoSourceOutsideThePackagesResources)
{
    struct Case {
        const char* documentPath;
        const char* stored;
        const char* path;
    };
    // A path with ".." parts gives an empty path, with backslashes counted as separators too. A
    // leading slash does not make the path absolute: it is appended below resources, which
    // explains the double slash. Without a document path there is no folder to build on, and the
    // result is empty again.
    for (const Case& source : {Case{"/unpacked", "../../../etc/passwd", ""},
                               Case{"/unpacked", "id\\..\\..\\x", ""},
                               Case{"/unpacked", "/etc/passwd", "/unpacked/resources//etc/passwd"},
                               Case{"", "id/a.png", ""}}) {
        QLDocument document;
        document.setDocumentPath(source.documentPath);
        parseQuietly(document, onePage(std::string("<Video><Source>") + source.stored + "</Source></Video>"));
        QLElement* video = elementAt(pageAt(document, 0), 0);
        ASSERT_NE(video, nullptr);
        // The stored path is added to the message, since otherwise a failure would not tell which
        // case of the loop it came from.
        EXPECT_EQ(video->source()->path(), source.path) << source.stored;
    }
}

TEST(ReaderMedia, ListsTheWordsOfTheWalletInFileOrder)
{
    QLDocument document;
    parseQuietly(document, onePage("<WordWallet><Word Text=\"a\"><IsSymbol>false</IsSymbol></Word>"
                                   "<Word Text=\"+\"><IsSymbol>true</IsSymbol></Word>"
                                   "<Word Text=\"&amp;\"><IsSymbol>false</IsSymbol></Word></WordWallet>"));
    QLPage* page = pageAt(document, 0);
    QLWordWallet* wallet = page->wordwalletElement();
    std::vector<std::string> words;
    // Joins each word with its symbol flag, so one comparison checks the file order and that each
    // flag stayed with its own word.
    for (QLWord* word : *wallet->wordContainer())
        words.push_back(word->textElement()->text() + ":" + word->isSymbolElement()->characters());
    EXPECT_EQ(words, (std::vector<std::string>{"a:false", "+:true", "&:false"}));
    // The last word read remains current, for the wallet and for the page alike, and its IsSymbol
    // child does not replace it.
    EXPECT_EQ(wallet->currentWordElement(), wallet->wordContainer()->ElementAtIndex(2));
    EXPECT_EQ(page->currentElement(), wallet->currentWordElement());
}

// The card is reached through the group's own elements. It still becomes the page's current
// element, and the Behaviors inside it attaches to the card.
TEST(ReaderMedia, PutsACardInAGroupWithItsAction)
{
    QLDocument document;
    parseQuietly(document, onePage("<Group><EndCard Text=\"&amp;&amp;\"><Behaviors><Tool/></Behaviors></EndCard></Group>"));
    auto* group = dynamic_cast<QLGroup*>(elementAt(pageAt(document, 0), 0));
    ASSERT_NE(group, nullptr);
    auto* card = dynamic_cast<QLEndCard*>(group->groupedElements()->ElementAtIndex(0));
    ASSERT_NE(card, nullptr);
    // Both references in the attribute are decoded, each exactly once.
    EXPECT_EQ(card->cardTextElement()->cardText(), "&&");
    ASSERT_NE(card->behaviors()->action(), nullptr);
    EXPECT_EQ(card->behaviors()->action()->name(), "Tool");
    EXPECT_EQ(pageAt(document, 0)->currentElement(), card);
}

}  // namespace
