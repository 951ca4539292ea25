/*
 * Turns a scan code into display text by choosing a key and looking it up in the "ScanRelay"
 * bundle. Title and description are chosen by separate switches, so a code may have one without
 * the other.
 */
#include "scanrelay/QLTwainErrorDescMap.h"

#include "platform/LocalizedString.h"
#include "scanrelay/QLScanCodes.h"

QString QLTwainErrorDescMap::localizedStringForKey(const QString& key)
{
    return platform::localizedStringInBundle(QStringLiteral("ScanRelay"), key);
}

QString QLTwainErrorDescMap::localizedTitleForErrorCode(int code) const
{
    switch (code) {
    // Cancelling and TWCC_OPERATIONERROR give a null string, which errorReport takes as "leave the
    // entry out".
    case platform::twain::TWCC_OPERATIONERROR:
    case kScanCancelled:
        return {};
    case kScanPathNotAccessible:
        // The folder is appended to the title here, whereas for kScanNoPath it goes into the
        // description.
        return localizedStringForKey(QStringLiteral("PATH_NOT_ACCESSIBLE_ERROR")) + mDestinationPath;
    case kScanNoPath:
        return localizedStringForKey(QStringLiteral("NO_PATH_ERROR"));
    case kScanImageNotBuilt:
    case kScanImageNotWritten:
        return localizedStringForKey(QStringLiteral("UNKNOWN_ERROR"));
    default:
        return localizedStringForKey(QStringLiteral("APP_INTERNAL_ERROR"));
    }
}

QString QLTwainErrorDescMap::localizedDescriptionForErrorCode(int code) const
{
    switch (code) {
    case platform::twain::TWCC_OPERATIONERROR:
    case kScanCancelled:
    case kScanImageNotBuilt:
    case kScanImageNotWritten:
        return {};
    case kScanPathNotAccessible:
        return localizedStringForKey(QStringLiteral("PATH_NOT_ACCESSIBLE_ERROR_DESC"));
    case kScanNoPath:
        return localizedStringForKey(QStringLiteral("NO_PATH_ERROR_DESC")) + mDestinationPath;
    // TWAIN codes without a case of their own end here with the general text.
    default:
        return localizedStringForKey(QStringLiteral("APP_INTERNAL_ERROR_DESC"));
    }
}
