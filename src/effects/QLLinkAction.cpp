/*
 * Holds a link's target and page id, archives and compares them, and follows the link.
 * executeAction branches on the action type: a page is looked up by its id, a website goes through
 * webAddressForTarget, and both kinds of file go through linkedFilePath, which gives an empty path
 * unless the file exists. The desktop is called only after these checks have passed.
 */
#include "effects/QLLinkAction.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "effects/QLActionDocument.h"
#include "effects/QLActionTypes.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/DesktopOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

bool QLLinkAction::isEqualBehavior(const QLBehavior& other) const
{
    const auto* link = dynamic_cast<const QLLinkAction*>(&other);
    if (link == nullptr)
        return false;
    // A target that is not null decides alone, and the page id is then not looked at. Two links
    // with neither target nor page id are unequal.
    if (!mActionTarget.isNull())
        return mActionTarget == link->mActionTarget;
    if (!mLinkedPageId.isNull())
        return mLinkedPageId.compare(link->mLinkedPageId, Qt::CaseInsensitive) == 0;
    return false;
}

void QLLinkAction::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLBehavior::encodeWithCoder(coder);
    coder.encodeString("actionTarget", mActionTarget);
    coder.encodeString("pageId", mLinkedPageId);
}

// The keys and the call to the base class mirror encodeWithCoder; a key changed in only one of the
// two would lose its value on loading.
void QLLinkAction::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLBehavior::initWithCoder(coder);
    setActionTarget(coder.decodeString("actionTarget"));
    setLinkedPageId(coder.decodeString("pageId"));
}

bool QLLinkAction::isLessonFile(const QFileInfo& file)
{
    static const QStringList extensions = {QStringLiteral("qlbk"), QStringLiteral("qlbt"), QStringLiteral("iwb")};
    // Compares the part after the last dot without regard to case, so "Unit.1.QLBK" is a lesson
    // file.
    return extensions.contains(file.suffix(), Qt::CaseInsensitive);
}

namespace {

// A program, script or desktop launcher, by its executable bit or its kind.
bool isRunnableFile(const QFileInfo& file)
{
    if (file.isExecutable())
        return true;
    static const QStringList runnableKinds = {
        QStringLiteral("application/x-executable"), QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-shellscript"), QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/x-msdownload"),
        QStringLiteral("application/x-java-archive"), QStringLiteral("text/x-python"),
        QStringLiteral("application/x-perl"), QStringLiteral("application/x-ruby"),
        QStringLiteral("application/javascript")};
    // The executable bit alone misses a script saved without it, so the file's kind is tested as
    // well. inherits also catches kinds derived from the listed ones.
    const QMimeType kind = QMimeDatabase().mimeTypeForFile(file);
    for (const QString& runnable : runnableKinds) {
        if (kind.inherits(runnable))
            return true;
    }
    return false;
}

}  // namespace

// A target "media/a.pdf" in a lesson stored in "/work" becomes "/work/media/a.pdf". A relative
// target without a lesson path gives an empty result. canonicalFilePath resolves symbolic links
// and returns an empty string for a missing file, so callers need no separate test for existence.
QString QLLinkAction::linkedFilePath(const QString& target, const QLActionDocument* document)
{
    if (target.isEmpty())
        return {};
    QString path = target;
    if (QFileInfo(target).isRelative()) {
        const QString lesson = document != nullptr ? document->actionFilePath() : QString();
        if (lesson.isEmpty())
            return {};
        path = QDir(QFileInfo(lesson).absolutePath()).filePath(target);
    }
    return QFileInfo(path).canonicalFilePath();
}

QUrl QLLinkAction::webAddressForTarget(const QString& target)
{
    QUrl address(target.trimmed(), QUrl::StrictMode);
    if (address.scheme().isEmpty())
        address = QUrl(QStringLiteral("http://") + target.trimmed(), QUrl::StrictMode);
    if (address.path().isEmpty())
        address.setPath(QStringLiteral("/"));
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return address;
}

int QLLinkAction::executeAction()
{
    QLActionDocument* document = QLActionDocument::currentDocument();
    switch (actionType()) {
    case kQLActionLinkToPage: {
        QLDocumentRenderer* renderer = document != nullptr ? document->actionRenderer() : nullptr;
        const QLCanvasPageRef page = renderer != nullptr ? renderer->pageWithID(mLinkedPageId) : nullptr;
        // Checked before anything changes, so a link to a deleted page leaves the selection and
        // the shown page alone.
        if (page == nullptr)
            return 0;
        // The old page's selection is cleared while that page is still the active one; after the
        // switch, activeCanvasPage would give the new page.
        if (const QLCanvasPageRef shown = renderer->activeCanvasPage()) {
            if (auto* layer = shown->activeLayerOfClass<QLElementDrawingLayer>())
                layer->deselectAll();
        }
        renderer->setActiveCanvasPage(page);
        document->didSwitchToLinkedPage();
        return 1;
    }
    case kQLActionLinkToWebsite: {
        const QUrl address = webAddressForTarget(mActionTarget);
        return address.isValid() && platform::openWebAddress(address) ? 1 : 0;
    }
    case kQLActionLinkToLessonFile: {
        const QString path = linkedFilePath(mActionTarget, document);
        const QFileInfo file(path);
        if (path.isEmpty() || !file.isFile() || !isLessonFile(file))
            return 0;
        return document->openLinkedLesson(path) ? 1 : 0;
    }
    case kQLActionOpenExternalFile: {
        const QString path = linkedFilePath(mActionTarget, document);
        const QFileInfo file(path);
        if (path.isEmpty() || !file.isFile())
            return 0;
        // Comes before the desktop is asked, so a runnable file is refused and not started. As the
        // path is canonical, a symbolic link is judged by the file it points to.
        if (isRunnableFile(file))
            return kOpenRefused;
        return platform::openFileWithDefaultApplication(path) ? 1 : kOpenRefused;
    }
    default:
        return 0;
    }
}
