// Lessons through the pages: what the model writer wrote, opened and saved again, comes back
// but for the factory's documented rewrites; a second open and save repeats the first.

#include "LessonThroughPages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using factorytest::Rewrite;

// A run takes its colour from its paragraph or the document when it states none, and
// writes the colour it is drawn in.
const Rewrite kRunColour = {R"((<Run (?:(?!Foreground)[^>])*FontSize="[^"]*")(?! Foreground))", R"($1 Foreground="#FF000000")"};

struct Corpus {
    const char* fixture;
    // Rewrites of this lesson's own objects.
    std::vector<Rewrite> rewrites;
};

class LessonThroughPages : public ::testing::TestWithParam<Corpus> {};

TEST_P(LessonThroughPages, SavesWhatItOpenedButTheRewritesAndThenRepeatsItself)
{
    factorytest::checkLessonThroughPages(GetParam().fixture, GetParam().rewrites);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, LessonThroughPages,
    ::testing::Values(
        // A triangle's outline is the factory's triangle in its box.
        Corpus{"shapes-and-actions.xml", {{"100.000,86.603,0.000,86.603", "100.000,87.000,0.000,87.000"}}},
        // Colours other than clear read opaque.
        Corpus{"lines-and-drawings.xml", {{R"(Color="#80FFFF00")", R"(Color="#FFFFFF00")"}}},
        // Document and sound placeholders are always 100 x 100, about the same centre.
        Corpus{"media.xml",
               {{R"(Left="40" Top="300" Width="64" Height="64")", R"(Left="22" Top="282" Width="100" Height="100")"},
                {R"(Left="120" Top="300" Width="64" Height="64")",
                 R"(Left="102" Top="282" Width="100" Height="100")"}}},
        // A text box's stroke is always 1 wide.
        Corpus{"rich-text.xml", {kRunColour, {R"(<Stroke Color="#FFFFFFFF" Width="0"/>)", R"(<Stroke Color="#FFFFFFFF" Width="1"/>)"}}},
        Corpus{"formatted-text.xml",
               {kRunColour,
                // A face name is written as its family and traits.
                {R"(<Run FontFamily="Arial Bold")", R"(<Run FontWeight="Bold" FontFamily="Arial")"},
                // An empty line between lines holds one empty run.
                {R"((\n *)<Paragraph ([^>]*)/>)",
                 R"($1<Paragraph $2>$1  <Run FontFamily="Arial" FontSize="24" Foreground="#FF000000" xml:lang="en-gb"/>$1</Paragraph>)"}}},
        Corpus{"every-kind.xml",
               {{R"(Left="40" Top="300" Width="64" Height="64")", R"(Left="22" Top="282" Width="100" Height="100")"},
                {R"(Left="200" Top="300" Width="64" Height="64")",
                 R"(Left="182" Top="282" Width="100" Height="100")"}}}),
    [](const ::testing::TestParamInfo<Corpus>& info) {
        std::string name = info.param.fixture;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace
