#pragma once

#include <QString>

class QLUDocument;

// Opens the lesson's multimedia toolbar on its media banks.
void showMultimediaToolbar(QLUDocument& lesson);
// Puts the first movie and the first sound of the shipped banks on the page.
void dropShippedMovie(QLUDocument& lesson);
// "search<text>" ("searchcat"): the text typed into the multimedia toolbar's search field.
// False when the step is another one.
bool typeMediaSearch(QLUDocument& lesson, const QString& step);
// Presses the multimedia toolbar's scanner button with the built helper: the chooser shows.
void pressScannerButton(QLUDocument& lesson);
// Scans with the first scanner of the chooser: the helper shows the scanner's window.
void chooseFirstScanner();
// "recordvideo", "recordsound": presses the multimedia toolbar's record button; false for
// another step.
bool pressRecordButton(QLUDocument& lesson, const QString& step);
// "import:<file>,<file>": the files into the teacher's bank and onto the page, under the
// progress bar; false for another step.
bool importMediaFiles(QLUDocument& lesson, const QString& step);
