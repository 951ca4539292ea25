#pragma once

class QLUDocument;

// A text box on the lesson's page with three words cut into gaps, five more words added to
// the page's word wallet, and the wallet opened.
void showWordWallet(QLUDocument& lesson);
// A text box on the lesson's page read with me to its third word.
void readWithMe(QLUDocument& lesson);
