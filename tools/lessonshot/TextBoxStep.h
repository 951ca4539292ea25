#pragma once

class QLUDocument;

// Drags a text box out with the text tool on the lesson's page, types three lines with
// superscripts into it, bullets them, ends the edit and turns the box.
void typeTurnedTextBox(QLUDocument& lesson);
