#pragma once

// One setting of an effect: the stored value (what the lesson keeps and a dialog's OK
// confirms), the current value (what is shown: the animation and the dialogs move it) and
// the range of the dialog's slider, whose minimum also bounds the animation.
struct QLEffectValue {
    float stored = 0.0f;
    float current = 0.0f;
    float minimum = 0.0f;
    float maximum = 0.0f;

    // A setting showing its stored value.
    static QLEffectValue of(float value, float minimum, float maximum) { return {value, value, minimum, maximum}; }

    // Setting the stored value shows it too.
    void set(float value) { stored = current = value; }
};

// Where an archive key of an effect keeps its number: a setting's stored value (read back
// through set, so the current value follows) or one end of its range.
struct QLEffectValueKey {
    enum Field { Stored, Minimum, Maximum };
    const char* key;
    int value;
    Field field;
};
