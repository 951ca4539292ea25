#pragma once

// Where a model element's point list lies: relative to the element's box (lessons and saved
// selections) or on the page (IWB files). Each open and save road passes its own.
enum class QLPointPlacement { inBox, onPage };
