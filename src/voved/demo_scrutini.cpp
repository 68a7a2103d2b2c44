#include "voved/demo_aree.h"

#include "platform/db/connessione.h"
#include "voved/codice_fiscale.h"

#include <QSet>
#include <QStringList>

#include <tuple>

namespace voved::demo {

namespace {

// The stream of this area: no other area draws from it.
constexpr std::uint64_t Flusso_Scrutini = 540;

// An upper secondary school, a liceo, whose class 3A has its students on two study plans, with the
// votes of its second term: the class export makes one file for each plan.
void generaLiceoScrutini(Contesto& c, Casuale& x, const QString& anno) {
  c.inserisci("tb_usr_user", {{"fs_user_id", "0006"},
                              {"fs_user_tipo", "SCUOLA SECONDARIA II GRADO"},
                              {"fs_user_nome", "LICEO SCIENTIFICO \"G. GALILEI\""},
                              {"fs_user_cod_mec", "PGPS81201E"},
                              {"fs_user_com_id", "0001"},
                              {"fs_user_ordine", "SS"},
                              {"fs_user_indi", "VIA DEL LICEO 5"},
                              {"fs_user_cap", "06121"}});
  c.inserisci("tb_alu_cso", {{"fs_cso_id", "SS02"},
                             {"fs_cso_desc", "LICEO SCIENTIFICO"},
                             {"fs_cso_desc_tit", "DIPLOMA DI LICEO SCIENTIFICO"},
                             {"fs_cso_ind_min", "LI02"}});
  for (const auto& [id, descrizione, sidi, esito] :
       {std::tuple{"Q1", "PRIMO QUADRIMESTRE", 1, 0}, std::tuple{"Q2", "SECONDO QUADRIMESTRE", 3, 1}})
    c.inserisci("tb_alu_ft", {{"fs_ft_sc_id", "0006"},
                              {"fs_ft_as", anno},
                              {"fs_ft_id", id},
                              {"fs_ft_desc", descrizione},
                              {"fi_ft_conesi_flg", esito},
                              {"fi_alu_ft_sd_id", sidi}});
  c.inserisci("tb_alu_classi", {{"fs_classi_sc_id", "0006"},
                                {"fs_classi_as", anno},
                                {"fs_classi_id", "LS0003A"},
                                {"fi_classi_a_cso", 3},
                                {"fs_classi_Sez", "A"},
                                {"fs_classi_cso_id", "SS02"}});
  c.inserisci(
      "tb_alu_mat",
      {{"fs_mat_id", "FIS"}, {"fs_mat_desc", "Fisica"}, {"fs_mat_flg_tm", "0"}, {"fs_mat_flg_ce", "1"}});
  c.inserisci("tb_alu_pstd", {{"fs_pstd_id", "0006"}, {"fs_pstd_desc", "LICEO SCIENTIFICO - ORDINAMENTO"}});
  c.inserisci("tb_alu_pstd",
              {{"fs_pstd_id", "0007"}, {"fs_pstd_desc", "LICEO SCIENTIFICO - SCIENZE APPLICATE"}});
  const QList<QPair<QString, QStringList>> piani = {
      {QStringLiteral("0006"), {"ITA", "LAT", "ING", "MAT", "FIS", "COMP"}},
      {QStringLiteral("0007"), {"ITA", "ING", "MAT", "INFO", "FIS", "COMP"}}};
  for (const auto& [piano, materie] : piani)
    for (int i = 0; i < materie.size(); ++i)
      c.inserisci("tb_alu_pmat", {{"fs_pmat_id", piano},
                                  {"fs_pmat_mat_id", materie.at(i)},
                                  {"fi_pmat_prg_pag", i + 1},
                                  {"fi_pmat_h_sett", 3},
                                  {"fi_pmat_prg_reg", i + 1},
                                  {"fi_pmat_prg_tab", i + 1}});
  struct Studente {
    const char* cognome;
    const char* nome;
    char sesso;
    int giorno;
  };
  static const Studente studenti[] = {{"ALBERTI", "CHIARA", 'F', 12},    {"BARTOLINI", "LUCA", 'M', 40},
                                      {"CECCHETTI", "MARTA", 'F', 77},   {"DONATI", "PAOLO", 'M', 101},
                                      {"FALCINELLI", "SARA", 'F', 150},  {"GUERRINI", "MATTEO", 'M', 190},
                                      {"LUCACCIONI", "ELISA", 'F', 233}, {"MARIOTTI", "DAVIDE", 'M', 281}};
  static const QStringList numeri = {"4", "5", "6", "6", "7", "7", "8", "8", "9", "10"};
  int n = 0;
  for (const Studente& s : studenti) {
    ++n;
    const QString id = QStringLiteral("%1").arg(60000000 + n, 8, 10, QLatin1Char('0'));
    const QDate nascita = QDate(anno.toInt() - 16, 1, 1).addDays(s.giorno);
    c.inserisci("tb_alu_alunni",
                {{"fs_alu_id", id},
                 {"fs_alu_sc_id", "0006"},
                 {"fs_alu_cogn", s.cognome},
                 {"fs_alu_nome", s.nome},
                 {"fs_alu_sex", QString(QLatin1Char(s.sesso))},
                 {"fd_alu_dtn", nascita},
                 {"fs_alu_cf", codiceFiscale(QString::fromLatin1(s.cognome), QString::fromLatin1(s.nome),
                                             nascita, QLatin1Char(s.sesso), QStringLiteral("G478"))},
                 {"fdc_alu_cod_m_sidi", 7600000 + n}});
    // Every third student is on the applied sciences plan.
    const auto& [piano, materie] = piani.at(n % 3 == 0 ? 1 : 0);
    c.inserisci("tb_alu_sit", {{"fs_sit_alu_id", id},
                               {"fs_sit_progr", "0001"},
                               {"fs_sit_sc_id", "0006"},
                               {"fs_sit_as", anno},
                               {"fs_sit_cla_id", "LS0003A"},
                               {"fs_sit_cso_id", "SS02"},
                               {"fi_sit_cso_anno", 3},
                               {"fs_sit_sez", "A"},
                               {"fs_sit_flg_act", "1"},
                               {"fs_sit_pstd_id", piano},
                               {"fs_sit_esfin_id", "AMM"},
                               {"fi_sit_val_as", 1}});
    int progressivo = 0;
    for (const QString& materia : materie)
      c.inserisci("tb_sce_vad", {{"fs_vad_sc_id", "0006"},
                                 {"fs_vad_as", anno},
                                 {"fs_vad_alu_id", id},
                                 {"fs_vad_ft_id", "Q2"},
                                 {"fs_vad_mat_id", materia},
                                 {"fs_vad_vt_4_id", x.scegli(numeri)},
                                 {"fi_vad_ass_h", x.intero(0, 30)},
                                 {"fi_vad_prog", ++progressivo}});
  }
}

}  // namespace

void generaScrutini(Contesto& c) {
  if (!c.opzioni.scrutini) return;
  platform::db::Connessione& db = c.connessione;
  Casuale x = c.flusso(Flusso_Scrutini);
  const QString anno = QString::number(c.opzioni.annoScolastico);

  // The SIDI ids of the terms: the second term of the lower secondary and of one primary school is
  // the one with the final outcome (3 and 5); the other primary school has only a first-period id
  // and one without; the first terms are SIDI's first period.
  db.execute(QStringLiteral("UPDATE tb_alu_ft SET fi_alu_ft_sd_id = 1, fi_ft_conesi_flg = 0 WHERE fs_ft_id = 'Q1'"));
  db.execute(QStringLiteral("UPDATE tb_alu_ft SET fi_alu_ft_sd_id = 3, fi_ft_conesi_flg = 1 WHERE fs_ft_id = 'Q2' "
                            "AND fs_ft_sc_id = '0005'"));
  db.execute(QStringLiteral("UPDATE tb_alu_ft SET fi_alu_ft_sd_id = 5, fi_ft_conesi_flg = 1 WHERE fs_ft_id = 'Q2' "
                            "AND fs_ft_sc_id = '0003'"));
  db.execute(QStringLiteral("UPDATE tb_alu_ft SET fi_alu_ft_sd_id = NULL, fi_ft_conesi_flg = 1 WHERE fs_ft_id = "
                            "'Q2' AND fs_ft_sc_id = '0004'"));
  // A third term of a primary school, SIDI id 7.
  c.inserisci("tb_alu_ft", {{"fs_ft_sc_id", "0003"},
                            {"fs_ft_as", anno},
                            {"fs_ft_id", "ESA"},
                            {"fs_ft_desc", "VALUTAZIONE FINALE"},
                            {"fi_ft_conesi_flg", 0},
                            {"fi_alu_ft_sd_id", 7}});

  // The courses' ministerial codes: the musical course has none.
  for (const auto& [corso, codice] : {std::pair{"EE01", "EE01TN"}, std::pair{"EE02", "EE02TP"},
                                      std::pair{"MM01", "MM01OR"}})
    db.execute(QStringLiteral("UPDATE tb_alu_cso SET fs_cso_ind_min = ? WHERE fs_cso_id = ?"),
               {QString::fromLatin1(codice), QString::fromLatin1(corso)});

  // The outcomes in SIDI's codes: a withdrawal is one SIDI does not take.
  for (const auto& [esito, sidi] : {std::pair{"AMM", "1"}, std::pair{"NAM", "2"}, std::pair{"LIC", "10"},
                                    std::pair{"NLI", "11"}, std::pair{"TRA", "46"}, std::pair{"RIT", "3"}})
    c.inserisci("tb_alu_tra_esiti", {{"COD_ESI_VOV", esito}, {"COD_ESI_SID", sidi}});

  // The subjects in SIDI's codes; a digital citizenship subject has no kind, computing no SIDI code.
  c.inserisci("tb_alu_mat", {{"fs_mat_id", "CDIG"}, {"fs_mat_desc", "Cittadinanza digitale"}, {"fs_mat_flg_ce", "0"}});
  for (const auto& [materia, sidi] :
       {std::pair{"ITA", "IT"}, std::pair{"STO", "ST"}, std::pair{"MAT", "MA"}, std::pair{"ING", "IN"},
        std::pair{"REL", "RC"}, std::pair{"AALT", "AA"}, std::pair{"LAT", "LA"}, std::pair{"CDIG", "CD"}})
    c.inserisci("tb_alu_tra_mat", {{"COD_MAT_VOV", materia}, {"COD_MAT_SID", sidi}});

  // The subjects' kinds as the evaluation exchange reads them: the ordinary subjects 0, religion 1
  // (left out of the SIDI file, as its evaluation goes there by another way).
  db.execute(QStringLiteral("UPDATE tb_alu_mat SET fs_mat_flg_tm = '0' WHERE fs_mat_flg_tm = '1'"));
  db.execute(QStringLiteral("UPDATE tb_alu_mat SET fs_mat_flg_tm = '1' WHERE fs_mat_id = 'REL'"));
  // The judgements the two exchange files carry as codes of their own.
  for (const auto& [voto, parola, valore] :
       {std::tuple{"OTTI", "OTTIMO", 10}, std::tuple{"DIST", "DISTINTO", 9}, std::tuple{"BUON", "BUONO", 8},
        std::tuple{"SUFF", "SUFFICIENTE", 6}, std::tuple{"INSU", "INSUFFICIENTE", 5}})
    c.inserisci("tb_alu_vt", {{"fs_vt_id", voto},
                              {"fs_vt_val_lett", parola},
                              {"fi_vt_val_num", valore},
                              {"fi_vt_esito", valore >= 6 ? 1 : 0}});

  // The final outcomes of the lower secondary school's year, where the curriculum has none yet:
  // mostly admitted (licensed in the third year), a few not.
  platform::db::Recordset senza = db.query(
      QStringLiteral("SELECT fs_sit_alu_id, fs_sit_progr, fi_sit_cso_anno FROM tb_alu_sit WHERE fs_sit_sc_id = '0005' "
                     "AND fs_sit_as = ? AND fs_sit_esfin_id IS NULL ORDER BY fs_sit_alu_id, fs_sit_progr"),
      {anno});
  for (; !senza.eof(); senza.moveNext()) {
    const bool terzo = senza.value(QStringLiteral("fi_sit_cso_anno")).toInt() == 3;
    const bool promosso = x.probabilita(0.9);
    db.execute(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_esfin_id = ? WHERE fs_sit_alu_id = ? AND fs_sit_progr = ?"),
               {terzo ? (promosso ? QStringLiteral("LIC") : QStringLiteral("NLI"))
                      : (promosso ? QStringLiteral("AMM") : QStringLiteral("NAM")),
                senza.text(QStringLiteral("fs_sit_alu_id")), senza.text(QStringLiteral("fs_sit_progr"))});
  }

  // The curricula of the year count as valid.
  db.execute(QStringLiteral("UPDATE tb_alu_sit SET fi_sit_val_as = 1 WHERE fs_sit_as = ?"), {anno});

  // The final votes of the lower secondary school's second term, in both evaluation tables:
  // numbers, a starred six, a judgement, and a subject some students have no row for.
  static const QStringList numeri = {"4", "5", "6", "6", "7", "7", "8", "8", "9", "10"};
  platform::db::Recordset sit = db.query(
      QStringLiteral("SELECT fs_sit_alu_id FROM tb_alu_sit WHERE fs_sit_sc_id = '0005' AND fs_sit_as = ? AND "
                     "fs_sit_flg_act = '1' ORDER BY fs_sit_alu_id"),
      {anno});
  // The rows another area gave some of them already stay as they are.
  QSet<QString> presenti;
  for (platform::db::Recordset gia = db.query(
           QStringLiteral("SELECT fs_vad_alu_id, fs_vad_mat_id FROM tb_alu_vad WHERE fs_vad_sc_id = '0005' AND "
                          "fs_vad_as = ? AND fs_vad_ft_id = 'Q2'"),
           {anno});
       !gia.eof(); gia.moveNext())
    presenti.insert(gia.text(QStringLiteral("fs_vad_alu_id")) + QLatin1Char('/') + gia.text(QStringLiteral("fs_vad_mat_id")));
  int n = 0;
  QString secondo;
  for (; !sit.eof(); sit.moveNext(), ++n) {
    const QString alunno = sit.text(QStringLiteral("fs_sit_alu_id"));
    if (n == 3) secondo = alunno;
    QList<QPair<QString, QString>> voti;
    for (const char* materia : {"ITA", "STO", "MAT", "ING"})
      voti.append({QString::fromLatin1(materia), x.scegli(numeri)});
    voti.append({QStringLiteral("REL"), n % 5 == 0 ? QStringLiteral("OTT") : QStringLiteral("BUO")});
    if (n % 4 != 1) voti.append({QStringLiteral("LAT"), n % 7 == 2 ? QStringLiteral("6*") : x.scegli(numeri)});
    voti.append({QStringLiteral("CDIG"), x.scegli(numeri)});
    int progressivo = 0;
    for (const auto& [materia, voto] : voti) {
      ++progressivo;
      for (const char* tabella : {"tb_alu_vad", "tb_sce_vad"}) {
        if (qstrcmp(tabella, "tb_alu_vad") == 0 && presenti.contains(alunno + QLatin1Char('/') + materia)) continue;
        c.inserisci(QString::fromLatin1(tabella), {{"fs_vad_sc_id", "0005"},
                                                   {"fs_vad_as", anno},
                                                   {"fs_vad_alu_id", alunno},
                                                   {"fs_vad_ft_id", "Q2"},
                                                   {"fs_vad_mat_id", materia},
                                                   {"fs_vad_vt_4_id", voto},
                                                   {"fi_vad_ass_h", x.intero(0, 30)},
                                                   {"fi_vad_prog", progressivo}});
      }
    }
  }
  // A student with a second curriculum of the year in the school, in another class.
  if (!secondo.isEmpty())
    db.execute(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, "
                              "fs_sit_cla_id, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fs_sit_flg_act, "
                              "fs_sit_esfin_id, fi_sit_val_as) SELECT fs_sit_alu_id, '9999', fs_sit_sc_id, fs_sit_as, "
                              "'ZZ9999', fs_sit_cso_id, fi_sit_cso_anno, 'Z', '1', fs_sit_esfin_id, 1 FROM tb_alu_sit "
                              "WHERE fs_sit_alu_id = ? AND fs_sit_as = ? AND fs_sit_sc_id = '0005'"),
               {secondo, anno});

  // The starred votes, as the offline scrutiny writes an insufficient vote ("4*"): VOVED holds them
  // as votes, so that the class export comes back without a word about them.
  for (const auto& [voto, parola, valore] :
       {std::tuple{"1*", "UNO*", 1}, std::tuple{"2*", "DUE*", 2}, std::tuple{"3*", "TRE*", 3},
        std::tuple{"4*", "QUATTRO*", 4}, std::tuple{"5*", "CINQUE*", 5}, std::tuple{"6*", "SEI*", 6}})
    c.inserisci(
        "tb_alu_vt",
        {{"fs_vt_id", voto}, {"fs_vt_val_lett", parola}, {"fi_vt_val_num", valore}, {"fi_vt_esito", 0}});

  // The conduct (a subject of kind 6), last on the plans of the lower secondary school's year: the
  // judgement of a returned scrutiny file is stored on it.
  c.inserisci("tb_alu_mat", {{"fs_mat_id", "COMP"},
                             {"fs_mat_desc", "Comportamento"},
                             {"fs_mat_flg_tm", "6"},
                             {"fs_mat_flg_ce", "0"}});
  platform::db::Recordset piani = db.query(
      QStringLiteral(
          "SELECT p.fs_pmat_id, MAX(p.fi_pmat_prg_pag) AS ultimo FROM tb_alu_pmat p WHERE p.fs_pmat_id IN "
          "(SELECT fs_sit_pstd_id FROM tb_alu_sit WHERE fs_sit_sc_id = '0005' AND fs_sit_as = ?) GROUP BY "
          "p.fs_pmat_id ORDER BY p.fs_pmat_id"),
      {anno});
  for (; !piani.eof(); piani.moveNext()) {
    const int ultimo = piani.value(QStringLiteral("ultimo")).toInt() + 1;
    c.inserisci("tb_alu_pmat", {{"fs_pmat_id", piani.text(QStringLiteral("fs_pmat_id"))},
                                {"fs_pmat_mat_id", "COMP"},
                                {"fi_pmat_prg_pag", ultimo},
                                {"fi_pmat_h_sett", 0},
                                {"fi_pmat_prg_reg", ultimo},
                                {"fi_pmat_prg_tab", ultimo}});
  }

  generaLiceoScrutini(c, x, anno);

  // Two students of a primary school who share one fiscal code.
  platform::db::Recordset primaria = db.query(
      QStringLiteral("SELECT fs_alu_id, fs_alu_cf FROM tb_alu_alunni WHERE fs_alu_sc_id = '0003' ORDER BY fs_alu_id"));
  if (primaria.recordCount() >= 2) {
    const QString codice = primaria.text(QStringLiteral("fs_alu_cf"));
    primaria.moveNext();
    db.execute(QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_cf = ? WHERE fs_alu_id = ?"),
               {codice, primaria.text(QStringLiteral("fs_alu_id"))});
  }
}

}  // namespace voved::demo
