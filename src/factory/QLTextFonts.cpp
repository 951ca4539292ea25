/*
 * Turns a lesson's font name and size into a drawable font, and a text format back into the name
 * and size to write. applyFont takes the font from a cache filled by makeFace and adds the named
 * family or size as extra properties only where they differ from what is drawn; familyToWrite and
 * sizeToWrite later weigh those properties against the drawn values. Both caches are static and
 * unguarded.
 */
#include "factory/QLTextFonts.h"

#include "drawables/QLTextAttributes.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace QLTextFonts {

namespace {

struct FaceKey {
    QString name;
    double size;
    bool operator==(const FaceKey& other) const { return name == other.name && size == other.size; }
};

size_t qHash(const FaceKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.size);
}

// A face name's trailing style words and the traits they give.
struct StyledName {
    QString family;
    bool bold = false;
    bool italic = false;
};

StyledName splitFaceName(const QString& name)
{
    StyledName styled{name.trimmed()};
    QStringList words = styled.family.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Takes style words off the end until another word is met: "Arial Bold Italic" gives Arial
    // with both traits. The last remaining word is never taken, so a font named just "Bold" keeps
    // its name.
    while (words.size() > 1) {
        const QString& last = words.last();
        if (last.compare(QLatin1String("Bold"), Qt::CaseInsensitive) == 0)
            styled.bold = true;
        else if (last.compare(QLatin1String("Italic"), Qt::CaseInsensitive) == 0
                 || last.compare(QLatin1String("Oblique"), Qt::CaseInsensitive) == 0)
            styled.italic = true;
        else if (last.compare(QLatin1String("Regular"), Qt::CaseInsensitive) != 0)
            break;
        words.removeLast();
    }
    styled.family = words.join(QLatin1Char(' '));
    return styled;
}

Face makeFace(const QString& name, double size)
{
    // An installed name is used whole, so a family whose own name ends in a style word is not
    // split.
    StyledName styled{name};
    if (!isInstalled(name))
        styled = splitFaceName(name);
    Face face;
    face.family = styled.family;
    face.font.setFamilies({isInstalled(styled.family) ? styled.family : kFallbackFamily});
    face.font.setPointSizeF(clampedSize(size));
    if (styled.bold)
        face.font.setWeight(QFont::Bold);
    if (styled.italic)
        face.font.setItalic(true);
    return face;
}

}  // namespace

bool isInstalled(const QString& family)
{
    // Negative answers are kept too, so a font installed while the program runs is not noticed
    // once its name was asked for.
    static QHash<QString, bool> known;
    const auto found = known.constFind(family);
    if (found != known.cend())
        return *found;
    const bool installed = !family.isEmpty() && QFontDatabase::hasFamily(family);
    known.insert(family, installed);
    return installed;
}

double clampedSize(double size)
{
    // Written as a negation so that NaN also gives the minimum.
    if (!(size >= kMinimumSize))
        return kMinimumSize;
    return std::min(size, kMaximumSize);
}

const Face& faceForName(const QString& name, double size)
{
    // A later insertion may move the entries, so use the returned reference before asking for
    // another face.
    static QHash<FaceKey, Face> faces;
    const FaceKey key{name, size};
    auto found = faces.find(key);
    if (found == faces.end())
        found = faces.insert(key, makeFace(name, size));
    return *found;
}

void applyFont(QTextCharFormat& format, const QString& name, double size, bool bold, bool italic)
{
    const Face& face = faceForName(name, size);
    // Only properties the face sets are copied, so a plain face leaves the format's weight and
    // slant as they were.
    format.setFont(face.font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    if (bold)
        QLTextAttributes::setBold(format, true);
    if (italic)
        format.setFontItalic(true);
    if (!face.family.isEmpty() && face.family != QLTextAttributes::family(format))
        format.setProperty(QLTextAttributes::kNamedFamilyProperty, face.family);
    if (face.font.pointSizeF() != size)
        format.setProperty(QLTextAttributes::kNamedSizeProperty, size);
}

QString familyToWrite(const QTextCharFormat& format)
{
    const QString drawn = QLTextAttributes::family(format);
    const QString named = format.stringProperty(QLTextAttributes::kNamedFamilyProperty);
    return !named.isEmpty() && drawn == kFallbackFamily ? named : drawn;
}

double sizeToWrite(const QTextCharFormat& format, double defaultSize)
{
    const double drawn = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : defaultSize;
    if (format.hasProperty(QLTextAttributes::kNamedSizeProperty)) {
        const double named = format.doubleProperty(QLTextAttributes::kNamedSizeProperty);
        // A size of 0.5 is drawn at 1 and written back as 0.5; once the text is resized to 20, 20
        // is written.
        if (clampedSize(named) == drawn)
            return named;
    }
    return drawn;
}

}  // namespace QLTextFonts
