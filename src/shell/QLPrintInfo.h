#pragma once

class QPrinter;

// The print settings the next print starts from: the choices of the last print that ran to
// its end.
namespace QLPrintInfo {

QPrinter& sharedPrintInfo();
// Printer, output file and format, paper and margins, copies, colour, duplex.
void copyPrintSettings(const QPrinter& from, QPrinter& to);

}  // namespace QLPrintInfo
