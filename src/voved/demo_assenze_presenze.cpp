#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

#include <QDate>

// The absences the attendance sheets count on their own: leave of the current and of the previous
// year and suppressed holidays (totals "CO", "COAP", "RFS"), and compensatory rest under the
// parameters' rest code over a Sunday, over a holiday and across the end of a month. Each goes to
// an employee of the attendance site whose schedule assignment covers it and who has no other
// absence on those days. Drawn from a stream of their own.
namespace voved::demo {

namespace {

// The attendance site of the demo's schedules and its rest code (tb_peo_parm.fs_parm_cod_rcgg).
const QString kSede = QStringLiteral("0001");
const QString kRiposo = QStringLiteral("RC");

struct Caso_Presenze {
  QString tipo;  // absence type, which is also its totals group
  QDate inizio, fine;
};

QDate primoDopo(const QDate& giorno, int giornoSettimana) {
  QDate d = giorno;
  while (d.dayOfWeek() != giornoSettimana) d = d.addDays(1);
  return d;
}

}  // namespace

void generaAssenzePresenze(Contesto& c) {
  if (!c.opzioni.timbrature) return;
  Casuale x = c.flusso(417);
  const int corrente = c.opzioni.annoScolastico;
  const int precedente = corrente - 1;

  // The leave groups the sheets count, as absence types of their own with their totals rows (a
  // Sunday or holiday inside them is no day of leave).
  struct Tipo {
    const char* codice;
    const char* descrizione;
  };
  static const Tipo tipi[] = {{"CO", "Ferie dell'anno in corso"},
                              {"COAP", "Ferie dell'anno precedente"},
                              {"RFS", "Festività soppresse"}};
  for (const Tipo& t : tipi) {
    c.inserisci("tb_per_total", {{"fs_total_cod", t.codice},
                                 {"fs_total_desc", QString::fromUtf8(t.descrizione)},
                                 {"fs_total_id", "10"},
                                 {"fs_total_fest", "1"}});
    c.inserisci("tb_per_assen", {{"fs_assen_cod", t.codice},
                                 {"fs_assen_desc", QString::fromUtf8(t.descrizione)},
                                 {"fs_assen_c_tot", t.codice}});
  }

  const QDate co = primoDopo(QDate(corrente, 10, 10), Qt::Friday);
  const QDate riposoDomenica = primoDopo(QDate(precedente, 10, 12), Qt::Saturday);
  const QDate riposoCorrente = primoDopo(QDate(corrente, 11, 18), Qt::Monday);
  const QList<Caso_Presenze> casi = {
      // Leave of this year from a Friday to the Tuesday after, across a Sunday.
      {QStringLiteral("CO"), co, co.addDays(4)},
      // Leave of the year before across the end of November.
      {QStringLiteral("COAP"), QDate(corrente, 11, 28), QDate(corrente, 12, 3)},
      // Suppressed holidays in the school year before.
      {QStringLiteral("RFS"), QDate(corrente, 3, 18), QDate(corrente, 3, 19)},
      // Compensatory rest from a Saturday to the Monday after, around the holiday of 8 December,
      // across the end of January, and two days of this year.
      {kRiposo, riposoDomenica, riposoDomenica.addDays(2)},
      {kRiposo, QDate(precedente, 12, 7), QDate(precedente, 12, 9)},
      {kRiposo, QDate(corrente, 1, 30), QDate(corrente, 2, 2)},
      {kRiposo, riposoCorrente, riposoCorrente.addDays(1)},
  };

  // The staff of the attendance site with their assignments.
  struct Assegnazione {
    QString dipendente;
    QDate inizio, fine;  // fine invalid: still open
  };
  QList<Assegnazione> assegnazioni;
  QStringList candidati;
  {
    auto rs = c.connessione.query(
        QStringLiteral("SELECT fs_dipor_dip, fd_dipor_ini, fd_dipor_end FROM tb_peo_dipor WHERE fs_dipor_sc = ? "
                       "ORDER BY fs_dipor_dip, fd_dipor_ini, fi_dipor_prog"),
        {kSede});
    for (; !rs.eof(); rs.moveNext()) {
      const QString dip = rs.text(QStringLiteral("fs_dipor_dip"));
      if (!candidati.contains(dip)) candidati << dip;
      assegnazioni << Assegnazione{dip, rs.value(QStringLiteral("fd_dipor_ini")).toDate(),
                                   rs.value(QStringLiteral("fd_dipor_end")).toDate()};
    }
  }
  if (candidati.isEmpty()) return;
  const auto coperto = [&](const QString& dip, const QDate& da, const QDate& a) {
    for (const Assegnazione& as : assegnazioni)
      if (as.dipendente == dip && as.inizio <= da && (!as.fine.isValid() || as.fine >= a)) return true;
    return false;
  };
  const auto libero = [&](const QString& dip, const QDate& da, const QDate& a) {
    return c.connessione
        .query(QStringLiteral("SELECT fs_assdip_dip_id FROM tb_per_assdip WHERE fs_assdip_dip_id = ? AND "
                              "fd_assdip_dt_ini <= ? AND fd_assdip_dt_end >= ?"),
               {dip, a.addDays(1), da.addDays(-1)})
        .eof();
  };

  for (const Caso_Presenze& k : casi) {
    const int partenza = x.intero(0, int(candidati.size()) - 1);
    for (int i = 0; i < candidati.size(); ++i) {
      const QString& dip = candidati[(partenza + i) % candidati.size()];
      if (!coperto(dip, k.inizio, k.fine) || !libero(dip, k.inizio, k.fine)) continue;
      c.inserisci("tb_per_assdip", {{"fs_assdip_dip_id", dip},
                                    {"fd_assdip_dt_ini", k.inizio},
                                    {"fd_assdip_dt_end", k.fine},
                                    {"fs_assdip_assen", k.tipo},
                                    {"fs_assdip_tot_ass", k.tipo},
                                    {"fi_assdip_gg1", int(k.inizio.daysTo(k.fine)) + 1},
                                    {"fn_assdip_perc1", 100},
                                    {"fi_assdip_gg2", 0},
                                    {"fn_assdip_perc2", 0},
                                    {"fi_assdip_gg3", 0},
                                    {"fn_assdip_perc3", 0},
                                    {"fi_assdip_dec_num", x.intero(1, 999)},
                                    {"fi_assdip_inv_rag", 1},
                                    {"fi_assdip_comp_acc", 0},
                                    {"fs_assdip_sc", "0"}});
      break;
    }
  }
}

}  // namespace voved::demo
