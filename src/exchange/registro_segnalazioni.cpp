#include "exchange/registro_segnalazioni.h"

#include "exchange/file_scambio.h"
#include "platform/forms/host.h"

#include <QDir>

namespace exchange {

void Registro_Segnalazioni::intestazione(const QString& testo) {
  righe_ << testo;
}

void Registro_Segnalazioni::avviso(const QString& testo) {
  righe_ << QStringLiteral("- ") + testo;
  ++okErrori_;
}

void Registro_Segnalazioni::avvisa(platform::Host& host, const QString& titolo, bool silente, const QString& testo) {
  if (!silente) host.messageBox(testo, platform::mb::Information, titolo);
  avviso(testo);
}

void Registro_Segnalazioni::risposta(const QString& domanda) {
  righe_ << QStringLiteral("- ") + domanda + QStringLiteral(" Si");
  ++okErrori_;
}

QString Registro_Segnalazioni::testo() const {
  QString t;
  for (const QString& r : righe_) t += r + QStringLiteral("\r\n");
  return t;
}

QString Registro_Segnalazioni::Percorso(const QString& cartella) {
  return QDir(cartella).filePath(Nome_File());
}

bool Registro_Segnalazioni::scrivi(platform::Host& host, const QString& titolo, const output::Testi_Disco& testi,
                                   const QString& cartella) const {
  File_Scambio file(host, titolo, testi, Percorso(cartella));
  file.perLaPersona();
  for (const QString& r : righe_)
    if (!file.scrivi(r)) return false;
  return file.chiudi();
}

}  // namespace exchange
