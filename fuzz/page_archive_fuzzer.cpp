// fuzz-links: ql_canvas
// Reads arbitrary bytes through the keyed unarchiver twice: as a page archive (a page file)
// and as "QL_Graphics_Object" data (the copied or dragged objects a paste reads), copies the
// objects as a paste does, archives what was read again, and frees it.

#include "PageArchiveRegistry.h"
#include "QtFuzzStartUp.h"

#include "canvas/QLCanvasDrawing.h"
#include "drawables/QLDrawableElement.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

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
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::ArchiveRegistry& registry = pageArchiveRegistry();
    if (const auto page = QLCanvasDrawing::drawingWithData(bytes, registry))
        page->drawingData(registry);
    const auto objects = platform::KeyedUnarchiver::unarchiveObjects<QLDrawableElement>(registry, bytes);
    if (objects) {
        QList<std::shared_ptr<QLDrawableElement>> copies;
        QList<const platform::Archivable*> roots;
        for (const auto& object : *objects) {
            copies.append(object->copy());
            roots.append(copies.last().get());
        }
        platform::KeyedArchiver::archivedData(registry, roots);
    }
    return 0;
}
