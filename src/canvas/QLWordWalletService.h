#pragma once

#include "platform/RegisteredService.h"

#include <QStringList>

#include <memory>

// The service a page asks to show its cloze words: the word wallet window of the teaching
// tools, which implement it and register the one service at start-up; until then there is
// none and pages tell nobody. (The page's own word list element is the model's QLWordWallet.)
class QLWordWalletService : public platform::RegisteredService<QLWordWalletService> {
public:
    virtual ~QLWordWalletService() = default;

    // The wallet works on this very list, not on a copy.
    virtual void setWordsArray(std::shared_ptr<QStringList> words) = 0;
    // Shows the list's words again.
    virtual void update() = 0;
    // The index of the word the wallet drags out; -1 unless a drag of its own is under way.
    virtual int draggedWordIndex() const { return -1; }
};
