#pragma once

#include "effects/QLBehavior.h"

#include <QString>

// Switches to a tool or mode (7), by its code 1 to 16; 0 is none.
class QLToolAction : public QLBehavior {
public:
    QLToolAction() = default;

    // Leaves play mode, selects the tool and updates the cursor; always 1.
    int executeAction() override;

    // The tool's name, kept in archives and lessons; empty for a code outside 1 to 16.
    static QString getToolModeActionTypeStringForType(int type);
    // The code of the name, ignoring case; 0 for any other text.
    static int getToolModeActionTypeForString(const QString& name);

    int toolModeActionType() const { return mToolModeActionType; }
    void setToolModeActionType(int type) { mToolModeActionType = type; }
    bool isEqualBehavior(const QLBehavior& other) const override;

    QString archiveClassName() const override { return QStringLiteral("QLToolAction"); }
    std::shared_ptr<QLElementAction> copy() const override { return copyOf(*this); }
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

private:
    int mToolModeActionType = 0;
};
