#pragma once

// Posts "ToolBarSlectionToolIsChanged" on the default centre with the tag under "tag".
void postToolSelectionChanged(int tag);
