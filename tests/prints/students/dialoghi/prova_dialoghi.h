#pragma once

// The selection dialogs and the miscellaneous fields picker of the student report window, on the
// demo database with small known code tables in place of the demo ones.

#include "../prova_alunni.h"

namespace prova_alunni {

class ProvaDialoghi : public ProvaAlunni {
 protected:
  void SetUp() override {
    ProvaAlunni::SetUp();
    preparaCodici();
  }

  // Countries (one without a citizenship), municipalities (one without a name), hamlets (one
  // without a name), provinces, kinds of school (two of one order in a row, one not active),
  // schools, the curriculum code tables, subjects (two optional), timetables (one of a past year),
  // and the code tables of the miscellaneous dialog.
  void preparaCodici() {
    for (const char* tabella :
         {"tb_usr_stati", "tb_usr_comuni", "tb_usr_fraz", "tb_usr_prov", "tb_usr_ots", "tb_usr_scuole",
          "tb_alu_fdi", "tb_alu_pstd", "tb_alu_esiti", "tb_alu_vt", "tb_alu_mtra", "tb_alu_mat", "tb_alu_ose",
          "tb_alu_ofmt", "tb_alu_stax", "tb_alu_etax"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
    const QString stato = QStringLiteral(
        "INSERT INTO tb_usr_stati (fs_stati_id, fs_stati_desc, fs_stati_citt_desc) VALUES (?, ?, ?)");
    esegui(stato, {"Z100", "ITALIA", "ITALIANA"});
    esegui(stato, {"Z110", "FRANCIA", "FRANCESE"});
    esegui(stato, {"Z120", "ATLANTIDE", " "});
    const QString comune =
        QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc) VALUES (?, ?)");
    esegui(comune, {"H501", "ROMA"});
    esegui(comune, {"A662", "BARI"});
    esegui(comune, {"X000", ""});
    const QString frazione =
        QStringLiteral("INSERT INTO tb_usr_fraz (fs_fraz_id, fs_fraz_desc) VALUES (?, ?)");
    esegui(frazione, {"F002", "TORRE"});
    esegui(frazione, {"F001", ""});
    const QString provincia =
        QStringLiteral("INSERT INTO tb_usr_prov (fs_prov_id, fs_prov_desc) VALUES (?, ?)");
    esegui(provincia, {"RM", "ROMA"});
    esegui(provincia, {"BA", "BARI"});
    esegui(provincia, {"XX", " "});
    const QString tipo = QStringLiteral(
        "INSERT INTO tb_usr_ots (fs_ots_id, fs_ots_os, fs_ots_desc, fs_flag) VALUES (?, ?, ?, ?)");
    esegui(tipo, {"0001", "EE", "PRIMARIA", "0"});
    esegui(tipo, {"0002", "EE", "PRIMARIA PARITARIA", "0"});
    esegui(tipo, {"0003", "MM", "SECONDARIA I GRADO", "0"});
    esegui(tipo, {"0004", "SS", "SECONDARIA II GRADO", "1"});
    const QString scuola =
        QStringLiteral("INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_desc) VALUES (?, ?)");
    esegui(scuola, {"RMEE00100A", "PRIMO CIRCOLO"});
    esegui(scuola, {"RMMM00200B", "SCUOLA MEDIA"});
    esegui(scuola, {"BAEE00300C", "CIRCOLO DI BARI"});
    codici("tb_alu_fdi", "fs_fdi", {{"0001", "LIBRI"}, {"0002", "COMPUTER"}});
    codici("tb_alu_pstd", "fs_pstd", {{"P001", "ORDINARIO"}});
    codici("tb_alu_esiti", "fs_esiti", {{"AMM", "AMMESSO"}, {"NAM", "NON AMMESSO"}});
    const QString voto = QStringLiteral("INSERT INTO tb_alu_vt (fs_vt_id) VALUES (?)");
    esegui(voto, {"10"});
    esegui(voto, {"OTT"});
    codici("tb_alu_mtra", "fs_mtra", {{"BUS", "SCUOLABUS"}, {"PIED", "A PIEDI"}});
    const QString materia = QStringLiteral("INSERT INTO tb_alu_mat (fs_mat_id, fs_mat_desc) VALUES (?, ?)");
    esegui(materia, {"REL", "RELIGIONE"});
    esegui(materia, {"MUS", "MUSICA (Opz)"});
    esegui(materia, {"TEA1", "LAB-TEATRO (Opz)"});
    const QString orario = QStringLiteral(
        "INSERT INTO tb_alu_ose (fs_ose_os, fs_ose_id, fs_ose_as_f, fs_ose_desc, fi_ose_fascia_i) VALUES (?, "
        "?, ?, "
        "?, ?)");
    esegui(orario, {"EE", "T27", "9999", "TEMPO NORMALE", 27});
    esegui(orario, {"MM", "T36", "9999", "TEMPO PROLUNGATO", 36});
    esegui(orario, {"MM", "T30", "2019", "TEMPO VECCHIO", 30});
    codici("tb_alu_ofmt", "fs_ofmt", {{"01", "ASSOLTO"}, {"02", "IN CORSO"}});
    codici("tb_alu_stax", "fs_stax", {{"PAG", "PAGATO"}});
    codici("tb_alu_etax", "fs_etax", {{"ES01", "REDDITO"}, {"ES02", "MERITO"}});
  }

  void codici(const char* tabella, const char* prefisso, const QList<QStringList>& righe) {
    const QString p = QString::fromLatin1(prefisso);
    for (const QStringList& riga : righe)
      esegui(QStringLiteral("INSERT INTO %1 (%2_id, %2_desc) VALUES (?, ?)")
                 .arg(QString::fromLatin1(tabella), p),
             {riga.at(0), riga.at(1)});
  }

  // The print arrays a window hands to its dialogs, at the values of its load.
  output::Array_Stampa arrays() {
    output::Array_Stampa a;
    a.Selezioni_Stampa[0] = prints::students::Selezione_Anagrafica_Vuota();
    a.Selezioni_Stampa[1] = prints::students::Selezione_Curricolo_Vuota();
    a.Selezioni_Stampa[2] = prints::students::Selezione_Varie_Vuota();
    return a;
  }

  // The standard report of a list reader that met an error.
  static QString erroreSub(const QString& nome) {
    return QStringLiteral("Si è verificato il seguente errore nella Sub ") + nome + QStringLiteral(" :\n\r");
  }
};

}  // namespace prova_alunni
