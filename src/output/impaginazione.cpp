#include "output/impaginazione.h"

#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"

#include <algorithm>

namespace output {

QString Chiudi_Riga(const QString& riga, QChar riempimento, int larghezza, const QString& Br) {
  // Its last column closed one place short: that column takes the place, not an empty one.
  if (!Br.isEmpty() && riga.size() + 1 == larghezza && riga.endsWith(Br))
    return riga.chopped(Br.size()) + riempimento + Br;
  return (riga + QString(std::max(larghezza, 0), riempimento)).left(std::max(larghezza - 1, 0)) + Br;
}

int Imposta_Larghezza_Colonne(platform::Ambiente& ambiente, Righe_Intestazione& righe, const QString& Br) {
  const int larghezza = Chiede_80_Colonne(ambiente, int(righe[5].size()));
  if (larghezza == 80 || larghezza == 132) {
    righe[5] = Chiudi_Riga(righe[5], QLatin1Char('-'), larghezza, Br);
    righe[6] = Chiudi_Riga(righe[6], QLatin1Char(' '), larghezza, Br);
    righe[8] = Chiudi_Riga(righe[8], QLatin1Char(' '), larghezza, Br);
  }
  // A heading built again during a run (another table of the same run) gives it its width.
  dispositivo(ambiente).Larghezza_Stampa = larghezza;
  return larghezza;
}

void Righe_Scuola(Righe_Intestazione& righe, int larghezza, const QString& scuola) {
  // The school text, cut where it must, keeps a blank before the sheet number.
  const int posto = std::max(larghezza - 23, 0);
  righe[1] = QString(larghezza, QLatin1Char('='));
  righe[2] = QStringLiteral("=== ") + (scuola + QString(posto, QLatin1Char(' '))).left(posto) +
             QStringLiteral(" Foglio n. 0000 ===");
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
  // The heading's lines go together: on the preview they reach its file at once.
  QStringList intestazione;
  intestazione.reserve(std::max(d.Margini[0], 0) + 9);
  for (int i = 0; i < d.Margini[0]; ++i) intestazione.append(QString());
  int scritte = 0;
  for (std::size_t i = 1; i <= 7; ++i) {
    if (righe[i].isEmpty()) continue;
    intestazione.append(righe[i]);
    ++scritte;
  }
  if (conRiga8) {
    intestazione.append(righe[8]);
    ++scritte;
  }
  intestazione.append(righe[5]);
  Scrive_Righe_Dispositivo(ambiente, Br, intestazione);
  return d.Righe_Pagina - scritte - d.Margini[0] - d.Margini[1] - 4;
}

void Completa_Riga(platform::Ambiente& ambiente, QString& riga, const QString& Br) {
  const Stato_Dispositivo& d = dispositivo(ambiente);
  const int larghezza = d.Larghezza_Stampa;
  if (riga.size() >= larghezza || d.Tipo_Dispositivo == Dispositivo_File) return;
  // Chiudi_Riga's line, made in the line's own room: every body line of a run passes here.
  if (!Br.isEmpty() && riga.size() + 1 == larghezza && riga.endsWith(Br)) {
    riga.chop(Br.size());
    riga += QLatin1Char(' ');
  } else {
    riga.resize(larghezza - 1, QLatin1Char(' '));
  }
  riga += Br;
}

QStringList Righe_Complete(platform::Ambiente& ambiente, const QString& riga, const QString& Br) {
  const Stato_Dispositivo& d = dispositivo(ambiente);
  const int larghezza = d.Larghezza_Stampa;
  if (d.Tipo_Dispositivo == Dispositivo_File) return {riga};
  if (riga.size() <= larghezza || larghezza < 2) {
    QString completa = riga;
    Completa_Riga(ambiente, completa, Br);
    return {completa};
  }
  const QString inizio =
      d.Tipo_Dispositivo == Dispositivo_Stampante && !Br.isEmpty() && riga.startsWith(Br) ? Br : QString();
  QStringList righe;
  QString resto = riga;
  while (resto.size() > larghezza) {
    // The room of a line before its closing separator; a word longer than that is cut.
    const int posto = larghezza - 1;
    qsizetype taglio = resto.lastIndexOf(QLatin1Char(' '), posto);
    if (taglio <= inizio.size()) taglio = posto;
    QString parte = resto.left(taglio);
    while (parte.endsWith(QLatin1Char(' '))) parte.chop(1);
    righe << parte;
    QString seguito = resto.mid(taglio);
    while (seguito.startsWith(QLatin1Char(' '))) seguito.remove(0, 1);
    resto = inizio + seguito;
  }
  if (resto.size() > inizio.size()) righe << resto;
  for (QString& r : righe) Completa_Riga(ambiente, r, Br);
  return righe;
}

}  // namespace output
