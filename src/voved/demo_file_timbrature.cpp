// The time-clock files of the demo: the punches of November of the school year before the demo's
// (a month the attendance area leaves without punches), as the terminals of the two sites would
// leave them, for the acquisition of the punch window to read. The staff assigned to the modules
// get badges of five digits, which the SOMEtime terminals write.

#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

#include <QDate>
#include <QTime>

namespace voved::demo {

namespace {

constexpr std::uint64_t Flusso_File_Timbrature = 408;

struct Assegnato {
  QString id;
  QString badge;
};

// The staff of site "0001" with a module, in id order.
QList<Assegnato> assegnati(platform::db::Connessione& db) {
  QList<Assegnato> elenco;
  platform::db::Recordset rs = db.query(QStringLiteral(
      "SELECT DISTINCT fs_dipor_dip FROM tb_peo_dipor WHERE fs_dipor_sc = '0001' ORDER BY fs_dipor_dip"));
  for (; !rs.eof(); rs.moveNext()) elenco << Assegnato{rs.text(QStringLiteral("fs_dipor_dip")), QString()};
  return elenco;
}

QString badgeDi(int i) {
  return QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
}

// One line of the SOMEtime layout: date, blank, time, direction, blank, badge (10), terminal code
// (4), four blanks, the layout mark, entered-by badge (6), text.
QByteArray riga(const QDate& giorno, const QTime& ora, char direzione, const QString& badge,
                const QString& codice = QStringLiteral("0000"), const QString& da = QString(),
                const QString& testo = QString()) {
  const QString r = giorno.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char(' ') + ora.toString(QStringLiteral("HHmmss")) +
                    QLatin1Char(direzione) + QLatin1Char(' ') + QStringLiteral("00000") + badge +
                    codice.leftJustified(4) + QStringLiteral("    99") + da.rightJustified(6, QLatin1Char('0')) + testo;
  return r.toLatin1() + "\r\n";
}

}  // namespace

void generaBadgePresenze(Contesto& c) {
  if (!c.opzioni.timbrature) return;
  const QList<Assegnato> elenco = assegnati(c.connessione);
  for (int i = 0; i < elenco.size(); ++i)
    c.connessione.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_st = ? WHERE fs_dip_id = ?"),
                          {badgeDi(i), elenco.at(i).id});
}

QList<QPair<QString, QByteArray>> fileTimbratureDemo(platform::db::Connessione& db, const OpzioniDemo& opzioni) {
  if (!opzioni.timbrature) return {};
  Contesto c(db, opzioni);
  Casuale x = c.flusso(Flusso_File_Timbrature);
  QList<Assegnato> elenco = assegnati(db);
  for (int i = 0; i < elenco.size(); ++i) elenco[i].badge = badgeDi(i);
  if (elenco.isEmpty()) return {};

  const int anno = opzioni.annoScolastico - 1;
  const QString mese = QStringLiteral("%1-11").arg(anno);
  QByteArray file[2];
  // The first line of each file carries the layout's mark.
  for (int giorno = 1; giorno <= 30; ++giorno) {
    const QDate d(anno, 11, giorno);
    if (d.dayOfWeek() > 5 || giorno == 1) continue;  // weekends and All Saints
    for (int i = 0; i < elenco.size(); ++i) {
      QByteArray& f = file[i % 2];
      const QTime entrata(7, 50 + x.intero(0, 9), x.intero(0, 59));
      const QTime uscita(14, x.intero(0, 15), x.intero(0, 59));
      f += riga(d, entrata, '0', elenco.at(i).badge);
      f += riga(d, uscita, '1', elenco.at(i).badge);
    }
  }
  // The cases the acquisition asks about, on the 4th of the month or the first working day after.
  QDate d(anno, 11, 4);
  while (d.dayOfWeek() > 5) d = d.addDays(1);
  // The special lines belong to an employee whose module has a first-shift entry on weekdays.
  QString primo = elenco.at(0).badge;
  platform::db::Recordset fisso = db.query(QStringLiteral(
      "SELECT fs_dipor_dip FROM tb_peo_dipor WHERE fs_dipor_sc = '0001' AND fi_dipor_id IN (1, 2) ORDER BY fs_dipor_dip"));
  if (!fisso.eof())
    for (const Assegnato& a : elenco)
      if (a.id == fisso.text(QStringLiteral("fs_dipor_dip"))) primo = a.badge;
  QByteArray& f = file[0];
  f += riga(d, QTime(8, 3, 0), '0', QStringLiteral("99999"));                       // a badge nobody has
  f += f.mid(0, f.indexOf("\r\n") + 2);                                             // a line twice
  f += riga(d, QTime(10, 0, 0), '1', primo, QStringLiteral("0020"));                // overtime by its keypad number
  f += riga(d, QTime(10, 30, 0), '0', primo, QStringLiteral("0042"));               // a module the site lacks
  f += riga(d, QTime(12, 0, 0), '1', primo, QStringLiteral("0077"));                // a keypad number of no code
  f += riga(d.addDays(1), QTime(8, 21, 30), '0', primo, QStringLiteral("0099"));    // late, keypad 99
  f += riga(d, QTime(9, 15, 0), '2', primo, QStringLiteral("0000"), elenco.size() > 1 ? elenco.at(1).badge : QString(),
            QStringLiteral("Rettifica: entrata alle 07:55, lettore guasto"));
  f += riga(d, QTime(9, 20, 0), '3', primo, QStringLiteral("0000"), QString(),
            QStringLiteral("Nota: uscita per servizio presso l'ufficio scolastico"));
  f += riga(d, QTime(9, 25, 0), '4', primo, QStringLiteral("0000"), QString(),
            QStringLiteral("Telefonata: rientro previsto alle 11"));
  f += riga(d, QTime(11, 0, 0), '7', primo);                                         // a direction no terminal writes
  f += riga(QDate(anno, 10, 31), QTime(8, 0, 0), '0', primo);                        // the month before
  f += "          \r\n";                                                             // a blank line
  return {{mese + QStringLiteral("/TIMB.001"), file[0]},
          {mese + QStringLiteral("/TIMB.002"), file[1]},
          {mese + QStringLiteral("/TIMB.log"), QByteArray("Registro del rilevatore: scarico completato\r\n")}};
}

}  // namespace voved::demo
