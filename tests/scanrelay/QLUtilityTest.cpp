/*
 * Checks the shared file utility on real files in temporary folders, and the plain device record.
 * Each test makes its own small picture or link, passes the path to the utility and looks at the
 * returned path and at what is then on disk; a null path stands for failure.
 */
#include "scanrelay/QLDevice.h"
#include "scanrelay/QLUtility.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class QLUtilityTest : public ::testing::Test {
protected:
    QString makeImage(const QString& name)
    {
        // An uneven 4 by 3 size, so that a converted picture can be recognised and swapped sides
        // would show. save() picks the format from the name's suffix.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = mFolder.filePath(name);
        image.save(path);
        return path;
    }
    QTemporaryDir mFolder;
    QLUtility& mUtility = QLUtility::sharedUtility();
};

TEST_F(QLUtilityTest, IsOneInstance)
{
    EXPECT_EQ(&QLUtility::sharedUtility(), &mUtility);
}

TEST_F(QLUtilityTest, TellsWhatExists)
{
    EXPECT_TRUE(mUtility.fileExistsAtPath(mFolder.path()));
    EXPECT_FALSE(mUtility.fileExistsAtPath(mFolder.filePath("none")));
    ASSERT_TRUE(QFile::link(mFolder.filePath("none"), mFolder.filePath("dangling")));
    // The link counts as existing although its target does not: the link itself is looked at,
    // whereas QFile::exists would follow it.
    EXPECT_TRUE(mUtility.fileExistsAtPath(mFolder.filePath("dangling")));
    EXPECT_TRUE(mUtility.isPathAccessible(mFolder.path()));
    EXPECT_FALSE(mUtility.isPathAccessible(mFolder.filePath("none")));
}

TEST_F(QLUtilityTest, MovingCopiesUnderAUniqueNameAndKeepsTheSource)
{
    const QString source = makeImage("picture.png");
    QTemporaryDir target;
    const QString moved = mUtility.moveImageAtPath(source, target.path());
    EXPECT_TRUE(QRegularExpression("^Image_[0-9_]+\\.png$").match(QFileInfo(moved).fileName()).hasMatch()) << moved.toStdString();
    EXPECT_TRUE(QFile::exists(moved));
    // Despite the method's name the source stays where it was; the picture is copied under a new
    // name that keeps the suffix.
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_TRUE(mUtility.moveImageAtPath(QString(), target.path()).isNull());
}

TEST_F(QLUtilityTest, ConvertingWritesTiffAndCopiesPdf)
{
    QTemporaryDir target;
    const QString converted = mUtility.convertImageAtPath(makeImage("picture.png"), "png", target.path());
    EXPECT_TRUE(QRegularExpression("^Scan\\d+\\.tiff$").match(QFileInfo(converted).fileName()).hasMatch());
    EXPECT_EQ(QImage(converted).size(), QSize(4, 3));
    QFile pdf(mFolder.filePath("page.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    // Only a header, not a page that could be drawn: the file is copied as it is. The results are
    // .tiff for the picture and .pdf here, although "png" and "tiff" were passed, so the kind of
    // source decides.
    pdf.write("%PDF-1.4");
    pdf.close();
    const QString copied = mUtility.convertImageAtPath(pdf.fileName(), "tiff", target.path());
    EXPECT_TRUE(copied.endsWith(".pdf"));
    EXPECT_TRUE(mUtility.convertImageAtPath(mFolder.filePath("none.png"), "png", target.path()).isNull());
}

TEST_F(QLUtilityTest, NamesFollowTheirPatterns)
{
    // Both names come without a suffix, which the caller has to add. The scan name has one to five
    // digits, such as Scan7 or Scan12345.
    EXPECT_TRUE(QRegularExpression("^Image_\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d$")
                    .match(QLUtility::uniqueImageName())
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression("^Scan\\d{1,5}$").match(QLUtility::uniqueScanImageName()).hasMatch());
}

TEST(QLDeviceTest, StartsAsImageCapture)
{
    QLDevice device;
    EXPECT_EQ(device.type(), "Image Capture");
    device.setDeviceName("test:0");
    device.setDeviceObject(7);
    EXPECT_EQ(device.deviceName(), "test:0");
    EXPECT_EQ(device.deviceObject().toInt(), 7);
}

}  // namespace
