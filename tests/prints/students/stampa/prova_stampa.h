#pragma once

// The student window on a handful of known students of school year 2024: their families, school
// situations, enrolments and disabilities, for the line builders and the whole print.

#include "../prova_alunni.h"

#include "prints/students/estensioni_alunni.h"
#include "prints/students/righe_alunni.h"
#include "prints/students/valori_anagrafe.h"

namespace prova_stampa {

namespace mb = platform::mb;
using prints::students::QVALSTAL;

// A cell of a print line: the text left-aligned (or right-aligned) in `larghezza`, then "|".
inline QString cella(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true) + QStringLiteral("|");
}
inline QString cellaDestra(const QString& testo, int larghezza) {
  return testo.rightJustified(larghezza, QLatin1Char(' '), true) + QStringLiteral("|");
}

class ProvaStampa : public prova_alunni::ProvaAlunni {
 protected:
  void SetUp() override {
    ProvaAlunni::SetUp();
    preparaStudenti();
  }

  // 00000001 ROSSI MARIO: male, disability "CH", attending 1A for the first time, insured and at the
  // canteen, enrolled in 2B; father, mother and grandfather.
  // 00000002 BIANCHI ANNA: female, disability "DH", no school situation nor enrolment; father only.
  // 00000003 VERDI LUCA: sex empty, disability "XX", repeating 2C, in the sports group, canteen flag
  // "S"; no family.
  // 00000004 NERI PAOLO: sex "m", disability "EH", a school situation as a transferred student.
  void preparaStudenti() {
    for (const char* tabella :
         {"tb_alu_alunni", "tb_alu_sit", "tb_alu_iscr", "tb_alu_fam", "tb_alu_tut", "tb_alu_shd"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
    const QString alunno = QStringLiteral(
        "INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_matr, fs_alu_cogn, fs_alu_nome, "
        "fs_alu_sex, "
        "fdc_alu_cod_m_sidi, fs_alu_medico, fi_alu_flg_dp) VALUES (?, '0001', ?, ?, ?, ?, ?, ?, 1)");
    esegui(alunno, {"00000001", "M001", "ROSSI", "MARIO", "M", 1234567, "DR. NERI"});
    esegui(alunno, {"00000002", "M002", "BIANCHI", "ANNA", "F", QVariant(), QVariant()});
    esegui(alunno, {"00000003", "M003", "VERDI", "LUCA", "", 7654321, "DR. BLU"});
    esegui(alunno, {"00000004", "M004", "NERI", "PAOLO", "m", QVariant(), QVariant()});

    const QString situazione = QStringLiteral(
        "INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, fs_sit_cla_id, "
        "fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fs_sit_flg_act, fi_sit_vltiscr, fs_sit_flg_ass, "
        "fs_sit_flg_gs, fs_sit_flg_me, fs_sit_flg_Priv) VALUES (?, '0001', '0001', '2024', ?, 'MM01', ?, ?, "
        "?, ?, "
        "?, ?, ?, ?)");
    esegui(situazione, {"00000001", "C01", 1, "A", "1", 1, "1", "0", "1", "0"});
    esegui(situazione, {"00000003", "C02", 2, "C", "1", 2, QVariant(), "1", "S", QVariant()});
    esegui(situazione, {"00000004", "C01", 1, "A", "0", 1, "1", "1", "1", "1"});

    esegui(
        QStringLiteral("INSERT INTO tb_alu_iscr (fs_iscr_alu_id, fs_iscr_sc_id, fs_iscr_as, fi_iscr_anno, "
                       "fs_iscr_sez) VALUES ('00000001', '0001', '2024', 2, 'B')"));

    const QString tutore = QStringLiteral(
        "INSERT INTO tb_alu_tut (fs_tut_cod_id, fs_tut_cogn, fs_tut_nome, fs_tut_sex) VALUES (?, ?, ?, ?)");
    esegui(tutore, {"T0000001", "ROSSI", "GIUSEPPE", "M"});
    esegui(tutore, {"T0000002", "ESPOSITO", "MARIA", "F"});
    esegui(tutore, {"T0000003", "ROSSI", "PIETRO", "M"});
    esegui(tutore, {"T0000004", "BIANCHI", "CARLO", "M"});
    const QString familiare = QStringLiteral(
        "INSERT INTO tb_alu_fam (fs_fam_alu_id, fs_fam_tut_id, fi_fam_gr_par) VALUES (?, ?, ?)");
    esegui(familiare, {"00000001", "T0000003", 3});
    esegui(familiare, {"00000001", "T0000002", 1});
    esegui(familiare, {"00000001", "T0000001", 0});
    esegui(familiare, {"00000002", "T0000004", 0});

    const QString disabilita =
        QStringLiteral("INSERT INTO tb_alu_shd (fs_shd_alu_id, fs_shd_hd_id, fs_shd_grd) VALUES (?, ?, '1')");
    esegui(disabilita, {"00000001", "CH"});
    esegui(disabilita, {"00000002", "DH"});
    esegui(disabilita, {"00000003", "XX"});
    esegui(disabilita, {"00000004", "EH"});
  }

  // The window on school year 2024, attending students, its builders reading the student `id`.
  QVALSTAL& finestra() {
    QVALSTAL& f = apri();
    f.Anno_Sc1.setText(QStringLiteral("2024"));
    f.Stato_Selezionato = QStringLiteral("1");
    return f;
  }
  void posiziona(QVALSTAL& f, const QString& id) {
    f.Alu = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = ?"),
                                           {id});
    ASSERT_FALSE(f.Alu.eof()) << id.toStdString();
  }
};

}  // namespace prova_stampa
