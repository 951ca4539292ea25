#pragma once

#include <QString>

class QLViewController;

// The modal pattern of every dialog content: its view in a new dialog frame with the
// title, run modally until a button (or the close box) stops it. Answers the run's
// response; the content keeps the code of its button. The view goes with the frame.
int runModalDialog(QLViewController& content, const QString& title);
// The same, titled with the localised application name, as every alert is.
int runModalAlert(QLViewController& content);
// A general alert telling the localised text of the key.
void showGeneralAlert(const QString& key);
// A general alert telling the text as it is.
void showGeneralAlertWithDescription(const QString& description);
