#include "cff/QLCFFExportPointsAhead.h"

#include "cff/QLCFFPointText.h"
#include "model/QLDrawing.h"
#include "model/QLElementNameSpace.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLShapes.h"

#include <new>

namespace {

constexpr int kWaiting = 0;
constexpr int kReading = 1;
constexpr int kRead = 2;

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

bool claim(std::atomic<int>& state)
{
    int waiting = kWaiting;
    return state.compare_exchange_strong(waiting, kReading, std::memory_order_acquire);
}

}  // namespace

QLCFFExportPointsAhead::QLCFFExportPointsAhead(const QLList<QLPage*>& pages)
    : mPages(pages), mRead(new Page[std::size_t(pages.Count())]), mReader([this] { return readAhead(); })
{
}

QLCFFExportPointsAhead::~QLCFFExportPointsAhead()
{
    mStopped.store(true, std::memory_order_relaxed);
    mReader.done();
}

void QLCFFExportPointsAhead::startPage(int index)
{
    if (mCurrent) {
        std::vector<Text>().swap(mCurrent->texts);
        std::vector<float>().swap(mCurrent->numbers);
    }
    mCurrent = &mRead[std::size_t(index)];
    mNextText = 0;
    if (claim(mCurrent->state)) {
        read(*mCurrent, index);
        return;
    }
    for (int state; (state = mCurrent->state.load(std::memory_order_acquire)) != kRead;)
        mCurrent->state.wait(state, std::memory_order_acquire);
}

std::span<const float> QLCFFExportPointsAhead::numbers(std::string_view text, std::vector<float>& scratch)
{
    for (std::size_t next = mNextText; mCurrent && next < mCurrent->texts.size(); ++next)
        if (const Text& read = mCurrent->texts[next]; read.data == text.data() && read.size == text.size()) {
            mNextText = next + 1;
            return std::span<const float>(mCurrent->numbers).subspan(read.start, read.count);
        }
    scratch = QLCFFPointText::numbersNotBelowZero(text);
    return scratch;
}

bool QLCFFExportPointsAhead::readAhead()
{
    const int count = mPages.Count();
    for (int index = 0; index < count && !mStopped.load(std::memory_order_relaxed); ++index)
        if (claim(mRead[std::size_t(index)].state))
            read(mRead[std::size_t(index)], index);
    return true;
}

void QLCFFExportPointsAhead::read(Page& page, int index)
{
    try {
        readElements(*mPages.ElementAtIndex(index)->elementContainer(), page);
    } catch (const std::bad_alloc&) {
        // Read again by numbers() one text at a time.
        page.texts.clear();
    }
    page.state.store(kRead, std::memory_order_release);
    page.state.notify_one();
}

void QLCFFExportPointsAhead::readElements(const QLList<QLElement*>& elements, Page& page)
{
    for (const QLElement* element : elements) {
        const std::string name = element->name();
        if (name == QLElementNameSpace::group) {
            if (auto* group = dynamic_cast<const QLGroup*>(element))
                readElements(*group->groupedElements(), page);
        } else if (const std::string* text = pointTextOf(element, name)) {
            const std::size_t start = page.numbers.size();
            QLCFFPointText::appendNumbersNotBelowZero(*text, page.numbers);
            page.texts.push_back({text->data(), text->size(), start, page.numbers.size() - start});
        }
    }
}
