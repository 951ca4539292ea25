#pragma once

// The media page objects: images, documents shown as icons, audio and video clips, Flash
// movies. Web widgets are in QLWidget.h.

#include "model/QLMediaElement.h"

// "Image": Reflection; Behaviors, effect, Source.
class QLImage : public QLMediaElement {
public:
    QLImage();
    QLImage(const xmlChar* localName, const xmlChar** attributes, int count);
};

// "Document": Reflection; effect, Behaviors, Source.
class QLDocumentFile : public QLMediaElement {
public:
    QLDocumentFile();
    QLDocumentFile(const xmlChar* localName, const xmlChar** attributes, int count);
};

// "Audio": Reflection is read but not written; Behaviors, effect, Source.
class QLAudio : public QLMediaElement {
public:
    QLAudio();
    QLAudio(const xmlChar* localName, const xmlChar** attributes, int count);
};

// "Video": Reflection; Behaviors, effect, Source.
class QLVideo : public QLMediaElement {
public:
    QLVideo();
    QLVideo(const xmlChar* localName, const xmlChar** attributes, int count);
};

// "Flash": Reflection; Behaviors, Source; no effect.
class QLFlash : public QLMediaElement {
public:
    QLFlash();
    QLFlash(const xmlChar* localName, const xmlChar** attributes, int count);
};
