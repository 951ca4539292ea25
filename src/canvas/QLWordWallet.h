#pragma once

#include <QStringList>

#include <memory>

// The word wallet as the canvas uses it. The teaching tools implement it and register the
// one wallet at start-up; until then there is none and pages tell nobody.
class QLWordWallet {
public:
    virtual ~QLWordWallet() = default;

    // The wallet works on this very list, not on a copy.
    virtual void setWordsArray(std::shared_ptr<QStringList> words) = 0;
    // Shows the list's words again.
    virtual void update() = 0;

    static QLWordWallet* shared();
    static void setShared(QLWordWallet* wallet);
};
