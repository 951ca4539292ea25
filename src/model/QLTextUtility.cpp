/*
 * Both functions convert the text to a QString, work there and convert the result back.
 */
#include "model/QLTextUtility.h"

#include "platform/LocalizedString.h"
#include "platform/StringConvert.h"

#include <algorithm>

namespace QLUtility {

std::string LocalizableStringForKey(const std::string& key)
{
    return platform::toStdString(platform::localizedString(platform::toQString(key)));
}

std::string GetSubString(const std::string& text, int start, int end)
{
    const QString units = platform::toQString(text);
    const int first = std::clamp(start, 0, int(units.size()));
    // With first as the lower bound a reversed range is empty: 2 and 1 on "abc" become 2 and 2.
    const int last = std::clamp(end, first, int(units.size()));
    return platform::toStdString(units.mid(first, last - first));
}

}  // namespace QLUtility
