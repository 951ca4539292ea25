#pragma once

#include <QString>

// A modal alert that tells the localised text of the key and is acknowledged with OK.
void showViewModeAlert(const QString& key);
