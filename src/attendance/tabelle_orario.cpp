/*
 * Creates the attendance tables and their primary keys by running fixed lists of SQL statements
 * through one shared runner, esegui. The two public functions differ only in the list and in the
 * procedure name shown in error messages. Each list puts a table before its key, and the runner
 * goes through all of it even after a failure. Nothing is remembered between calls, so each call
 * sends every statement again and relies on the error number to recognise what is already there.
 */
#include "attendance/tabelle_orario.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QStringList>

namespace attendance {

namespace {

// The code column holds three characters, the length to which Codice_Sede cuts a longer code.
const QString Crea_Sedi = QStringLiteral(
    "CREATE TABLE tb_peo_sedi_brondal (fs_sedi_id varchar(3) NOT NULL, fs_sedi_desc varchar(30) NULL, "
    "fs_sedi_amm1 varchar(10) NULL, fs_sedi_amm2 varchar(10) NULL, fs_sedi_amm3 varchar(10) NULL, "
    "fs_sedi_flg1 varchar(30) NULL, fs_sedi_flg2 varchar(30) NULL, fs_sedi_flg3 varchar(30) NULL)");
const QString Chiave_Sedi = QStringLiteral(
    "ALTER TABLE tb_peo_sedi_brondal ADD CONSTRAINT XPKtb_peo_sedi_brondal PRIMARY KEY (fs_sedi_id)");

const QString Crea_Note = QStringLiteral(
    "CREATE TABLE tb_peo_note_brondal (fs_ora_dip_id varchar(16) NOT NULL, fs_ora_data varchar(10) NOT NULL, "
    "fs_ora_ora varchar(12) NOT NULL, fs_ora_nota varchar(256) NULL, fs_ora_vist varchar(1) NULL, "
    "fs_ora_id_dip_man varchar(10) NULL, fs_ora_flg2 varchar(1) NULL, fs_ora_flg3 varchar(1) NULL)");
// The three columns together are the key, so an employee can have several notes on one day
// provided their times differ.
const QString Chiave_Note = QStringLiteral(
    "ALTER TABLE tb_peo_note_brondal ADD CONSTRAINT XPKtb_peo_note_brondal PRIMARY KEY (fs_ora_dip_id, "
    "fs_ora_data, fs_ora_ora)");

const QString Crea_Parm = QStringLiteral(
    "CREATE TABLE tb_peo_parm_brondal (fs_parm_id varchar(10) NOT NULL, fs_parm_cod_cre varchar(10) NOT NULL, "
    "fs_parm_cod_deb varchar(10) NOT NULL, fs_parm_cod_detr varchar(10) NULL, fs_parm_Nota_1 varchar(128) NULL, "
    "fs_parm_Nota_2 varchar(128) NULL, fs_parm_Nota_3 varchar(128) NULL, fs_parm_Nota_4 varchar(128) NULL, "
    "fs_parm_path_file varchar(128) NOT NULL, fs_parm_est_file varchar(10) NOT NULL, fs_parm_ult_dt datetime NULL, "
    "fs_parm_ult_dip varchar(10) NULL, fs_parm_tp_Ril varchar(2) NULL, fs_parm_cod_sc varchar(4) NULL, "
    "fs_parm_att_lt varchar(1) NOT NULL, fs_parm_lib_1 varchar(1) NULL, fs_parm_lib_2 varchar(10) NULL)");
const QString Chiave_Parm = QStringLiteral(
    "ALTER TABLE tb_peo_parm_brondal ADD CONSTRAINT XPKtb_peo_parm_brondal PRIMARY KEY (fs_parm_id)");

// The three key columns are written out and the loop adds fi_pro1 to fi_pro15, eighteen columns in
// all. Every one is NOT NULL, so an insert has to supply all fifteen texts, even when they are
// empty.
QString creaProgressivi() {
  QStringList colonne{QStringLiteral("fs_pro_cod_dip varchar(16) NOT NULL"),
                      QStringLiteral("fs_pro_mese varchar(2) NOT NULL"),
                      QStringLiteral("fs_pro_anno varchar(4) NOT NULL")};
  for (int i = 1; i <= 15; ++i) colonne << QStringLiteral("fi_pro%1 long varchar NOT NULL").arg(i);
  return QStringLiteral("CREATE TABLE tb_peo_pro_dip_brondal (") + colonne.join(QStringLiteral(", ")) +
         QLatin1Char(')');
}
// One row for each employee, month and year.
const QString Chiave_Progressivi = QStringLiteral(
    "ALTER TABLE tb_peo_pro_dip_brondal ADD CONSTRAINT XPKtb_peo_pro_dip_brondal PRIMARY KEY (fs_pro_cod_dip, "
    "fs_pro_mese, fs_pro_anno)");

// The numbers with which the connection reports a table or a key that is already there.
bool esisteGia(long numero) {
  // The number alone decides; the text of the error is not looked at.
  return numero == platform::codici::ErroriNelComando || numero == platform::codici::ErroreGenerico;
}

short esegui(platform::Ambiente& ambiente, const QString& nomeSub, const QStringList& istruzioni) {
  short flag = 0;
  for (const QString& sql : istruzioni) {
    try {
      ambiente.connessione().execute(sql);
    } catch (const platform::Errore& e) {
      // Leaves the flag as it is and goes to the next statement. When a table exists but its key
      // does not, the CREATE is passed over here and the ALTER still adds the key.
      if (esisteGia(e.numero())) continue;
      shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
      // Once set, the flag is never cleared, so a later success does not hide an earlier failure.
      flag = 1;
    } catch (const std::exception& e) {
      // Exceptions of other types carry no number to test, so they all count as failures.
      shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
      flag = 1;
    }
  }
  return flag;
}

}  // namespace

short Crea_Tabelle_Orario(platform::Ambiente& ambiente) {
  return esegui(ambiente, QStringLiteral("Crea_Tabelle_Orario"),
                {Crea_Sedi, Chiave_Sedi, Crea_Note, Chiave_Note, Crea_Parm, Chiave_Parm});
}

short Crea_Tabelle_Progressivi_Presenze(platform::Ambiente& ambiente) {
  return esegui(ambiente, QStringLiteral("Crea_Tabelle_Progressivi_Presenze"),
                {creaProgressivi(), Chiave_Progressivi});
}

}  // namespace attendance
