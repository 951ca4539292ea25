#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QAbstractButton;
class QLActionDocument;
class QLButton;
class QLDialogController;
class QLEffect;
class QLPreviewEffectView;
class QLSlider;
class QWidget;

// Base of the effect settings dialogs: the selected object's picture previewed through the
// effect under edit, a slider for each of the dialog's settings, OK and Cancel. The sliders
// move the effect's current values; OK stores them, Cancel puts the stored ones back.
class QLEffectsViewController : public QObject {
    Q_OBJECT
public:
    // A slider of the layout: its outlet, its action, the key of its label and the
    // effect's setting it moves.
    struct Slider {
        const char* outlet;
        const char* action;
        const char* labelKey;
        int value;
    };

    QLEffectsViewController(QLActionDocument* document, QLDialogController* dialogController, QString layoutName,
                            const char* titleKey, std::vector<Slider> sliders);
    ~QLEffectsViewController() override;

    // Runs the dialog on the effect; the effect after OK, the active one after Cancel.
    std::shared_ptr<QLEffect> configureEffect(std::shared_ptr<QLEffect> effect, std::shared_ptr<QLEffect> active);
    // 1 after OK, else 0.
    int runModal();
    void okCancelButtonAction(QAbstractButton* sender);
    // Shows the selected object's picture rendered at the effect's current values.
    void updatePreview();
    QString title() const;

    QLEffect* effect() const { return mEffect.get(); }
    void setEffect(std::shared_ptr<QLEffect> effect) { mEffect = std::move(effect); }
    QLActionDocument* currentDocument() const { return mCurrentDocument; }
    QWidget* view();
    QLPreviewEffectView* previewView() { view(); return mPreviewView; }
    QLSlider* slider(int index) { view(); return mSliderViews.at(index); }
    int sliderCount() const { return int(mSliders.size()); }
    QString layoutName() const { return mLayoutName; }
    int dialogResult() const { return mDailogActionResult; }
    // How many times the preview was drawn.
    int previewCount() const { return mPreviewCount; }

protected:
    virtual QSize contentSize() const;
    // The dialog's controls besides the preview and the sliders.
    virtual void loadContent(QWidget*) {}
    // Sets the sliders from the effect and its current values from the stored ones.
    virtual void awakeFromNib();
    virtual void updateEffectUI() {}
    // A slider moved: its setting's current value follows, then the preview.
    virtual void sliderValueChanged(int index, float value);
    const Slider& sliderSpec(int index) const { return mSliders.at(index); }

private:
    QLActionDocument* mCurrentDocument;
    QLDialogController* mDialogController;
    QString mLayoutName;
    const char* mTitleKey;
    std::vector<Slider> mSliders;
    std::shared_ptr<QLEffect> mEffect;
    QPointer<QWidget> mView;
    QLPreviewEffectView* mPreviewView = nullptr;
    std::vector<QLSlider*> mSliderViews;
    int mDailogActionResult = 0;
    int mPreviewCount = 0;
};
