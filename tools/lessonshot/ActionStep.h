#pragma once

#include <QString>

class QLUDocument;

// "action<kind>": two filled rectangles on the page, the first selected, and the dialog of
// the action kind opened for it; "actionpick": the hide-reveal dialog on another object
// with its picker dragged over the second rectangle, which shows the picking highlight;
// "effect<type>": the settings dialog of the effect type for the first rectangle.
void openActionDialog(QLUDocument& lesson, const QString& step);
