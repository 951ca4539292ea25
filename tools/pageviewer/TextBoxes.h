#pragma once

class QLCanvasView;

// Puts two text boxes on the view's page: a turned one with a bulleted list and a
// superscript, and one being typed into in place, with a superscript in its text.
void showTextBoxes(QLCanvasView& view);
