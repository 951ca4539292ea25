#pragma once

#include <QImage>
#include <QString>

// The page viewer's toolbar pictures, drawn here: "select", "pen", "shapes", "text",
// "settings", "alert", "about".
QImage toolbarPicture(const QString& name, int side = 44);
