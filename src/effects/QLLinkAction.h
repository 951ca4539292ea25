#pragma once

#include "effects/QLBehavior.h"

#include <QString>
#include <QUrl>

class QFileInfo;
class QLActionDocument;

// A link (3 page, 4 web site, 5 lesson file, 6 other file). The page link names its page by
// the page id; the others keep their address or path (absolute, or relative to the lesson's
// folder) as the action target.
class QLLinkAction : public QLBehavior {
public:
    QLLinkAction() = default;

    // Result of a file the desktop must not or could not open.
    static constexpr int kOpenRefused = 3;
    // Page: switches the current lesson to it. Website: opens only http and https
    // addresses (a bare host gets "http"). Lesson file: a lesson, template or IWB file that
    // exists opens in a lesson window of its own. Other file: a file that exists, is no
    // program, script or launcher and that the desktop opens. 1 when done, else 0 or
    // kOpenRefused.
    int executeAction() override;
    // The website address the link opens; invalid for a scheme other than http and https.
    static QUrl webAddressForTarget(const QString& target);
    // The path of a file link, a relative one beside the lesson's file; the canonical path
    // of what exists there, else empty.
    static QString linkedFilePath(const QString& target, const QLActionDocument* document);
    // A lesson, template or IWB file, by its extension.
    static bool isLessonFile(const QFileInfo& file);

    QString actionTarget() const { return mActionTarget; }
    void setActionTarget(const QString& target) { mActionTarget = target; }
    QString linkedPageId() const { return mLinkedPageId; }
    void setLinkedPageId(const QString& pageId) { mLinkedPageId = pageId; }
    // Another link to the same target (case kept), else to the same page (case ignored).
    bool isEqualBehavior(const QLBehavior& other) const override;

    QString archiveClassName() const override { return QStringLiteral("QLLinkAction"); }
    std::shared_ptr<QLElementAction> copy() const override { return copyOf(*this); }
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

private:
    QString mActionTarget;
    QString mLinkedPageId;
};
