#pragma once

class QApplication;

namespace gui {

// Loads Qt's Italian translations into the application, so that standard buttons and dialogs read
// "Sì", "No", "Annulla". False when the translation file is not installed.
bool installItalianTranslations(QApplication& app);

}  // namespace gui
