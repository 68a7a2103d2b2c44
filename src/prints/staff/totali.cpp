#include "prints/staff/totali.h"

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "prints/staff/decodifiche_assenze.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_comuni.h"
#include "shell/messaggi.h"

#include <algorithm>

namespace prints::staff {

namespace {

const QString kRipresaTotali = QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:");

QString inizioRiga(QVDISTDI& f) {
  return output::dispositivo(f.ambiente()).Tipo_Dispositivo == output::Dispositivo_Stampante ? f.Br
                                                                                             : QString();
}

// Whether the area prints the field: the totals follow the chosen codes, so a column that starts
// the line (start 0 on the video) keeps its total.
bool inStampa(QVDISTDI& f, int area, int codice) {
  const std::vector<int> codici = detail::Codici_Di(f.Arrays.Campi_In_Stampa[static_cast<size_t>(area)]);
  return std::find(codici.begin(), codici.end(), codice) != codici.end();
}

// Writes `testo` over `riga` from position `colonna` + 1, at most `massimo` characters, never past
// the end of the line.
void scriviSopra(QString& riga, int colonna, const QString& testo, int massimo) {
  if (colonna < 0 || colonna >= riga.size()) return;
  // Three limits apply and the smallest wins: a text of 8 with a maximum of 10 at position 15 of a
  // 20-character line writes 5. As many characters are replaced as are written, so the line keeps
  // its length and later columns their place.
  const qsizetype n = std::min({static_cast<qsizetype>(massimo), testo.size(), riga.size() - colonna});
  if (n > 0) riga.replace(colonna, n, testo.left(n));
}

// The last w characters of `blank` blanks and the sum as plain decimal text.
QString somma(double valore, int blank, int w) {
  // The blanks in front put the number flush right: 12 with 6 blanks and a width of 5 becomes
  // three blanks and 12.
  return (QString(blank, QLatin1Char(' ')) + shell::Str(valore)).right(w);
}

// The column rule with blanks for its "-", "TOTALI:" over characters 2 to 8.
QString rigaModello(QVDISTDI& f) {
  QString riga = f.Righe_Intestazione[5];
  riga.replace(QLatin1Char('-'), QLatin1Char(' '));
  scriviSopra(riga, 1, QStringLiteral("TOTALI:"), 7);
  return riga;
}

void mostraErrore(QVDISTDI& f, int campo, const QString& nome, const std::exception& e) {
  detail::Mostra_Errore_Campo(f.ambiente(), shell::Str(campo), QStringLiteral(" della Sub ") + nome,
                              kRipresaTotali, e);
}

}  // namespace

void Somma_Su_Totali_da_Anagrafe(QVDISTDI& form) {
  auto& conta = form.Arrays.Contatori_Totali;
  const platform::db::Recordset& dip = form.Dip;
  // Slot 0 takes M in either case, slot 1 anything else, an empty field included.
  ++conta[dip.text(QStringLiteral("fs_dip_sex")).toUpper() == QLatin1String("M") ? 0 : 1];
  // The first match decides, so an employee flagged S counts in slot 4 whatever the D/A field
  // says. Each call thus adds one among slots 2, 3 and 4, while slot 5 is counted on top of them.
  if (dip.text(QStringLiteral("fs_dip_estr_amm")) == QLatin1String("S"))
    ++conta[4];
  else if (dip.text(QStringLiteral("fs_dip_doc_ata")) == QLatin1String("D"))
    ++conta[2];
  else
    ++conta[3];
  if (dip.text(QStringLiteral("fs_dip_sosp")) == QLatin1String("1")) ++conta[5];
}

void Stampa_Totali(QVDISTDI& form) {
  if (!form.St_Totali.isTicked()) return;
  const auto& campi = form.Arrays.Campi_In_Stampa;
  if (campi[Area_Servizi].isEmpty() && campi[Area_Assenze].isEmpty()) {
    Stampa_Totali_da_Anagrafe(form);
  } else if (!campi[Area_Servizi].isEmpty()) {
    // Once services are chosen the absence totals are not considered, and without one of these
    // four codes no totals line is printed, only the closing rule.
    if (inStampa(form, Area_Servizi, 3) || inStampa(form, Area_Servizi, 27) ||
        inStampa(form, Area_Servizi, 28) || inStampa(form, Area_Servizi, 32))
      Stampa_Totali_da_Servizi(form);
  } else if (inStampa(form, Area_Assenze, 3) || inStampa(form, Area_Assenze, 5) ||
             inStampa(form, Area_Assenze, 7) || inStampa(form, Area_Assenze, 19)) {
    Stampa_Totali_da_Assenze(form);
  }
  QString regola = form.Righe_Intestazione[5];
  form.Stampa_Riga(regola);
}

void Stampa_Totali_da_Anagrafe(QVDISTDI& form) {
  static const char* const etichette[] = {
      " MASCHI:", " FEMMINE:", " DOCENTI:", " A.T.A.:", " ESTR.AMM/NE:", " SOSPESI:"};
  QString riga;
  try {
    QString testo;
    const auto& conta = form.Arrays.Contatori_Totali;
    for (int i = 0; i <= 5; ++i) {
      // Men and women are shown even at zero, the others only when counted: 3 men, all teachers,
      // give MASCHI 3, FEMMINE 0, DOCENTI 3 and nothing more.
      if (i >= 2 && conta[static_cast<size_t>(i)] <= 0) continue;
      testo +=
          QString::fromLatin1(etichette[i]) +
          (QStringLiteral("   ") + shell::Str(static_cast<long>(conta[static_cast<size_t>(i)]))).right(4);
    }
    riga = inizioRiga(form) + QStringLiteral("TOTALI:") + testo;
    // As wide as the print (also on a file, where it is the widest of 132 and the column rule).
    const int larghezza = output::dispositivo(form.ambiente()).Larghezza_Stampa;
    // A shorter line is filled to one less than the width to leave room for Br: at 132, 131
    // characters and then Br.
    if (riga.size() < larghezza) riga = riga.leftJustified(larghezza - 1, QLatin1Char(' '), true) + form.Br;
  } catch (const std::exception& e) {
    mostraErrore(form, 0, QStringLiteral("Totali_da_Anagrafe"), e);
  }
  form.Stampa_Riga(riga);
}

void Stampa_Totali_da_Servizi(QVDISTDI& form) {
  const QString nome = QStringLiteral("Stampa_Totali_da_Servizi");
  platform::Ambiente& env = form.ambiente();
  const auto& w = form.Lunghezze.Lunghezze_Area_2;
  QString riga = rigaModello(form);
  struct Colonna {
    int codice;
    int inizio;
    int totale;
    bool importo;
  };
  // The start positions are copied here, so the service headings must exist already. totale is the
  // slot in Totali_Servizi; importo selects amount formatting, while days and hours are written as
  // plain numbers.
  const Colonna colonne[] = {{3, form.Col_GG_Servizio, 1, false},
                             {32, form.Col_Ore_Classe, 2, false},
                             {27, form.Col_Lordo_Dipendente, 3, true},
                             {28, form.Col_Oneri_Stato, 4, true}};
  for (const Colonna& c : colonne) {
    if (!inStampa(form, Area_Servizi, c.codice)) continue;
    QString valore;
    try {
      const int larghezza = w[static_cast<size_t>(c.codice)];
      const double s = form.Totali_Servizi[static_cast<size_t>(c.totale)];
      valore = c.importo ? output::FormattaStringa(env, detail::Testo_Numero(s),
                                                   output::Tipi_FormattaStringa::Numero, larghezza)
                         : somma(s, 6, larghezza);
      scriviSopra(riga, c.inizio, valore, larghezza);
    } catch (const std::exception& e) {
      valore.clear();
      mostraErrore(form, c.codice, nome, e);
    }
  }
  form.Stampa_Riga(riga);
}

void Stampa_Totali_da_Assenze(QVDISTDI& form) {
  const QString nome = QStringLiteral("Stampa_Totali_da_Assenze");
  const auto& w = form.Lunghezze.Lunghezze_Area_3;
  const QString modello = rigaModello(form);
  Decodifiche d = Decodifiche_Di(form);
  // Slot 0 holds the number of types as text, and the types follow from 1. The same k indexes the
  // type and its four sums, so with 3 types slots 1 to 3 give three lines.
  const int tipi = static_cast<int>(detail::Val(form.Tipi_Totali_Assenze[0]));
  struct Colonna {
    int codice;
    int inizio;
    const std::array<double, 51>* somme;
  };
  const Colonna colonne[] = {{3, form.Col_GP1, &form.Totali_GP1},
                             {5, form.Col_GP2, &form.Totali_GP2},
                             {7, form.Col_GP3, &form.Totali_GP3},
                             {19, form.Col_GG_Lavorativi, &form.Totali_GG_Lavorativi}};
  for (int k = 1; k <= tipi && k < static_cast<int>(form.Tipi_Totali_Assenze.size()); ++k) {
    QString riga = modello;
    try {
      QString descrizione;
      const QString& tipo = form.Tipi_Totali_Assenze[static_cast<size_t>(k)];
      Leggi_Id_Totali_Assenze(d, tipo, tipo, descrizione);
      scriviSopra(riga, form.Col_Tipo_Assenza, descrizione, w[2]);
    } catch (const std::exception& e) {
      mostraErrore(form, 2, nome, e);
    }
    // Reached even when the description could not be read, so the sums of the type are still
    // printed.
    for (const Colonna& c : colonne) {
      if (!inStampa(form, Area_Assenze, c.codice)) continue;
      try {
        const int larghezza = w[static_cast<size_t>(c.codice)];
        scriviSopra(riga, c.inizio, somma((*c.somme)[static_cast<size_t>(k)], 9, larghezza), larghezza);
      } catch (const std::exception& e) {
        mostraErrore(form, c.codice, nome, e);
      }
    }
    form.Stampa_Riga(riga);
  }
}

}  // namespace prints::staff
