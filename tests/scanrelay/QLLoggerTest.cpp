/*
 * Checks the log file's exact bytes after calls to the logger: indentation, bars, the enabled
 * flag, dropped text, appending and use from two threads. The logger opens only a file that
 * already exists, so the fixture creates an empty one first and reads it back through written().
 */
#include "scanrelay/QLLogger.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

class QLLoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile file(mPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        mLogger = QLLogger::initWithPath(mPath);
        ASSERT_NE(mLogger, nullptr);
    }
    QByteArray written() const
    {
        QFile file(mPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Must be declared before mPath, whose initialiser asks it for the file's path.
    QTemporaryDir mFolder;
    QString mPath = mFolder.filePath("ImageImport.log");
    std::unique_ptr<QLLogger> mLogger;
};

TEST_F(QLLoggerTest, IndentsTwoSpacesPerClampedLevel)
{
    mLogger->logAtLevel("deep", 25);
    mLogger->logAtLevel("flat", -3);
    mLogger->setLogLevel(2);
    mLogger->log("two");
    // Level 25 is held to 10, giving 20 spaces, and -3 is raised to 0. Level 2 set for plain log
    // calls gives four.
    EXPECT_EQ(written(), QByteArray(20, ' ') + "deep\nflat\n    two\n");
}

TEST_F(QLLoggerTest, IndentStackRestoresLevels)
{
    // Decreasing at level 0 stays there, so the two increases that follow reach 2 and not 1.
    mLogger->indentDecrease();
    EXPECT_EQ(mLogger->logLevel(), 0);
    mLogger->indentIncrease();
    mLogger->indentIncrease();
    EXPECT_EQ(mLogger->logLevel(), 2);
    mLogger->indentDecrease();
    EXPECT_EQ(mLogger->logLevel(), 1);
}

TEST_F(QLLoggerTest, BarsAndForcedLinesFollowTheEnabledFlag)
{
    mLogger->logHBar(0);
    mLogger->logHBar(1);
    mLogger->setLogEnabled(false);
    mLogger->logHBar(1);
    mLogger->forceLog("forced");
    EXPECT_FALSE(mLogger->logEnabled());
    // Of the two bars requested while logging is on, one is written. With logging off the third is
    // dropped, but the forced line still appears.
    EXPECT_EQ(written(), QByteArray(64, '=') + "\nforced\n");
}

TEST_F(QLLoggerTest, DropsTextWithoutAnAsciiForm)
{
    mLogger->log(QString::fromUtf8("Dokumente/Übung"));
    mLogger->log("kept");
    // The line with the umlaut is left out whole, without even an empty line in its place.
    EXPECT_EQ(written(), "kept\n");
}

TEST_F(QLLoggerTest, AppendsToWhatTheFileHolds)
{
    mLogger->log("first");
    auto second = QLLogger::initWithPath(mPath);
    second->log("second");
    // The first logger must write after the second one's text and not at the position where it
    // last stopped.
    mLogger->log("third");
    EXPECT_EQ(written(), "first\nsecond\nthird\n");
}

TEST_F(QLLoggerTest, TwoThreadsWriteWholeLines)
{
    const QString a(40, QLatin1Char('a'));
    const QString b(40, QLatin1Char('b'));
    // Both threads share one logger, so a line may not be broken up by the other thread's text.
    auto writer = [this](const QString& text) {
        for (int line = 0; line < 200; ++line)
            mLogger->log(text);
    };
    std::thread first(writer, a);
    std::thread second(writer, b);
    first.join();
    second.join();
    const QList<QByteArray> lines = written().split('\n');
    // 400 lines each end in a newline, so splitting gives 400 texts and an empty last piece.
    ASSERT_EQ(lines.size(), 401);
    for (qsizetype index = 0; index < 400; ++index)
        EXPECT_TRUE(lines[index] == a.toLatin1() || lines[index] == b.toLatin1()) << index;
}

TEST(QLLoggerCreation, NoFileGivesNoLoggerAndMakesNone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("ImageImport.log");
    EXPECT_EQ(QLLogger::initWithPath(path), nullptr);
    // A refused path must not leave a new file behind.
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
