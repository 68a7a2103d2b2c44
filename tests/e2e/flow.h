#pragma once

// What every flow on the real program shares: the titles and roles the flows look windows and
// controls up by, the desktop of one test with the evidence kept when it fails, and the texts of
// the preview window.
#include "e2e/desktop.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace e2e {

inline const QString kPassword = QStringLiteral("Segreteria2024");
inline const QString kMainTitle = QStringLiteral("Brondal Report Versione ");
inline const QString kPasswordDialog = QStringLiteral("Cambio Password");
inline const QString kLogin = QStringLiteral("Accesso al Programma");
inline const QString kPrinterChoice = QStringLiteral("Scelta Stampante");
inline const QString kStaff = QStringLiteral("STAMPE PARAMETRICHE DA AREA PERSONALE");
inline const QString kPreview = QStringLiteral("Visualizza file su Video");

inline const QStringList kButton = {QStringLiteral("push button")};
inline const QStringList kBox = {QStringLiteral("check box"), QStringLiteral("radio button")};
inline const QStringList kText = {QStringLiteral("text")};
inline const QStringList kPasswordBox = {QStringLiteral("password text")};

// The desktop of the test under way, its results in a folder named after the test; when the test
// has failed, the screen, settings and the suite's output are kept there.
class FlowDesktop {
 public:
  void open(const Screen& screen);
  void close(bool failed);
  Desktop& desktop() { return *desktop_; }
  const QString& results() const { return results_; }

 private:
  QString results_;
  std::unique_ptr<Desktop> desktop_;
};

// The text of the preview's "Pagina n di m" label.
QString pageLabel(const Tree& t);
// The text of the page the preview shows.
QString previewText(const Tree& t);

}  // namespace e2e
