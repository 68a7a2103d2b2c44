#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

namespace voved::demo {

namespace {

// The school year of the sample SIDI workbooks of data/esempi/sidi: fixed, so that the samples fit
// whatever year the demo is made in.
constexpr int kAnnoCampioniSidi = 2024;

}  // namespace

void generaImportSidi(Contesto& c) {
  if (!c.opzioni.importSidi) return;
  platform::db::Connessione& db = c.connessione;

  // The SIDI states: Romania stands among the municipalities under its cadastral code, Albania does
  // not (its students bring the question on the state's municipality).
  c.inserisci("tb_usr_stati_sidi", {{"COD_CIT", "203"}, {"COD_COM_EST", "Z129"}, {"DES_CIT", "ROMANIA"}});
  c.inserisci("tb_usr_stati_sidi", {{"COD_CIT", "201"}, {"COD_COM_EST", "Z100"}, {"DES_CIT", "ALBANIA"}});
  c.inserisci("tb_usr_stati_sidi", {{"COD_CIT", "100"}, {"COD_COM_EST", "Z000"}, {"DES_CIT", "ITALIA"}});
  c.inserisci("tb_usr_comuni", {{"fs_comuni_id", "0201"},
                                {"fs_comuni_desc", "ROMANIA"},
                                {"fs_comuni_pr", "EE"},
                                {"fs_comuni_codcat", "Z129"},
                                {"fs_comuni_sta_id", "203"}});

  // The primary and the lower secondary school carry a ministerial code of two parts, as the
  // institute's seats of two buildings do.
  db.execute(QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_mecd = ? WHERE fs_user_id = ?"),
             {QStringLiteral("PGEE812099"), QStringLiteral("0003")});
  db.execute(QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_mecd = ? WHERE fs_user_id = ?"),
             {QStringLiteral("PGMM812099"), QStringLiteral("0005")});

  // The classes the samples go into, when the demo's years do not hold the samples' year.
  const QString anno = QString::number(kAnnoCampioniSidi);
  const struct {
    const char* sede;
    const char* id;
    int annoCorso;
    const char* sezione;
    const char* corso;
  } classi[] = {{"0003", "000001", 1, "A", "EE01"},
                {"0005", "000001", 1, "A", "MM01"},
                {"0005", "000005", 2, "A", "MM01"}};
  for (const auto& k : classi) {
    platform::db::Recordset gia = db.query(
        QStringLiteral(
            "SELECT fs_classi_id FROM tb_alu_classi WHERE fs_classi_sc_id = ? AND fs_classi_as = ? AND "
            "fi_classi_a_cso = ? AND fs_classi_Sez = ?"),
        {QString::fromLatin1(k.sede), anno, k.annoCorso, QString::fromLatin1(k.sezione)});
    if (!gia.eof()) continue;
    c.inserisci("tb_alu_classi", {{"fs_classi_sc_id", k.sede},
                                  {"fs_classi_as", anno},
                                  {"fs_classi_id", QStringLiteral("9") + QString::fromLatin1(k.id).mid(1)},
                                  {"fi_classi_a_cso", k.annoCorso},
                                  {"fs_classi_Sez", k.sezione},
                                  {"fs_classi_cso_id", k.corso}});
  }

  // The student of the attending sample who is registered at the primary school, after the
  // greatest id; the student counter stands one below the greatest id.
  long long massimo = 0;
  for (platform::db::Recordset ids = db.query(QStringLiteral("SELECT fs_alu_id FROM tb_alu_alunni"));
       !ids.eof(); ids.moveNext())
    massimo = std::max(massimo, ids.text(QStringLiteral("fs_alu_id")).toLongLong());
  const QString id = QStringLiteral("%1").arg(massimo + 1, 8, 10, QLatin1Char('0'));
  c.inserisci("tb_alu_alunni", {{"fs_alu_id", id},
                                {"fs_alu_sc_id", "0003"},
                                {"fs_alu_cogn", "ESPOSITO"},
                                {"fs_alu_nome", "DAVIDE"},
                                {"fs_alu_sex", "M"},
                                {"fd_alu_dtn", "2012-06-10"},
                                {"fs_alu_cn_id", "0001"},
                                {"fs_alu_cf", "SPSDVD12H10G478N"},
                                {"fs_alu_citt_id", "0001"},
                                {"fs_alu_com_id", "0001"},
                                {"fi_alu_flg_dp", 1}});
  c.inserisci("tb_alu_sit", {{"fs_sit_alu_id", id},
                             {"fs_sit_progr", "0001"},
                             {"fs_sit_sc_id", "0003"},
                             {"fs_sit_as", QString::number(kAnnoCampioniSidi - 1)},
                             {"fi_sit_cso_anno", 5},
                             {"fs_sit_sez", "A"},
                             {"fs_sit_cso_id", "EE01"},
                             {"fs_sit_flg_act", "0"}});
  c.inserisci("tb_alu_seq", {{"fs_seq_id", "tb_alu_alunni"}, {"fs_seq_next", QString::number(massimo)}});
}

}  // namespace voved::demo
