// The cases of the attendance terminals' files that the rest of the demo lacks: an employee
// without badge and one whose badge is no number, staff phone numbers with one and with several
// blanks and empty ones, a staff member whose suspension is Null, suppliers with and without phone
// and fax (one whose phone is blank while its fax is filled) and, at the school of the phone books,
// attending and transferred students with and without numbers, a family of four members of kinship
// degree below 3 and a tutor shared by two students. The rows the demo already has are changed
// where they can hold a case; only the family's missing members are added. From a stream of their
// own, only when the options ask for them (OpzioniDemo::rubricheTerminali).

#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

namespace voved::demo {

namespace {

QStringList colonna(platform::db::Connessione& db, const QString& sql, const QList<QVariant>& valori = {}) {
  QStringList elenco;
  for (platform::db::Recordset rs = db.query(sql, valori); !rs.eof(); rs.moveNext())
    elenco << rs.value(0).toString();
  return elenco;
}

QString cifreTerminale(Casuale& x, int quante) {
  QString s;
  for (int i = 0; i < quante; ++i) s += QChar(QLatin1Char('0' + x.intero(0, 9)));
  return s;
}

}  // namespace

void generaRubricheTerminali(Contesto& c) {
  if (!c.opzioni.rubricheTerminali) return;
  platform::db::Connessione& db = c.connessione;
  Casuale x = c.flusso(416);

  // Staff: the badges of the attendance readers (five characters) are left as they are.
  const QStringList liberi =
      colonna(db, QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_sosp = '0' AND "
                                 "(fs_dip_cod_st IS NULL OR length(fs_dip_cod_st) <> 5) ORDER BY fs_dip_id"));
  if (liberi.size() >= 6) {
    const QString aggiorna = QStringLiteral("UPDATE tb_cnl_dip SET %1 WHERE fs_dip_id = ?");
    db.execute(aggiorna.arg(QStringLiteral("fs_dip_cod_st = NULL")), {liberi.at(0)});
    db.execute(aggiorna.arg(QStringLiteral("fs_dip_cod_st = ?")), {QStringLiteral("A12B"), liberi.at(1)});
    db.execute(aggiorna.arg(QStringLiteral("fs_dip_res_tel = ?, fs_dip_rec_tel = ?")),
               {QStringLiteral("0461 ") + cifreTerminale(x, 6),
                QStringLiteral("3%1 %2 %3 %4")
                    .arg(x.intero(20, 49))
                    .arg(cifreTerminale(x, 3), cifreTerminale(x, 2), cifreTerminale(x, 2)),
                liberi.at(2)});
    db.execute(aggiorna.arg(QStringLiteral("fs_dip_res_tel = '', fs_dip_rec_tel = ?")),
               {QStringLiteral("0464 ") + cifreTerminale(x, 6), liberi.at(3)});
    db.execute(aggiorna.arg(QStringLiteral("fs_dip_res_tel = NULL, fs_dip_rec_tel = ''")), {liberi.at(4)});
    db.execute(aggiorna.arg(QStringLiteral("fs_dip_sosp = NULL")), {liberi.at(5)});
  }
  if (colonna(db, QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_sosp = '1'")).isEmpty() &&
      liberi.size() >= 7)
    db.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_sosp = '1' WHERE fs_dip_id = ?"), {liberi.at(6)});

  // Suppliers: both numbers, the phone only, a blank phone with a fax, the fax only; the others none.
  const QStringList fornitori = colonna(db, QStringLiteral("SELECT fs_fornit_id FROM tb_mag_fornit ORDER BY fs_fornit_id"));
  const auto numero = [&x](const char* prefisso) {
    return QString::fromLatin1(prefisso) + cifreTerminale(x, 6);
  };
  const QList<QPair<QVariant, QVariant>> numeri = {{numero("0461 "), numero("0461 ")},
                                                   {numero("0465 "), QVariant()},
                                                   {QStringLiteral(" "), numero("0463 ")},
                                                   {QVariant(), numero("0462 ")}};
  for (qsizetype i = 0; i < numeri.size() && i < fornitori.size(); ++i)
    db.execute(QStringLiteral("UPDATE tb_mag_fornit SET fs_fornit_tel = ?, fs_fornit_fax = ? WHERE fs_fornit_id = ?"),
               {numeri.at(i).first, numeri.at(i).second, fornitori.at(i)});

  // Students of the school year under way, at the first school that has a transferred one.
  const QString anno = QString::number(c.opzioni.annoScolastico);
  const QStringList scuole = colonna(
      db, QStringLiteral("SELECT s.fs_sit_sc_id FROM tb_alu_sit s JOIN tb_alu_alunni a ON a.fs_alu_id = s.fs_sit_alu_id "
                         "AND a.fs_alu_sc_id = s.fs_sit_sc_id WHERE s.fs_sit_as = ? AND s.fs_sit_flg_act = '0' "
                         "ORDER BY s.fs_sit_sc_id"),
      {anno});
  if (scuole.isEmpty()) return;
  const QString scuola = scuole.first();
  const QString studenti = QStringLiteral(
      "SELECT a.fs_alu_id FROM tb_alu_alunni a JOIN tb_alu_sit s ON s.fs_sit_alu_id = a.fs_alu_id AND "
      "s.fs_sit_sc_id = a.fs_alu_sc_id WHERE a.fs_alu_sc_id = ? AND s.fs_sit_as = ? AND s.fs_sit_flg_act = ? "
      "ORDER BY a.fs_alu_id");
  const QStringList frequentanti = colonna(db, studenti, {scuola, anno, QStringLiteral("1")});
  const QStringList trasferiti = colonna(db, studenti, {scuola, anno, QStringLiteral("0")});
  const QString telefoni = QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_tel = ?, fs_alu_tel2 = ? WHERE fs_alu_id = ?");
  const auto cellulare = [&x] {
    return QStringLiteral("3%1 %2").arg(x.intero(20, 49)).arg(cifreTerminale(x, 7));
  };
  if (frequentanti.size() < 4) return;
  db.execute(telefoni, {numero("0461 "), cellulare(), frequentanti.at(0)});
  db.execute(telefoni, {QVariant(), QVariant(), frequentanti.at(1)});
  db.execute(telefoni, {cellulare(), QVariant(), trasferiti.at(0)});
  if (trasferiti.size() > 1) db.execute(telefoni, {QStringLiteral(""), QVariant(), trasferiti.at(1)});

  // A family of four members of kinship degree below 3: the members missing are added.
  const QString famiglia = frequentanti.at(2);
  const QStringList membri = colonna(
      db, QStringLiteral("SELECT fs_fam_tut_id FROM tb_alu_fam WHERE fs_fam_alu_id = ? AND fi_fam_gr_par < 3 "
                         "ORDER BY fs_fam_tut_id"),
      {famiglia});
  int progressivo = 0;
  for (qsizetype n = membri.size(); n < 4; ++n) {
    QString id;
    do {
      id = QStringLiteral("9%1").arg(++progressivo, 7, 10, QLatin1Char('0'));
    } while (!colonna(db, QStringLiteral("SELECT fs_tut_cod_id FROM tb_alu_tut WHERE fs_tut_cod_id = ?"), {id})
                  .isEmpty());
    const bool donna = x.probabilita(0.5);
    c.inserisci(QStringLiteral("tb_alu_tut"),
                {{QStringLiteral("fs_tut_cod_id"), id},
                 {QStringLiteral("fs_tut_cogn"), x.scegli(dati::cognomi())},
                 {QStringLiteral("fs_tut_nome"), x.scegli(donna ? dati::nomiFemminili() : dati::nomiMaschili())},
                 {QStringLiteral("fs_tut_sex"), donna ? QStringLiteral("F") : QStringLiteral("M")},
                 {QStringLiteral("fs_tut_tel"), cellulare()}});
    c.inserisci(QStringLiteral("tb_alu_fam"), {{QStringLiteral("fs_fam_alu_id"), famiglia},
                                               {QStringLiteral("fs_fam_tut_id"), id},
                                               {QStringLiteral("fi_fam_gr_par"), 2}});
  }
  // The first of them, with a number, is also the tutor of another student.
  const QString condiviso = colonna(db,
                                    QStringLiteral("SELECT fs_fam_tut_id FROM tb_alu_fam WHERE fs_fam_alu_id = ? AND "
                                                   "fi_fam_gr_par < 3 ORDER BY fs_fam_tut_id"),
                                    {famiglia})
                                .first();
  db.execute(QStringLiteral("UPDATE tb_alu_tut SET fs_tut_tel = ? WHERE fs_tut_cod_id = ?"), {cellulare(), condiviso});
  db.execute(QStringLiteral("DELETE FROM tb_alu_fam WHERE fs_fam_alu_id = ? AND fs_fam_tut_id = ?"),
             {frequentanti.at(3), condiviso});
  c.inserisci(QStringLiteral("tb_alu_fam"), {{QStringLiteral("fs_fam_alu_id"), frequentanti.at(3)},
                                             {QStringLiteral("fs_fam_tut_id"), condiviso},
                                             {QStringLiteral("fi_fam_gr_par"), 1}});
}

}  // namespace voved::demo
