// What each road of the app suite starts from, whatever the roads before it left.

#include "media/QLMediaService.h"
#include "model/QLMediaBank.h"
#include "support/AppHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Two harnesses run one after the other in a single test. The inner block destroys the first
// before the second is built, and the bank's count must go from 1 to 0 between them. The assert on
// 1 shows there was something to clear.
TEST(RoadStart, AnItemAnEarlierRoadAddedToTheOwnMediaBankIsGone)
{
    const testsupport::TempDir folder;
    const std::string picture = (folder / "sunflower.png").string();
    QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(picture));
    {
        testsupport::AppHarness earlier;
        QLMediaService& service = QLMediaService::sharedMediaService();
        bool newType = false;
        ASSERT_NE(service.addMedia(testsupport::ownMediaBank(), picture, newType), nullptr);
        ASSERT_EQ(testsupport::ownMediaBankItems()->Count(), 1);
    }
    testsupport::AppHarness later;
    EXPECT_EQ(testsupport::ownMediaBankItems()->Count(), 0);
}

}  // namespace
