/*
 * Looks the presenter up on each call, so one registered later answers the questions that follow.
 */
#include "drawables/QLQuestionPresenter.h"

bool QLQuestionPresenter::runSharedQuestion(const QString& question)
{
    if (QLQuestionPresenter* presenter = shared())
        return presenter->runQuestion(question);
    qWarning("%s", qUtf8Printable(question));
    return true;
}
