#pragma once

// The families of elements that the reader handles, each in a file of its own. A family's
// function registers its handlers; QLReaderHandlers::shared() calls every function listed in
// kReaderFamilies (QLReaderHandlers.cpp).

class QLReaderHandlers;

// "Page" and "Elements" (QLPageTags.cpp).
void addPageHandlers(QLReaderHandlers& handlers);
