// The cases a student's school document meets, on the first class (1A) of the secondary school 0005
// in the year under way, so that one run of its report cards shows them all: a long surname with a
// brace in the name, a credit text of 30 characters and a study plan of 21 subjects with marks and
// absences in both terms; a student with eleven school situations; a student of 1B
// transferred; the third-area evaluations of the school's students; the hours multiplier 33 at 0005
// and 0 at 0002.

#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

namespace voved::demo {

namespace {

using Campo = QPair<QString, QVariant>;

const QString kScuola = QStringLiteral("0005");

// The students of a first class of 0005 attending this year, in code order, with their situation's
// key.
struct Situazione {
  QString alunno;
  QString progressivo;
};

QList<Situazione> primaClasse(Contesto& c, const QString& anno, const QString& sezione) {
  QList<Situazione> elenco;
  platform::db::Recordset rs = c.connessione.query(
      QStringLiteral("SELECT fs_sit_alu_id, fs_sit_progr FROM tb_alu_sit WHERE fs_sit_sc_id = ? AND fs_sit_as = ? "
                     "AND fi_sit_cso_anno = 1 AND fs_sit_sez = ? AND fs_sit_flg_act = '1' "
                     "ORDER BY fs_sit_alu_id"),
      {kScuola, anno, sezione});
  for (; !rs.eof(); rs.moveNext())
    elenco.append({rs.text(QStringLiteral("fs_sit_alu_id")), rs.text(QStringLiteral("fs_sit_progr"))});
  rs.close();
  return elenco;
}

// The suite's own table of the third-area evaluations, as the student window makes it.
void terzaArea(Contesto& c, Casuale& x, const QString& anno) {
  c.connessione.execute(QStringLiteral(
      "CREATE TABLE tb_alu_vd3_brondal (fs_vd3_sc_id varchar(16) NOT NULL, fs_vd3_as varchar(4) NOT NULL, "
      "fs_vd3_alu_id varchar(16) NOT NULL, fs_vd3_ft_id varchar(4) NOT NULL, fs_vd3_mat_id varchar(8) NULL, "
      "fs_vd3_vt varchar(4) NULL, fs_vd3_ass_h varchar(4) NULL, fs_vd3_ore_lez varchar(5) NULL, "
      "fs_vd3_note varchar(256) NULL, PRIMARY KEY (fs_vd3_sc_id, fs_vd3_as, fs_vd3_alu_id, fs_vd3_ft_id))"));
  platform::db::Recordset rs = c.connessione.query(
      QStringLiteral("SELECT fs_sit_alu_id FROM tb_alu_sit WHERE fs_sit_sc_id = ? AND fs_sit_as = ? "
                     "AND fs_sit_flg_act = '1' ORDER BY fs_sit_alu_id"),
      {kScuola, anno});
  QStringList alunni;
  for (; !rs.eof(); rs.moveNext()) alunni << rs.text(QStringLiteral("fs_sit_alu_id"));
  rs.close();
  for (const QString& alunno : alunni)
    for (const char* frazione : {"Q1", "Q2"}) {
      if (!x.probabilita(0.8)) continue;
      const int ore = x.intero(20, 60);
      c.inserisci(QStringLiteral("tb_alu_vd3_brondal"),
                  {{QStringLiteral("fs_vd3_sc_id"), kScuola},
                   {QStringLiteral("fs_vd3_as"), anno},
                   {QStringLiteral("fs_vd3_alu_id"), alunno},
                   {QStringLiteral("fs_vd3_ft_id"), QString::fromLatin1(frazione)},
                   {QStringLiteral("fs_vd3_vt"), QString::number(x.intero(5, 10))},
                   {QStringLiteral("fs_vd3_ass_h"), QString::number(x.intero(0, ore / 4))},
                   {QStringLiteral("fs_vd3_ore_lez"), QString::number(ore)}});
    }
}

// Ten situations at the school in the years before this one, so that the student has eleven there:
// one more than a document lists.
void undiciCurricoli(Contesto& c, const Situazione& s, int anno) {
  platform::db::Recordset rs = c.connessione.query(
      QStringLiteral("SELECT fs_sit_cla_id, fs_sit_cso_id FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND fs_sit_progr = ?"),
      {s.alunno, s.progressivo});
  const QString classe = rs.text(QStringLiteral("fs_sit_cla_id"));
  const QString corso = rs.text(QStringLiteral("fs_sit_cso_id"));
  rs.close();
  for (int k = 1; k <= 10; ++k)
    c.inserisci(QStringLiteral("tb_alu_sit"),
                {{QStringLiteral("fs_sit_alu_id"), s.alunno},
                 {QStringLiteral("fs_sit_progr"), QStringLiteral("%1").arg(10 + k, 4, 10, QLatin1Char('0'))},
                 {QStringLiteral("fs_sit_sc_id"), kScuola},
                 {QStringLiteral("fs_sit_as"), QString::number(anno - k)},
                 {QStringLiteral("fs_sit_cla_id"), classe},
                 {QStringLiteral("fs_sit_cso_id"), corso},
                 {QStringLiteral("fi_sit_cso_anno"), 1},
                 {QStringLiteral("fs_sit_sez"), QStringLiteral("A")},
                 {QStringLiteral("fs_sit_flg_act"), QStringLiteral("1")}});
}

// A study plan of 21 subjects (one more than a document's table holds), four of them optional
// ones, with marks and absence hours in both terms of the year.
void ventunoMaterie(Contesto& c, Casuale& x, const Situazione& s, const QString& anno) {
  static const char* const materie[] = {"REL", "AALT", "ITA", "STO", "GEO",   "ING", "FRA",
                                        "SPA", "MAT",  "SCI", "TEC", "ART",   "MUS", "STRU",
                                        "MOT", "EDCIV", "CAMPI", "LAT", "INFO", "LTEA", "CORO"};
  const QString piano = QStringLiteral("PD21");
  int pagina = 0;
  for (const char* materia : materie)
    c.inserisci(QStringLiteral("tb_alu_pmat"), {{QStringLiteral("fs_pmat_id"), piano},
                                                {QStringLiteral("fs_pmat_mat_id"), QString::fromLatin1(materia)},
                                                {QStringLiteral("fi_pmat_prg_pag"), ++pagina},
                                                {QStringLiteral("fi_pmat_h_sett"), x.intero(1, 4)}});
  c.connessione.execute(
      QStringLiteral("UPDATE tb_alu_sit SET fs_sit_pstd_id = ? WHERE fs_sit_alu_id = ? AND fs_sit_progr = ?"),
      {piano, s.alunno, s.progressivo});
  c.connessione.execute(QStringLiteral("DELETE FROM tb_alu_vad WHERE fs_vad_alu_id = ? AND fs_vad_as = ?"),
                        {s.alunno, anno});
  static const QStringList voti = {"5", "6", "6,5", "7", "7", "8", "8", "9", "10"};
  for (const char* frazione : {"Q1", "Q2"})
    for (const char* materia : materie)
      c.inserisci(QStringLiteral("tb_alu_vad"), {{QStringLiteral("fs_vad_sc_id"), kScuola},
                                                 {QStringLiteral("fs_vad_alu_id"), s.alunno},
                                                 {QStringLiteral("fs_vad_as"), anno},
                                                 {QStringLiteral("fs_vad_ft_id"), QString::fromLatin1(frazione)},
                                                 {QStringLiteral("fs_vad_mat_id"), QString::fromLatin1(materia)},
                                                 {QStringLiteral("fs_vad_vt_1_id"), x.scegli(voti)},
                                                 {QStringLiteral("fi_vad_ass_h"), x.intero(0, 12)}});
}

}  // namespace

void generaDocumentiAlunni(Contesto& c) {
  if (!c.opzioni.documentiAlunni) return;
  Casuale x = c.flusso(412);
  const int annoScolastico = c.opzioni.annoScolastico;
  const QString anno = QString::number(annoScolastico);

  c.connessione.execute(QStringLiteral("UPDATE tb_alu_parm SET fi_parm_ft_molt = 33 WHERE fs_parm_sc_id = ?"),
                        {kScuola});
  c.connessione.execute(QStringLiteral("DELETE FROM tb_alu_parm WHERE fs_parm_sc_id = '0002'"));
  c.inserisci(QStringLiteral("tb_alu_parm"),
              {{QStringLiteral("fs_parm_sc_id"), QStringLiteral("0002")}, {QStringLiteral("fi_parm_ft_molt"), 0}});

  terzaArea(c, x, anno);

  const QList<Situazione> classe = primaClasse(c, anno, QStringLiteral("A"));
  if (classe.size() < 2) return;
  c.connessione.execute(
      QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_cogn = 'DELLA GHERARDESCA', fs_alu_nome = 'MARIA {MIA}' "
                     "WHERE fs_alu_id = ?"),
      {classe.at(0).alunno});
  c.connessione.execute(
      QStringLiteral("UPDATE tb_alu_sit SET fs_sit_cr_fmt = 'PARTECIPAZIONE CORSO DI TEATRO' "
                     "WHERE fs_sit_alu_id = ? AND fs_sit_progr = ?"),
      {classe.at(0).alunno, classe.at(0).progressivo});
  ventunoMaterie(c, x, classe.at(0), anno);
  undiciCurricoli(c, classe.at(1), annoScolastico);
  // A student of 1B left the school in the second term: a document of the transferred students
  // finds him, and class 1A keeps its cases.
  const QList<Situazione> altra = primaClasse(c, anno, QStringLiteral("B"));
  if (altra.isEmpty()) return;
  c.connessione.execute(
      QStringLiteral("UPDATE tb_alu_sit SET fs_sit_flg_act = '0', fd_sit_dt_trasf = ?, fs_sit_flg_trasf = '1', "
                     "fs_sit_sc_trasf = 'PGMM80401B' WHERE fs_sit_alu_id = ? AND fs_sit_progr = ?"),
      {QDate(annoScolastico + 1, 2, 14), altra.at(0).alunno, altra.at(0).progressivo});
}

}  // namespace voved::demo
