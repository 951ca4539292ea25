/*
 * Feeds content XML to a libxml2 text reader through a pull callback. Each raw piece goes through
 * the section splitter into a buffer, from which the reader takes bytes in whatever sizes it asks
 * for.
 */
#include "iwb/IWBContentReader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kRawPiece = 64 * 1024;

int readSource(void* source, char* bytes, int size)
{
    return static_cast<IWBContentSource*>(source)->read(bytes, size);
}

}  // namespace

int IWBContentSource::read(char* bytes, int size)
{
    if (size <= 0)
        return 0;
    // New raw bytes are fetched only when the buffer is used up: 100 pending bytes asked for 40 at
    // a time go out as 40, 40 and 20.
    if (mTaken == mPending.size()) {
        mPending.clear();
        mTaken = 0;
        mRaw.resize(kRawPiece);
        int got = mRead(mContext, mRaw.data(), kRawPiece);
        if (got <= 0)
            return got;
        mSplitter.feed(mRaw.data(), std::size_t(got), mPending);
    }
    std::size_t count = std::min(std::size_t(size), mPending.size() - mTaken);
    std::memcpy(bytes, mPending.data() + mTaken, count);
    mTaken += count;
    mDelivered += count;
    return int(count);
}

xmlTextReader* IWBContentSource::newReader()
{
    return IWBP_NewContentReader(readSource, this);
}

xmlTextReader* IWBP_NewContentReader(IWBReadBytes read, void* context)
{
    // No close callback is given, so freeing the reader leaves the context to its owner.
    return xmlReaderForIO(read, nullptr, context, nullptr, nullptr, XML_PARSE_NONET);
}
