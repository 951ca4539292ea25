#pragma once

#include <functional>

class QAbstractButton;
class QLButton;
class QWidget;

// Puts Cancel ("cancelButton", tag 0) and OK ("okButton", tag 1) at the bottom right of a
// dialog's view; both send the action with themselves. Answers the OK button.
QLButton* addOkCancelButtons(QWidget* root, const std::function<void(QAbstractButton*)>& action);
// The tag of a button those two made.
int dialogButtonTag(const QAbstractButton* button);
