#pragma once

#include <QFont>
#include <QString>
#include <QTextCharFormat>

// The fonts of lesson text. A family that is installed is drawn itself, any other in Arial;
// a face name ("Arial Bold") stands for its family with the face's bold and italic traits.
// The family and size a lesson names are kept on the text for writing back, also when the
// text is drawn in another family or at a clamped size. Main thread only.
namespace QLTextFonts {

inline const QString kFallbackFamily = QStringLiteral("Arial");
// Sizes are drawn within these bounds.
inline constexpr double kMinimumSize = 1.0;
inline constexpr double kMaximumSize = 1000.0;

// The font of a lesson's font name at a size: the family drawn, the size clamped, the
// traits of a face name. Looked up once per name and size.
struct Face {
    QFont font;
    // The family the name stands for: the name without a face's style words.
    QString family;
};
const Face& faceForName(const QString& name, double size);

bool isInstalled(const QString& family);
double clampedSize(double size);

// The font of the name and size on the format, bold and italic when asked or when the name
// is of such a face; the name's family and the size as named are kept beside what is drawn.
void applyFont(QTextCharFormat& format, const QString& name, double size, bool bold, bool italic);

// What a lesson gets back: the named family while the text is still drawn in Arial, else
// the family drawn; the named size while the text is drawn at its clamped value, else the
// size drawn (the default size when the format has none).
QString familyToWrite(const QTextCharFormat& format);
double sizeToWrite(const QTextCharFormat& format, double defaultSize);

}  // namespace QLTextFonts
