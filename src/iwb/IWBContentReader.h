#pragma once

#include "iwb/IWBSectionSplitter.h"

#include <libxml/xmlreader.h>

#include <string>

// As an xmlInputReadCallback: up to `size` bytes, 0 at the end, -1 on failure.
using IWBReadBytes = int (*)(void* context, char* bytes, int size);

// The bytes of content XML from a source of raw bytes, rewritten by a section splitter on
// their way to libxml2, so that the parse stays linear in the content's size.
class IWBContentSource {
public:
    IWBContentSource(IWBReadBytes read, void* context) : mRead(read), mContext(context) {}
    IWBContentSource(const IWBContentSource&) = delete;
    IWBContentSource& operator=(const IWBContentSource&) = delete;

    int read(char* bytes, int size);
    // Bytes handed out so far.
    std::size_t delivered() const { return mDelivered; }
    // A reader of the content (IWBP_NewContentReader); the source outlives it.
    xmlTextReader* newReader();

private:
    IWBReadBytes mRead;
    void* mContext;
    IWBSectionSplitter mSplitter;
    std::string mRaw;
    std::string mPending;
    std::size_t mTaken = 0;  // bytes of mPending handed out
    std::size_t mDelivered = 0;
};

// A text reader over content bytes already split, as the library reads content: no network,
// no DTD loading, no entity substitution. Null when it cannot be made.
xmlTextReader* IWBP_NewContentReader(IWBReadBytes read, void* context);
