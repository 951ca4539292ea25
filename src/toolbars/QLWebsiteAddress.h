#pragma once

#include <QString>
#include <QUrl>

namespace platform {
class UserDefaults;
}

// The user-defaults key of the product's home web page, which the About box and the start
// screen link to; empty by default.
inline const QString kQuilloraWebsiteAddress = QStringLiteral("Quillora website address");

// The text as a URL when it is an absolute http or https address with a host, else an
// empty URL (nothing is opened then).
QUrl webAddress(const QString& text);

// The stored home page address, checked as webAddress checks it.
QUrl quilloraWebsiteAddress(const platform::UserDefaults& defaults);
