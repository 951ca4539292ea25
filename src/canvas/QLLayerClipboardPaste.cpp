// Pasting content other than canvas objects: pictures, their files and text, onto the page
// or into the text being edited.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerClipboard.h"
#include "canvas/QLLessonServices.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLTextImport.h"
#include "geometry/ColorAdditions.h"
#include "platform/gui/Pasteboard.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

namespace {

// Content is sorted by its pasteboard type and ends up either on the page or at the cursor of a
// text editor. On the page, canvas objects and listed files are handed to the layer, text becomes
// a growing box, and bare picture data goes to the lesson as PNG. The editor route sends pictures
// back to the page route and gives text the lesson's font and colour before inserting it. Both
// entry points do nothing while the layer is locked or hidden.
constexpr double kPastedTextBoxSide = 50.0;

bool isTextType(const QString& type)
{
    return type == platform::kPasteboardTypeString || type == platform::kPasteboardTypeRTF
           || type == platform::kPasteboardTypeRTFD;
}

}  // namespace

QStringList QLLayerClipboard::localFilesOfPasteboard(const platform::Pasteboard& pasteboard)
{
    QStringList files;
    const QList<QByteArray> lines = pasteboard.dataForType(platform::kPasteboardTypeFileNames).split('\n');
    for (QByteArray line : lines) {
        // Trimming also removes the carriage return that is left when the list uses CR LF line
        // ends. Lines that start with a hash are comments in a URL list.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url(QString::fromUtf8(line), QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile())
            continue;
        const QFileInfo file(url.toLocalFile());
        // Missing files and folders are dropped silently, so the result can be empty although the
        // pasteboard listed something. The order of the list is kept.
        if (file.exists() && !file.isDir())
            files.append(file.absoluteFilePath());
    }
    return files;
}

// The name and the size fall back separately: a lesson with a font name but a size of 0, asked
// with Arial and 24, gives its own font at 24.
std::pair<QString, int> QLLayerClipboard::documentFontOr(const QString& name, int size) const
{
    const QLCanvasDocument* lesson = mLayer.document();
    const QString current = lesson != nullptr ? lesson->currentFontName() : QString();
    const int currentSize = lesson != nullptr ? lesson->currentFontSize() : -1;
    // A fresh lesson has no size (0); mixed sizes are -1.
    return {current.isEmpty() ? name : current, currentSize <= 0 ? size : currentSize};
}

platform::Color QLLayerClipboard::pastedTextColour() const
{
    // Clear text would not show: the text takes black then.
    const QLCanvasDocument* lesson = mLayer.document();
    return shownColorOrBlack(lesson != nullptr ? lesson->textFillColor() : std::nullopt, std::nullopt);
}

void QLLayerClipboard::addContentFromPasteboard(const platform::Pasteboard& pasteboard, double dx, double dy)
{
    if (mLayer.lockedOrHidden())
        return;
    // Picture data of any readable format stands where the types name TIFF.
    const QString type = pasteboard.availableTypeFromArray(mLayer.pasteTypes());
    if (type == kQLDrawableObjectPasteboardType) {
        mLayer.addObjectsFromPasteboard(pasteboard, dx, dy);
        return;
    }
    if (isTextType(type)) {
        // Text that cannot be read adds nothing, and the picture route is not tried in its place.
        if (const std::optional<QLRichText> text = QLTextImport::fromPasteboard(pasteboard))
            createAutoResizeTextBoxWithAttributedString(*text);
        return;
    }
    // The picture has to be readable even when files are listed, because this test comes before
    // the file list is looked at.
    const std::shared_ptr<QLImageShape> image = QLImageShape::imageShapeWithPasteboard(pasteboard);
    if (image == nullptr)
        return;
    if (pasteboard.types().contains(platform::kPasteboardTypeFileNames)) {
        for (const QString& file : localFilesOfPasteboard(pasteboard))
            mLayer.addFile(file);
        return;
    }
    QLLessonServices* lesson = mLayer.lessonServices();
    if (lesson == nullptr)
        return;
    QByteArray png;
    // The buffer writes straight into the byte array, which is declared first so that it outlives
    // the buffer.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image->image().save(&buffer, "PNG");
    lesson->insertImageWithData(png);
}

void QLLayerClipboard::createAutoResizeTextBoxWithAttributedString(QLRichText text)
{
    QLCanvasDrawing* page = mLayer.drawing();
    if (page == nullptr)
        return;
    const auto [fontName, fontSize] = documentFontOr(QStringLiteral("Arial"), 24);
    const platform::Color colour = pastedTextColour();

    auto box = std::make_shared<QLAutoResizableTextShape>();
    // The middle of the page is the top-left corner of the box, not its centre: on a page of 800
    // by 600 the box starts at (400, 300). The side of 50 is only a starting size.
    box->initWithRect(QRectF(page->drawingSize().width() / 2, page->drawingSize().height() / 2, kPastedTextBoxSide,
                             kPastedTextBoxSide));
    box->setElementType(kQLElementTypeTextShape);
    box->setCanFillPath(false);
    box->setText(text);
    box->setCurrentFontName(fontName);
    box->setCurrentFontSize(fontSize);
    box->setFillColor(colour);
    // The resize comes after the text, font and size are set, since they decide how large the box
    // must be. The box joins the layer only once it is complete.
    box->resetAutoResizeTextWithCanvasView(page->textEditorHost());
    mLayer.addObject(box);
    mLayer.refreshAllObjects();
}

void QLLayerClipboard::pasteInTextField(QTextEdit& editor, const platform::Pasteboard& pasteboard)
{
    if (mLayer.lockedOrHidden())
        return;
    // Text boxes keep no pictures: a picture goes onto the page instead.
    if (!isTextType(pasteboard.availableTypeFromArray(mLayer.pasteTypes()))
        && QLImageShape::imageShapeWithPasteboard(pasteboard) != nullptr) {
        addContentFromPasteboard(pasteboard, 0, 0);
        return;
    }
    // When the text readers give nothing, the editor's own paste takes over. It reads the system
    // clipboard and not the pasteboard passed in.
    if (const std::optional<QLRichText> text = QLTextImport::fromPasteboard(pasteboard))
        pasteWithAttributedString(*text, editor);
    else
        editor.paste();
}

void QLLayerClipboard::pasteWithAttributedString(const QLRichText& text, QTextEdit& editor)
{
    const auto [fontName, fontSize] = documentFontOr(QStringLiteral("Arial"), 24);
    // The text is styled in a document of its own, so that selecting everything and merging the
    // format cannot touch what the editor already holds.
    QTextDocument styled;
    text.replaceContents(styled);
    QTextCursor all(&styled);
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    QFont font(fontName);
    font.setPointSizeF(fontSize);
    // Setting the font writes all font properties, weight and slant included, so bold or italic in
    // the pasted text gives way to the plain lesson font.
    format.setFont(font);
    format.setForeground(pastedTextColour().toQColor());
    all.mergeCharFormat(format);
    QTextCursor insertion = editor.textCursor();
    QLRichText::fromDocument(styled).insertAt(insertion);
    // The editor hands out a copy of its cursor, so the copy has to be set back for the visible
    // caret to follow the insertion.
    editor.setTextCursor(insertion);
}
