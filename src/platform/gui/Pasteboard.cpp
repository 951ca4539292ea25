/*
 * Gives one interface to two kinds of pasteboard: one that holds its own QMimeData and one that
 * stands for the system clipboard. Reads go through contents, which picks the source. Writing
 * starts with declareTypes, which empties the board and records the types that setData then
 * accepts. drag carries a copy of the contents, so later changes to the board do not reach it.
 */
#include "platform/gui/Pasteboard.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>

namespace platform {

Pasteboard::Pasteboard()
    : mOwn(std::make_unique<QMimeData>())
{
}

// mOwn stays null for the system board, so methods test mSystem before they touch it.
Pasteboard::Pasteboard(bool system)
    : mSystem(system)
{
}

Pasteboard::~Pasteboard() = default;

Pasteboard& Pasteboard::general()
{
    // Never deleted, so the reference stays valid while other static objects are destroyed at
    // exit.
    static Pasteboard* board = new Pasteboard(true);
    return *board;
}

const QMimeData* Pasteboard::contents() const
{
    if (!mSystem)
        return mOwn.get();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard owns this object and may replace it when its content changes, so callers use
    // the pointer at once and do not keep it.
    return clipboard != nullptr ? clipboard->mimeData() : nullptr;
}

QStringList Pasteboard::types() const
{
    const QMimeData* data = contents();
    if (data == nullptr)
        return {};
    QStringList result = data->formats();
    if (data->hasImage() && !result.contains(kPasteboardTypeTIFF))
        result.append(kPasteboardTypeTIFF);
    return result;
}

QString Pasteboard::availableTypeFromArray(const QStringList& wanted) const
{
    const QStringList offered = types();
    // The caller's order decides: for wanted A, B and a board that offers B, A the answer is A.
    for (const QString& type : wanted)
        if (offered.contains(type))
            return type;
    return QString();
}

void Pasteboard::declareTypes(const QStringList& types)
{
    // Replaces the earlier list, so types declared before must be named again to be accepted.
    mDeclared = types;
    if (mSystem) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setMimeData(new QMimeData());
    } else {
        mOwn = std::make_unique<QMimeData>();
    }
}

bool Pasteboard::setData(const QByteArray& data, const QString& type)
{
    if (!mDeclared.contains(type))
        return false;
    if (!mSystem) {
        mOwn->setData(type, data);
        return true;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    // The clipboard owns its contents: add to a copy and hand that over.
    auto next = std::make_unique<QMimeData>();
    // Carries over what earlier setData calls stored; without this, each call would leave only its
    // own type on the clipboard.
    if (const QMimeData* current = clipboard->mimeData())
        for (const QString& format : current->formats())
            next->setData(format, current->data(format));
    // Set after the copying, so new data replaces older data of the same type.
    next->setData(type, data);
    clipboard->setMimeData(next.release());
    return true;
}

QByteArray Pasteboard::dataForType(const QString& type) const
{
    const QMimeData* data = contents();
    return data != nullptr ? data->data(type) : QByteArray();
}

std::unique_ptr<QMimeData> Pasteboard::mimeDataCopy() const
{
    const QMimeData* data = contents();
    // A board without formats gives null just as a missing clipboard does, and drag then makes no
    // QDrag.
    if (data == nullptr || data->formats().isEmpty())
        return nullptr;
    auto copy = std::make_unique<QMimeData>();
    for (const QString& format : data->formats())
        copy->setData(format, data->data(format));
    return copy;
}

std::unique_ptr<QDrag> Pasteboard::drag(QObject* source, const QImage& image, QPoint hotSpot) const
{
    std::unique_ptr<QMimeData> data = mimeDataCopy();
    if (data == nullptr || source == nullptr)
        return nullptr;
    auto result = std::make_unique<QDrag>(source);
    // The QDrag takes ownership of the data, hence the release.
    result->setMimeData(data.release());
    if (!image.isNull())
        result->setPixmap(QPixmap::fromImage(image));
    result->setHotSpot(hotSpot);
    return result;
}

}  // namespace platform
