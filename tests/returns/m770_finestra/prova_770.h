/*
 * Readies the demo database and the shared settings for tests of QVSTM770, then opens the window
 * for them. SetUp comes first and fixes printer, area and annoProposto; a test then sets
 * scriveDialogo or guastoDialogo as it needs and calls apri or apri2013. The window receives its
 * parameters dialog as a callback, which looks at those two flags when it is called and logs its
 * arguments in anniDialogo and modiDialogo. scrivi and leggi both work on the ini file that file()
 * names, so a test can check what a run left there.
 */
#pragma once

// The Modello 770 window on the demo database, as its tests drive it.

#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/common/qt_print.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "returns/m770/qvstm770.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"
#include "shell/parametri.h"
#include "support/ambiente_prova.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace prova_770 {

namespace mb = platform::mb;
using returns::m770::QVSTM770;

// Institute 0001, head of institute 770001 (a staff row of the tests), withholding 0002.
inline const QString kGenerali = QStringLiteral("0001      770001    0002      000456    ");
inline const QString kOrdinari = QStringLiteral("1234567890ABCD12345CA00000000000001FT01PT02");

class Prova770 : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    shell::globali(ambiente()).Cod_Area = QStringLiteral("RET");
    shell::leggi_Parametri_Generali(ambiente());
    // One less than the selected year, so 2014 gives 2013. Taken after leggi_Parametri_Generali,
    // so that a year loaded by that call is the one counted.
    annoProposto = shell::globali(ambiente()).Anno_Selezionato.toInt() - 1;
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_res_via) VALUES "
                       "(?, ?, ?, ?)"),
        {QStringLiteral("770001"), QStringLiteral("DIRIGENTE"), QStringLiteral("PROVA"),
         QStringLiteral("VIA ROMA 1")});
  }

  QString file() { return shell::File_Ini_Condiviso(ambiente()); }
  QString leggi(const QString& sezione, const QString& chiave) {
    return platform::ini::readString(file(), sezione, chiave, QStringLiteral("<assente>"));
  }
  void scrivi(const QString& sezione, const QString& chiave, const QString& valore) {
    platform::ini::writeString(file(), sezione, chiave, valore);
  }
  // What the parameters dialog writes for a year, and the settings a run needs.
  void scriviParametri(int anno, const QString& generali = kGenerali) {
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Parametri, returns::Valore_Fisso(generali));
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Comp_Ordin, kOrdinari);
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Path_Files, QStringLiteral("C:\\EXPORT\\"));
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Codice_Ateco, QStringLiteral("853100"));
    // The value is read by column: "0001" is padded to 143 characters, the eleven digits take
    // offsets 143 to 153, eleven blanks 154 to 164, and the "1" stands at 165. Changing the length
    // of one part shifts those after it.
    scrivi(returns::Sezione_770(anno), returns::Chiave_Codici_770,
           returns::Valore_Fisso(QStringLiteral("0001").leftJustified(143) + QStringLiteral("80185250588") +
                                 QString(11, QLatin1Char(' ')) + QStringLiteral("1")));
    scrivi(returns::Sezione_770(anno), returns::Chiave_Data_Carica, QStringLiteral("01/09/2010"));
    scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal"), QStringLiteral("01234567897"));
  }

  returns::m770::Mostra_ParDm10_770 dialogo() {
    return [this](int anno, int modo, returns::Parametri_Form& pf) {
      anniDialogo << anno;
      modiDialogo << modo;
      // Thrown before anything is written, and it wins over scriveDialogo; the call is already
      // logged by then.
      if (guastoDialogo) throw platform::Errore(platform::codici::PermessoNegato);
      if (scriveDialogo) {
        scriviParametri(anno);
        // Must match what scriviParametri has just stored, except that kGenerali goes here without
        // Valore_Fisso.
        pf = {kGenerali, kOrdinari, QString(), QStringLiteral("C:\\EXPORT\\"), QString()};
        return true;
      }
      return false;
    };
  }

  // Opens the window as its menu entry does, with the jobs given.
  QVSTM770& apri(returns::m770::Lavori_770 lavori = {}) {
    auto form = std::make_unique<QVSTM770>(ambiente(), dialogo(), std::move(lavori));
    // Taken before the move, since form is empty once showForm has been given it.
    QVSTM770& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  // The window on the year 2013 with its parameters.
  QVSTM770& apri2013(returns::m770::Lavori_770 lavori = {}) {
    scriviParametri(annoProposto);
    scriviParametri(2013);
    QVSTM770& f = apri(std::move(lavori));
    // The year box is entered, filled and left for Cod_In, so that what hangs on leaving it has
    // run before the test goes on.
    f.Anno_Sel.focus();
    f.Anno_Sel.setText(QStringLiteral("2013"));
    f.Cod_In.focus();
    return f;
  }

  static QStringList voci(const platform::ComboBox& lista) {
    QStringList v;
    for (int i = 0; i < lista.listCount(); ++i) v << lista.list(i);
    return v;
  }

  int annoProposto = 0;
  QList<int> anniDialogo;
  QList<int> modiDialogo;
  bool scriveDialogo = false;
  // The dialog fails as a settings file that cannot be written.
  bool guastoDialogo = false;
};

}  // namespace prova_770
