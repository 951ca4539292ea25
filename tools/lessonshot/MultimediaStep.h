#pragma once

class QLUDocument;

// Opens the lesson's multimedia toolbar on its media banks.
void showMultimediaToolbar(QLUDocument& lesson);
