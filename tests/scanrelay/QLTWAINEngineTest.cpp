/*
 * Drives the shared TWAIN engine through its session states and checks the result code, the state
 * number and the log text after requests. The fixture's helpers climb in a fixed order:
 * openManager ends in state 3, openSource in 4, and enableSource passes 5 and ends in 6 once the
 * transfer has been announced. A test that needs devices creates its SaneTestBackend first, then
 * calls the helpers it needs. The engine outlives each test, so TearDown must bring it back down
 * and detach the delegate before the next one starts.
 */
#include "scanrelay/QLTWAINEngine.h"

#include "scanrelay/QLLogger.h"
#include "support/SaneTestBackend.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform::twain;
using testsupport::SaneTestBackend;

namespace {

class Announcements : public SCTwainDelegate {
public:
    void handleDSXferReadyMessage() override { ++transfersReady; }
    void handleDSCloseRequestMessage() override { ++closeRequests; }
    int transfersReady = 0;
    int closeRequests = 0;
};

class QLTWAINEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log starts empty in a new folder, so a test can compare the whole of logText() with
        // the lines it caused itself.
        QFile log(mLogPath);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.close();
        gLogger = QLLogger::initWithPath(mLogPath);
        mEngine.init();
        mEngine.setDelegate(&mAnnouncements);
    }
    void TearDown() override
    {
        // From state 6 on a transfer is still pending, as after AFeederKeepsTransfersPending, and
        // it is dropped before the session is ended.
        if (mEngine.sessionState() >= 6)
            mEngine.twResetPendingXfers();
        mEngine.twTerminate();
        // mAnnouncements dies with the fixture while the engine lives on, so the engine must not
        // keep its address.
        mEngine.setDelegate(nullptr);
        mEngine.init();
        gLogger.reset();
    }

    void openManager()
    {
        TW_IDENTITY application{};
        application.ProtocolMajor = 1;
        application.ProtocolMinor = 9;
        ASSERT_EQ(mEngine.twInitialize(&application), TWRC_SUCCESS);
        ASSERT_EQ(mEngine.twOpenDSM(), TWRC_SUCCESS);
        ASSERT_EQ(mEngine.sessionState(), 3);
    }
    void openSource(const QString& name)
    {
        // Each step needs the one before it: without a selected source there is nothing to open.
        // The callback is registered before the source is enabled, since the transfer announcement
        // arrives through it.
        ASSERT_EQ(mEngine.twSelectDS(name), TWRC_SUCCESS);
        ASSERT_EQ(mEngine.twRegisterCallback(), TWRC_SUCCESS);
        ASSERT_EQ(mEngine.twOpenDS(), TWRC_SUCCESS);
        ASSERT_EQ(mEngine.sessionState(), 4);
    }
    void enableSource()
    {
        // The first field is ShowUI: 0 asks the source to work without its window.
        TW_USERINTERFACE userInterface{0, 0, nullptr};
        ASSERT_EQ(mEngine.twEnableDS(&userInterface), TWRC_SUCCESS);
        ASSERT_EQ(mEngine.sessionState(), 5);
        // The state is still 5 when twEnableDS returns; the announcement comes later, so this runs
        // the event loop for up to 5 seconds until it arrives. It waits for a count of exactly 1,
        // which suits one call per test.
        QTRY_COMPARE_WITH_TIMEOUT(mAnnouncements.transfersReady, 1, 5000);
        ASSERT_EQ(mEngine.sessionState(), 6);
    }
    QByteArray logText() const
    {
        QFile log(mLogPath);
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    QTemporaryDir mFolder;
    // Initialised from mFolder, which therefore has to be declared first.
    QString mLogPath = mFolder.filePath("ImageImport.log");
    QLTWAINEngine& mEngine = QLTWAINEngine::sharedEngine();
    Announcements mAnnouncements;
};

TEST_F(QLTWAINEngineTest, UninitialisedRequestsNeverReachTheManager)
{
    TW_IDENTITY identity{};
    EXPECT_EQ(mEngine.dsmGlueEntry(&identity, nullptr, DG_CONTROL, DAT_PARENT, MSG_OPENDSM, nullptr),
              TWRC_DATANOTAVAILABLE);
    EXPECT_EQ(mEngine.twInitialize(nullptr), TWRC_FAILURE);
    // The whole log is compared: the refused entry call writes nothing, and only the null identity
    // leaves a line.
    EXPECT_EQ(logText(), "twInitialize: TWAINIntialize invalid parameter\n");
}

TEST_F(QLTWAINEngineTest, ListsAndSelectsSourcesByExactName)
{
    SaneTestBackend backend;
    openManager();
    QStringList names;
    EXPECT_EQ(mEngine.twGetAvailableDS(names), TWRC_SUCCESS);
    EXPECT_EQ(names, (QStringList{"test:0", "test:1"}));
    // Matching is case-sensitive, and a failed selection does not block the next one.
    EXPECT_EQ(mEngine.twSelectDS("TEST:0"), TWRC_FAILURE);
    EXPECT_EQ(mEngine.twSelectDS("test:1"), TWRC_SUCCESS);
    EXPECT_EQ(QLTWAINEngine::nsstringFromPascalString(mEngine.dataSourceIdentity().ProductName), "test:1");
}

TEST_F(QLTWAINEngineTest, NoSourcesIsAFailure)
{
    SaneTestBackend backend(0);
    openManager();
    QStringList names;
    // An empty device list is reported as a failure, not as success with no names.
    EXPECT_EQ(mEngine.twGetAvailableDS(names), TWRC_FAILURE);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(QLTWAINEngineTest, RefusesRequestsInTheWrongState)
{
    SaneTestBackend backend;
    openManager();
    openSource("test:0");
    // An announcement in state 4 is refused: neither the state nor the delegate's count moves, and
    // the source can still be enabled afterwards.
    mEngine.dsXferReady();
    EXPECT_EQ(mEngine.sessionState(), 4);
    EXPECT_EQ(mAnnouncements.transfersReady, 0);
    enableSource();
    // Sets the number back from 6 to 5 by hand. twCloseDS asks for state 4, so it refuses and
    // leaves the 5 in place.
    mEngine.setSessionState(5);
    EXPECT_EQ(mEngine.twCloseDS(), TWRC_FAILURE);
    EXPECT_EQ(mEngine.sessionState(), 5);
    // Refusals are logged under a bar of 64 equals signs; the plain message line between them has
    // none.
    const QByteArray bar = QByteArray(64, '=') + "\n";
    EXPECT_EQ(logText(), bar + "dsXferReady: TWAIN Session State is not DS Enabled state\nMSG_XFERREADY msg called\n" +
                             bar + "twCloseDS: TWAIN session is not in DS Open state\n");
}

TEST_F(QLTWAINEngineTest, EndingTheLastTransferReturnsToEnabled)
{
    SaneTestBackend backend;
    openManager();
    openSource("test:0");
    enableSource();
    TW_PENDINGXFERS pending{};
    EXPECT_EQ(mEngine.twEndXfer(&pending), TWRC_SUCCESS);
    // Count 0 means that no page follows, so the state drops from 6 to 5. With no transfer left to
    // end, the second call fails.
    EXPECT_EQ(pending.Count, 0);
    EXPECT_EQ(mEngine.sessionState(), 5);
    EXPECT_EQ(mEngine.twEndXfer(&pending), TWRC_FAILURE);
}

TEST_F(QLTWAINEngineTest, AFeederKeepsTransfersPending)
{
    SaneTestBackend backend;
    openManager();
    openSource("test:0");
    // Capabilities are set while the source is open but not yet enabled, in state 4.
    ASSERT_EQ(mEngine.twSetDSCapability(CAP_FEEDERENABLED, 1, TWTY_BOOL), TWRC_SUCCESS);
    enableSource();
    TW_PENDINGXFERS pending{};
    EXPECT_EQ(mEngine.twEndXfer(&pending), TWRC_SUCCESS);
    // 0xffff is TWAIN's way to say that more pages may follow but their number is unknown, so the
    // state stays 6.
    EXPECT_EQ(pending.Count, 0xffff);
    EXPECT_EQ(mEngine.sessionState(), 6);
}

TEST_F(QLTWAINEngineTest, NegotiatesOnlyOfferedValues)
{
    SaneTestBackend backend;
    openManager();
    openSource("test:0");
    EXPECT_EQ(mEngine.twNegotiateBufferXferCapability(), TWRC_SUCCESS);
    EXPECT_EQ(mEngine.twNegotiateFileXferCapability(), TWRC_SUCCESS);
    // The refused native mode leaves the earlier choice alone: the mechanism read back below is
    // still the file transfer negotiated just before.
    EXPECT_EQ(mEngine.twNegotiateNativeXferCapability(), TWRC_FAILURE);
    EXPECT_EQ(mEngine.twNegotiateFileFormatCapability(TWFF_JFIF), TWRC_SUCCESS);
    TW_UINT32 mechanism = 0;
    EXPECT_EQ(mEngine.twGetCurrentCapabilityOfType(ICAP_XFERMECH, &mechanism), TWRC_SUCCESS);
    EXPECT_EQ(mechanism, TWSX_FILE2);
    bool capable = false;
    EXPECT_EQ(mEngine.twGetDSCapability(CAP_XFERCOUNT, 1, &capable), TWRC_FAILURE);
    TW_UINT16 condition = 0;
    // The condition code explains the request that failed last, so it is read straight after it.
    EXPECT_EQ(mEngine.twGetDSConditionCode(&condition), TWRC_SUCCESS);
    EXPECT_EQ(condition, TWCC_CAPUNSUPPORTED);
}

TEST_F(QLTWAINEngineTest, OtherCallbackMessagesChangeNothing)
{
    // The record carries the engine's address. No manager is open here, so the state stays at the
    // 0 that init() left; of the two messages only MSG_CLOSEDSREQ is counted by the delegate.
    TW_CALLBACK callback{&TWAIN_callback, &mEngine, 0};
    EXPECT_EQ(TWAIN_callback(nullptr, nullptr, DG_CONTROL, DAT_NULL, MSG_CLOSEDSOK, &callback), TWRC_SUCCESS);
    EXPECT_EQ(TWAIN_callback(nullptr, nullptr, DG_CONTROL, DAT_NULL, MSG_CLOSEDSREQ, &callback), TWRC_SUCCESS);
    EXPECT_EQ(mAnnouncements.closeRequests, 1);
    EXPECT_EQ(mEngine.sessionState(), 0);
}

TEST(QLTWAINEngineInstance, IsShared)
{
    EXPECT_EQ(&QLTWAINEngine::sharedEngine(), &QLTWAINEngine::sharedEngine());
}

}  // namespace
