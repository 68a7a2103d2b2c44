// The expense side of the annual programme: the forecast by activity and project from the financing
// sheets, the expense variations, and the final programming by row of the expense summary.

#include "prints/budget_documents/cifre_bilancio.h"

#include "platform/db/connessione.h"

namespace prints::budget_documents {

using cifre::importo;
using cifre::intero;
using cifre::somma;

namespace {

// The element of the programming for a letter: "A" 0, "P" 1, "G" 2, "R" 3, "Z" 4; -1 for another.
int elementoProgrammazione(const QString& lettera) {
  // An empty letter would be found at index 0 and pass for "A", and a text such as "PG" would be
  // found at 1, so the size test comes before the search.
  static const QString lettere = QStringLiteral("APGRZ");
  if (lettera.size() != 1) return -1;
  return int(lettere.indexOf(lettera));
}

}  // namespace

// One pass over the school's financing rows serves two figures: with `tipo` 0 the amounts go to
// Vet_Prev_Uscite, otherwise to Vet_Prog_Uscite and, row by row, to the expense summary. Amounts
// are added to what the vectors already hold, so a second call with the same `tipo` counts the
// rows twice unless the vectors are cleared in between.
void Cifre_Bilancio::Select_Da_Previsione_Uscite(int tipo) {
  const QString nome = QStringLiteral("Select_Da_Previsione_Uscite");
  try {
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_schfin"),
        QStringLiteral("SELECT * FROM tb_cnt_schfin WHERE fs_schfin_sc = ? ORDER BY fs_schfin_anno"), {scuola()});
    const QString a = anno();
    scorri(nome, sit, [&] {
      if (sit.text(QStringLiteral("fs_schfin_eu")) != QLatin1String("U")) return;
      // The query restricts by school alone; the year is compared here after trimming, so a stored
      // year padded with spaces still matches.
      if (sit.text(QStringLiteral("fs_schfin_anno")).trimmed() != a) return;
      if (intero(sit, QStringLiteral("fi_schfin_voce_id")) != 0) return;
      const double valore = importo(sit, QStringLiteral("fdc_schfin_imp"));
      if (valore == 0) return;
      const QString lettera = sit.text(QStringLiteral("fs_schfin_aggr_id"));
      // "Z" rows leave before the test on 99, so from here they reach neither the total nor
      // element 4 of Vet_Prog_Uscite. The variations below have no such test.
      if (lettera == QLatin1String("Z")) return;
      if (intero(sit, QStringLiteral("fi_schfin_aggr_id")) == 99) {
        // Counted once, by the final programming.
        if (tipo != 0) Vet_Tot_Uscite[1] = somma(Vet_Tot_Uscite[1], valore);
        return;
      }
      const int numero = intero(sit, QStringLiteral("fi_schfin_prgatt"));
      const int e = elementoProgrammazione(lettera);
      if (tipo == 0) {
        int i = -1;
        // "A" rows are placed by their number, the next three letters at fixed places: "A" with
        // number 3 goes to 2, "P" to 5, "G" to 6, "R" to 7.
        if (e == 0) i = numero - 1;
        else if (e >= 1 && e <= 3) i = e + 4;
        if (e >= 0) {
          // An "A" row with number 0 gives -1, which the cast to size_t would turn into a huge
          // index; the range is therefore tested first.
          if (i < 0 || i > 8) cifre::fuoriIntervallo(QStringLiteral("Vet_Prev_Uscite"));
          Vet_Prev_Uscite[std::size_t(i)] = somma(Vet_Prev_Uscite[std::size_t(i)], valore);
        }
      } else {
        if (e >= 0) Vet_Prog_Uscite[std::size_t(e)] = somma(Vet_Prog_Uscite[std::size_t(e)], valore);
        Programmazione_Definitiva_x_Tipo_Progetto(lettera, numero, valore);
      }
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// Adds the year's expense variations to the same vectors that Select_Da_Previsione_Uscite fills
// when `tipo` is not 0. Both add, so a variation of -200 on 1000 leaves 800 whichever of the two
// runs first.
void Cifre_Bilancio::Select_Da_Variazioni_Uscite() {
  const QString nome = QStringLiteral("Select_Da_Variazioni_Uscite");
  try {
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_vars"),
        QStringLiteral("SELECT * FROM tb_cnt_vars WHERE fs_vars_sc = ? AND fs_vars_anno = ? ORDER BY fs_vars_aggr_id"),
        {scuola(), anno()});
    scorri(nome, sit, [&] {
      if (sit.text(QStringLiteral("fs_vars_eu")) != QLatin1String("U")) return;
      if (intero(sit, QStringLiteral("fi_vars_voce")) != 0) return;
      const double valore = importo(sit, QStringLiteral("fdc_vars_imp"));
      if (intero(sit, QStringLiteral("fi_vars_aggr")) == 99) {
        Vet_Tot_Uscite[1] = somma(Vet_Tot_Uscite[1], valore);
        return;
      }
      const QString lettera = sit.text(QStringLiteral("fs_vars_aggr_id"));
      const int e = elementoProgrammazione(lettera);
      if (e >= 0) Vet_Prog_Uscite[std::size_t(e)] = somma(Vet_Prog_Uscite[std::size_t(e)], valore);
      Programmazione_Definitiva_x_Tipo_Progetto(lettera, intero(sit, QStringLiteral("fi_vars_prg_id")), valore);
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

void Cifre_Bilancio::Programmazione_Definitiva_x_Tipo_Progetto(const QString& lettera, int numero, double importo) {
  try {
    int riga = 0;
    if (lettera == QLatin1String("A")) {
      riga = numero;
    } else if (lettera == QLatin1String("P")) {
      const QString tipo = Leggi_Id_Progetto(lettera, numero);
      // The project's type picks the row; a type not listed, or an empty one, falls to row 10.
      if (tipo == QLatin1String("PSD")) riga = 6;
      else if (tipo == QLatin1String("POF")) riga = 7;
      else if (tipo == QLatin1String("PFP")) riga = 8;
      else if (tipo == QLatin1String("PFE")) riga = 9;
      else riga = 10;
    } else {
      return;
    }
    // "A" rows bring their number here unchecked, so it must lie between 1 and 10 before it is
    // used as an index.
    if (riga < 1 || riga > 10) cifre::fuoriIntervallo(QStringLiteral("Vet_Dett_Uscite"));
    double& cella = Vet_Dett_Uscite[std::size_t(riga)][8];
    cella = somma(cella, importo);
  } catch (const std::exception& e) {
    errore(QStringLiteral("Programmazione_Definitiva_x_Tipo_Progetto"), e);
  }
}

std::optional<Valore_Campo> Cifre_Bilancio::Previsione_Uscite(int codice) {
  const auto sommaDa = [](const auto& v) {
    double s = 0;
    // These are the same eight places that codes 510 to 517 print one by one.
    for (int i = 0; i <= 7; ++i) s = somma(s, v[std::size_t(i)]);
    return s;
  };
  // The balance and the income total read the income forecast: it is computed first when the run
  // has not met it yet, so the figures do not depend on where the fields stand.
  if (codice == 519 || codice == 520) risolutore_.Calcola_Gruppo(9);
  if (codice >= 510 && codice <= 517) return cifre::numero(Vet_Prev_Uscite[std::size_t(codice - 510)]);
  if (codice == 518) return cifre::numero(sommaDa(Vet_Prev_Uscite));
  // Income less expenses: 1000 against 940 gives 60.
  if (codice == 519) return cifre::numero(somma(sommaDa(Vet_Prev_Entrate), -sommaDa(Vet_Prev_Uscite)));
  if (codice == 520) return cifre::numero(sommaDa(Vet_Prev_Entrate));
  return std::nullopt;
}

}  // namespace prints::budget_documents
