#pragma once

#include "toolbars/QLAlertViewController.h"

#include <QList>
#include <QSize>

// An alert that asks the question of its one description field (mDescription) and answers
// with the buttons its subclass makes.
class QLQuestionAlertViewController : public QLAlertViewController {
    Q_OBJECT
public:
    void setDescription(const QString& text);
    QString description() const { return mText; }

protected:
    QLQuestionAlertViewController(int codeOfCreation, const QString& layoutName, QSize size, QObject* parent);

    // The buttons in a row, from the left.
    virtual QList<QWidget*> makeButtons(QWidget* root) = 0;

    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    QString mLayoutName;
    QSize mSize;
    QString mText;
    QLabel* mDescription = nullptr;
};
