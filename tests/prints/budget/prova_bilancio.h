#pragma once

// The budget report window on the demo database, with a small chart of accounts and the printer of
// the local settings, so that the window asks nothing at its load.

#include "output/definizioni.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "prints/budget/qvbistma.h"
#include "prints/budget/selezioni_bilancio.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/video_prova.h"

#include <QDate>
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace prova_bilancio {

namespace mb = platform::mb;
using prints::budget::QVBISTMA;

class ProvaBilancio : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    // The main school, whose budget the tests print.
    platform::ini::writeString(QDir(prova.cartellaVoved()).filePath(QStringLiteral("CNT.INI")),
                               QStringLiteral("Application"), QStringLiteral("AppSelSc"),
                               QStringLiteral("0001"));
  }

  QString fileIniCondiviso() { return shell::File_Ini_Condiviso(ambiente()); }

  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }

  QVBISTMA& apri(const QString& modo, prints::budget::Estensioni_QVBISTMA estensioni = {}) {
    auto form = std::make_unique<QVBISTMA>(ambiente(), modo, std::move(estensioni));
    QVBISTMA& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // Runs the print on the preview and gives back its records, trailing blanks dropped; the preview
  // window is closed afterwards.
  QStringList stampaVideo(QVBISTMA& f) {
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.CmdOk.click());
    return support::chiudiVideo(host());
  }

  // Two commitments of school 0001 in the year of the work area: number 1 on two account rows,
  // number 2 on one; number 3 cancelled; number 4 a residue with a variation of -100.
  void preparaImpegni() {
    for (const char* t : {"tb_cnt_imp", "tb_cnt_ipc", "tb_cnt_varimp", "tb_cnt_ord_pag", "tb_cnt_pcp"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    const QString imp = QStringLiteral(
        "INSERT INTO tb_cnt_imp (fs_imp_sc, fs_imp_anno, fi_imp_num, fi_imp_prgcnt, fs_imp_annoc, "
        "fd_imp_data, "
        "fs_imp_desc, fs_imp_debcre, fdc_imp_imp, fs_imp_stato, fs_imp_impcont) VALUES (?, ?, ?, 1, ?, ?, ?, "
        "?, ?, ?, ?)");
    const QString ipc = QStringLiteral(
        "INSERT INTO tb_cnt_ipc (fs_ipc_sc, fs_ipc_anno, fi_ipc_num, fi_ipc_prgcnt, fs_ipc_annoc, "
        "fs_ipc_aggr_id, "
        "fi_ipc_prgatt_id, fi_ipc_aggr, fi_ipc_voce, fi_ipc_svoce, fdc_ipc_imp) VALUES (?, ?, ?, 1, ?, ?, ?, "
        "?, ?, ?, ?)");
    const QString a = anno();
    const QString r = QString::number(a.toInt() - 1);
    esegui(imp, {"0001", a, 1, a, QDate(2024, 3, 1), "CANCELLERIA", "000042", 1000.0, "0", "0"});
    esegui(ipc, {"0001", a, 1, a, "A", 1, 2, 1, 5, 600.0});
    esegui(ipc, {"0001", a, 1, a, "P", 2, 1, 2, 0, 400.0});
    esegui(imp, {"0001", a, 2, a, QDate(2024, 4, 2), "TONER", "000043", 250.5, "0", "1"});
    esegui(ipc, {"0001", a, 2, a, "A", 1, 1, 2, 0, 250.5});
    esegui(imp, {"0001", a, 3, a, QDate(2024, 5, 3), "ANNULLATO", "000042", 70.0, "1", "0"});
    esegui(ipc, {"0001", a, 3, a, "A", 1, 2, 1, 5, 70.0});
    esegui(imp, {"0001", a, 4, r, QDate(2024, 1, 10), "RESIDUO", "000042", 1000.0, "0", "0"});
    esegui(ipc, {"0001", a, 4, r, "A", 1, 2, 1, 5, 1000.0});
    esegui(QStringLiteral(
               "INSERT INTO tb_cnt_varimp (fs_varimp_sc, fs_varimp_anno, fi_varimp_num, fi_varimp_prgcnt, "
               "fs_varimp_annoc, fdc_varimp_imp) VALUES (?, ?, 4, 1, ?, -100)"),
           {"0001", a, r});
  }

  QString anno() {
    const QString a = shell::globali(ambiente()).Anno_Selezionato;
    return a.isEmpty() ? QStringLiteral("2024") : a;
  }

  // Chooses the columns, in this order, and nothing else.
  static void scegliColonne(QVBISTMA& f, std::initializer_list<int> codici) {
    ASSERT_TRUE(f.Cmd_Ann.click());
    f.Arrays.Campi_In_Stampa[1].clear();
    for (const int c : codici) ASSERT_TRUE(f.Stampa1(c).click());
  }

  static QStringList voci(const platform::ComboBox& lista) {
    QStringList v;
    for (int i = 0; i < lista.listCount(); ++i) v << lista.list(i);
    return v;
  }
};

}  // namespace prova_bilancio
