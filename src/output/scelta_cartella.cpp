/*
 * Lets the person browse for the folder of a text box and writes the choice back with forward
 * slashes and a closing slash.
 */
#include "output/scelta_cartella.h"

#include "platform/ambiente/ambiente.h"

#include <QDir>
#include <QFileInfo>

namespace output {

void Scegli_Cartella(platform::Ambiente& env, platform::TextBox& casella, const QString& titolo) {
  const QString scritta = casella.text().trimmed();
  QString iniziale = scritta.isEmpty() ? QString() : env.percorsi().toNative(scritta);
  // A path that is missing or names a file falls back to userDataDir, like an empty box.
  if (iniziale.isEmpty() || !QFileInfo(iniziale).isDir()) iniziale = env.cartelle().userDataDir;
  const std::optional<QString> scelta = env.host().chooseFolder(titolo, iniziale);
  if (!scelta || scelta->trimmed().isEmpty()) return;
  QString cartella = QDir::fromNativeSeparators(*scelta);
  if (!cartella.endsWith(QLatin1Char('/'))) cartella += QLatin1Char('/');
  casella.setText(cartella);
}

}  // namespace output
