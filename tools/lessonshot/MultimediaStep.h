#pragma once

class QLUDocument;

// Opens the lesson's multimedia toolbar on its media banks.
void showMultimediaToolbar(QLUDocument& lesson);
// Puts the first movie and the first sound of the shipped banks on the page.
void dropShippedMovie(QLUDocument& lesson);
