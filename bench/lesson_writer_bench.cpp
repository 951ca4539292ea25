// Building and writing a lesson of 200 pages of 50 objects each (20 ink drawings of 500
// points, 10 shapes, and 4 groups of 5 lines and circles), beside libxml2 building and saving
// a plain tree of exactly the same nodes and attributes, and the lesson's own content writer
// beside libxml2's formatted save of the same tree.

#include "BenchLesson.h"

#include "fileformat/QLContentWriter.h"
#include "model/QLConstants.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Times the making of a lesson model, its conversion to a libxml2 tree and the saving of that
// tree, with plain libxml2 doing like work for comparison. The lesson's createNode gives a root
// node, documentFor wraps it in an owned document, and a SavedFile writes that document to a
// temporary file. Work that a benchmark does not mean to measure stands before its loop. For the
// plain build, planOf first copies the lesson's tree into PlainNode values, from which plainTree
// makes new nodes in the timed rounds.
constexpr int kPages = QLConstants::MaxPageCount;

// Lets unique_ptr release a document with xmlFreeDoc, which frees the whole tree linked under it,
// so the nodes need no release of their own.
struct DocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using DocumentOwner = std::unique_ptr<xmlDoc, DocumentFree>;

std::unique_ptr<QLQuillora> buildLesson()
{
    auto root = std::make_unique<QLQuillora>();
    addBenchPages(*root->pageset(), kPages);
    return root;
}

// Takes over root: once it is linked in, the returned owner frees it with the document, so a
// caller must not free the node or hand it to a second document.
DocumentOwner documentFor(xmlNodePtr root)
{
    DocumentOwner document(xmlNewDoc(BAD_CAST "1.0"));
    // The document frees its encoding string along with itself, so the field needs a heap copy
    // from xmlStrdup; a pointer to the literal would be passed to the free function.
    document->encoding = xmlStrdup(BAD_CAST "utf-8");
    xmlDocSetRootElement(document.get(), root);
    return document;
}

// Owns one temporary file, named after the process id so that two runs at once do not write over
// each other. Repeated saves replace its contents, and the destructor removes it.
class SavedFile {
public:
    SavedFile()
        : mPath(std::filesystem::temp_directory_path() /
                ("lesson_writer_bench_" + std::to_string(::getpid()) + ".xml"))
    {
    }
    ~SavedFile() { std::filesystem::remove(mPath); }

    // Saves as the lesson package saves content.xml; the bytes written.
    long save(xmlDoc* document) const
    {
        // The last argument asks for indented output. The result is the byte count, or -1 on
        // failure.
        return xmlSaveFormatFileEnc(mPath.c_str(), document, "UTF-8", 1);
    }

    // Saves the same bytes through the lesson's own content writer; the bytes written.
    long saveOwn(const xmlDoc* document) const
    {
        std::string text;
        if (!formattedContentText(document, text))
            return -1;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file output falls within the caller's timed round. Binary mode keeps the line ends
        // as they are in the text.
        std::ofstream(mPath, std::ios::binary).write(text.data(), std::streamsize(text.size()));
        return long(text.size());
    }

private:
    std::filesystem::path mPath;
};

// The same tree for plain libxml2: each node's name, attributes and children.
struct PlainNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<PlainNode> children;
};

// Copies a subtree by recursion into strings of its own, so the plan stays valid after the source
// document is freed.
PlainNode planOf(xmlNodePtr node)
{
    PlainNode plan{reinterpret_cast<const char*>(node->name), {}, {}, {}};
    for (xmlAttrPtr attribute = node->properties; attribute; attribute = attribute->next) {
        // xmlNodeGetContent allocates a new string with entities already resolved. It must go back
        // through xmlFree, and only after emplace_back has copied it.
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute));
        plan.attributes.emplace_back(reinterpret_cast<const char*>(attribute->name),
                                     reinterpret_cast<const char*>(value));
        xmlFree(value);
    }
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            plan.children.push_back(planOf(child));
        else if (child->type == XML_TEXT_NODE)
            plan.text = reinterpret_cast<const char*>(child->content);
    }
    return plan;
}

// Builds detached nodes without a namespace, parents before children. The caller must give the
// returned node to a document, as documentFor does, or nothing will free it.
xmlNodePtr plainTree(const PlainNode& plan)
{
    xmlNodePtr node = xmlNewNode(nullptr, BAD_CAST plan.name.c_str());
    for (const auto& [name, value] : plan.attributes)
        xmlNewProp(node, BAD_CAST name.c_str(), BAD_CAST value.c_str());
    // xmlNewText takes the text unescaped and the save does the escaping, which suits the resolved
    // text held in the plan. An empty string adds no text node.
    if (!plan.text.empty())
        xmlAddChild(node, xmlNewText(BAD_CAST plan.text.c_str()));
    for (const PlainNode& child : plan.children)
        xmlAddChild(node, plainTree(child));
    return node;
}

void BM_LessonBuildAndWrite(benchmark::State& state)
{
    SavedFile file;
    prepareBenchLesson();
    long bytes = 0;
    for (auto _ : state) {
        // The lesson and its document are both destroyed at the end of the round, so the time
        // covers freeing them as well as building and saving.
        std::unique_ptr<QLQuillora> lesson = buildLesson();
        DocumentOwner document = documentFor(lesson->createNode());
        bytes = file.save(document.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}
BENCHMARK(BM_LessonBuildAndWrite)->Unit(benchmark::kMillisecond);

void BM_LessonBuild(benchmark::State& state)
{
    prepareBenchLesson();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildLesson());
}
BENCHMARK(BM_LessonBuild)->Unit(benchmark::kMillisecond);

void BM_LessonWriteBuiltModel(benchmark::State& state)
{
    SavedFile file;
    // The model is built once, outside the timing; the rounds cover createNode, the save and the
    // freeing of the tree.
    std::unique_ptr<QLQuillora> lesson = buildLesson();
    long bytes = 0;
    for (auto _ : state) {
        DocumentOwner document = documentFor(lesson->createNode());
        bytes = file.save(document.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}
BENCHMARK(BM_LessonWriteBuiltModel)->Unit(benchmark::kMillisecond);

// The built lesson's tree saved each round by `save`, which gives the bytes written.
void saveBuiltTree(benchmark::State& state, const std::function<long(xmlDoc*)>& save)
{
    std::unique_ptr<QLQuillora> lesson = buildLesson();
    DocumentOwner document = documentFor(lesson->createNode());
    long bytes = 0;
    for (auto _ : state)
        bytes = save(document.get());
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

void BM_LessonOwnWriterSave(benchmark::State& state)
{
    SavedFile file;
    // Capturing file by reference is sound because saveBuiltTree finishes its loop before this
    // function returns.
    saveBuiltTree(state, [&](xmlDoc* document) { return file.saveOwn(document); });
}
BENCHMARK(BM_LessonOwnWriterSave)->Unit(benchmark::kMillisecond);

// The raw cost: libxml2 building and saving the same nodes and attributes.
void BM_PlainLibxml2BuildAndSave(benchmark::State& state)
{
    SavedFile file;
    PlainNode plan;
    {
        // The inner block frees the lesson and its document before the timed loop starts, leaving
        // just the plan in memory.
        std::unique_ptr<QLQuillora> lesson = buildLesson();
        DocumentOwner document = documentFor(lesson->createNode());
        plan = planOf(xmlDocGetRootElement(document.get()));
    }
    long bytes = 0;
    for (auto _ : state) {
        DocumentOwner document = documentFor(plainTree(plan));
        bytes = file.save(document.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}
BENCHMARK(BM_PlainLibxml2BuildAndSave)->Unit(benchmark::kMillisecond);

void BM_PlainLibxml2Save(benchmark::State& state)
{
    SavedFile file;
    // Saves the same kind of prebuilt tree as BM_LessonOwnWriterSave, so the two results differ by
    // the writer and not by the building.
    saveBuiltTree(state, [&](xmlDoc* document) { return file.save(document); });
}
BENCHMARK(BM_PlainLibxml2Save)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
