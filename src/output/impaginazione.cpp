#include "output/impaginazione.h"

#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"

namespace output {

QString Chiudi_Riga(const QString& riga, QChar riempimento, int larghezza, const QString& Br) {
  return (riga + QString(larghezza, riempimento)).left(larghezza - 1) + Br;
}

int Imposta_Larghezza_Colonne(platform::Ambiente& ambiente, Righe_Intestazione& righe, const QString& Br) {
  const int larghezza = Chiede_80_Colonne(ambiente, int(righe[5].size()));
  if (larghezza == 80 || larghezza == 132) {
    righe[5] = Chiudi_Riga(righe[5], QLatin1Char('-'), larghezza, Br);
    righe[6] = Chiudi_Riga(righe[6], QLatin1Char(' '), larghezza, Br);
    righe[8] = Chiudi_Riga(righe[8], QLatin1Char(' '), larghezza, Br);
  }
  return larghezza;
}

void Righe_Scuola(Righe_Intestazione& righe, int larghezza, const QString& scuola) {
  righe[1] = QString(larghezza, QLatin1Char('='));
  righe[2] = QStringLiteral("=== ") + (scuola + QString(larghezza, QLatin1Char(' '))).left(larghezza - 22) +
             QStringLiteral("Foglio n. 0000 ===");
  righe[3] = QString(larghezza, QLatin1Char('='));
}

void Numera_Foglio(QString& riga2, int npag) {
  const qsizetype posto = riga2.size() - 8;
  if (posto < 0) return;
  riga2.replace(posto, 4, (QStringLiteral("0000") + QString::number(npag)).right(4));
}

int Inizia_Pagina(platform::Ambiente& ambiente, const Righe_Intestazione& righe, int& Primst,
                  const QString& Br, bool conRiga8) {
  Stato_Dispositivo& d = dispositivo(ambiente);
  if (Primst == 1) {
    if (d.Tipo_Dispositivo == Dispositivo_Stampante) Scrive_Riga_Dispositivo(ambiente, Br, QString());
    // A new sheet on the printer; on the preview the next page begins at a page of its own.
    Nuova_Pagina_Dispositivo(ambiente);
  } else {
    Primst = 1;
  }
  for (int i = 0; i < d.Margini[0]; ++i) Scrive_Riga_Dispositivo(ambiente, Br, QString());
  int scritte = 0;
  for (std::size_t i = 1; i <= 7; ++i) {
    if (righe[i].isEmpty()) continue;
    Scrive_Riga_Dispositivo(ambiente, Br, righe[i]);
    ++scritte;
  }
  if (conRiga8) {
    Scrive_Riga_Dispositivo(ambiente, Br, righe[8]);
    ++scritte;
  }
  Scrive_Riga_Dispositivo(ambiente, Br, righe[5]);
  return d.Righe_Pagina - scritte - d.Margini[0] - d.Margini[1] - 4;
}

void Completa_Riga(platform::Ambiente& ambiente, QString& riga, bool ottantaColonne, const QString& Br) {
  const int larghezza = ottantaColonne ? 80 : 132;
  if (riga.size() < larghezza && dispositivo(ambiente).Tipo_Dispositivo != Dispositivo_File)
    riga = Chiudi_Riga(riga, QLatin1Char(' '), larghezza, Br);
}

}  // namespace output
