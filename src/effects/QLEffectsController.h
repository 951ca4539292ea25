#pragma once

#include <QStringList>

#include <memory>

class QLActionDocument;
class QLDialogController;
class QLEffect;

// The lesson's side of the image effects: the Effects titles and, for a chosen type, the
// settings dialog for the selected objects, whose result every one of them gets a copy of.
class QLEffectsController {
public:
    explicit QLEffectsController(QLActionDocument* document);
    ~QLEffectsController();
    QLEffectsController(const QLEffectsController&) = delete;
    QLEffectsController& operator=(const QLEffectsController&) = delete;

    // "NO_EFFECT" … "ADJUST_BRIGHTNESS_CONTRAST", index = type code; made once.
    const QStringList& effectTitles();
    // Type 0 (or any code without a dialog) removes the selection's effects. Types 1 to 13
    // open their dialog on the selection's own effect when it has that type, else on a new
    // one; OK gives every selected object its own copy, Cancel leaves each its former effect.
    // Removal and the new effect are one undo step.
    void createEffectForSelectecedObjectWithType(int code);
    static std::shared_ptr<QLEffect> createEffectForType(int code);
    QLDialogController& dialogController();

private:
    QLActionDocument* mCurrentDocument;
    QStringList mEffectTitles;
    std::unique_ptr<QLDialogController> mDialogController;
};
