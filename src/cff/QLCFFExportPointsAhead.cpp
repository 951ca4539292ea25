/*
 * Works out element facts and point-text numbers for an export before it asks for them. The reader
 * tasks and the export claim pages from one counter, fill the page's slot and publish it by
 * storing the page number there, which startPage() waits for. numbers() and facts() then search
 * the current page's slot forward from their last match and compute the answer on the spot when
 * nothing matches. startPage() must come before the lookups of its page, since it also moves the
 * window within which readers may refill slots.
 */
#include "cff/QLCFFExportPointsAhead.h"

#include "cff/QLCFFExport.h"
#include "cff/QLCFFPointText.h"
#include "model/QLDrawing.h"
#include "model/QLElementNameSpace.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLShapes.h"

#include <algorithm>
#include <new>

namespace {

// The element kinds that the export makes polylines of, by name as the export tells them.
const std::string* pointTextOf(const QLElement* element, const std::string& name)
{
    if (name == QLElementNameSpace::drawing) {
        auto* drawing = dynamic_cast<const QLDrawing*>(element);
        return drawing ? &drawing->points()->text() : nullptr;
    }
    if (name == QLElementNameSpace::cross || name == QLElementNameSpace::star
        || name == QLElementNameSpace::parallelogram || name == QLElementNameSpace::cyclicPolygon) {
        auto* shape = dynamic_cast<const QLPolygonShape*>(element);
        return shape ? &shape->points()->text() : nullptr;
    }
    return nullptr;
}

}  // namespace

QLCFFExportPointsAhead::QLCFFExportPointsAhead(const QLList<QLPage*>& pages)
    : mPages(pages)
{
    try {
        for (std::optional<QLTaskAside>& reader : mReaders)
            reader.emplace([this] { return readAhead(); });
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so a reader already started
        // has to be ended here, while the members it uses still exist.
        stop();
        throw;
    }
}

QLCFFExportPointsAhead::~QLCFFExportPointsAhead()
{
    stop();
}

void QLCFFExportPointsAhead::stop()
{
    // Relaxed order is enough because the release store to mCurrent follows: a reader that sees
    // the page count there also sees this flag.
    mStopped.store(true, std::memory_order_relaxed);
    // Wakes the readers that wait for a free slot.
    mCurrent.store(mPages.Count(), std::memory_order_release);
    mCurrent.notify_all();
    for (std::optional<QLTaskAside>& reader : mReaders)
        if (reader)
            reader->done();
}

void QLCFFExportPointsAhead::startPage(int index)
{
    // Release order keeps the export's reads of earlier slots ahead of a reader's refilling them.
    mCurrent.store(index, std::memory_order_release);
    // The readers that wait for a slot are woken every half round, which keeps them ahead.
    if (index % (kSlots / 2) == 0)
        mCurrent.notify_all();
    mPage = index;
    mNextText = 0;
    mNextElement = 0;
    // Pages start in order, so the counter is never behind `index`: a failed claim means that a
    // reader has already taken the page.
    if (claim(index)) {
        read(index);
        return;
    }
    Slot& slot = slotOf(index);
    // The slot may still show an older page: page 70 shares slot 6 with page 6. The number is
    // checked again after each wake-up.
    for (int page; (page = slot.page.load(std::memory_order_acquire)) != index;)
        slot.page.wait(page, std::memory_order_acquire);
}

std::span<const float> QLCFFExportPointsAhead::numbers(std::string_view text, std::vector<float>& scratch)
{
    // Before the first page mPage is -1, no valid index. Slot 0 is only named then, not read, as
    // the loop tests mPage first.
    Slot& slot = slotOf(std::max(mPage, 0));
    // A text matches by address and length, not by content. Lookups in the export's order hit
    // quickly, while going back to an earlier text misses and reads it again.
    for (std::size_t next = mNextText; mPage >= 0 && next < slot.texts.size(); ++next)
        if (const Text& read = slot.texts[next]; read.data == text.data() && read.size == text.size()) {
            mNextText = next + 1;
            return std::span<const float>(slot.numbers).subspan(read.start, read.count);
        }
    scratch = QLCFFPointText::numbersNotBelowZero(text);
    return scratch;
}

const QLCFFElementFacts& QLCFFExportPointsAhead::facts(const QLElement& element,
                                                        std::optional<QLCFFElementFacts>& scratch)
{
    Slot& slot = slotOf(std::max(mPage, 0));
    for (std::size_t next = mNextElement; mPage >= 0 && next < slot.elements.size(); ++next)
        if (slot.elements[next].element == &element) {
            mNextElement = next + 1;
            return slot.elements[next].facts;
        }
    return scratch.emplace(element);
}

bool QLCFFExportPointsAhead::claim(int page)
{
    // The exchange succeeds only while the counter still equals `page`, so one thread gets each
    // page. A failure overwrites just the local copy of the parameter.
    return mNextToRead.compare_exchange_strong(page, page + 1, std::memory_order_acq_rel);
}

bool QLCFFExportPointsAhead::readAhead()
{
    const int count = mPages.Count();
    // With the export on page 3 the readers get as far as page 66. Page 67 shares slot 3 and must
    // not be read until the export has left page 3.
    for (int page; (page = mNextToRead.load(std::memory_order_acquire)) < count;) {
        // The page's slot is free once the export is past the page that held it before.
        for (int current; page >= (current = mCurrent.load(std::memory_order_acquire)) + kSlots;)
            mCurrent.wait(current, std::memory_order_acquire);
        if (mStopped.load(std::memory_order_relaxed))
            break;
        // Another thread may have claimed the page during the wait; the loop then takes the
        // counter's new value.
        if (claim(page))
            read(page);
    }
    return true;
}

void QLCFFExportPointsAhead::read(int page)
{
    Slot& slot = slotOf(page);
    slot.texts.clear();
    slot.numbers.clear();
    slot.elements.clear();
    slot.ids.clear();
    try {
        readElements(*mPages.ElementAtIndex(page)->elementContainer(), slot);
        // The Ids are all copied: their views stay.
        for (Element& read : slot.elements)
            read.facts.id = std::string_view(slot.ids).substr(read.idStart, read.facts.id.size());
    } catch (const std::bad_alloc&) {
        // Read again by numbers() and facts() one at a time.
        slot.texts.clear();
        slot.elements.clear();
    }
    // Published even after a failed allocation, or startPage() would wait for ever. Release order
    // makes the slot's contents visible to its acquire load.
    slot.page.store(page, std::memory_order_release);
    slot.page.notify_one();
}

void QLCFFExportPointsAhead::readElements(const QLList<QLElement*>& elements, Slot& slot)
{
    for (const QLElement* element : elements) {
        const std::string name = element->name();
        // Members take the group's place in the lists, at any depth; the group itself gets no
        // entry.
        if (name == QLElementNameSpace::group) {
            if (auto* group = dynamic_cast<const QLGroup*>(element))
                readElements(*group->groupedElements(), slot);
            continue;
        }
        if (!QLCFFExport::converts(name))
            continue;
        slot.elements.push_back({element, QLCFFElementFacts(*element), slot.ids.size()});
        // Growing the string can move its buffer, so only the offset is kept until read() sets the
        // views. Ids "a1" and "b22" start at 0 and 2.
        slot.ids += slot.elements.back().facts.id;
        if (const std::string* text = pointTextOf(element, name)) {
            // A page's numbers lie end to end: after a text of 6 numbers, one of 4 gets start 6
            // and count 4.
            const std::size_t start = slot.numbers.size();
            QLCFFPointText::appendNumbersNotBelowZero(*text, slot.numbers);
            slot.texts.push_back({text->data(), text->size(), start, slot.numbers.size() - start});
        }
    }
}
