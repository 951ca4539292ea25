/*
 * Checks that sendHotKey() turns a key code into a call on the command interface with the right
 * tag, and tells by its result whether the code was known. A fake lesson keeps the last call as
 * text, so code 45 must leave "page 65". Each code gets a fresh fake, so no result carries over to
 * the next.
 */
#include "shell/QLHotKeyCommands.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

class FakeLesson : public QLHotKeyCommands {
public:
    void sendPenToolActionWithPenType(int tag) override { sent = QStringLiteral("pen %1").arg(tag); }
    void sendMainToolbarAction(int tag) override { sent = QStringLiteral("main %1").arg(tag); }
    void sendhubMenuButtonActionForDocument() override { sent = QStringLiteral("hubmenu"); }
    void didSelectTextToolWithTag(int tag) override { sent = QStringLiteral("text %1").arg(tag); }
    void sendPageActionWithPage(int tag) override { sent = QStringLiteral("page %1").arg(tag); }
    QString sent;
};

struct HotKeyRow {
    int keyCode;
    const char* command;
};

TEST(HotKeys, EachRowSendsItsCommand)
{
    const HotKeyRow rows[] = {
        {0, "pen 2010"},  {1, "main 50"},  {11, "pen 2002"}, {14, "hubmenu"},  {15, "pen 2003"}, {16, "pen 2008"},
        {17, "text 3003"}, {32, "pen 2004"}, {35, "page 63"}, {37, "pen 2061"}, {45, "page 65"},
    };
    for (const HotKeyRow& row : rows) {
        FakeLesson lesson;
        EXPECT_TRUE(QLHotKeyCommands::sendHotKey(lesson, row.keyCode));
        EXPECT_EQ(lesson.sent, QString::fromLatin1(row.command)) << row.keyCode;
    }
}

TEST(HotKeys, OtherCodesDoNothing)
{
    for (const int code : {12, 2, 36, 53, -1, 1000}) {
        FakeLesson lesson;
        EXPECT_FALSE(QLHotKeyCommands::sendHotKey(lesson, code));
        // Null and not merely empty: each override assigns a text, so a null string shows that
        // none was called.
        EXPECT_TRUE(lesson.sent.isNull()) << code;
    }
}

}  // namespace
