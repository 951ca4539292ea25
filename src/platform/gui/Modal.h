#pragma once

class QWidget;

namespace platform {

constexpr int kModalResponseStop = -1000;
constexpr int kModalResponseAbort = -1001;

// The seam through which tests answer modal windows: told once each run has started,
// from inside the run's event loop.
class ModalResponder {
public:
    virtual ~ModalResponder() = default;
    virtual void modalRunDidStart(QWidget* window) = 0;
};

// Installs the responder (nullptr removes it); not owned.
void setModalResponder(ModalResponder* responder);

// Shows the window (centred on the screen when it is not yet shown) and runs a nested event loop until its run is stopped, then returns
// the response. While it runs, input reaches only this window, its children and windows
// marked to work when modal. A window hidden or destroyed while it runs ends its run with
// kModalResponseAbort.
int runModal(QWidget* window);

// Stops the innermost run; nothing when none runs.
void stopModal(int response = kModalResponseStop);
// Stops the run of that window only; nothing when the window runs no modal session.
void stopModal(QWidget* window, int response = kModalResponseStop);

bool isRunningModal(const QWidget* window);
// The window of the innermost run, or nullptr.
QWidget* modalWindow();

// A window that keeps taking input while another window runs modally (drop-down panels).
void setWorksWhenModal(QWidget* window, bool works);
bool worksWhenModal(const QWidget* window);

}  // namespace platform
