#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace platform {

// Whether events of this type come from the user's hands: mouse, wheel, keys, shortcuts,
// touch, tablet and context-menu requests.
bool isUserInputEvent(QEvent::Type type);

// Drops the user's input application-wide while it lives; painting, timers and every other
// event go on. Input whose receiver `admits` accepts passes.
class UserInputBlocker : public QObject {
public:
    using Admission = std::function<bool(QObject* receiver)>;

    explicit UserInputBlocker(Admission admits = {});
    ~UserInputBlocker() override;
    UserInputBlocker(const UserInputBlocker&) = delete;
    UserInputBlocker& operator=(const UserInputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Admission mAdmits;
};

}  // namespace platform
