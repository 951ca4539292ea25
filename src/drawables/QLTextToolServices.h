#pragma once

#include "drawables/QLTextRange.h"
#include "platform/RegisteredService.h"

#include <QString>

class QLTextShape;

// The services that the teaching tools give text boxes, registered at start-up by the
// layers that implement them; until then a box's tools do nothing.

// The text the cloze tool puts in place of a word.
inline const QString kGapFillText = QStringLiteral("_____");
// Posted with the text box that starts read-with-me; no user information.
inline const QString kResetReadWithMeStateNotification = QStringLiteral("RESET_READ_WITH_ME_STATE");

// Reads text aloud.
class QLTextSpeechService : public platform::RegisteredService<QLTextSpeechService> {
public:
    virtual ~QLTextSpeechService() = default;
    // The box being read; only compared.
    virtual const QLTextShape* textShape() const = 0;
    virtual void setTextShape(const QLTextShape* shape) = 0;
    virtual void setStringData(const QString& text) = 0;
    virtual void startSpeaking() = 0;
    virtual bool isSpeaking() const = 0;
    virtual void stopSpeaking() = 0;
};

// Read-with-me: raises the words of one box one at a time.
class QLReadWithMeService : public platform::RegisteredService<QLReadWithMeService> {
public:
    virtual ~QLReadWithMeService() = default;
    // Starts reading the box from its first word.
    virtual void setCurrentTextShape(QLTextShape* shape) = 0;
    virtual void moveToNextWord() = 0;
    // Lowers the raised word of the current box.
    virtual void resetReading() = 0;
    // The box goes away: a service that holds it lets it go.
    virtual void forgetTextShape(const QLTextShape*) {}
};

// The cloze tool: cuts words of a box into gaps.
class QLClozeService : public platform::RegisteredService<QLClozeService> {
public:
    virtual ~QLClozeService() = default;
    virtual QLTextShape* currentTextShape() const = 0;
    virtual void setCurrentTextShape(QLTextShape* shape) = 0;
    // Prepares the tool for the current box.
    virtual void initializeTool() = 0;
    // Replaces the word by the gap text through replaceStringForClozeToolInRange.
    virtual void cutAndPasteWordAtRange(QLTextRange range) = 0;
    // The box goes away: a service that holds it lets it go.
    virtual void forgetTextShape(const QLTextShape*) {}
};
