#pragma once

#include "drawables/QLRichText.h"

#include <QStringList>

#include <optional>

namespace platform {
class Pasteboard;
}

// Text that comes into text boxes from outside: RTF, HTML and plain text, kept to the
// attributes a text box has.
namespace QLTextImport {

// The pasteboard types text is taken from, in order of preference.
QStringList pasteboardTypes();
// Outside data: see platform::RTFReader for its bounds.
QLRichText fromRTF(const QByteArray& rtf);
// Loads no file or URL the HTML names; pictures and other objects are left out.
QLRichText fromHTML(const QString& html);
// The first text type the pasteboard holds; null when it holds none.
std::optional<QLRichText> fromPasteboard(const platform::Pasteboard& pasteboard);

}  // namespace QLTextImport
