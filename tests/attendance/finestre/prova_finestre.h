/*
 * Gives the window tests one common fixture: it prepares the settings, opens a window on the host,
 * and reads what the window leaves in the database, on the preview and in files. A test opens a
 * window with apri, drives its controls, then looks at rows through valore or conta and at
 * listings through chiudiVideo or leggi. confrontaOro holds a listing against a stored file, line
 * by line. The settings have to be in place before a window opens, so a derived fixture that
 * overrides SetUp calls this one first.
 */
#pragma once

// The attendance windows on the demo database, with the printer of the local settings chosen and a
// temporary folder for the preview.

#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QFile>

#include <gtest/gtest.h>

namespace prova_presenze {

namespace mb = platform::mb;

class ProvaFinestre : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
  }

  platform::db::Connessione& db() { return ambiente().connessione(); }
  // Gives the first column of the first row, or a null QVariant when no row matches; conta then
  // reads 0 and a toString() on the result reads empty.
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = db().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  // A statement the database layer does not take (a trigger's body).
  void eseguiDiretto(const QString& sql) {
    // ASSERT_TRUE returns from this helper alone: a refused statement marks the test as failed,
    // but the caller's next line still runs.
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  int conta(const QString& sql, const QVariantList& valori = {}) { return valore(sql, valori).toInt(); }

  template <class F>
  F& apri() {
    auto form = std::make_unique<F>(ambiente());
    // Taken before the move: the unique_ptr gives up ownership, but the window stays at the same
    // address, so the reference holds for as long as the host keeps the window.
    F& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // The lines of the open preview, each page 66 records; the preview is closed.
  QStringList chiudiVideo(int* pagine = nullptr) {
    QStringList righe;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    // With no preview open the count is 0 and the list empty, so a caller sees a failed comparison
    // rather than a null pointer.
    if (pagine != nullptr) *pagine = video == nullptr ? 0 : video->Numero_Pagine();
    if (video == nullptr) return righe;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) {
      const QStringList pagina = video->Righe_Pagina(p);
      if (p < video->Numero_Pagine()) {
        EXPECT_EQ(pagina.size(), 66) << "pagina " << p;
      }
      for (QString r : pagina) {
        while (r.endsWith(QLatin1Char(' '))) r.chop(1);
        righe << r;
      }
    }
    // Closed after the last use of video; righe holds its own strings. Blank lines are then
    // dropped from the end of the joined list, so those that close an earlier page stay.
    host().closeForm(*video);
    while (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    return righe;
  }

  QString fileUscita(const QString& nome) { return prova.cartella() + QLatin1Char('/') + nome; }
  static QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Compares with tests/data/attendance/<caso>; with BRONDAL_AGGIORNA_ORO set the file is written
  // instead.
  static void confrontaOro(const QString& caso, const QByteArray& ottenuto) {
    const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/attendance/") + caso;
    // The variable counts as set even when it is empty, and this branch returns before the
    // comparison.
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(QFileInfo(percorso).path());
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(ottenuto);
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QList<QByteArray> attese = in.readAll().split('\n');
    const QList<QByteArray> ottenute = ottenuto.split('\n');
    // value(i) gives an empty array past the end, so a listing with a line of text too many or too
    // few fails at that line instead of reading out of range.
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i).toStdString(), ottenute.value(i).toStdString())
          << caso.toStdString() << " riga " << i + 1;
  }
  static void confrontaOro(const QString& caso, const QStringList& righe) {
    confrontaOro(caso, (righe.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  }
};

}  // namespace prova_presenze
