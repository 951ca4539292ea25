#pragma once

// The families of elements that the reader handles, each in a file of its own. A family's
// function registers its handlers; QLReaderHandlers::shared() calls every function listed in
// kReaderFamilies (QLReaderHandlers.cpp).

class QLReaderHandlers;

// "Pageset", "Page", "Elements", "Size", "Width", "Height", "BackgroundImage", "Group"
// (QLStructureTags.cpp).
void addStructureHandlers(QLReaderHandlers& handlers);
// The shapes, lines and drawings, "Stroke", the effects, "Behaviors" and the actions
// (QLObjectPartTags.cpp).
void addObjectPartHandlers(QLReaderHandlers& handlers);
// The media objects, the cards, "Source" and "State" (QLMediaTags.cpp).
void addMediaHandlers(QLReaderHandlers& handlers);
// "WordWallet", "Word", "IsSymbol" (QLWordWalletTags.cpp).
void addWordWalletHandlers(QLReaderHandlers& handlers);
// Text boxes and their flow documents (QLRichTextTags.cpp).
void addRichTextHandlers(QLReaderHandlers& handlers);
// Graphs, number lines and grids, fractions and their labels (QLMathsWidgetTags.cpp).
void addMathsWidgetHandlers(QLReaderHandlers& handlers);
