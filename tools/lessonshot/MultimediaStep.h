#pragma once

class QLUDocument;

// Opens the lesson's multimedia toolbar on a sample media bank of thirty pictures.
void showMultimediaToolbar(QLUDocument& lesson);
