#include "platform/gui/Responder.h"

#include <gtest/gtest.h>

namespace {

using platform::MenuItem;
using platform::Responder;

class Selection : public Responder {
public:
    int aligned = 0;
    const void* lastSender = nullptr;
    Selection()
    {
        addCommand("alignCenter:", [this](const void* sender) {
            ++aligned;
            lastSender = sender;
        });
    }
};

class Layer : public Responder {
public:
    Selection* single = nullptr;
    bool locked = false;
    int hidden = 0;
    Layer()
    {
        addCommand("hideLayer:", [this](const void*) { ++hidden; });
        addCommand("toggleSnapToObjects:", [](const void*) {});
    }

protected:
    bool validateMenuItem(MenuItem& item) override
    {
        if (item.command == "toggleSnapToObjects:") {
            item.state = 1;
            return true;
        }
        return !locked;
    }
    Responder* forwardingTarget() const override { return single; }
};

TEST(Responder, PerformsItsOwnCommands)
{
    Layer layer;
    EXPECT_TRUE(layer.respondsTo("hideLayer:"));
    EXPECT_TRUE(layer.perform("hideLayer:"));
    EXPECT_EQ(layer.hidden, 1);
}

TEST(Responder, ForwardsToTheSingleSelectionOnly)
{
    Layer layer;
    Selection selection;
    EXPECT_FALSE(layer.respondsTo("alignCenter:"));
    EXPECT_FALSE(layer.perform("alignCenter:"));
    layer.single = &selection;
    int sender = 0;
    EXPECT_TRUE(layer.respondsTo("alignCenter:"));
    EXPECT_TRUE(layer.perform("alignCenter:", &sender));
    EXPECT_EQ(selection.aligned, 1);
    EXPECT_EQ(selection.lastSender, &sender);
}

TEST(Responder, UnknownCommandsAreIgnored)
{
    Layer layer;
    Selection selection;
    layer.single = &selection;
    EXPECT_FALSE(layer.perform("noSuchCommand:"));
    MenuItem item;
    EXPECT_FALSE(layer.validate("noSuchCommand:", item));
    EXPECT_EQ(layer.hidden, 0);
    EXPECT_EQ(selection.aligned, 0);
}

TEST(Responder, ValidatesByCommandAndSetsState)
{
    Layer layer;
    MenuItem item;
    EXPECT_TRUE(layer.validate("hideLayer:", item));
    EXPECT_EQ(item.command, "hideLayer:");
    layer.locked = true;
    EXPECT_FALSE(layer.validate("hideLayer:", item));
    EXPECT_TRUE(layer.validate("toggleSnapToObjects:", item));
    EXPECT_EQ(item.state, 1);
    Selection selection;
    layer.single = &selection;
    // A forwarded command is validated by its receiver (enabled by default).
    EXPECT_TRUE(layer.validate("alignCenter:", item));
}

}  // namespace
