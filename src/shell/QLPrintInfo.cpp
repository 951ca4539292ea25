/*
 * Keeps one high-resolution printer, made on first use and never deleted, as the holder of print
 * settings, and copies settings between printers.
 */
#include "shell/QLPrintInfo.h"

#include <QPrinter>

namespace QLPrintInfo {

QPrinter& sharedPrintInfo()
{
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

void copyPrintSettings(const QPrinter& from, QPrinter& to)
{
    to.setOutputFormat(from.outputFormat());
    // Setting a valid printer name switches a QPrinter to native output, so the name is left out
    // for PDF.
    if (from.outputFormat() == QPrinter::NativeFormat)
        to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
}

}  // namespace QLPrintInfo
