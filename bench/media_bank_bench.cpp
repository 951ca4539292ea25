// The media banks over an index of 10,000 items, each beside the bare work in the same run:
// - the keystrokes "c", "ca", "cat" through the adapter's text search, beside a loop doing
//   the same case-blind prefix test over the same titles and keywords for each text;
// - a parameter search of all banks and the seven media types, sorted, beside std::sort of
//   the same records, in the order the search gathers them, by compareSearchIndexNodes;
// - the first reading of the index, beside xmlReadFile and a walk of its elements.

#include "media/QLMediaService.h"
#include "media/QLMediaServiceAdopter.h"
#include "media/QLMediaText.h"
#include "media/QLSearchIndexFileParser.h"
#include "media/QLSearchIndexNode.h"
#include "platform/LocalizedString.h"

#include <libxml/parser.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <strings.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Measures text search, parameter search and index reading over a generated media index, each
// paired with a hand-written loop that does the bare work. The resources function writes the index
// on first use, and service opens one shared QLMediaService on that folder. The search benchmarks
// go through this service or an adapter on it, while the reading and sorting ones open the index
// file with their own parser. The main function creates the Qt application first and removes the
// folder after the last benchmark.
constexpr int kItems = 10000;
// The index generator picks from this list with item % 7 and from kWords with item % 10, so those
// divisors must change together with the lengths of the lists.
const char* const kTypes[] = {"Documents", "Photos", "Illustrations", "Audio", "Video", "Interactive", "QuilloraContent"};
// The typed texts narrow step by step over these words: "c" begins five of them, "ca" four (cat,
// car, castle, camera) and "cat" one.
const char* const kWords[] = {"cat", "dog", "car", "castle", "apple", "cloud", "tree", "camera", "music", "atlas"};

// A resources folder with one system bank of kItems items, made once.
const fs::path& resources()
{
    // A static set by a lambda call runs the generator once, on the first call. The index stream
    // closes as the lambda returns, so the file is complete before a caller gets the folder.
    static const fs::path folder = [] {
        const fs::path root = fs::temp_directory_path() / ("ql-media-bench-" + std::to_string(getpid()));
        fs::create_directories(root / "Media");
        fs::create_directories(root / "Widgets");
        std::ofstream index(root / "Media/MediaIndex.xml", std::ios::binary);
        index << "<?xml version=\"1.0\" encoding=\"utf-8\"?><Resources>";
        for (int item = 0; item < kItems; ++item) {
            // Different divisors mix the fields. Item 123 gets type Video (123 % 7 = 4), Category
            // 6, the title "castle car 123" and the keywords "dog, camera" (41 % 10 = 1 and 17 %
            // 10 = 7).
            const std::string id = "item-" + std::to_string(item);
            index << "<Resource Id=\"" << id << "\" Compressed=\"false\" Type=\"" << kTypes[item % 7]
                  << "\" Category=\"Category " << item % 13 << "\"><Title>" << kWords[item % 10] << ' '
                  << kWords[(item / 10) % 10] << ' ' << item << "</Title><Target>" << id << "/file</Target><Thumbnail>"
                  << id << "/thumbnail.jpg</Thumbnail><Keywords>" << kWords[(item / 3) % 10] << ", "
                  << kWords[(item / 7) % 10] << "</Keywords></Resource>";
        }
        index << "</Resources>";
        return root;
    }();
    return folder;
}

std::string indexPath()
{
    return (resources() / "Media/MediaIndex.xml").string();
}

QLMediaService& service()
{
    // Built on first use and then shared, so anything the service keeps from one search is still
    // there for later benchmarks.
    static QLMediaService shared(resources().string(), (resources() / "custom").string());
    return shared;
}

QVariantMap allParameters()
{
    QStringList types;
    for (const char* type : kTypes)
        types << QString::fromLatin1(type);
    return {{keyMediaBankName, platform::localizedString("AllMediaBank")},
            {keyCategoryName, platform::localizedString("AllCategory")},
            {keyTypes, types}};
}

const QLList<std::string>& sevenTypes()
{
    static QLList<std::string> types;
    // The list is filled only while it is empty; later calls return the same seven entries instead
    // of adding them again.
    if (types.Count() == 0)
        for (const char* type : kTypes)
            types.AddElement(type);
    return types;
}

void BM_Keystrokes(benchmark::State& state)
{
    QLMediaServiceAdopter adopter(kResourceTypeMedia, service());
    adopter.setMSearchParameters(allParameters());
    for (auto _ : state) {
        // The reset and the full search run with the clock stopped. The timed part is the three
        // text searches and the count, and each round starts from the same sequence of calls.
        state.PauseTiming();
        adopter.clearRecentListSearchList();
        adopter.doSearch();
        state.ResumeTiming();
        for (const char* typed : {"c", "ca", "cat"})
            adopter.searchWithString(QString::fromLatin1(typed));
        benchmark::DoNotOptimize(adopter.numberOfMedias());
    }
}
BENCHMARK(BM_Keystrokes);

bool startsWithCaseBlind(const std::string& text, std::size_t from, std::size_t end, const std::string& prefix)
{
    // The length test comes first so that a match cannot run past end into the next keyword. It is
    // an unsigned subtraction, so from must not exceed end.
    return end - from >= prefix.size() && strncasecmp(text.c_str() + from, prefix.c_str(), prefix.size()) == 0;
}

// The same test over the same titles and keywords, every text over the whole list.
void BM_KeystrokesBare(benchmark::State& state)
{
    const auto list = service().createSearchListWithParameters(kResourceTypeMedia, nullptr, "", "", sevenTypes());
    std::vector<std::pair<std::string, std::string>> items;
    // Titles and keywords are copied out before the loop, which leaves the timed rounds with
    // string comparison alone.
    for (QLSearchIndexNode* node : *list)
        items.emplace_back(node->title(), node->ValueForKey("Keywords"));
    for (auto _ : state) {
        std::size_t found = 0;
        for (const std::string prefix : {"c", "ca", "cat"}) {
            for (const auto& [title, keywords] : items) {
                bool match = startsWithCaseBlind(title, 0, title.size(), prefix);
                // Walks the comma-separated keywords until one matches. For "dog, camera" and
                // "ca", the first pass tests "dog" at 0 to 3; the second starts at 4, skips the
                // space and matches "camera" at 5. After the last keyword, from becomes size + 1
                // and ends the loop.
                for (std::size_t from = 0; !match && from <= keywords.size();) {
                    std::size_t comma = keywords.find(',', from);
                    comma = comma == std::string::npos ? keywords.size() : comma;
                    while (from < comma && keywords[from] == ' ')
                        ++from;
                    match = startsWithCaseBlind(keywords, from, comma, prefix);
                    from = comma + 1;
                }
                found += match;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_KeystrokesBare);

void BM_ParameterSearch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(service().createSearchListWithParameters(kResourceTypeMedia, nullptr, "", "", sevenTypes()));
}
BENCHMARK(BM_ParameterSearch);

void BM_ParameterSearchBareSort(benchmark::State& state)
{
    // The same records in the order the search gathers them (by type and category).
    QLSearchIndexFileParser reader(indexPath(), false);
    const auto list = reader.createSearchListWithParameters("", "", sevenTypes());
    // These are bare pointers to records obtained through reader and list, so both are kept in
    // scope until the loop is over.
    const std::vector<QLSearchIndexNode*> records(list->begin(), list->end());
    for (auto _ : state) {
        // Sorting a fresh copy gives std::sort the gathered order in each round; sorting in place
        // would hand it sorted input from the second round on. The copying of the pointers is part
        // of the time.
        std::vector<QLSearchIndexNode*> sorted = records;
        std::sort(sorted.begin(), sorted.end(), QLMediaText::compareSearchIndexNodes);
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_ParameterSearchBareSort);

void BM_FirstReading(benchmark::State& state)
{
    // Asking for the path here writes the index if it does not exist yet, which keeps that work
    // out of the timing.
    const std::string path = indexPath();
    for (auto _ : state) {
        // A new parser each round means that no state held in an earlier parser object can shorten
        // the reading.
        QLSearchIndexFileParser reader(path, false);
        benchmark::DoNotOptimize(reader.itemCount());
    }
}
BENCHMARK(BM_FirstReading);

void BM_FirstReadingBare(benchmark::State& state)
{
    const std::string path = indexPath();
    for (auto _ : state) {
        xmlDoc* document = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
        std::size_t elements = 0;
        // Visits the children of each Resource, four elements apiece (Title, Target, Thumbnail,
        // Keywords), so 10,000 items give a count of 40,000.
        for (xmlNode* item = xmlDocGetRootElement(document)->children; item != nullptr; item = item->next)
            for (xmlNode* child = item->children; child != nullptr; child = child->next)
                elements += child->type == XML_ELEMENT_NODE;
        benchmark::DoNotOptimize(elements);
        xmlFreeDoc(document);
    }
}
BENCHMARK(BM_FirstReadingBare);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, so leftover files do not
    // change the exit code.
    fs::remove_all(resources(), ignored);
    return 0;
}
