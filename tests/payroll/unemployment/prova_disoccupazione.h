/*
 * Prepares the demo database and settings for the tests of the unemployment window, and gives them
 * short ways to add staff and services. SetUp must run first, since it fills in the year and the
 * school that the other helpers and the tests use. A test then stores the parameters if it wants
 * no dialog, adds its people, opens the window and scripts the answers before it presses OK.
 */
#pragma once

// The unemployment window on the demo database, with staff of its own (surnames "ZZ...").

#include "output/stampante.h"
#include "payroll/unemployment/par_st_ds.h"
#include "payroll/unemployment/parametri_disoccupazione.h"
#include "payroll/unemployment/qvststds.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/parametri.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace prova_disoccupazione {

namespace mb = platform::mb;
using payroll::unemployment::ParStDs;
using payroll::unemployment::QVSTSTDS;

class ProvaDisoccupazione : public support::TestConAmbiente {
 protected:
  ProvaDisoccupazione() = default;
  // Lets a derived fixture ask for a demo database with other contents.
  explicit ProvaDisoccupazione(const voved::OpzioniDemo& opzioni) : support::TestConAmbiente(opzioni) {}

  // The settings are written before the general parameters are read, and the year is taken only
  // after that reading.
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(file(), QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"), temp);
    shell::globali(ambiente()).Cod_Area = QStringLiteral("RET");
    shell::leggi_Parametri_Generali(ambiente());
    anno = shell::globali(ambiente()).Anno_Selezionato;
    // Sorted by id, so the services always get the school code of the same user.
    auto scuole = ambiente().connessione().query(
        QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    scuola = scuole.text(QStringLiteral("fs_user_cod_mec"));
    // The codes the parameters dialog proposes.
    for (const char* voce : {"0035", "0036", "0037", "0015", "0016", "0019"})
      ambiente().connessione().execute(
          QStringLiteral("INSERT OR IGNORE INTO tb_sti_voci_retr (fs_vret_id, fs_vret_des) VALUES (?, ?)"),
          {QLatin1String(voce), QStringLiteral("VOCE ") + QLatin1String(voce)});
    // The payer that the proposed parameters treat as the Treasury; OR IGNORE keeps a row the demo
    // may already have.
    ambiente().connessione().execute(
        QStringLiteral("INSERT OR IGNORE INTO tb_usr_enti (fs_enti_id, fs_enti_desc) VALUES ('0003', 'TESORO')"));
  }

  QString file() { return shell::File_Ini_Condiviso(ambiente()); }

  // The year's parameters as a first close of the dialog stores them.
  void parametriProposti(const QString& a) {
    // Called before apri(), this spares the test the parameters dialog, which comes up for a year
    // without codes.
    platform::ini::writeStrings(file(), payroll::unemployment::Sezione_Anno(a),
                                payroll::unemployment::Chiavi_Anno(payroll::unemployment::Valori_Da_Testi({}, {})));
  }

  // Tax code and sex are the same for everyone and appear in the declaration's lines, so the tests
  // tell people apart by surname.
  void dipendente(const QString& id, const QString& cognome, const QString& nome) {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc, fs_dip_sex) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {id, cognome, nome, QStringLiteral("ZZZZZZ80A01H501U"), QStringLiteral("M")});
  }
  // A service; `fine` empty for one that runs on; `ata` "0" a teacher; `cattedra` "1" a full chair.
  void servizio(const QString& id, const QString& prog, const QString& inizio, const QString& fine,
                const QString& pagante, const QString& ata = QStringLiteral("1"), double ore = 36,
                const QString& cattedra = QStringLiteral("0"), const QString& nomina = QStringLiteral("N01"),
                const QString& livello = QStringLiteral("K5")) {
    // An empty end date is bound as NULL, which marks a service that is still running; an empty
    // string would be a value.
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, "
                       "fs_scol_sc_serv, fs_scol_doc_ata, fs_scol_cat, fs_scol_liv, fs_scol_pag, fn_scol_ore_cont, "
                       "fn_scol_ore_comp, fs_scol_catted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, prog, inizio, fine.isEmpty() ? QVariant() : QVariant(fine), scuola, ata, nomina, livello, pagante, ore, 0.0,
         cattedra});
  }

  // Opens the window as its menu entry does.
  QVSTSTDS& apri() {
    // The host takes ownership of the window, so the reference is taken before the move and holds
    // until the form is closed.
    auto form = std::make_unique<QVSTSTDS>(ambiente());
    QVSTSTDS& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // The window on the staff "ZZ", unpiloted, to a file.
  QVSTSTDS& apriSuFile(const QString& percorso) {
    QVSTSTDS& f = apri();
    f.Cod_In.focus();
    f.Cod_In.setText(QStringLiteral("ZZ"));
    f.Pilota.setValue(0);
    f.dstampa(2).click();
    // The file name is queued here, but the run starts only when the caller presses OK, after
    // scripting the messages it expects.
    host().answerSaveFile(percorso);
    return f;
  }

  static QByteArray contenuto(const QString& percorso) {
    QFile f(percorso);
    // Opened without text mode, so CR LF stays visible to the checks. A file that cannot be opened
    // gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QString anno;
  QString scuola;
};

}  // namespace prova_disoccupazione
