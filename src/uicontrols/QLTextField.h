#pragma once

#include <QLineEdit>

// Told of every change the user makes to a QLTextField's text.
class QLTextFeildDelegate {
public:
    virtual ~QLTextFeildDelegate() = default;
    virtual void textDidEndEditing() = 0;
};

// A text field that reports each change of its text to its delegate. A read-only field
// shows white text.
class QLTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit QLTextField(QWidget* parent = nullptr);

    QLTextFeildDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLTextFeildDelegate* delegate) { mDelegate = delegate; }
    void setEditable(bool editable);

private:
    QLTextFeildDelegate* mDelegate = nullptr;
};
