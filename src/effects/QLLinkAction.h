#pragma once

#include "effects/QLBehavior.h"

#include <QString>

// A link (3 page, 4 web site, 5 lesson file, 6 other file). The page link names its page by
// the page id; the others keep their address or path (absolute, or relative to the lesson's
// folder) as the action target.
class QLLinkAction : public QLBehavior {
public:
    QLLinkAction() = default;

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
