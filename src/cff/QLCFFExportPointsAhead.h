#pragma once

#include "cff/QLCFFElementFacts.h"
#include "model/QLList.h"
#include "model/QLTaskAside.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QLElement;
class QLPage;

// The facts of the elements that an export makes (group members among them) and the numbers
// of the point texts that it makes polylines of (drawings and polygon shapes), read page by
// page on two other threads up to a number of pages ahead of the export, which takes the
// pages in turn. A page no reader has started when the export reaches it is read by the
// export itself. The pages take turns in slots that keep their memory, so that the readers
// mostly write to memory that is already there.
class QLCFFExportPointsAhead {
public:
    explicit QLCFFExportPointsAhead(const QLList<QLPage*>& pages);
    ~QLCFFExportPointsAhead();
    QLCFFExportPointsAhead(const QLCFFExportPointsAhead&) = delete;
    QLCFFExportPointsAhead& operator=(const QLCFFExportPointsAhead&) = delete;

    // Makes page `index` the one that numbers() answers from; pages start in order, from 0.
    void startPage(int index);
    // The numbers of a point text, as QLCFFPointText::numbersNotBelowZero reads them, until
    // the next page starts: those read ahead for the current page's text, or else read now
    // into `scratch`.
    std::span<const float> numbers(std::string_view text, std::vector<float>& scratch);
    // The facts of an element, until the next page starts: those read ahead for the current
    // page's element, their Id a copy, or else read now into `scratch`.
    const QLCFFElementFacts& facts(const QLElement& element, std::optional<QLCFFElementFacts>& scratch);

private:
    struct Text {
        const char* data;
        std::size_t size;
        std::size_t start;  // in the slot's numbers
        std::size_t count;
    };
    struct Element {
        const QLElement* element;
        QLCFFElementFacts facts;
        std::size_t idStart;  // in the slot's Ids
    };
    struct Slot {
        std::atomic<int> page{-1};  // the page whose texts the slot holds once read
        std::vector<Text> texts;  // in the export's order
        std::vector<float> numbers;
        std::vector<Element> elements;  // in the export's order
        std::string ids;
    };

    // The export wakes the readers that wait for a slot every half round, a system call each.
    static constexpr int kSlots = 64;
    static constexpr int kReaders = 2;

    Slot& slotOf(int page) { return mSlots[page % kSlots]; }
    // Ends the readers, waiting for them.
    void stop();
    bool claim(int page);
    bool readAhead();
    void read(int page);
    void readElements(const QLList<QLElement*>& elements, Slot& slot);

    const QLList<QLPage*>& mPages;
    Slot mSlots[kSlots];
    std::atomic<int> mNextToRead{0};
    // The page the export is on: the slots of the pages before it are free again.
    std::atomic<int> mCurrent{0};
    std::atomic<bool> mStopped{false};
    int mPage = -1;  // the export's own copy of mCurrent, -1 before the first page
    std::size_t mNextText = 0;
    std::size_t mNextElement = 0;
    std::optional<QLTaskAside> mReaders[kReaders];  // started once the rest is made
};
