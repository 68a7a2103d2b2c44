/*
 * Fills the tables for one class and then works the exchange window as a person would, through the
 * scripted host. A window test opens the form with apri, makes its choices with prepara and
 * clicks; esporta does all of this for the export. Answers must be queued before the click that
 * raises the questions. Files pass through the exchange folder, written by scrivi and read back by
 * leggi, while valutazioni gives the stored rows as text to compare.
 */
#pragma once

// The scrutiny exchange window on the small demo database, with a middle-school class of three
// students on two study plans: AAABIANCHI ANNA on plan ZP2, AAAROSSI MARIO and AAAVERDI LUCA on ZP1.
// The time fraction Q2 of the school 0005 in 2024 is the one with the final outcome.

#include "exchange/scrutiny/form/qvalievo.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "platform/text/codec.h"
#include "prova_scrutini.h"
#include "shell/globali.h"

#include <QDir>
#include <QFile>

namespace prova_scrutini {

namespace mb = platform::mb;
using exchange::scrutiny::QVALIEVO;

class ProvaFinestra : public ProvaScrutini {
 protected:
  void SetUp() override {
    // Makes the stored printer choice agree with the host's current printer.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    // The marks come first because the evaluation inserted at the end refers to 7 and 6*.
    votiDiProva();
    esegui(QStringLiteral("INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
                          "fs_classi_Sez, fs_classi_cso_id) VALUES ('0005', '2024', 'SCR3A', 3, 'Z', 'MM01')"));
    // There is no WHERE, so every fraction is rewritten: Q2 gets 1 and 7, all the others 0 and 3.
    // This leaves a single fraction id with the flag set.
    esegui(QStringLiteral("UPDATE tb_alu_ft SET fi_ft_conesi_flg = CASE fs_ft_id WHEN 'Q2' THEN 1 ELSE 0 END, "
                          "fi_alu_ft_sd_id = CASE fs_ft_id WHEN 'Q2' THEN 7 ELSE 3 END"));
    const QString materia = QStringLiteral(
        "INSERT INTO tb_alu_mat (fs_mat_id, fs_mat_desc, fs_mat_flg_s, fs_mat_flg_o, fs_mat_flg_p, fs_mat_flg_a, "
        "fs_mat_flg_tm, fs_mat_flg_ce) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    esegui(materia, {"ZITA", "ITALIANO", "S", "O", QVariant(), QVariant(), "0", "S"});
    esegui(materia, {"ZMAT", "MATEMATICA", "S", QVariant(), QVariant(), QVariant(), "0", "S"});
    esegui(materia, {"ZING", "INGLESE", QVariant(), QVariant(), QVariant(), QVariant(), "0", "S"});
    esegui(materia, {"ZCOM", "COMPORTAMENTO", QVariant(), QVariant(), QVariant(), QVariant(), "6", "N"});
    const QString piano = QStringLiteral(
        "INSERT INTO tb_alu_pmat (fs_pmat_id, fs_pmat_mat_id, fi_pmat_prg_reg, fi_pmat_prg_tab) VALUES (?, ?, ?, ?)");
    // The rows of ZP1 go in as 2, 1, 3. Code that relied on the order of insertion would put ZMAT
    // before ZITA.
    esegui(piano, {"ZP1", "ZMAT", 2, 2});
    esegui(piano, {"ZP1", "ZITA", 1, 1});
    esegui(piano, {"ZP1", "ZCOM", 3, 3});
    esegui(piano, {"ZP2", "ZITA", 1, 1});
    esegui(piano, {"ZP2", "ZING", 2, 2});
    const QString alunno = QStringLiteral(
        "INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cogn, fs_alu_nome, fs_alu_cf) VALUES (?, '0005', ?, ?, ?)");
    // Order by id and order by surname differ: by surname 00009002 comes first, then 00009001 and
    // 00009003.
    esegui(alunno, {"00009001", "AAAROSSI", "MARIO", "ZZZRSS10A01G478A"});
    esegui(alunno, {"00009002", "AAABIANCHI", "ANNA", "ZZZBNC10A41G478B"});
    esegui(alunno, {"00009003", "AAAVERDI", "LUCA", "ZZZVRD10A01G478C"});
    const QString sit = QStringLiteral(
        "INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, fs_sit_cla_id, fs_sit_flg_act, "
        "fs_sit_pstd_id) VALUES (?, '0001', '0005', '2024', 'SCR3A', '1', ?)");
    esegui(sit, {"00009001", "ZP1"});
    esegui(sit, {"00009002", "ZP2"});
    esegui(sit, {"00009003", "ZP1"});
    // Only AAAROSSI gets an evaluation here, in one subject.
    esegui(QStringLiteral("INSERT INTO tb_sce_vad (fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, fs_vad_ft_id, fs_vad_mat_id, "
                          "fs_vad_vt_1_id, fs_vad_vt_3_id, fi_vad_ass_h) VALUES ('0005', '2024', '00009001', 'Q2', "
                          "'ZITA', '7', '6*', 12)"));
  }

  QString cartellaScambio() { return ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\ALUNNI\\")); }
  QString nelloScambio(const QString& nome) { return QDir(cartellaScambio()).filePath(nome); }
  // A missing file and an empty one both give an empty array, so a test that must tell them apart
  // has to check for existence as well.
  QByteArray leggi(const QString& nome) {
    QFile f(nelloScambio(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The text of a file of the exchange folder: a log the person reads is UTF-8 after its mark.
  QString leggiTesto(const QString& nome) {
    const QByteArray byte = leggi(nome);
    return byte.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(byte.mid(3))
                                           : platform::text::fromWindows1252(byte);
  }
  // Opening with WriteOnly truncates, so a shorter copy keeps no tail of a longer one written
  // earlier. A failed ASSERT leaves only this helper, and the caller goes on.
  void scrivi(const QString& nome, const QByteArray& dati) {
    QDir().mkpath(cartellaScambio());
    QFile f(nelloScambio(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
  }

  QVALIEVO& apri(const QString& modo) {
    auto form = std::make_unique<QVALIEVO>(ambiente(), modo);
    // The reference is taken before the move, after which the local pointer is empty and the host
    // owns the form.
    QVALIEVO& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  static void scegli(platform::ComboBox& lista, const QString& inizio) {
    // The first entry with the wanted beginning wins; -1 means none was found and stops before
    // choose gets a bad index.
    int voce = -1;
    for (int i = 0; i < lista.listCount(); ++i)
      if (lista.list(i).startsWith(inizio) && voce < 0) voce = i;
    ASSERT_GE(voce, 0) << inizio.toStdString();
    EXPECT_TRUE(lista.focus());
    EXPECT_TRUE(lista.choose(voce));
  }
  // School 0005, year 2024, fraction Q2 (and, for the export, the class SCR3A).
  void prepara(QVALIEVO& f) {
    EXPECT_TRUE(f.Anno_Sc1.focus());
    f.Anno_Sc1.setText(QStringLiteral("2024"));
    scegli(f.Scuola_Sel, QStringLiteral("0005"));
    // Takes the focus away from the school list before the fraction is chosen, as happens when a
    // person moves between the fields.
    EXPECT_TRUE(f.Anno_Sc1.focus());
    scegli(f.Lista_Fraz_Temp, QStringLiteral("Q2 - "));
    if (f.Modo_Esecuzione == QLatin1String("E")) scegli(f.Classe_Sel, QStringLiteral("3Z + "));
  }
  // The export of SCR3A, answered Yes.
  void esporta() {
    QVALIEVO& f = apri(QStringLiteral("E"));
    prepara(f);
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    host().answerMessage(mb::Ok, QStringLiteral("Sono state Esportate"));
    f.CmdOk.click();
    host().closeForm(f);
  }
  QStringList valutazioni(const QString& tabella) {
    // The table name cannot be a bound value, so it is joined into the text. The LIKE keeps the
    // three students of this fixture, 00009001 to 00009003, and the sort makes the list fit for
    // comparison; the row from SetUp begins 00009001|ZITA|7.
    return righe(QStringLiteral("SELECT fs_vad_alu_id, fs_vad_mat_id, fs_vad_vt_1_id, fs_vad_vt_2_id, fs_vad_vt_3_id, "
                                "fs_vad_vt_4_id, fi_vad_ass_h, fi_vad_prog, fs_vad_testo FROM ") +
                 tabella + QStringLiteral(" WHERE fs_vad_alu_id LIKE '000090%' ORDER BY 1, 2"));
  }
};

}  // namespace prova_scrutini
