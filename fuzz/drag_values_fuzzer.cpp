// fuzz-links: ql_canvas
// Reads arbitrary bytes as each value a drag or paste carries to a page: the media item's
// identifier, a bank card, a symbol, pasted HTML and a list of dropped files.

#include "QtFuzzStartUp.h"

#include "canvas/QLDragPropertyLists.h"
#include "canvas/QLLayerClipboard.h"
#include "drawables/QLTextImport.h"
#include "platform/gui/Pasteboard.h"

#include <QGuiApplication>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ignoreQtMessages();
    startOffscreenApplication<QGuiApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QLDragPropertyLists::mediaIdentifier(bytes);
    QLDragPropertyLists::bankCard(bytes);
    QLDragPropertyLists::symbol(bytes);
    QLTextImport::fromHTML(QString::fromUtf8(bytes)).string();
    platform::Pasteboard pasteboard;
    pasteboard.declareTypes({platform::kPasteboardTypeFileNames});
    pasteboard.setData(bytes, platform::kPasteboardTypeFileNames);
    QLLayerClipboard::localFilesOfPasteboard(pasteboard);
    return 0;
}
