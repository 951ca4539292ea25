// fuzz-links: ql_canvas
// Writes the seeds of page_archive_fuzzer into the folder given: archives made by the keyed
// archiver of a page holding each kind of canvas object, and of copied objects as the
// "QL_Graphics_Object" data of a copy holds them.

#include "PageArchiveRegistry.h"
#include "QtFuzzStartUp.h"

#include "canvas/QLCanvasDrawing.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLShapeGroup.h"
#include "platform/KeyedArchiver.h"
#include "platform/gui/BezierPath.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

using Objects = QList<std::shared_ptr<QLDrawableElement>>;

std::shared_ptr<QLDrawableShape> box(const QRectF& frame)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(frame);
    return shape;
}

Objects sampleObjects()
{
    platform::BezierPath wave;
    wave.moveTo(QPointF(10, 10));
    // The end point comes first, then the two control points: the curve runs from (10, 10) to (90,
    // 40).
    wave.curveTo(QPointF(90, 40), QPointF(30, -20), QPointF(60, 70));
    wave.lineTo(QPointF(120, 15));
    auto turned = box(QRectF(200, 40, 80, 50));
    turned->rotateToAngle(0.5);
    // Five objects: a plain box, an oval, an open path, a rotated box and a group of two boxes.
    return {box(QRectF(10, 20, 100, 50)),
            QLDrawableShape::drawableShapeWithCanonicalPath(platform::BezierPath::ovalInRect(QLDrawableShape::unitRectAtOrigin())),
            QLDrawablePath::drawablePathWithPath(wave), turned,
            QLShapeGroup::groupWithObjects({box(QRectF(300, 300, 20, 20)), box(QRectF(340, 310, 30, 10))})};
}

bool writeSeed(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A write that takes fewer bytes than given, or returns -1, counts as failed, just like a file
    // that won't open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The list holds bare pointers and owns nothing, so the objects must outlive it.
QList<const platform::Archivable*> rootsOf(const Objects& objects)
{
    QList<const platform::Archivable*> roots;
    for (const auto& object : objects)
        roots.append(object.get());
    return roots;
}

}  // namespace

int main(int argc, char** argv)
{
    // Runs before the argument count is checked, because Qt takes the options it recognises out of
    // argc and argv.
    startOffscreenApplication<QGuiApplication>(&argc, &argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const platform::ArchiveRegistry& registry = pageArchiveRegistry();

    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    page->setPageID("page-1");
    page->addToClozeList("apple");
    auto layer = page->addNewLayer<QLElementOwnerLayer>();
    // Kept in a variable because the same objects are archived three ways: within the page,
    // together as copied objects, and one by one.
    const Objects objects = sampleObjects();
    for (const auto& object : objects)
        layer->addObject(object);

    // Stops at the first seed that can't be written, and the loop below then writes nothing.
    bool written = writeSeed(folder + "/page.cbor", page->drawingData(registry))
                   && writeSeed(folder + "/empty-page.cbor", QLCanvasDrawing::create(QSizeF(800, 600))->drawingData(registry))
                   && writeSeed(folder + "/copied-objects.cbor", platform::KeyedArchiver::archivedData(registry, rootsOf(objects)));
    // Gives each object an archive with a single root, object-0.cbor to object-4.cbor for the five
    // samples.
    for (int index = 0; written && index < objects.size(); ++index)
        written = writeSeed(folder + QStringLiteral("/object-%1.cbor").arg(index),
                            platform::KeyedArchiver::archivedData(registry, {objects[index].get()}));
    // 1 means a seed could not be written, as distinct from 2 for a wrong argument count.
    return written ? 0 : 1;
}
