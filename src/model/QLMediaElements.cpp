/*
 * Defines the concrete media elements as thin constructors over QLMediaElement, each passing the
 * form of its kind. The differences between them in writing and in holding an effect come from
 * these forms.
 */
#include "model/QLMediaElements.h"

#include "model/QLElementNameSpace.h"

namespace {
using Placement = QLEffectPlacement;
// The forms live at namespace scope because each element keeps a reference to its form for its
// whole life.
const QLMediaForm kImageForm{QLElementNameSpace::image, true, Placement::afterBehaviors};
// The one kind here that writes its effect ahead of the Behaviors.
const QLMediaForm kDocumentForm{QLElementNameSpace::document, true, Placement::beforeBehaviors};
// With false, a Reflection that was read is held but not written back.
const QLMediaForm kAudioForm{QLElementNameSpace::audio, false, Placement::afterBehaviors};
const QLMediaForm kVideoForm{QLElementNameSpace::video, true, Placement::afterBehaviors};
// With none, setEffect returns false and createNode writes no effect.
const QLMediaForm kFlashForm{QLElementNameSpace::flash, true, Placement::none};
}  // namespace

QLImage::QLImage() : QLMediaElement(kImageForm) {}
QLImage::QLImage(const xmlChar*, const xmlChar** attributes, int count)
    : QLMediaElement(kImageForm, attributes, count)
{
}

QLDocumentFile::QLDocumentFile() : QLMediaElement(kDocumentForm) {}
QLDocumentFile::QLDocumentFile(const xmlChar*, const xmlChar** attributes, int count)
    : QLMediaElement(kDocumentForm, attributes, count)
{
}

QLAudio::QLAudio() : QLMediaElement(kAudioForm) {}
QLAudio::QLAudio(const xmlChar*, const xmlChar** attributes, int count)
    : QLMediaElement(kAudioForm, attributes, count)
{
}

QLVideo::QLVideo() : QLMediaElement(kVideoForm) {}
QLVideo::QLVideo(const xmlChar*, const xmlChar** attributes, int count)
    : QLMediaElement(kVideoForm, attributes, count)
{
}

QLFlash::QLFlash() : QLMediaElement(kFlashForm) {}
QLFlash::QLFlash(const xmlChar*, const xmlChar** attributes, int count)
    : QLMediaElement(kFlashForm, attributes, count)
{
}
