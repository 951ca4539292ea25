#pragma once

class QLCanvasView;

// Puts a number line, a number grid and a graph with their number labels, a fraction and
// one card of each kind on the view's page.
void showWidgets(QLCanvasView& view);
