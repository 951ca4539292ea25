#pragma once

#include "canvas/QLShapeTokenNames.h"
#include "toolbars/QLShapeTokensFactory.h"

// The application's token factory: the canvas asks it, through the tool-name interface it
// declares, which tool an active tool id means. Registered at start-up.
class QLTokenFactory : public QLShapeTokenNames {
public:
    static QLTokenFactory& sharedInstance();
    // Makes the shared factory the canvas's tool-name service.
    static void registerWithCanvas();

    QLTokenFactory(const QLTokenFactory&) = delete;
    QLTokenFactory& operator=(const QLTokenFactory&) = delete;

    const QLShapeTokensFactory& shapeTokenFactory() const { return mShapesTokenFactory; }

    QString toolNameForIdentifier(quint32 identifier) const override;

private:
    QLTokenFactory() = default;

    QLShapeTokensFactory mShapesTokenFactory;
};
