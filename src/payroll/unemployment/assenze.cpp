/*
 * Lays one employee's absences over the day grids of a single year. The rows come from the run's
 * memory or from a query, in start order; each is cut to the period, turned into a day code and
 * walked day by day over Calendario. The code goes only into days that still hold a replaceable
 * service code, while the pay percentage goes into each day that has a detail. The grids must
 * therefore already hold the services, and the month lengths must be those of the year in hand.
 */
#include "payroll/unemployment/assenze.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>

#include <algorithm>

namespace payroll::unemployment {

namespace {

// Every employee's absences at once, with only the columns Leggi_Assenze_Dip reads; after the key,
// the key again as the rows' first field, which is never Null in an employee's row, as with "*".
const QString kAssenzeTutte = QStringLiteral(
    "SELECT fs_assdip_dip_id, fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_assen, "
    "fs_assdip_tot_ass, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, fn_assdip_perc2, fi_assdip_gg3, "
    "fn_assdip_perc3 FROM tb_per_assdip ORDER BY fs_assdip_dip_id, fd_assdip_dt_ini");
// Used when the memory cannot answer; it keeps the same start order, on which the result for
// overlapping absences depends.
const QString kAssenzeUna =
    QStringLiteral("SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = ? ORDER BY fd_assdip_dt_ini");

const QString kPrimoGiorno = QStringLiteral("fd_assdip_dt_ini");
const QString kUltimoGiorno = QStringLiteral("fd_assdip_dt_end");
const QString kTotale = QStringLiteral("fs_assdip_tot_ass");
const QString kTipo = QStringLiteral("fs_assdip_assen");
// Paired by index with kPercentuali: the days of band i are paid at percentage i.
const std::array<QString, 3> kGiorni{QStringLiteral("fi_assdip_gg1"), QStringLiteral("fi_assdip_gg2"),
                                     QStringLiteral("fi_assdip_gg3")};
const std::array<QString, 3> kPercentuali{
    QStringLiteral("fn_assdip_perc1"), QStringLiteral("fn_assdip_perc2"), QStringLiteral("fn_assdip_perc3")};

}  // namespace

// The 27 parameters stand in groups of three, so position 7 gives 7 / 3 = 2, "I ". Position 26 is
// handled first, which leaves "CM" only positions 24 and 25.
QString Codice_Giorno_Assenza(const QString& totale, const std::array<QString, 27>& codici, bool ds22) {
  static const std::array<const char*, 9> gruppi{"ML", "F ", "I ", "MT", "S ", "P ", "C ", "D ", "CM"};
  // Must come before the search, or an empty type would match the first parameter left empty.
  if (totale.isEmpty()) return QStringLiteral("V ");
  for (int i = 0; i < 27; ++i) {
    if (codici[i] != totale) continue;
    if (i == 26) return ds22 ? QStringLiteral("F ") : QStringLiteral("*");
    return QLatin1String(gruppi[i / 3]);
  }
  return QStringLiteral("V ");
}

// The reversed dates, year first, compare correctly as text. Both ends are inclusive: with a
// period of 2023, an absence from 20/12/2022 to 10/01/2023 becomes 01/01/2023 to 10/01/2023. The
// arguments change only when the result is true.
bool Filtra_X_Data(QString& Dt_In, QString& Dt_Fi, const Periodo& p) {
  const QString in = shell::RovesciaData(Dt_In);
  const QString fi = shell::RovesciaData(Dt_Fi);
  if (fi < p.Dt_In_R || in > p.Dt_Fi_R) return false;
  Dt_In = shell::RaddrizzaData(std::max(in, p.Dt_In_R));
  Dt_Fi = shell::RaddrizzaData(std::min(fi, p.Dt_Fi_R));
  return true;
}

// `d` is the gap between the days in the period and the days of the bands, and it moves the end of
// the first band. Bands of 10, 20 and 0 days with 25 days in the period give d = -5: days 1 to 5
// take the first percentage, 6 to 25 the second. With all bands at 0, every day takes the first.
double Percentuale_Giorno(int k, int giorni, const std::array<int, 3>& gg, const std::array<double, 3>& perc) {
  const int d = giorni - gg[0] - gg[1] - gg[2];
  if (k <= gg[0] + d) return perc[0];
  if (k <= gg[0] + gg[1]) return perc[1];
  return perc[2];
}

QString Percentuale_In_Cinque(double perc) { return QString::number(perc).rightJustified(5, QLatin1Char(' ')).right(5); }

QString Leggi_Id_Tipo_Assenza(platform::Ambiente& ambiente, const QString& id) {
  const output::Lettura_Codice letto = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), QStringLiteral("tb_per_assen"), {QStringLiteral("fs_assen_cod")}, {id},
      {QStringLiteral("fs_assen_desc")}, true, true);
  return letto.completa() ? letto.testo(0) : QString();
}

platform::db::Recordset Assenze_Dipendente(platform::Ambiente& ambiente, const QString& idDipendente) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  if (memo.attivo()) {
    if (const output::Righe_Per_Chiave* tutte = memo.righe(ambiente.connessione(), kAssenzeTutte)) {
      // An id the memory does not know is taken from it only when the rows are not divided;
      // otherwise the query decides.
      if (tutte->conosce(idDipendente) || !tutte->divise()) return tutte->righe(idDipendente);
    }
  }
  return ambiente.connessione().query(kAssenzeUna, {idDipendente});
}

void Leggi_Assenze_Dip(platform::Ambiente& ambiente, Calendario& c, platform::db::Recordset& assenze,
                       const std::array<QString, 27>& codici, const Periodo& p, bool ds22, const QString& Br,
                       QStringList& Elenco_Assenze) {
  if (assenze.eof()) return;
  // The fields' places, found once for the rows (a missing field is told where it is read), and the
  // grid's month lengths.
  const int campoPrimo = assenze.fieldIndex(kPrimoGiorno);
  const int campoUltimo = assenze.fieldIndex(kUltimoGiorno);
  const int campoTotale = assenze.fieldIndex(kTotale);
  const int campoTipo = assenze.fieldIndex(kTipo);
  std::array<int, 3> campiGiorni{};
  std::array<int, 3> campiPercentuali{};
  for (int i = 0; i < 3; ++i) {
    campiGiorni[i] = assenze.fieldIndex(kGiorni[i]);
    campiPercentuali[i] = assenze.fieldIndex(kPercentuali[i]);
  }
  std::array<int, 14> lunghezze{};
  for (int m = 1; m <= 12; ++m) lunghezze[m] = c.Giorni_Mese(m);
  for (; !assenze.eof(); assenze.moveNext()) {
    // One try for each row: a bad absence is reported and the next still read, though days already
    // written stay written.
    try {
      const QVariant& valorePrimo = assenze.valueAt(campoPrimo, kPrimoGiorno);
      if (platform::text::isNullValue(valorePrimo)) continue;
      const QVariant& valoreUltimo = assenze.valueAt(campoUltimo, kUltimoGiorno);
      if (platform::text::isNullValue(valoreUltimo)) continue;
      QString primo = shell::Data_Da_Valore(valorePrimo);
      QString ultimo = shell::Data_Da_Valore(valoreUltimo);
      if (!Filtra_X_Data(primo, ultimo, p)) continue;
      const QString codice = Codice_Giorno_Assenza(
          platform::text::valueToText(assenze.valueAt(campoTotale, kTotale)), codici, ds22);
      const QDate da = platform::text::dateOfText(primo);
      const QDate a = platform::text::dateOfText(ultimo);
      const int giorni = static_cast<int>(da.daysTo(a)) + 1;
      std::array<int, 3> gg{};
      for (int i = 0; i < 3; ++i) gg[i] = assenze.valueAt(campiGiorni[i], kGiorni[i]).toInt();
      std::array<double, 3> perc{};
      for (int i = 0; i < 3; ++i) perc[i] = assenze.valueAt(campiPercentuali[i], kPercentuali[i]).toDouble();
      // The day starts one short because the loop advances it before use: from 30/01 to 02/02 it
      // goes 29, then 30, 31, and 32 turns into 1 February.
      int mese = da.month();
      int giorno = da.day() - 1;
      bool toccaCalendario = false;
      for (int k = 1; k <= giorni; ++k) {
        ++giorno;
        // The month is 1 to 12 here (13 only past December, where the days end).
        if (giorno > lunghezze[mese]) {
          giorno = 1;
          ++mese;
        }
        if (mese > 12) break;
        QString& cella = c.Giorni_Mesi[mese][giorno];
        const QStringView presente = QStringView(cella).trimmed();
        // Any mark counts, a Sunday or holiday included, and it is checked before the cell is
        // overwritten. `presente` is a view into the cell, so it must not be used after the
        // assignment below.
        if (!presente.isEmpty()) toccaCalendario = true;
        // Other marks are kept. On overlapping absences the first one wins, since its code has
        // replaced the "SS" the second would look for.
        if (codice != QLatin1String("*") &&
            (presente == QLatin1String("SS") || (ds22 && presente == QLatin1String("PA"))))
          cella = codice;
        QString& dettaglio = c.Dettaglio_Giorni_Mesi[mese][giorno];
        // Cutting to 12 characters drops a percentage written by an earlier absence, so here the
        // last one wins; the five added bring the cell to 17.
        if (!dettaglio.isEmpty())
          dettaglio = dettaglio.leftJustified(12, QLatin1Char(' '), true) +
                      Percentuale_In_Cinque(Percentuale_Giorno(k, giorni, gg, perc));
      }
      if (ds22 && codice != QLatin1String("F ") && toccaCalendario) {
        const QString descrizione =
            Leggi_Id_Tipo_Assenza(ambiente, platform::text::valueToText(assenze.valueAt(campoTipo, kTipo)));
        // The dates are those cut to the period. The DS22 print takes the last day from this row
        // by position, so the order and widths must not change.
        Elenco_Assenze << primo + Br + ultimo + Br + descrizione.leftJustified(16, QLatin1Char(' '), true) + Br;
      }
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Assenze_Dip"), e);
    }
  }
}

}  // namespace payroll::unemployment
