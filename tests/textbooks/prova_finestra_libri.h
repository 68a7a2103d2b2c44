/*
 * Drives the textbook window from test data to printed text. SetUp prepares the ini keys, the temp
 * folder and the pupils' class id. A test then fills the adoption tables with adotta, opens the
 * form with apri, picks a class, sets options and ends in stampaFile or stampaVideo, whose text
 * confrontaOro can compare with a golden file. The steps share one database, one set of ini files
 * and the scripted host.
 */
#pragma once

// The textbook window on the demo database, as the menu opens it (seat 0005, school year 2024),
// with adoptions made for its class 1A.

#include "output/dispositivo.h"
#include "output/par_st_doc.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "prova_libri.h"
#include "shell/globali.h"
#include "support/oro_prova.h"
#include "support/video_prova.h"
#include "textbooks/qvlistli.h"
#include "textbooks/sce_cla.h"

#include <QDir>

namespace prova_libri {

namespace mb = platform::mb;
using textbooks::QVLISTLI;
using textbooks::Sce_Cla;

// SetUp writes this id into the pupils' rows and tests pass it to adotta; with different values
// the two tables would not match.
inline const QString Classe_1A = QStringLiteral("MM01A1");

class ProvaFinestraLibri : public ProvaLibri {
 protected:
  void SetUp() override {
    // Goes first because it inserts the subjects MMITA and MMREL, which the adotta rows name.
    ProvaLibri::SetUp();
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(fileIni(), QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"), temp);
    // Only the path is stored, trailing slash included; unlike temp, the folder is not created
    // here.
    cartellaAie = prova.cartella() + QStringLiteral("/libri/");
    platform::ini::writeString(fileIni(), textbooks::Sezione_Libri, QStringLiteral("Path_File_Libri"),
                               cartellaAie);
    // The pupils of class 1A of the seat carry its id as the adoptions know it.
    esegui(QStringLiteral(
               "UPDATE tb_alu_sit SET fs_sit_cla_id = ? WHERE fs_sit_sc_id = '0005' AND fs_sit_as = '2024' "
               "AND fs_sit_cla_id = (SELECT fs_classi_id FROM tb_alu_classi WHERE fs_classi_sc_id = '0005' "
               "AND fs_classi_as = '2024' AND fi_classi_a_cso = 1 AND fs_classi_Sez = 'A')"),
           {Classe_1A});
  }

  QString fileIni() { return shell::File_Ini_Condiviso(ambiente()); }
  QString cartellaAie;

  // `n` books adopted by class `classe`: book k by author k, publisher 1, subject MMITA (MMREL for
  // the first with `religione`), price 12.50 for odd k and 0 for even ones.
  void adotta(const QString& classe, int n, bool religione = false, int primo = 1) {
    esegui(QStringLiteral(
        "INSERT OR IGNORE INTO tb_bib_edit (fs_edit_sc, fi_edit_id, fs_edit_denom) VALUES ('0001', 1, "
        "'ZANICHELLI')"));
    for (int k = primo; k < primo + n; ++k) {
      // OR IGNORE lets several classes adopt the same books. Every third author has a Null first
      // name, so n = 3 from 1 gives two full names and one surname alone.
      esegui(QStringLiteral(
                 "INSERT OR IGNORE INTO tb_bib_aut (fs_aut_sc, fn_aut_id, fs_aut_cogn, fs_aut_nome) VALUES "
                 "('0001', ?, ?, ?)"),
             {k, QStringLiteral("AUTORE %1").arg(k),
              k % 3 == 0 ? QVariant() : QVariant(QStringLiteral("NOME"))});
      esegui(QStringLiteral(
                 "INSERT OR IGNORE INTO tb_bib_pub (fs_pub_sc, fn_pub_id, fs_pub_tit, fi_pub_edit_id, "
                 "fs_pub_cod) VALUES ('0005', ?, ?, 1, ?)"),
             {k, QStringLiteral("LIBRO DI TESTO NUMERO %1").arg(k), QStringLiteral("COD%1").arg(k)});
      esegui(QStringLiteral(
                 "INSERT OR IGNORE INTO tb_bib_pubdt0 (fs_pubdt0_sc, fs_pubdt0_Tipo, fn_pubdt0_id, "
                 "fi_pubdt0_riga, fn_pubdt0_aut_id, fs_pubdt0_autprinc) VALUES ('0005', 'L', ?, 1, ?, 'S')"),
             {k, k});
      // Religion goes to book `primo`, not to book 1.
      const bool rel = religione && k == primo;
      // No OR IGNORE here: to add books to a class, move `primo` on, as 3 books from 1, then 2
      // from 4 for books 4 and 5.
      esegui(QStringLiteral(
                 "INSERT INTO tb_lts_lts (fs_lts_sc, fs_lts_anno, fs_lts_classe_id, fn_lts_pub_id, "
                 "fs_lts_mat_id, fn_lts_imp, fs_lts_f_opt, fs_lts_f_uso, fs_lts_f_poss) VALUES ('0005', "
                 "'2024', ?, ?, ?, ?, 'N', 'N', 'N')"),
             {classe, k, rel ? QStringLiteral("MMREL") : QStringLiteral("MMITA"), k % 2 == 1 ? 12.5 : 0.0});
    }
  }

  QVLISTLI& apri() {
    auto form = std::make_unique<QVLISTLI>(ambiente());
    // Taken before the move, which leaves `form` empty; the host then owns the window, so the
    // reference must not be used after closeForm.
    QVLISTLI& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  static void scegliClasse(QVLISTLI& f, const QString& inizio) {
    // The first entry with the prefix wins; without one the test is marked failed but goes on.
    for (int i = 0; i < f.Classe_Sel.listCount(); ++i)
      if (f.Classe_Sel.list(i).startsWith(inizio)) {
        EXPECT_TRUE(f.Classe_Sel.focus());
        EXPECT_TRUE(f.Classe_Sel.choose(i));
        return;
      }
    ADD_FAILURE() << "classe " << inizio.toStdString();
  }

  static void scrivi(platform::TextBox& casella, const QString& testo) {
    EXPECT_TRUE(casella.focus());
    casella.setText(testo);
  }

  // The vouchers of class 1A to the file; its bytes.
  QByteArray stampaFile(QVLISTLI& f) {
    const QString percorso = prova.cartella() + QStringLiteral("/Stampa_Cedole.txt");
    EXPECT_TRUE(f.dstampa(2).click());
    // Both answers are scripted before CmdOk, whose click raises the dialogs.
    host().answerSaveFile(percorso);
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    EXPECT_TRUE(f.CmdOk.click());
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  // The vouchers of class 1A to the preview; its records, the preview closed.
  QStringList stampaVideo(QVLISTLI& f) {
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.CmdOk.click());
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    QStringList righe;
    // No preview gives an empty list, which callers must check.
    if (video == nullptr) return righe;
    // Pages count from 1, and their lines are copied before the preview closes.
    for (int p = 1; p <= video->Numero_Pagine(); ++p) righe << video->Righe_Pagina(p);
    host().closeForm(*video);
    return righe;
  }

  // A missing or non-numeric value reads as 0, and leading zeros are lost: "0012" gives 12.
  int numeroSalvato() {
    return platform::ini::readString(fileIni(), textbooks::Sezione_Libri, QStringLiteral("Ultima_Ced"),
                                     QString())
        .toInt();
  }

  static void confrontaOro(const QString& caso, const QByteArray& testo) {
    support::confrontaOroRighe(QStringLiteral(BRONDAL_TEST_DATA "/textbooks/oro"), caso, testo);
  }
};

}  // namespace prova_libri
