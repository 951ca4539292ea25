/*
 * Serves TWAIN requests from SANE devices. DSM_Entry sorts requests by destination: those for the
 * manager go to parentRequest or identityRequest, which open, list and close, while those for an
 * opened source go through sourceRequest to its SaneDataSource. They share one SourceManager,
 * which maps source ids to sources and their windows. MSG_OPENDSM has to come first, then
 * MSG_OPENDS for a source. Later answers travel back through announce, which calls the
 * application's registered callback from the event loop.
 */
#include "platform/twain/SaneSourceManager.h"

#include "platform/twain/SaneDataSource.h"
#include "platform/twain/SaneSourceWindow.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <sane/sane.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform::twain;

namespace {

struct SourceManager {
    bool open = false;
    // SANE names in the order of the last refresh; a source's id is its position here plus 1.
    std::vector<std::string> devices;
    // Position of the next MSG_GETNEXT answer; MSG_GETFIRST sets it back to 0.
    std::size_t nextDevice = 0;
    // Owns the opened sources. A window holds a plain pointer into this map's sources, so it is
    // dismissed before its source is erased.
    std::map<TW_UINT32, std::unique_ptr<SaneDataSource>> sources;
    // The window a source shows while it is enabled.
    std::map<TW_UINT32, SaneSourceWindow*> windows;
    TW_CALLBACK callback{};
    TW_IDENTITY application{};
    // Reason of the latest failure, kept for a later DAT_STATUS request; a success leaves it as it
    // is.
    TW_UINT16 conditionCode = TWCC_SUCCESS;

    TW_UINT16 fail(TW_UINT16 condition)
    {
        conditionCode = condition;
        return TWRC_FAILURE;
    }

    // Does nothing for a source without a window, so callers need not check. The map entry goes at
    // once, while the window itself is deleted later by the event loop.
    void dismissWindow(TW_UINT32 sourceId)
    {
        const auto found = windows.find(sourceId);
        if (found == windows.end())
            return;
        SaneSourceWindow::dismiss(found->second);
        windows.erase(found);
    }
};

SourceManager& manager()
{
    // Built on the first call and kept for the process, so a delayed announcement can look it up
    // again instead of holding a reference.
    static SourceManager instance;
    return instance;
}

std::string pascalText(const char* field)
{
    // The length byte is read as unsigned: with a signed char, a length of 200 would turn negative
    // and then into a huge count.
    return std::string(field + 1, static_cast<unsigned char>(field[0]));
}

// Copies the names, because SANE's list is only valid until the next sane_get_devices call. If
// SANE reports an error the list stays empty, and no device is found.
void refreshDevices(SourceManager& dsm)
{
    dsm.devices.clear();
    const SANE_Device** list = nullptr;
    if (sane_get_devices(&list, SANE_FALSE) == SANE_STATUS_GOOD && list)
        for (; *list; ++list)
            dsm.devices.emplace_back((*list)->name);
}

void fillIdentity(TW_IDENTITY& identity, std::size_t index, const std::string& name)
{
    std::memset(&identity, 0, sizeof identity);
    // Counting from 1 keeps 0 from being a source's id: the device at index 0 gets id 1.
    identity.Id = static_cast<TW_UINT32>(index + 1);
    identity.Version.MajorNum = 1;
    identity.ProtocolMajor = 1;
    identity.ProtocolMinor = 9;
    identity.SupportedGroups = DG_CONTROL | DG_IMAGE | DF_DS2;
    setPascalString(identity.Manufacturer, sizeof identity.Manufacturer, "SANE");
    setPascalString(identity.ProductFamily, sizeof identity.ProductFamily, "SANE");
    setPascalString(identity.ProductName, sizeof identity.ProductName, name.c_str());
}

// Lists, opens and closes sources. The identity is both input and output: MSG_OPENDS reads
// ProductName and fills in the id that later requests must carry, and MSG_CLOSEDS reads that id.
TW_UINT16 identityRequest(SourceManager& dsm, TW_UINT16 message, TW_IDENTITY* identity)
{
    if (!identity)
        return dsm.fail(TWCC_BADVALUE);
    switch (message) {
    case MSG_GETFIRST:
        // Only the first step of a listing asks SANE again; the MSG_GETNEXT steps walk the same
        // list.
        refreshDevices(dsm);
        dsm.nextDevice = 0;
        [[fallthrough]];
    case MSG_GETNEXT:
        // The end of the list is no failure, so the condition code is not touched. An empty list
        // ends here on MSG_GETFIRST already.
        if (dsm.nextDevice >= dsm.devices.size())
            return TWRC_ENDOFLIST;
        fillIdentity(*identity, dsm.nextDevice, dsm.devices[dsm.nextDevice]);
        ++dsm.nextDevice;
        return TWRC_SUCCESS;
    case MSG_OPENDS: {
        refreshDevices(dsm);
        const std::string wanted = pascalText(identity->ProductName);
        for (std::size_t index = 0; index < dsm.devices.size(); ++index) {
            if (dsm.devices[index] != wanted)
                continue;
            // The key is the id that fillIdentity would give, so a source that is already open
            // under it is refused rather than replaced.
            if (dsm.sources.count(index + 1))
                return dsm.fail(TWCC_SEQERROR);
            // Enters the map only after it has opened; on failure the unique_ptr destroys it and
            // the caller's identity is unchanged.
            auto source = std::make_unique<SaneDataSource>(wanted);
            if (!source->isOpen())
                return dsm.fail(TWCC_OPERATIONERROR);
            fillIdentity(*identity, index, wanted);
            dsm.sources[identity->Id] = std::move(source);
            return TWRC_SUCCESS;
        }
        return dsm.fail(TWCC_NODS);
    }
    case MSG_CLOSEDS:
        // The window goes first, since it points to the source erased next.
        dsm.dismissWindow(identity->Id);
        return dsm.sources.erase(identity->Id) ? TWRC_SUCCESS : dsm.fail(TWCC_NODS);
    default:
        return dsm.fail(TWCC_BADPROTOCOL);
    }
}

TW_UINT16 parentRequest(SourceManager& dsm, TW_UINT16 message)
{
    switch (message) {
    case MSG_OPENDSM:
        if (dsm.open)
            return dsm.fail(TWCC_SEQERROR);
        if (sane_init(nullptr, nullptr) != SANE_STATUS_GOOD)
            return dsm.fail(TWCC_OPERATIONERROR);
        dsm.open = true;
        return TWRC_SUCCESS;
    case MSG_CLOSEDSM:
        if (!dsm.open)
            return dsm.fail(TWCC_SEQERROR);
        // Each call erases the entry it is given, so the loop ends when the map is empty.
        while (!dsm.windows.empty())
            dsm.dismissWindow(dsm.windows.begin()->first);
        // Sources are destroyed before sane_exit, after which SANE allows no call but a new
        // sane_init.
        dsm.sources.clear();
        sane_exit();
        dsm.open = false;
        return TWRC_SUCCESS;
    default:
        return dsm.fail(TWCC_BADPROTOCOL);
    }
}

// The source's announcement reaches the application from the event loop, once the request that
// caused it has returned.
void announce(TW_UINT32 sourceId, TW_UINT16 message)
{
    // Captures the id, not the source, which may be closed before the timer fires; the lookup then
    // drops the announcement.
    QTimer::singleShot(0, [sourceId, message] {
        SourceManager& dsm = manager();
        if (!dsm.sources.count(sourceId) || !dsm.callback.CallBackProc)
            return;
        TW_IDENTITY origin{};
        origin.Id = sourceId;
        dsm.callback.CallBackProc(&origin, &dsm.application, DG_CONTROL, DAT_NULL, message, &dsm.callback);
    });
}

// Matches group, type and message together. What no branch takes, or what lacks the data its
// branch needs, ends as TWCC_BADPROTOCOL. The casts trust dataType, so data must point to the
// record belonging to that type.
TW_UINT16 sourceRequest(SourceManager& dsm, TW_UINT32 sourceId, SaneDataSource& source, TW_UINT32 dataGroup,
                        TW_UINT16 dataType, TW_UINT16 message, TW_MEMREF data)
{
    if (dataGroup == DG_CONTROL && dataType == DAT_USERINTERFACE && data) {
        if (message == MSG_ENABLEDS) {
            source.setPending(1);
            // Without a window nobody has to press Scan, so the transfer is announced as ready
            // right away.
            if (!static_cast<TW_USERINTERFACE*>(data)->ShowUI) {
                announce(sourceId, MSG_XFERREADY);
                return TWRC_SUCCESS;
            }
            // The window needs the widgets of a graphical application.
            if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || dsm.windows.count(sourceId))
                return dsm.fail(TWCC_OPERATIONERROR);
            // Id 2 is titled by devices[1]; an id past the end of the current list gets an empty
            // title.
            const QString title =
                sourceId <= dsm.devices.size() ? QString::fromStdString(dsm.devices[sourceId - 1]) : QString();
            auto* window =
                new SaneSourceWindow(source, title, [sourceId](TW_UINT16 answer) { announce(sourceId, answer); });
            // The window has no parent, so this entry is what later leads to its deletion through
            // dismissWindow.
            dsm.windows[sourceId] = window;
            window->show();
            window->raise();
            window->activateWindow();
            return TWRC_SUCCESS;
        }
        if (message == MSG_DISABLEDS) {
            // The source stays in the map and can be enabled again until MSG_CLOSEDS.
            source.cancelScan();
            dsm.dismissWindow(sourceId);
            return TWRC_SUCCESS;
        }
    }
    if (data && message == MSG_GET && dataGroup == DG_IMAGE && dataType == DAT_IMAGEINFO)
        return source.imageInfo(*static_cast<TW_IMAGEINFO*>(data));
    if (data && message == MSG_GET && dataGroup == DG_CONTROL && dataType == DAT_SETUPMEMXFER)
        return source.setupMemoryTransfer(*static_cast<TW_SETUPMEMXFER*>(data));
    if (data && message == MSG_SET && dataGroup == DG_CONTROL && dataType == DAT_SETUPFILEXFER2)
        return source.setupFileTransfer(*static_cast<TW_SETUPFILEXFER2*>(data));
    if (message == MSG_GET && dataGroup == DG_IMAGE && dataType == DAT_IMAGEFILEXFER)
        return source.transferFile();
    if (data && message == MSG_GET && dataGroup == DG_IMAGE && dataType == DAT_IMAGEMEMXFER)
        return source.transferStrip(*static_cast<TW_IMAGEMEMXFER*>(data));
    // MSG_GET, MSG_ENDXFER and MSG_RESET share one reply, filled in after the message has acted,
    // so the count is the one that remains.
    if (dataGroup == DG_CONTROL && dataType == DAT_PENDINGXFERS && data) {
        auto& pending = *static_cast<TW_PENDINGXFERS*>(data);
        if (message == MSG_ENDXFER) {
            source.endTransfer();
        } else if (message == MSG_RESET) {
            source.cancelScan();
            source.setPending(0);
        }
        else if (message != MSG_GET)
            return dsm.fail(TWCC_BADPROTOCOL);
        pending.Count = static_cast<TW_UINT16>(source.pending());
        pending.EOJ = 0;
        return TWRC_SUCCESS;
    }
    if (dataGroup == DG_CONTROL && dataType == DAT_CAPABILITY && data) {
        auto& capability = *static_cast<TW_CAPABILITY*>(data);
        if (message == MSG_GET || message == MSG_GETCURRENT)
            return source.getCapability(capability);
        if (message == MSG_SET)
            return source.setCapability(capability);
    }
    if (dataGroup == DG_CONTROL && dataType == DAT_STATUS && message == MSG_GET && data) {
        // Reads the source's own code; refusals recorded by dsm.fail are read by a status request
        // without a destination.
        static_cast<TW_STATUS*>(data)->ConditionCode = source.conditionCode();
        return TWRC_SUCCESS;
    }
    return dsm.fail(TWCC_BADPROTOCOL);
}

}  // namespace

extern "C" TW_UINT16 DSM_Entry(TW_IDENTITY* origin, TW_IDENTITY* destination, TW_UINT32 dataGroup,
                               TW_UINT16 dataType, TW_UINT16 message, TW_MEMREF data)
{
    SourceManager& dsm = manager();
    if (!origin)
        return dsm.fail(TWCC_BADVALUE);
    if (dataGroup == DG_CONTROL && dataType == DAT_PARENT) {
        // Taken over before the request is carried out, and passed as the destination of later
        // callbacks.
        dsm.application = *origin;
        return parentRequest(dsm, message);
    }
    // Only the DAT_PARENT requests above are answered while the manager is closed.
    if (!dsm.open)
        return dsm.fail(TWCC_SEQERROR);
    if (!destination) {
        if (dataGroup == DG_CONTROL && dataType == DAT_IDENTITY)
            return identityRequest(dsm, message, static_cast<TW_IDENTITY*>(data));
        if (dataGroup == DG_CONTROL && dataType == DAT_CALLBACK && message == MSG_REGISTER_CALLBACK && data) {
            // Keeps a copy, so the application's record need not outlive this call; a second
            // registration replaces the first.
            dsm.callback = *static_cast<TW_CALLBACK*>(data);
            return TWRC_SUCCESS;
        }
        if (dataGroup == DG_CONTROL && dataType == DAT_STATUS && message == MSG_GET && data) {
            static_cast<TW_STATUS*>(data)->ConditionCode = dsm.conditionCode;
            return TWRC_SUCCESS;
        }
        return dsm.fail(TWCC_BADPROTOCOL);
    }
    // Only the destination's Id is looked at, so it has to be the one MSG_OPENDS filled in.
    const auto found = dsm.sources.find(destination->Id);
    if (found == dsm.sources.end())
        return dsm.fail(TWCC_BADDEST);
    return sourceRequest(dsm, found->first, *found->second, dataGroup, dataType, message, data);
}
