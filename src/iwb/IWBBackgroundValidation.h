#pragma once

// The last step of a load: every page's background rectangle and background images are
// checked and detached from the page's children, so that the page reaches them only
// through its background rectangle and background switch. 0, or -39 (a background element
// in a group), -40 (not first on its page), -42 (an image neither on its page nor in the
// page's first switch, or a switch holding other elements too), -10 (not a child of its page).
int IWBP_ValidateBackgroundElement();
