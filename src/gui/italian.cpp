#include "gui/italian.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace gui {

bool installItalianTranslations(QApplication& app) {
  // The translator lives as long as the application that owns it.
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QApplication::installTranslator(translator);
}

}  // namespace gui
