/*
 * Runs an effect settings dialog as a modal loop. configureEffect takes the effect to edit, and
 * runModal builds the view, loads the sliders from the stored values, draws the preview and blocks
 * until a button ends the loop. Meanwhile each slider click changes a current value and renders
 * the object's picture again. The effect must be set before the sliders or buttons are used, since
 * their handlers reach into it without a test.
 */
#include "effects/QLEffectsViewController.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionEffects.h"
#include "effects/QLActionDocument.h"
#include "effects/QLDialogButtons.h"
#include "effects/QLEffect.h"
#include "effects/QLPreviewEffectView.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"
#include "uicontrols/QLCaption.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLSlider.h"

#include <QLabel>
#include <QWidget>

namespace {

constexpr QRect kPreviewFrame(20, 16, 240, 180);
constexpr int kSliderLeft = 280;
constexpr int kSliderWidth = 200;
constexpr int kRowHeight = 56;

// The picture of the topmost selected object that takes an effect, on the lesson's active page.
QImage selectedObjectPicture(const QLActionDocument* document)
{
    const QLDocumentRenderer* renderer = document != nullptr ? document->actionRenderer() : nullptr;
    const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr;
    const auto* layer = page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
    return layer != nullptr ? layer->effects().getPreviewImageForEffect() : QImage();
}

}  // namespace

QLEffectsViewController::QLEffectsViewController(QLActionDocument* document, QLDialogController* dialogController,
                                                 QString layoutName, const char* titleKey, std::vector<Slider> sliders)
    : mCurrentDocument(document),
      mDialogController(dialogController),
      mLayoutName(std::move(layoutName)),
      mTitleKey(titleKey),
      mSliders(std::move(sliders))
{
}

QLEffectsViewController::~QLEffectsViewController()
{
    delete mView;
}

// A text equal to its key is taken as a missing translation and gives an empty title, so the raw
// key is not shown.
QString QLEffectsViewController::title() const
{
    const QString key = QString::fromLatin1(mTitleKey);
    const QString text = platform::localizedString(key);
    return text == key ? QString() : text;
}

QSize QLEffectsViewController::contentSize() const
{
    return QSize(500, 260);
}

QWidget* QLEffectsViewController::view()
{
    if (mView != nullptr)
        return mView;
    auto* root = new QWidget;
    root->setObjectName(mLayoutName);
    root->resize(contentSize());
    // Set before loadContent runs, so that a subclass calling view() from there gets this root
    // back instead of building a second one.
    mView = root;
    mPreviewView = new QLPreviewEffectView(root);
    mPreviewView->setGeometry(kPreviewFrame);
    for (std::size_t index = 0; index < mSliders.size(); ++index) {
        // Rows are 56 pixels apart from the top of the preview: the slider at index 1 has its
        // label at 16 + 56 = 72 and its track at 94.
        const int top = kPreviewFrame.top() + int(index) * kRowHeight;
        const Slider& spec = mSliders[index];
        QLabel* label = qlCaption(root, platform::localizedString(QString::fromLatin1(spec.labelKey)),
                                  QRect(kSliderLeft, top, kSliderWidth, 20));
        label->setObjectName(QString::fromLatin1(spec.outlet) + QStringLiteral("Label"));
        auto* slider = new QLSlider(root);
        slider->setObjectName(QString::fromLatin1(spec.outlet));
        slider->setProperty("action", QString::fromLatin1(spec.action));
        slider->setGeometry(kSliderLeft, top + 22, kSliderWidth, 24);
        slider->setOrientation(0);
        connect(slider, &QAbstractButton::clicked, this,
                [this, index, slider] { sliderValueChanged(int(index), slider->floatValue()); });
        mSliderViews.push_back(slider);
    }
    loadContent(root);
    addOkCancelButtons(root, [this](QAbstractButton* pressed) { okCancelButtonAction(pressed); });
    return mView;
}

// Each current value is set back to the stored one, so the dialog opens without leftovers from an
// earlier edit. The picture set at the end is the plain one; in runModal, updatePreview then
// replaces it with the rendered one.
void QLEffectsViewController::awakeFromNib()
{
    for (std::size_t index = 0; index < mSliders.size(); ++index) {
        QLEffectValue& value = mEffect->value(mSliders[index].value);
        QLSlider* slider = mSliderViews[index];
        slider->setMaxValue(value.maximum);
        slider->setMinValue(value.minimum);
        slider->setValue(value.stored);
        value.current = value.stored;
    }
    if (mDialogController != nullptr)
        mDialogController->setTitle(title());
    mPreviewView->setImage(selectedObjectPicture(mCurrentDocument));
}

void QLEffectsViewController::sliderValueChanged(int index, float value)
{
    // Only the current value moves; the stored one stays as it was until OK, which is what lets
    // Cancel go back to it.
    mEffect->value(mSliders.at(index).value).current = value;
    updatePreview();
}

std::shared_ptr<QLEffect> QLEffectsViewController::configureEffect(std::shared_ptr<QLEffect> effect,
                                                                   std::shared_ptr<QLEffect> active)
{
    mEffect = std::move(effect);
    // Any result but 1 makes the active effect the edited one as well as the returned one. That
    // includes a null effect or a missing dialog controller, for which runModal gives 0 without
    // showing anything.
    if (runModal() != 1)
        mEffect = std::move(active);
    return mEffect;
}

int QLEffectsViewController::runModal()
{
    // Reset before the loop, so a window that goes away without a button press does not return the
    // 1 of an earlier run.
    mDailogActionResult = 0;
    if (mDialogController == nullptr || mEffect == nullptr)
        return 0;
    // view() has to come before awakeFromNib, which uses the slider and preview pointers made
    // there.
    mDialogController->setContent(view());
    awakeFromNib();
    updateEffectUI();
    updatePreview();
    mDialogController->setTitle(title());
    platform::runModal(mDialogController->window());
    return mDailogActionResult;
}

void QLEffectsViewController::okCancelButtonAction(QAbstractButton* sender)
{
    // Tag 1 is OK; any other button counts as Cancel. The result is set before stopModal, because
    // runModal reads it as soon as the loop ends.
    if (dialogButtonTag(sender) == 1) {
        mEffect->updateValues();
        updateEffectUI();
        mDailogActionResult = 1;
    } else {
        mDailogActionResult = 0;
        mEffect->resetValues();
    }
    QWidget* window = sender->window();
    platform::stopModal(window);
    window->close();
}

void QLEffectsViewController::updatePreview()
{
    view();
    const QImage picture = selectedObjectPicture(mCurrentDocument);
    // Without an effect or a picture the preview gets an empty image, which clears what it showed
    // before.
    const QImage rendered = mEffect != nullptr && !picture.isNull() ? mEffect->applyEffectWithElementImage(picture) : QImage();
    // The picture is top-down already: shown as rendered, upright.
    mPreviewView->setImage(rendered);
    mPreviewView->repaint();
    ++mPreviewCount;
}
