#pragma once

#include "model/QLList.h"
#include "model/QLTaskAside.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QLElement;
class QLPage;

// The numbers of the point texts that an export makes polylines of (drawings and polygon
// shapes, group members among them), read page by page on another thread ahead of the
// export, which takes the pages in turn. A page the reader has not started when the export
// reaches it is read by the export itself.
class QLCFFExportPointsAhead {
public:
    explicit QLCFFExportPointsAhead(const QLList<QLPage*>& pages);
    ~QLCFFExportPointsAhead();
    QLCFFExportPointsAhead(const QLCFFExportPointsAhead&) = delete;
    QLCFFExportPointsAhead& operator=(const QLCFFExportPointsAhead&) = delete;

    // Makes page `index` the one that numbers() answers from; pages start in order.
    void startPage(int index);
    // The numbers of a point text, as QLCFFPointText::numbersNotBelowZero reads them, until
    // the next page starts: those read ahead for the current page's text, or else read now
    // into `scratch`.
    std::span<const float> numbers(std::string_view text, std::vector<float>& scratch);

private:
    struct Text {
        const char* data;
        std::size_t size;
        std::size_t start;  // in the page's numbers
        std::size_t count;
    };
    struct Page {
        std::atomic<int> state{0};
        std::vector<Text> texts;  // in the export's order
        std::vector<float> numbers;
    };

    bool readAhead();
    void read(Page& page, int index);
    void readElements(const QLList<QLElement*>& elements, Page& page);

    const QLList<QLPage*>& mPages;
    std::unique_ptr<Page[]> mRead;
    std::atomic<bool> mStopped{false};
    Page* mCurrent = nullptr;
    std::size_t mNextText = 0;
    QLTaskAside mReader;  // last, so that it starts on the rest
};
