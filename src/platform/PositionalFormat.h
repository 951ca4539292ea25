#pragma once

#include <QString>
#include <QVariantList>

namespace platform {

// Fills a format of the strings tables: "%d" (an integer) and "%@" (a text) take the
// arguments in turn, "%1$d" and "%2$@" the numbered one; "%%" is a percent sign. A
// conversion without its argument, or of another kind, stays as it is.
QString formatPositional(const QString& format, const QVariantList& arguments);

}  // namespace platform
