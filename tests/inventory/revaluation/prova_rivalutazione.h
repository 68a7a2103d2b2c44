/*
 * Drives the revaluation window through a scripted host and reads back what a run leaves behind.
 * SetUp puts the printer choice and a temp folder in the ini files; a test then opens the window,
 * sets its lists, queues the answers and presses CmdOk. Results come from the output file, from
 * tb_mag_riv_brondal or from the closed screen views, and confrontaOro holds lines against a
 * golden file. Answers have to be queued before the click that raises the questions.
 */
#pragma once

// The revaluation window on the demo database, as the menu opens it; the tests choose the institute
// 0001, whose inventory parameters carry a renewal date, and add the revaluation tables they need.

#include "inventory/revaluation/qvmariin.h"
#include "inventory/revaluation/valstima.h"
#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "platform/text/value.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/video_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace prova_rivalutazione {

namespace mb = platform::mb;
using inventory::revaluation::QVMARIIN;
using inventory::revaluation::ValStima;

class ProvaRivalutazione : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    // The temp folder lies inside the test's own folder and is created before its path goes into
    // the shared ini.
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
  }

  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }
  // Gives the first column of the first row, or an invalid QVariant when there is no row; toInt()
  // turns that into 0.
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  // `where` is joined to the SQL as it stands, so values belong in `valori`, one for each `?`.
  int righeRisultati(const QString& where = QStringLiteral("1 = 1"), const QVariantList& valori = {}) {
    return valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_riv_brondal WHERE ") + where, valori).toInt();
  }

  QVMARIIN& apri() {
    auto form = std::make_unique<QVMARIIN>(ambiente());
    // The reference is taken before the pointer is moved to the host, since `form` is null
    // afterwards. It is good only as long as the host keeps the window.
    QVMARIIN& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  static void scegliScuola(QVMARIIN& f, const QString& codice) {
    int voce = -1;
    // No early stop here: if several entries start with the code, the last one is chosen, while
    // scegli takes the first.
    for (int i = 0; i < f.Scuola_Sel(0).listCount(); ++i)
      if (f.Scuola_Sel(0).list(i).startsWith(codice)) voce = i;
    // A failed ASSERT leaves only this helper; the calling test goes on, with the failure
    // recorded.
    ASSERT_GE(voce, 0);
    EXPECT_TRUE(f.Scuola_Sel(0).focus());
    EXPECT_TRUE(f.Scuola_Sel(0).choose(voce));
    EXPECT_TRUE(f.Anno_Sel.focus());
  }

  static void scegli(platform::ComboBox& lista, const QString& inizio) {
    int voce = -1;
    for (int i = 0; i < lista.listCount(); ++i)
      if (lista.list(i).startsWith(inizio) && voce < 0) voce = i;
    ASSERT_GE(voce, 0) << inizio.toStdString();
    EXPECT_TRUE(lista.focus());
    EXPECT_TRUE(lista.choose(voce));
  }

  static void scriviData(platform::DateBox& campo, const QString& data) {
    EXPECT_TRUE(campo.focus());
    EXPECT_TRUE(campo.edit(data));
  }

  // The window on the institute, inventory 01, by amortisation class 6 ("20% - Macchine per
  // ufficio") from 01/01/2008, no question per asset.
  QVMARIIN& apriIstituto() {
    esegui(QStringLiteral(
               "UPDATE tb_mag_parm SET fd_parm_riv_datalm = ? WHERE fs_parm_sc = ? AND fd_parm_riv_data IS "
               "NOT NULL"),
           {QStringLiteral("2023-06-01"), QStringLiteral("0001")});
    QVMARIIN& f = apri();
    scegliScuola(f, QStringLiteral("0001"));
    scegli(f.Inv_Sel(0), QStringLiteral("01"));
    scegli(f.Quote_Amm_Sel, QStringLiteral("20% - Macchine per ufficio"));
    f.Pilota.tick(false);
    return f;
  }

  // Runs the revaluation to a file `nome` in the test folder and gives its lines (CR LF removed).
  QStringList rivalutaSuFile(QVMARIIN& f, const QString& nome) {
    const QString percorso = preparaFile(f, nome);
    EXPECT_TRUE(f.CmdOk.click());
    return leggiFile(percorso);
  }
  // The file device chosen and the confirmation and the file name queued; the messages after the
  // run are the test's own.
  QString preparaFile(QVMARIIN& f, const QString& nome) {
    EXPECT_TRUE(f.dstampa(2).click());
    const QString percorso = prova.cartella() + QLatin1Char('/') + nome;
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    host().answerSaveFile(percorso);
    return percorso;
  }

  static QByteArray byteFile(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }
  // Empty lines are dropped, so an index in the list is not a line number of the file. A file that
  // cannot be opened gives an empty list, as an empty file does.
  static QStringList leggiFile(const QString& percorso) {
    return QString::fromLatin1(byteFile(percorso)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

  QStringList chiudiVideo() { return support::chiudiVideo(host()); }

  // Revaluation tables 3, 1 and 2 of the institute, inserted in that order; coefficient of year y of
  // table n: n + y / 100.
  void tabelleIstituto() {
    for (const int n : {3, 1, 2}) {
      QString colonne = QStringLiteral("fs_tbriv_sc, fi_tbriv_id, fs_tbriv_desc");
      QString segnaposti = QStringLiteral("?, ?, ?");
      QVariantList valori = {QStringLiteral("0001"), n, QStringLiteral("Tabella %1").arg(n)};
      // Column names, marks and values grow together, 3 + 30 = 33 of each. Table 3, year 12 gets
      // 3.12; dividing by 100.0 keeps the decimals that an integer division would lose. Year 5 of
      // table 2 stays NULL.
      for (int y = 1; y <= 30; ++y) {
        colonne += QStringLiteral(", fn_tbriv_ca%1").arg(y);
        segnaposti += QStringLiteral(", ?");
        valori << (n == 2 && y == 5 ? QVariant() : QVariant(n + y / 100.0));
      }
      esegui(QStringLiteral("INSERT INTO tb_mag_tbriv (") + colonne + QStringLiteral(") VALUES (") +
                 segnaposti + QStringLiteral(")"),
             valori);
    }
  }

  static void confrontaOro(const QString& caso, const QStringList& righe) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/inventory/revaluation/") + caso;
    const QString percorso = cartella + QStringLiteral("/attesa.txt");
    const QString testo = righe.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // With this variable set the golden file is rewritten from the current lines and nothing is
    // compared, so the test passes whatever the output is.
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(cartella);
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(testo.toUtf8());
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QStringList attese = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList ottenute = testo.split(QLatin1Char('\n'));
    // The loop runs to the longer of the two lists; value(i) gives an empty string past the end,
    // so a missing line shows up as a difference instead of an index out of range.
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i), ottenute.value(i)) << caso.toStdString() << " riga " << i + 1;
  }
};

}  // namespace prova_rivalutazione
