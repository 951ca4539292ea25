// Reading a text box whose flow document holds 100, 1,000 and 10,000 runs, beside the raw
// cost of the same parsing: libxml2 SAX over the same content.xml, and over the CDATA
// section again, with empty handlers.

#include "fileformat/QLDocument.h"

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A lesson of one page holding one text box of `runs` runs in one paragraph, as the writer
// lays it out.
std::string textBoxLesson(int runs)
{
    std::string lesson = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Quillora Version=\"1.0\">\n  <Pageset>\n"
                         "    <Page Id=\"page-1\" Color=\"#FFFFFFFF\">\n      <WordWallet/>\n"
                         "      <Text Id=\"text-1\" AutoResize=\"false\">\n        <Behaviors/>\n"
                         "        <ReadOnly>false</ReadOnly>\n        <Content><![CDATA[\n<FlowDocument "
                         "FontFamily=\"Arial\" FontSize=\"10\">\n  <Paragraph TextAlignment=\"Left\" xml:lang=\"en-gb\">\n";
    for (int index = 0; index < runs; ++index)
        lesson += "    <Run FontWeight=\"Bold\" FontSize=\"24\" xml:lang=\"en-gb\">word " + std::to_string(index) +
                  " &amp; &lt;more&gt; </Run>\n";
    return lesson + "  </Paragraph>\n</FlowDocument>\n]]></Content>\n      </Text>\n    </Page>\n  </Pageset>\n"
                    "</Quillora>\n";
}

// The lesson's content.xml, written once per size.
std::string contentFile(int runs)
{
    static std::map<int, std::string> written;
    auto [entry, added] = written.try_emplace(runs);
    if (added) {
        fs::path folder = fs::temp_directory_path() / ("ql-reader-bench-" + std::to_string(getpid()));
        fs::create_directories(folder);
        entry->second = (folder / ("content-" + std::to_string(runs) + ".xml")).string();
        std::ofstream(entry->second, std::ios::binary) << textBoxLesson(runs);
    }
    return entry->second;
}

void BM_ReadTextBoxRuns(benchmark::State& state)
{
    std::string path = contentFile(int(state.range(0)));
    for (auto _ : state) {
        QLDocument document;
        if (document.initializeForParsing(path.c_str()) != QLParseOutcome::read)
            state.SkipWithError("read failed");
    }
    state.SetComplexityN(state.range(0));
}

void emptyCdataBlock(void*, const xmlChar* value, int length)
{
    xmlSAXHandler inner{};
    inner.initialized = XML_SAX2_MAGIC;
    xmlSAXUserParseMemory(&inner, nullptr, reinterpret_cast<const char*>(value), length);
}

void BM_RawSaxParseTextBoxRuns(benchmark::State& state)
{
    std::string path = contentFile(int(state.range(0)));
    xmlSAXHandler outer{};
    outer.initialized = XML_SAX2_MAGIC;
    outer.cdataBlock = emptyCdataBlock;
    for (auto _ : state)
        benchmark::DoNotOptimize(xmlSAXUserParseFile(&outer, nullptr, path.c_str()));
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ReadTextBoxRuns)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(BM_RawSaxParseTextBoxRuns)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
