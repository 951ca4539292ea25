/*
 * Exercises the editable controls: a text field that reports to a delegate, a textured title field
 * that can be renamed in place, and a box that paints a texture. The windows are shown active
 * first, since focus and typing depend on that. The rename starts a short delay after a double
 * click, so those cases wait for the editor, or for the delay to pass, before they judge the
 * result.
 */
#include "UiTestSupport.h"

#include "uicontrols/QLBox.h"
#include "uicontrols/QLTextField.h"
#include "uicontrols/QLTexturedTextField.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using uitest::waitUntil;

class CountingFieldDelegate : public QLTextFeildDelegate {
public:
    // Despite its name, this callback runs for each change of the text: typing "abc" calls it
    // three times, and moving the focus away adds nothing.
    void textDidEndEditing() override { ++changes; }
    int changes = 0;
};

TEST(TextField, ItsDelegateHearsEveryChangeButNotTheEndOfEditing)
{
    QWidget window;
    auto* field = new QLTextField(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    CountingFieldDelegate delegate;
    field->setDelegate(&delegate);
    ASSERT_TRUE(uitest::showActive(&window));
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("abc"));
    EXPECT_EQ(delegate.changes, 3);
    other->setFocus();
    EXPECT_EQ(delegate.changes, 3);
}

TEST(TextField, AReadOnlyFieldShowsWhiteText)
{
    QLTextField field;
    field.setEditable(false);
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(Qt::white));
}

class RenamableItem : public QLTitledObject {
public:
    explicit RenamableItem(int removable) : mRemovable(removable) {}
    // Decides whether a double click may open the editor: 1 allows it, 0 prevents it.
    int canRemove() const override { return mRemovable; }
    // Stores what the field shows at the moment of the call, so the cases can tell that the field
    // already has its new text when the item is informed.
    void updateTitle(QLTexturedTextField* field) override { titles << field->text(); }
    QStringList titles;

private:
    int mRemovable;
};

class TexturedField : public testing::Test {
protected:
    TexturedField()
    {
        field = new QLTexturedTextField(&holder);
        field->setGeometry(10, 20, 120, 22);
        field->setText(QStringLiteral("Leaf"));
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(uitest::showActive(&holder));
    }

    QWidget holder;
    QLTexturedTextField* field;
};

TEST_F(TexturedField, ADoubleClickOpensAnEditor18Narrower)
{
    RenamableItem item(1);
    field->setTitledObject(&item);
    QTest::mouseDClick(field, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return field->editor() != nullptr; }));
    // The editor keeps the field's origin and height and is 120 - 18 = 102 wide.
    EXPECT_EQ(field->editor()->geometry(), QRect(10, 20, 102, 22));
    EXPECT_EQ(field->editor()->text(), QStringLiteral("Leaf"));
    field->editor()->setText(QStringLiteral("Tree"));
    // Ending the edit is called directly. It copies the editor's text into the field, then informs
    // the item, and leaves no editor behind.
    field->controlTextDidEndEditing();
    EXPECT_EQ(field->text(), QStringLiteral("Tree"));
    EXPECT_EQ(item.titles, QStringList{QStringLiteral("Tree")});
    EXPECT_EQ(field->editor(), nullptr);
}

TEST_F(TexturedField, NoEditorForASingleClickOrAnItemThatCannotBeRenamed)
{
    RenamableItem renamable(1);
    field->setTitledObject(&renamable);
    QTest::mouseClick(field, Qt::LeftButton);
    RenamableItem fixed(0);
    field->setTitledObject(&fixed);
    QTest::mouseDClick(field, Qt::LeftButton);
    // The in-place edit would start 0.05 s after the double click; a later turn shows none.
    bool later = false;
    QTimer::singleShot(2 * QLTexturedTextField::kEditDelayMilliseconds, [&] { later = true; });
    ASSERT_TRUE(waitUntil([&] { return later; }));
    EXPECT_EQ(field->editor(), nullptr);
}

TEST(Box, DrawsItsTextureEvenWithoutOne)
{
    QLBox box;
    box.resize(100, 60);
    ASSERT_FALSE(box.backgroundImage().isNull());
    const QColor texture = box.backgroundImage().pixelColor(0, 0);
    box.setBackgroundImage(QImage());
    // Grabbing makes the box paint itself. With its image set to null just before, it has to take
    // a texture again, and the checks below find both the image and the painted pixel restored.
    const QImage drawn = box.grab().toImage();
    EXPECT_FALSE(box.backgroundImage().isNull());
    EXPECT_EQ(drawn.pixelColor(50, 30), texture);
}

}  // namespace
