#pragma once

// The central-payroll window on the demo database: the printer of the local settings chosen, the
// five tables made, parameter record 1 and a few chapters of 2024 in place, two employees.

#include "output/stampante.h"
#include "payroll/central/liste_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/tabelle_cu.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace prova_cedolino {

namespace mb = platform::mb;
using payroll::cedolino_unico::QVSTGECU;

inline const QString Stringa_Stipendi = QStringLiteral("  /  /    ") + QStringLiteral("110000") +
                                        QString(14, QLatin1Char('0')) + QStringLiteral("  /  /    ") +
                                        QStringLiteral("CO        COAP                ");

class ProvaCedolino : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    payroll::cedolino_unico::Registra_Liste_Cedolino_Unico(ambiente());
    short esito = 0;
    payroll::cedolino_unico::Crea_Tabelle_Cedolino_Unico_Brondal(ambiente(), esito);
    for (const char* t : {"tb_sti_cu_par_brondal", "tb_sti_cu_fi_tes_brondal", "tb_sti_cu_tes_brondal"})
      db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    db().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_cu_par_brondal VALUES (1, '0022', 'RM', 'A1B2', 'C:\\BRONDAL\\CU\\IMG\\', "
            "'C:\\', 'DECRETO_SPESA_CEDOLINO_UNICO.RTF', ?)"),
        {Stringa_Stipendi});
    db().execute(
        QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                       "fs_fi_tes_sottoconto, fs_fi_tes_des_cap, fdc_fi_tes_val_stanziato, fs_fi_tes_flg1, "
                       "fs_fi_tes_flg2) VALUES ('2024', '2155', '05', 'Fondo istituto', '25000', '0', '0'), "
                       "('2024', '2155', '06', 'Ore eccedenti', '1500', '0', '0'), "
                       "('2024', '2154', '07', 'Supplenze brevi', '60000', '1', '0')"));
    db().execute(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id IN ('0007', '0012')"));
    db().execute(
        QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES "
                       "('0007', 'ROSSI', 'MARIO', 'RSSMRA70A01H501U'), "
                       "('0012', 'BIANCHI', 'ANNA', 'BNCNNA80A41H501X')"));
  }

  platform::db::Connessione& db() { return ambiente().connessione(); }

  QVSTGECU& apri(const QString& modo = QStringLiteral("A")) {
    auto form = std::make_unique<QVSTGECU>(ambiente(), modo);
    QVSTGECU& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // Types into a field and leaves it: the field's own handler sends the focus elsewhere.
  static void scriviELascia(platform::TextField& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus()) << campo.displayName().toStdString();
    campo.selectAll();
    campo.type(testo);
    dopo.focus();
  }

  // Empties a field and leaves it for `dopo`, as the person who deletes what it holds.
  static void svuotaELascia(platform::TextField& campo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus()) << campo.displayName().toStdString();
    campo.edit(QString());
    dopo.focus();
  }

 public:
  // Also for another workstation's window, which has no fixture of its own.
  // Types into a field and leaves it for `dopo`.
  static void scrivi(platform::TextField& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus()) << campo.displayName().toStdString();
    campo.selectAll();
    campo.type(testo);
    ASSERT_TRUE(dopo.focus()) << dopo.displayName().toStdString();
  }

  // The header of a list of 2024 on chapter 2155/<piano>, columns 1 and 2 at 10 and 100.
  static void testata(QVSTGECU& f, const QString& piano = QStringLiteral("05")) {
    scrivi(f.T_Sel0, QStringLiteral("2024"), f.T_Sel1);
    scrivi(f.T_Sel1, QStringLiteral("3"), f.T_Sel2);
    scrivi(f.T_Sel2, QStringLiteral("2155"), f.T_Sel3);
    scrivi(f.T_Sel3, piano, f.T_Sel4);
    scrivi(f.T_Sel14, QStringLiteral("10"), f.T_Sel15);
    scrivi(f.T_Sel15, QStringLiteral("100"), f.T_Sel16);
  }

  // A row through the input row and "&Ins.  Riga".
  static void riga(QVSTGECU& f, const QString& codice, const QString& q1, const QString& q2) {
    scrivi(f.R_Com0, codice, f.R_Com2);
    scrivi(f.R_Com2, q1, f.R_Com3);
    scrivi(f.R_Com3, q2, f.R_Com10);
    ASSERT_TRUE(f.Ins_Riga.click());
  }
};

}  // namespace prova_cedolino
