// Makes the user guide: the Markdown text with its pictures, laid out on A4 pages with
// page numbers and written as a PDF file.
//   make-user-guide <guide.md> <guide.pdf>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <cstdio>

namespace {

// The width the text takes on an A4 page inside the 2 cm margins of a printed document, in
// the 96-per-inch units in which the layout measures pictures.
constexpr double kPageWidthInches = 210.0 / 25.4;
constexpr double kMarginInches = 2.0 / 2.54;
constexpr double kTextWidth = (kPageWidthInches - 2 * kMarginInches) * 96.0;
// Pictures take three quarters of it, so that a page holds a picture and its text.
constexpr double kPictureWidth = 0.75 * kTextWidth;

int fail(const char* message, const QString& path)
{
    std::fprintf(stderr, "make-user-guide: %s: %s\n", message, qPrintable(path));
    return 1;
}

// Every picture is of the picture width, or its own width when it is narrower.
bool fitPictures(QTextDocument& document, const QDir& folder)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.charFormat().isImageFormat())
                continue;
            QTextImageFormat picture = piece.charFormat().toImageFormat();
            const QImage image(folder.filePath(picture.name()));
            if (image.isNull()) {
                fail("picture missing or unreadable", folder.filePath(picture.name()));
                return false;
            }
            // The printed copy of the document reads its pictures from the resources.
            document.addResource(QTextDocument::ImageResource, QUrl(picture.name()), image);
            const QSize size = image.size();
            const double width = std::min(kPictureWidth, double(size.width()));
            picture.setWidth(width);
            picture.setHeight(width * size.height() / size.width());
            QTextCursor cursor(&document);
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: make-user-guide <guide.md> <guide.pdf>\n");
        return 2;
    }
    const QString sourcePath = arguments[1];
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail("cannot read", sourcePath);
    const QDir folder = QFileInfo(sourcePath).absoluteDir();

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + QLatin1Char('/')));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    if (!fitPictures(document, folder))
        return 1;

    const QString outputPath = arguments[2];
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly))
        return fail("cannot write", outputPath);
    {
        QPdfWriter writer(&output);
        writer.setTitle(QStringLiteral("Quillora User Guide"));
        writer.setCreator(QStringLiteral("Quillora"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        document.print(&writer);
    }
    if (!output.commit())
        return fail("cannot write", outputPath);
    return 0;
}
