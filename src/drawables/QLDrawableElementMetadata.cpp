// The typed metadata of QLDrawableElement and the gradient and text values kept in it.

#include "drawables/QLDrawableElement.h"

#include "platform/Precondition.h"

// Keeps an element's metadata by key and reads it back by type. The writers end in
// setMetadataObject, which needs a valid value and refreshes the element. Strings, colours and
// points must match their type exactly, or the reader falls back to an empty string, nullopt or
// the own-space origin; numbers go through QVariant's conversion and give 0 when it fails.
void QLDrawableElement::setMetadataObject(const QString& key, const QVariant& value)
{
    QL_PRECONDITION(value.isValid());
    mUserInfo.insert(key, value);
    refresh();
}

QString QLDrawableElement::stringForKey(const QString& key) const
{
    const QVariant value = metadataObjectForKey(key);
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

void QLDrawableElement::setColour(const platform::Color& value, const QString& key)
{
    setMetadataObject(key, QVariant::fromValue(value));
}

std::optional<platform::Color> QLDrawableElement::colourForKey(const QString& key) const
{
    const QVariant value = metadataObjectForKey(key);
    if (value.metaType() != QMetaType::fromType<platform::Color>())
        return std::nullopt;
    return value.value<platform::Color>();
}

int QLDrawableElement::intValueForKey(const QString& key) const
{
    return metadataObjectForKey(key).toInt();
}

float QLDrawableElement::floatValueForKey(const QString& key) const
{
    return metadataObjectForKey(key).toFloat();
}

void QLDrawableElement::setPointInOwnSpace(QPointF point, const QString& key)
{
    // Kept in own space, the point follows the element: under a translation of (10, 0), (15, 5) is
    // stored as (5, 5), and after a change to (20, 0) it reads back as (25, 5).
    setMetadataObject(key, transform().inverted().map(point));
}

QPointF QLDrawableElement::pointFromOwnSpace(const QString& key) const
{
    const QVariant value = metadataObjectForKey(key);
    const QPointF own = value.metaType() == QMetaType::fromType<QPointF>() ? value.toPointF() : QPointF(0, 0);
    return transform().map(own);
}
