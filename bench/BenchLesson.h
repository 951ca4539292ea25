#pragma once

// The lesson the reading and writing benchmarks share.

class QLPageset;

// Makes the point texts of the pages once, so that a measured loop does not.
void prepareBenchLesson();

// Appends `pages` pages of 50 objects each (20 ink drawings of 500 points, 10 shapes, and 4
// groups of 5 lines and circles): about 165 kB of content.xml a page.
void addBenchPages(QLPageset& pageset, int pages);
