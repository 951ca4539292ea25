#pragma once

#include <QString>

#include <string>

// What the lesson text converters carry from one paragraph to the next while one text box
// is converted. Each text box is converted with a state of its own, so texts never share
// list numbers or positions.
struct QLTextConversionState {
    // Reading: the marker format of the list being read (empty outside a list) and the
    // number of its items read so far.
    QString listMarkerFormat;
    int listCounter = 0;

    // Writing: where the last paragraph written ended, where the list being written started
    // (-1 outside a list), and the plain text of every run so far.
    int prevLength = 0;
    int listStartLoc = -1;
    std::string textContent;
};
