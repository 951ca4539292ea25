#pragma once

#include <QString>

class QLUDocument;

// Puts a shape of the kind ("box": a bordered text box, "shape": a filled rectangle) on the
// lesson's page, selects it and right-clicks it; with a submenu row, that row is then
// hovered so that its submenu opens.
void rightClickObject(QLUDocument& lesson, const QString& kind, int submenuRow);
