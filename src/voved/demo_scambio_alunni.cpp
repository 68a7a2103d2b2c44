#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"
#include "platform/text/value.h"

namespace voved::demo {

namespace {

// The greatest number among the ids of digits of a column, 0 when there is none.
long long massimoIdScambio(platform::db::Connessione& db, const QString& tabella, const QString& colonna) {
  long long massimo = 0;
  platform::db::Recordset rs = db.query(QStringLiteral("SELECT %1 FROM %2").arg(colonna, tabella));
  for (; !rs.eof(); rs.moveNext()) {
    bool ok = false;
    const long long n = platform::text::valueToText(rs.value(0)).toLongLong(&ok);
    if (ok && n > massimo) massimo = n;
  }
  return massimo;
}

// The first class of a seat, year and course year.
const Classe* classeScambio(const Contesto& c, const QString& sede, int anno, int annoCorso) {
  for (const Classe& k : c.classi)
    if (k.sede == sede && k.anno == anno && k.annoCorso == annoCorso) return &k;
  return nullptr;
}

}  // namespace

void generaScambioAlunni(Contesto& c) {
  if (!c.opzioni.scambioAlunni) return;
  platform::db::Connessione& db = c.connessione;
  Casuale x = c.flusso(761);
  const int anno = c.opzioni.annoScolastico;

  // A municipality an earlier import created with its name only, and the counters of the student
  // area.
  const QString parziale =
      (QStringLiteral("0000") +
       QString::number(massimoIdScambio(db, QStringLiteral("tb_usr_comuni"), QStringLiteral("fs_comuni_id")) +
                       1))
          .right(4);
  c.inserisci("tb_usr_comuni",
              {{"fs_comuni_id", parziale}, {"fs_comuni_desc", "BORGO NUOVO"}, {"fs_flag", "1"}});
  long long alunno = massimoIdScambio(db, QStringLiteral("tb_alu_alunni"), QStringLiteral("fs_alu_id"));
  long long tutore = massimoIdScambio(db, QStringLiteral("tb_alu_tut"), QStringLiteral("fs_tut_cod_id"));
  const auto idOtto = [](long long n) { return (QStringLiteral("00000000") + QString::number(n)).right(8); };
  const QString comune = platform::text::valueToText(
      db.query(QStringLiteral("SELECT fs_comuni_id FROM tb_usr_comuni WHERE fs_comuni_codcat = 'G478'"))
          .value(0));

  struct Studente {
    const char* cf;
    const char* cognome;
    const char* nome;
    const char* sesso;
    const char* indirizzo;
    bool parziale;  // residence in the partial municipality, in the first hamlet
  };
  // Born in Perugia: the tax code is made from the name and birth, but for the one without it.
  const Studente studenti[] = {
      {nullptr, "GALLO", "RICCARDO", "M", "VIA DEI CONSOLI 4", false},
      {nullptr, "GALLO", "ELENA", "F", "VIA DEI CONSOLI 4", false},
      {nullptr, "PERUGINI", "Noè", "M", "VIA ROMA 1|B", true},
      {nullptr, "FABBRI", "MARA", "F", "VIA PASCOLI 9", false},
      {"   ", "SENZA", "CODICE", "M", "VIA NUOVA 2", false},
  };
  QStringList ids;
  for (const Studente& s : studenti) {
    const QString id = idOtto(++alunno);
    ids << id;
    const QDate nascita(anno - 12, 3, 1 + int(ids.size()));
    c.inserisci("tb_alu_alunni",
                {{"fs_alu_id", id},
                 {"fs_alu_cf", s.cf != nullptr
                                   ? QString::fromLatin1(s.cf)
                                   : codiceFiscale(QString::fromLatin1(s.cognome), QString::fromUtf8(s.nome),
                                                   nascita, QLatin1Char(s.sesso[0]), QStringLiteral("G478"))},
                 {"fs_alu_sc_id", "0005"},
                 {"fs_alu_cogn", s.cognome},
                 {"fs_alu_nome", QString::fromUtf8(s.nome)},
                 {"fs_alu_sex", s.sesso},
                 {"fs_alu_cn_id", comune},
                 {"fd_alu_dtn", nascita},
                 {"fs_alu_citt_id", "0001"},
                 {"fs_alu_com_id", s.parziale ? parziale : comune},
                 {"fs_alu_cap", "06100"},
                 {"fs_alu_indi", s.indirizzo},
                 {"fs_alu_fraz_id", s.parziale ? QVariant(QStringLiteral("0001")) : QVariant()},
                 {"fs_alu_tel", QStringLiteral("075 %1").arg(x.intero(500000, 599999))},
                 {"fs_alu_st_civ", QVariant()}});
  }

  // Tutors: the Gallo siblings share their father; each student has two parents and the first a
  // guardian too; Fabbri has an aunt whose link has no flags.
  struct Legame {
    int studente;
    int tutore;
    int parentela;
    bool flag;
  };
  struct Tutore {
    const char* cognome;
    const char* nome;
    const char* sesso;
  };
  const Tutore tutori[] = {
      {"GALLO", "MARCO", "M"},   {"ROSSI", "LAURA", "F"},   {"BIANCHI", "PAOLO", "M"},
      {"PERUGINI", "LUCA", "M"}, {"VERDI", "ANNA", "F"},    {"FABBRI", "GIANNI", "M"},
      {"CASTELLI", "RITA", "F"}, {"FABBRI", "SILVIA", "F"},
  };
  QStringList idTutori;
  for (const Tutore& t : tutori) {
    const QString id = idOtto(++tutore);
    idTutori << id;
    // Born in the town of residence, whose cadastral code is the students'.
    const QDate nascitaTutore(anno - 45, 5, 1 + int(idTutori.size()));
    c.inserisci("tb_alu_tut",
                {{"fs_tut_cod_id", id},
                 {"fs_tut_cf", codiceFiscale(QString::fromLatin1(t.cognome), QString::fromLatin1(t.nome),
                                             nascitaTutore, QLatin1Char(t.sesso[0]), QStringLiteral("G478"))},
                 {"fs_tut_cogn", t.cognome},
                 {"fs_tut_nome", t.nome},
                 {"fs_tut_sex", t.sesso},
                 {"fs_tut_cn_id", comune},
                 {"fd_tut_dtn", nascitaTutore},
                 {"fs_tut_citt_id", "0001"},
                 {"fs_tut_com_id", comune},
                 {"fs_tut_indi", "VIA DEI CONSOLI 4"},
                 {"fs_tut_viv", "0"}});
  }
  const Legame legami[] = {
      {0, 0, 0, true}, {0, 1, 1, true}, {0, 2, 2, true}, {1, 0, 0, true}, {1, 1, 1, true},
      {2, 3, 0, true}, {2, 4, 1, true}, {3, 5, 0, true}, {3, 6, 1, true}, {3, 7, 5, false},
  };
  for (const Legame& l : legami)
    c.inserisci("tb_alu_fam", {{"fs_fam_alu_id", ids.at(l.studente)},
                               {"fs_fam_tut_id", idTutori.at(l.tutore)},
                               {"fi_fam_gr_par", l.parentela},
                               {"fs_fam_flg_pp", l.flag ? QVariant(QStringLiteral("1")) : QVariant()},
                               {"fs_fam_flg_dom", l.flag ? QVariant(QStringLiteral("1")) : QVariant()},
                               {"fs_fam_com", l.flag ? QVariant(QStringLiteral("0")) : QVariant()}});

  // Curricula over three years in two schools: the last year of the primary school, then the first
  // two of the lower secondary school.
  for (qsizetype i = 0; i < ids.size(); ++i) {
    int progressivo = 0;
    const struct {
      const char* sede;
      int anno;
      int annoCorso;
    } anni[] = {{"0003", anno - 2, 5}, {"0005", anno - 1, 1}, {"0005", anno, 2}};
    for (const auto& a : anni) {
      const Classe* k = classeScambio(c, QString::fromLatin1(a.sede), a.anno, a.annoCorso);
      if (!k) continue;
      c.inserisci("tb_alu_sit",
                  {{"fs_sit_alu_id", ids.at(i)},
                   {"fs_sit_progr", (QStringLiteral("0000") + QString::number(++progressivo)).right(4)},
                   {"fs_sit_sc_id", a.sede},
                   {"fs_sit_as", QString::number(a.anno)},
                   {"fs_sit_cla_id", k->id},
                   {"fs_sit_cso_id", k->corso},
                   {"fi_sit_cso_anno", k->annoCorso},
                   {"fs_sit_sez", QString(k->sezione)},
                   {"fi_sit_vltiscr", 1},
                   {"fd_sit_dt_iscr", QDate(a.anno, 9, 15)},
                   {"fs_sit_flg_Priv", "0"},
                   {"fs_sit_flg_ass", "1"},
                   {"fs_sit_flg_gs", "0"},
                   {"fs_sit_flg_me", "0"},
                   {"fs_sit_flg_act", a.anno == anno ? "1" : "0"},
                   {"fs_sit_flg_dme", "0"},
                   {"fs_sit_pre_scu", "0"},
                   {"fs_sit_post_scu", "0"}});
    }
  }

  // The counters of the student area that the import raises for tutors and classes (the student
  // counter is the SIDI import's).
  c.inserisci("tb_alu_seq", {{"fs_seq_id", "tb_alu_tut"}, {"fs_seq_next", QString::number(tutore)}});
  c.inserisci("tb_alu_seq",
              {{"fs_seq_id", "tb_alu_classi"},
               {"fs_seq_next", QString::number(massimoIdScambio(db, QStringLiteral("tb_alu_classi"),
                                                                QStringLiteral("fs_classi_prog")))}});
}

}  // namespace voved::demo
