#pragma once

#include "platform/RegisteredService.h"

#include <QString>

// Maps the document's active tool ids to the names tools are registered under (50 the
// selection tool, 2002-2010 the free-hand tool, 2041-2049 shapes, 2061-2069 lines). The
// toolbars' token table implements it and registers it at start-up.
class QLShapeTokenNames : public platform::RegisteredService<QLShapeTokenNames> {
public:
    virtual ~QLShapeTokenNames() = default;

    // Null for an id the table does not know.
    virtual QString toolNameForIdentifier(quint32 identifier) const = 0;
};
