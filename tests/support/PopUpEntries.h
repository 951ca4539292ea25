#pragma once

#include "uicontrols/QLPopUpButton.h"

#include <QStringList>

namespace testsupport {

// The texts of a pop-up button's entries, in order.
inline QStringList popUpEntries(const QLPopUpButton* popUp)
{
    QStringList texts;
    for (int index = 0; index < popUp->popUpButtonDataSource().size(); ++index)
        texts << popUp->entryText(index);
    return texts;
}

}  // namespace testsupport
