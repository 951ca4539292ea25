// A lesson read and written again gives back its content.xml byte for byte, but for what
// the file format drops on purpose.

#include "ReaderTestSupport.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using fileformattest::parseText;
using fileformattest::savedContent;
using fileformattest::withoutFolderIds;

// One lesson of the corpus with what it loses: each pair is a text of the fixture and what
// the written file holds in its place.
struct RoundTrip {
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> losses;
    bool selection = false;
};

std::string replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& losses)
{
    for (const auto& [before, after] : losses) {
        std::size_t at = text.find(before);
        EXPECT_NE(at, std::string::npos) << before;
        if (at != std::string::npos)
            text.replace(at, before.size(), after);
    }
    return text;
}

class LessonRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(LessonRoundTrip, WritesBackWhatItReadButTheLossesOfTheFormat)
{
    const RoundTrip& lesson = GetParam();
    std::string input = testsupport::readFile(std::filesystem::path(QL_TEST_DATA_DIR) / "lessons" / lesson.fixture);
    ASSERT_FALSE(input.empty());
    testsupport::TempDir unpacked;
    QLDocument document;
    document.setDocumentPath(unpacked.str());
    ASSERT_EQ(parseText(document, input), QLParseOutcome::read);
    EXPECT_EQ(withoutFolderIds(savedContent(document, lesson.selection)),
              withoutFolderIds(replaced(input, lesson.losses)));
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, LessonRoundTrip,
    ::testing::Values(
        // An action's TypeAsString is read, never written; actions and effects read only
        // their own settings; the page set writes no common attributes.
        RoundTrip{"shapes-and-actions.xml",
                  {{"<Pageset Id=\"pageset-1\">", "<Pageset>"},
                   {" TypeAsString=\"Internal\"", ""},
                   {"<SwirlEffect Id=\"swirl-1\" Opacity=\"0.5\" ", "<SwirlEffect "},
                   {"<ShowHide Id=\"show-1\" Left=\"10\" ", "<ShowHide "}}},
        // A page writes only its Id of the common attributes; an ink drawing holds no effect.
        RoundTrip{"lines-and-drawings.xml",
                  {{" Left=\"12\" Opacity=\"0.5\">", ">"}, {"<BlurEffect Amount=\"1\"/>\n        ", ""}}},
        RoundTrip{"groups.xml", {}},
        // A flow document does not write its TextAlignment, FontWeight and PagePadding, a
        // paragraph not its FontStyle, Foreground and FontWeight.
        RoundTrip{"rich-text.xml",
                  {{"TextAlignment=\"Center\" FontWeight=\"Bold\" PagePadding=\"5\" ", ""},
                   {" FontStyle=\"Italic\" FontSize=\"24\" Foreground=\"#FF0000FF\" FontWeight=\"Bold\"",
                    " FontSize=\"24\""}}},
        // A sound reads its Reflection and does not write it.
        RoundTrip{"media.xml", {{" LockStateValue=\"None\" Reflection=\"YAxis\">\n        <Behaviors/>\n        "
                                 "<Source>00000000-0000-4000-8000-000000000003",
                                 " LockStateValue=\"None\">\n        <Behaviors/>\n        "
                                 "<Source>00000000-0000-4000-8000-000000000003"}}},
        RoundTrip{"cards.xml", {}},
        // A graph's Data reads only its ten settings.
        RoundTrip{"maths-widgets.xml", {{"<Data Id=\"data-1\" ", "<Data "}}},
        // A saved selection reads into a lesson root, its page named "Page".
        RoundTrip{"saved-selection.xml",
                  {{"<QuilloraContent ", "<Quillora "},
                   {"<Elements ", "<Page "},
                   {"</Elements>", "</Page>"},
                   {"</QuilloraContent>", "</Quillora>"}},
                  true}),
    [](const auto& info) {
        std::string name = std::filesystem::path(info.param.fixture).stem().string();
        std::erase(name, '-');
        return name;
    });

// One page of the generated lesson as the writer lays it out; "{n}" stands for the page number.
const std::string kGeneratedPage = R"(    <Page Id="page-{n}" Color="#FFFFFFFF">
      <WordWallet>
        <Word Text="word {n}">
          <IsSymbol>false</IsSymbol>
        </Word>
      </WordWallet>
      <Circle Id="circle-{n}" RotateAngle="0" Left="40" Top="40" Width="90" Height="90" Opacity="1.0" IsLocked="false" LockStateValue="None" Fill="#FF1E90FF">
        <Behaviors>
          <Link URL="#page-{n}" Type="Internal"/>
        </Behaviors>
        <PixelateEffect PixelCounts="16"/>
        <Stroke Color="#FF000000" Width="4"/>
      </Circle>
      <Group Id="group-{n}" RotateAngle="0.0" Left="100" Top="200" Width="300" Height="200" Opacity="1.0" IsLocked="false" LockStateValue="None">
        <Behaviors/>
        <Line Id="line-{n}" RotateAngle="0" Left="0" Top="0" Width="100" Height="40" Opacity="1.0" IsLocked="false" LockStateValue="None" LineType="Dotted" PointsAsString="0.000,40.000,100.000,0.000">
          <Behaviors/>
          <Stroke Color="#FF0000FF" Width="2.5"/>
        </Line>
        <Text Id="text-{n}" RotateAngle="0.0" Left="0.0" Top="50.0" Width="300.0" Height="150.0" Opacity="1.0" IsLocked="false" LockStateValue="None" AutoResize="false">
          <Behaviors/>
          <Stroke Color="#FFFFFFFF" Width="0.0"/>
          <ReadOnly>false</ReadOnly>
          <Content><![CDATA[
<FlowDocument FontFamily="Arial" FontSize="10" Foreground="#FF000000" AllowDrop="True" xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation">
  <Paragraph TextAlignment="Left" FontFamily="Arial" FontSize="24" xml:lang="en-gb">
    <Run FontFamily="Arial" FontSize="24" xml:lang="en-gb">Page {n} &amp; </Run>
    <Run FontWeight="Bold" xml:lang="en-gb">more</Run>
  </Paragraph>
</FlowDocument>
]]></Content>
        </Text>
      </Group>
      <Image Id="image-{n}" RotateAngle="0.0" Left="460.0" Top="30.0" Width="320.0" Height="240.0" Opacity="1.0" IsLocked="false" LockStateValue="None" Reflection="None">
        <Behaviors/>
        <Source>00000000-0000-4000-8000-000000000001/picture-{n}.png</Source>
      </Image>
      <Size>
        <Width>1024</Width>
        <Height>768</Height>
      </Size>
    </Page>
)";

std::string generatedLesson(int pages)
{
    std::string lesson = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<Quillora xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" Version=\"1.0\">\n  <Pageset>\n";
    for (int number = 1; number <= pages; ++number) {
        std::string page = kGeneratedPage;
        for (std::size_t at = 0; (at = page.find("{n}", at)) != std::string::npos;)
            page.replace(at, 3, std::to_string(number));
        lesson += page;
    }
    return lesson + "  </Pageset>\n</Quillora>\n";
}

TEST(GeneratedLessonRoundTrip, WritesBackTwoHundredPagesAsTheyWere)
{
    std::string input = generatedLesson(200);
    testsupport::TempDir unpacked;
    QLDocument document;
    document.setDocumentPath(unpacked.str());
    fileformattest::CapturedLog log;
    ASSERT_EQ(parseText(document, input), QLParseOutcome::read);
    EXPECT_EQ(fileformattest::pageIds(document).size(), 200u);
    EXPECT_TRUE(withoutFolderIds(savedContent(document)) == withoutFolderIds(input));
}

}  // namespace
