#include "prints/students/fine_pagina_alunni.h"

#include "output/definizioni.h"
#include "output/dispositivo.h"
#include "output/impaginazione.h"
#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"
#include "shell/numeri.h"

namespace prints::students {

namespace {

constexpr int kLarghezza = 132;

QString inizioRiga(QVALSTAL& f) {
  return output::dispositivo(f.ambiente()).Tipo_Dispositivo == output::Dispositivo_Stampante ? f.Br
                                                                                             : QString();
}

// A totals or legend line is filled with blanks and closed by the separator at the run's width (on a
// file in column 132); a longer one is written as it is.
void completa(QVALSTAL& f, QString& riga) {
  if (output::dispositivo(f.ambiente()).Tipo_Dispositivo != output::Dispositivo_File) {
    output::Completa_Riga(f.ambiente(), riga, f.Br);
    return;
  }
  if (riga.size() < kLarghezza) riga = riga.leftJustified(kLarghezza - 1, QLatin1Char(' ')) + f.Br;
}

// One line less on the page; below none, a new page (never on a file).
void controllaPagina(QVALSTAL& f) {
  --f.Cr;
  if (f.Cr < 0 && output::dispositivo(f.ambiente()).Tipo_Dispositivo != output::Dispositivo_File) {
    f.StampaIntestazione(f.Righe_Intestazione);
    --f.Cr;
  }
}

void scrivi(QVALSTAL& f, const QString& riga) {
  controllaPagina(f);
  f.Output_Riga(riga);
}

// A count after `spazi` blanks, cut to its last four characters.
QString conteggio(int valore, int spazi) {
  return (QString(spazi, QLatin1Char(' ')) + QString::number(valore)).right(4);
}

struct Voce_Rubrica {
  int codice;
  const char* testo;
};

const Voce_Rubrica kRubricaCurricolo[] = {
    {1, " <An>=Anno di Iscrizione"},
    {10, " <Pr>=Alunno Privatista"},
    {11, " <Cs>=Credito Scolastico"},
    {22, " <As>=Assicurato"},
    {23, " <GS>=Gruppo Sportivo"},
    {24, " <SM>=Servizio Mensa"},
    {25, " <At>=Attivo"},
    {34, " <DM>=Dopo Mensa"},
    {35, " <Pr>=Pre Scuola"},
    {36, " <Po>=Post scuola"},
};
const Voce_Rubrica kRubricaIscrizioni[] = {
    {7, " <An>=Anno di Iscrizione"}, {8, " <Se>=Sezione"}, {22, " <Fr>=Frequentante"}};
const Voce_Rubrica kRubricaVarie[] = {{8, " <Gr>=Gruppo Sangue"}, {9, " <Rh>=Rh Sangue"}};

// The entries of a field list, once for each time their code stands in it, in the list's order.
template <std::size_t N>
QString voci(const QString& campi, const Voce_Rubrica (&rubrica)[N]) {
  QString testo;
  for (qsizetype p = 0; p < campi.size(); p += 2) {
    const int codice = int(shell::Valore_Iniziale(campi.mid(p, 2)));
    for (const Voce_Rubrica& v : rubrica)
      if (v.codice == codice) testo += QString::fromUtf8(v.testo);
  }
  return testo;
}

}  // namespace

void Stampa_Totali(QVALSTAL& f) {
  const auto& c = f.Arrays.Contatori_Totali;
  static const char* const etichette[] = {" MASCHI:",     " FEMMINE:",         " REGOLARI:", " RIPETENTI:",
                                          " ASSICURATI:", " GRUPPO SPORTIVO:", " MENSA:",    " PRIVATISTI:"};
  QString testo;
  for (std::size_t i = 0; i < 8; ++i) {
    if (i >= 2 && c[i] <= 0) continue;
    testo += QString::fromLatin1(etichette[i]) + conteggio(c[i], 3);
  }
  const int handicap = c[8] + c[9] + c[10];
  if (handicap > 0)
    testo += QStringLiteral(" HANDICAP TOT:") + conteggio(handicap, 3) + QStringLiteral(" VISTA:") +
             conteggio(c[8], 2) + QStringLiteral(" UDITO:") + conteggio(c[9], 2) +
             QStringLiteral(" PSICOFISICI:") + conteggio(c[10], 2);
  QString riga = inizioRiga(f) + QStringLiteral("TOTALI:") + testo;
  completa(f, riga);
  scrivi(f, riga);
  scrivi(f, f.Righe_Intestazione[5]);
}

void Stampa_Fine_Pagina(QVALSTAL& f) {
  const QString inizio = inizioRiga(f);
  if (f.St_Note.isTicked())
    for (const QString& nota : f.Note_Stampa)
      if (!nota.trimmed().isEmpty())
        for (const QString& riga : output::Righe_Complete(f.ambiente(), inizio + nota, f.Br)) scrivi(f, riga);

  // Written even on a full page: the lines after it start the next one.
  const QString chiusura = inizio + QStringLiteral("Data di Stampa: ") + f.Data_Stampa.text() +
                           QStringLiteral(" - Tipo Stampa: ") +
                           output::Stampa_In_Uso(f.Stampa_Sel, f.Arrays.Stampe_Salvate, f.Arrays.Campi_In_Stampa);
  for (const QString& riga : output::Righe_Complete(f.ambiente(), chiusura, f.Br)) f.Output_Riga(riga);

  const auto& campi = f.Arrays.Campi_In_Stampa;
  const QString prima = voci(campi[Area_Curricolo], kRubricaCurricolo);
  const QString seconda =
      voci(campi[Area_Iscrizioni], kRubricaIscrizioni) + voci(campi[Area_Varie], kRubricaVarie);
  bool scritta = false;
  for (const QString& voce : {prima, seconda}) {
    if (voce.isEmpty()) continue;
    QString riga = inizio + QStringLiteral("RUBRICA:") + voce;
    if (output::dispositivo(f.ambiente()).Tipo_Dispositivo != output::Dispositivo_File) {
      // Folded at its blanks to the run's width, as the other prints' legends are.
      for (const QString& parte : output::Righe_Complete(f.ambiente(), riga, f.Br)) scrivi(f, parte);
    } else {
      completa(f, riga);
      scrivi(f, riga);
    }
    scritta = true;
  }
  if (scritta) scrivi(f, f.Righe_Intestazione[5]);
}

}  // namespace prints::students
