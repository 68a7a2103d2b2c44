/*
 * Turns one employee's absence rows into two results for a date range: text entries for the unpaid
 * stretches and day counts per month for the sick ones. Leggi_Assenze loads the rows first, then
 * passes over them twice, once for each result. Both passes clip an absence to the range and cut
 * it at month ends, so no piece of a valid span crosses into another month. Results are added to
 * what the caller's containers already hold. A separate look-up translates an absence code for a
 * given year and month, with fixed codes to fall back on.
 */
#include "payroll/tfr_details/assenze_tfr.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/posizioni_campi.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>

#include <array>

namespace payroll::tfr_details {

namespace {

QDate dataAssenzaTfr(const QString& testo) {
  return platform::text::dateOfText(testo);
}

// Throws on a Null date, which the per-row handlers in Leggi_Assenze report before going on to the
// next row.
QString dataObbligatoria(const QVariant& valore) {
  if (valore.isNull() || !valore.isValid()) throw platform::Errore(platform::codici::UsoNonValidoNull);
  return shell::Data_Da_Valore(valore);
}

bool bandaPagata(const Riga_Assenza& r, std::size_t i) {
  return r.Giorni[i] != 0 && r.Percentuali[i] != 0;
}

// A band with 0 days does not exist, so it is neither paid nor unpaid, whatever its percentage.
bool bandaNonPagata(const Riga_Assenza& r, std::size_t i) {
  return r.Giorni[i] != 0 && r.Percentuali[i] == 0;
}

}  // namespace

// From 20/01/2024 to 05/03/2024 gives 20/01-31/01, 01/02-29/02 and 01/03-05/03. If either date
// cannot be read, the pair comes back whole as the single piece.
QList<QPair<QString, QString>> Taglia_Per_Mese(const QString& S, const QString& E) {
  QList<QPair<QString, QString>> pezzi;
  QDate s = dataAssenzaTfr(S);
  const QDate e = dataAssenzaTfr(E);
  if (!s.isValid() || !e.isValid()) {
    pezzi << qMakePair(S, E);
    return pezzi;
  }
  // Year and month are compared as one number (202401 < 202403), so the loop also works across a
  // year end.
  while (e.year() * 100 + e.month() > s.year() * 100 + s.month()) {
    const QDate fine(s.year(), s.month(), s.daysInMonth());
    pezzi << qMakePair(s.toString(QStringLiteral("dd/MM/yyyy")), fine.toString(QStringLiteral("dd/MM/yyyy")));
    s = fine.addDays(1);
  }
  pezzi << qMakePair(s.toString(QStringLiteral("dd/MM/yyyy")), E);
  return pezzi;
}

void Assenza_Senza_Assegni(const Riga_Assenza& riga, const Intervallo_Tfr& intervallo, QStringList& Assenze) {
  // Tested before the dates are read: a row without an unpaid band raises no error for a Null
  // date.
  if (!bandaNonPagata(riga, 0) && !bandaNonPagata(riga, 1) && !bandaNonPagata(riga, 2)) return;
  QString S = dataObbligatoria(riga.Inizio);
  if (shell::RovesciaData(S) > intervallo.Dt_Fi_R) return;
  QDate s = dataAssenzaTfr(S);
  // The paid days are skipped from the real start, before clipping to the range. With 30 days at
  // 100 and 30 at 50 from 01/03, the unpaid part starts on 30/04.
  if (bandaPagata(riga, 0)) s = s.addDays(riga.Giorni[0]);
  if (bandaPagata(riga, 1)) s = s.addDays(riga.Giorni[1]);
  S = s.toString(QStringLiteral("dd/MM/yyyy"));
  QString E = dataObbligatoria(riga.Fine);
  if (shell::RovesciaData(E) < intervallo.Dt_In_R) return;
  if (shell::RovesciaData(E) > intervallo.Dt_Fi_R) E = intervallo.Dt_Fi_D;
  if (shell::RovesciaData(S) < intervallo.Dt_In_R) S = intervallo.Dt_In_D;
  // Paid bands reaching past the unpaid part's end, or past the range: nothing is unpaid here.
  if (shell::RovesciaData(S) > shell::RovesciaData(E)) return;
  // Padded or cut to exactly ten characters, so the code has a fixed width at the end of the
  // entry.
  const QString codice = riga.Tipo.leftJustified(10, QLatin1Char(' '), true);
  for (const auto& [da, a] : Taglia_Per_Mese(S, E)) Assenze << da + a + codice;
}

void Assenza_Malattia(const Riga_Assenza& riga, const Intervallo_Tfr& intervallo, Giorni_Malattia& Gg_a) {
  if (riga.Totale.trimmed() != QLatin1String("ASM")) return;
  QString S = dataObbligatoria(riga.Inizio);
  if (shell::RovesciaData(S) > intervallo.Dt_Fi_R) return;
  QString E = dataObbligatoria(riga.Fine);
  if (shell::RovesciaData(E) < intervallo.Dt_In_R) return;
  if (shell::RovesciaData(E) > intervallo.Dt_Fi_R) E = intervallo.Dt_Fi_D;
  if (shell::RovesciaData(S) < intervallo.Dt_In_R) S = intervallo.Dt_In_D;
  // Keeps at most ten days, counted from the start already clipped to the range: 25/01/2024 to
  // 20/02/2024 ends on 03/02/2024, then splits at the month end. The limit is per row, so several
  // rows can add up to more in one month.
  if (Giorni_Tra(S, E) > 10) E = dataAssenzaTfr(S).addDays(9).toString(QStringLiteral("dd/MM/yyyy"));
  for (const auto& [da, a] : Taglia_Per_Mese(S, E)) {
    const QDate d = dataAssenzaTfr(da);
    const int giorni = Giorni_Tra(da, a);
    // The key is year and month as one number, 202401 for January 2024.
    if (d.isValid() && giorni > 0) Gg_a[d.year() * 100 + d.month()] += giorni;
  }
}

void Leggi_Assenze(platform::Ambiente& ambiente, const QString& dipendente, const Intervallo_Tfr& intervallo,
                   QStringList& Assenze, Giorni_Malattia& Gg_a) {
  // Rows are collected completely before any is processed, so a failed read leaves both results
  // untouched.
  std::vector<Riga_Assenza> righe;
  try {
    // Inside a run every employee's absences are read once, only the columns read here.
    std::optional<platform::db::Recordset> tutte = output::Righe_Della_Corsa(
        ambiente,
        QStringLiteral("SELECT fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_assen, "
                       "fs_assdip_tot_ass, fi_assdip_gg1, fi_assdip_gg2, fi_assdip_gg3, fn_assdip_perc1, "
                       "fn_assdip_perc2, fn_assdip_perc3 FROM tb_per_assdip ORDER BY fs_assdip_dip_id, "
                       "fd_assdip_dt_ini, fs_assdip_assen"),
        QStringLiteral("tb_per_assdip"), {"fs_assdip_dip_id"}, {dipendente});
    // Without the run's rows the employee is queried directly, in the same order of start date and
    // absence code.
    platform::db::Recordset rs =
        tutte ? std::move(*tutte)
              : ambiente.connessione().query(
                    QStringLiteral("SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = ? ORDER BY "
                                   "fd_assdip_dt_ini, fs_assdip_assen"),
                    {dipendente});
    // The fields found by name once for the rows, not for each of them.
    static const std::array<QString, 10> nomi = {
        QStringLiteral("fd_assdip_dt_ini"), QStringLiteral("fd_assdip_dt_end"),
        QStringLiteral("fs_assdip_assen"),  QStringLiteral("fs_assdip_tot_ass"),
        QStringLiteral("fi_assdip_gg1"),    QStringLiteral("fi_assdip_gg2"),
        QStringLiteral("fi_assdip_gg3"),    QStringLiteral("fn_assdip_perc1"),
        QStringLiteral("fn_assdip_perc2"),  QStringLiteral("fn_assdip_perc3")};
    platform::db::Posti_Campi<10> posti(nomi);
    if (!rs.eof()) posti.trova(rs);
    const auto valore = [&rs, &posti](std::size_t k) -> const QVariant& { return posti.valore(rs, k); };
    for (; !rs.eof(); rs.moveNext()) {
      Riga_Assenza r;
      r.Inizio = valore(0);
      r.Fine = valore(1);
      r.Tipo = Testo_Campo(rs, posti.posto(2), posti.nome(2));
      r.Totale = Testo_Campo(rs, posti.posto(3), posti.nome(3));
      for (std::size_t i = 0; i < 3; ++i) {
        // A Null converts to 0 here: Null days drop the band, while a Null percentage beside real
        // days makes it unpaid.
        r.Giorni[i] = valore(4 + i).toInt();
        r.Percentuali[i] = valore(7 + i).toDouble();
      }
      righe.push_back(r);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Assenze_Senza_Assegni"), e);
    return;
  }
  for (const Riga_Assenza& r : righe) {
    // Caught row by row, so one bad row costs only its own entries.
    try {
      Assenza_Senza_Assegni(r, intervallo, Assenze);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Assenze_Senza_Assegni"), e);
    }
  }
  for (const Riga_Assenza& r : righe) {
    try {
      Assenza_Malattia(r, intervallo, Gg_a);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Assenze_Malattia"), e);
    }
  }
}

void Leggi_Id_Assenza_Tfr(platform::Ambiente& ambiente, const QString& aa, const QString& mm,
                          const QString& id, QString& Tfr_Ass, QString& Ass) {
  const output::Lettura_Codice letto = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), QStringLiteral("tb_sti_tfr_ass"),
      {QStringLiteral("fs_tass_anno"), QStringLiteral("fs_tass_mese"), QStringLiteral("fs_tass_id_wa")},
      {aa, mm, id}, {QStringLiteral("fs_tass_id_tfr"), QStringLiteral("fs_tass_id_ws")}, true, true);
  // Both outputs are set on either path, so whatever the caller passed in is overwritten.
  if (letto.completa()) {
    Tfr_Ass = letto.testo(0);
    Ass = letto.testo(1);
  } else {
    Tfr_Ass = QStringLiteral("13");
    Ass = QStringLiteral("0006");
  }
}

}  // namespace payroll::tfr_details
