/*
 * Checks how commands named by strings find their handler. A responder performs a command it knows
 * itself and otherwise passes it to its forwardingTarget, and respondsTo and validate follow the
 * same path. Selection and Layer add handlers to each object, while Shape and Text share one table
 * per class, linked from derived to base.
 */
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
        // The handler captures this, so it belongs to this one object, unlike the table handlers
        // below, which are handed the object they act on.
        addCommand("alignCenter:", [this](const void* sender) {
            ++aligned;
            lastSender = sender;
        });
    }
};

class Layer : public Responder {
public:
    // Not owned. While it is null, there is nobody to forward to and unknown commands fail.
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
        // This item stays enabled even when the layer is locked, and it gets a state; the layer's
        // answer for other commands depends on the lock alone.
        if (item.command == "toggleSnapToObjects:") {
            item.state = 1;
            return true;
        }
        return !locked;
    }
    Responder* forwardingTarget() const override { return single; }
};

// Commands of a class and of its base class, from their tables.
class Shape : public Responder {
public:
    int flipped = 0;
    Shape() { setCommandTable(shapeCommands()); }

protected:
    // Protected so that Text can link its own table to this one.
    static const platform::CommandTable& shapeCommands()
    {
        // Built on first use and then shared by the objects of the class. The null pointer marks
        // the end of the chain: there is no base table.
        static const platform::ClassCommands<Shape> commands(
            nullptr, {{"toggleHorizontalFlip:", [](Shape& shape, const void*) { ++shape.flipped; }}});
        return commands;
    }
};

class Text : public Shape {
public:
    const void* alignedBy = nullptr;
    // Runs after the constructor of Shape and replaces the table set there. Shape's commands are
    // still found because the new table points to the old one.
    Text() { setCommandTable(textCommands()); }

private:
    static const platform::CommandTable& textCommands()
    {
        static const platform::ClassCommands<Text> commands(
            &shapeCommands(), {{"alignCenter:", [](Text& text, const void* sender) { text.alignedBy = sender; }}});
        return commands;
    }
};

TEST(Responder, PerformsTheCommandsOfItsClassAndBaseClass)
{
    Text text;
    Shape shape;
    int sender = 0;
    EXPECT_TRUE(text.perform("alignCenter:", &sender));
    EXPECT_EQ(text.alignedBy, &sender);
    EXPECT_TRUE(text.perform("toggleHorizontalFlip:"));
    EXPECT_EQ(text.flipped, 1);
    // The link goes from derived to base only, so a plain Shape does not know the commands of
    // Text.
    EXPECT_FALSE(shape.respondsTo("alignCenter:"));
    EXPECT_FALSE(shape.perform("alignCenter:"));
    MenuItem item;
    EXPECT_TRUE(text.validate("toggleHorizontalFlip:", item));
    // validate itself filled in the command name; the item was passed in empty.
    EXPECT_EQ(item.command, "toggleHorizontalFlip:");
}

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
    // Neither the layer nor its target knows the command, so the item is disabled.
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
    // The layer is still locked here, so its own validateMenuItem would refuse; a true result
    // shows that the selection gave the answer.
    layer.single = &selection;
    // A forwarded command is validated by its receiver (enabled by default).
    EXPECT_TRUE(layer.validate("alignCenter:", item));
}

}  // namespace
