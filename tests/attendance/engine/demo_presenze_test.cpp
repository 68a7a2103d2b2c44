#include "attendance/engine/calendario.h"
#include "attendance/engine/giornata.h"
#include "attendance/engine/stato.h"

#include "output/memo_letture.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::engine;

voved::OpzioniDemo conTimbrature() {
  voved::OpzioniDemo o;
  o.timbrature = true;
  return o;
}

// The program's demo, with the staff's punches: every employee with a module has his October of
// the year before worked out without any message, and service on the days he punched.
class DemoPresenze : public support::TestConAmbiente {
 protected:
  DemoPresenze() : TestConAmbiente(conTimbrature()) {}
};

TEST_F(DemoPresenze, OgniDipendenteConModuloHaIlSuoMeseSenzaMessaggi) {
  platform::db::Connessione& db = ambiente().connessione();
  Stato_QVORSTFP s;
  s.Cod_Sede_Orari = QStringLiteral("0001");
  s.Cod_Rip_Com = QStringLiteral("RC");
  s.Permessi_Da_Ignorare = QStringLiteral("ALTR");
  s.Totali_Assenze_da_Conteggiare = QStringLiteral("PR   ");
  s.Conta_Timb = true;
  s.Incoerenze = true;  // the odd days are passed over without a message
  s.Anno_Sel = QStringLiteral("2023");
  s.Data_In_Lett = QStringLiteral("20230901");
  s.Mese_Sel = 9;  // October
  output::Memo_Letture::Corsa corsa(ambiente());
  Crea_Tot_Giorni_Mesi(s);
  Leggi_Giorni_Festivi(ambiente(), s);
  Crea_Giorni_Mese(ambiente(), s);

  auto dip = db.query(QStringLiteral(
      "SELECT DISTINCT fs_dipor_dip FROM tb_peo_dipor WHERE fs_dipor_sc = '0001' ORDER BY fs_dipor_dip"));
  ASSERT_FALSE(dip.eof());
  int giorniTimbrati = 0;  // some are absent for the month
  for (; !dip.eof(); dip.moveNext()) {
    s.fs_dip_id = dip.text(QStringLiteral("fs_dipor_dip"));
    s.fs_dip_cogn = QStringLiteral("DEMO");
    Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Riepilogo_Mensile);
    auto giorni = db.query(
        QStringLiteral("SELECT DISTINCT fd_bdgdef_day FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? AND "
                       "fd_bdgdef_day >= ? AND fd_bdgdef_day <= ?"),
        {s.fs_dip_id, QDate(2023, 10, 1), QDate(2023, 10, 31)});
    int conServizio = 0, timbrati = 0;
    for (; !giorni.eof(); giorni.moveNext()) {
      ++timbrati;
      if (s.Minuti_Giorno[giorni.value(0).toDate().day()][0] > 0) ++conServizio;
    }
    giorniTimbrati += timbrati;
    // A day counts nothing only when odd, or worked wholly under a code.
    EXPECT_GE(conServizio, timbrati - 4) << s.fs_dip_id.toStdString();
  }
  EXPECT_GT(giorniTimbrati, 100);
  EXPECT_TRUE(host().messages().empty()) << host().messages().front().text.toStdString();
}

// The demo's leave and compensatory rest as the sheets see them: this year's leave across a Sunday
// counts its days but the Sunday, and a rest leaves the Sunday and the holiday inside it free.
TEST_F(DemoPresenze, FerieERiposiDelDemoNeiMesi) {
  platform::db::Connessione& db = ambiente().connessione();
  Stato_QVORSTFP s;
  s.Cod_Sede_Orari = QStringLiteral("0001");
  s.Cod_Rip_Com = QStringLiteral("RC");
  s.Conta_Timb = true;
  s.Incoerenze = true;
  s.Data_In_Lett = QStringLiteral("20230901");
  output::Memo_Letture::Corsa corsa(ambiente());
  const auto mese = [&](int anno, int m) {
    s.Anno_Sel = QString::number(anno);
    s.Mese_Sel = m - 1;
    Crea_Tot_Giorni_Mesi(s);
    Leggi_Giorni_Festivi(ambiente(), s);
    Crea_Giorni_Mese(ambiente(), s);
  };
  const auto di = [&](const char* totale, const QDate& da) {
    auto rs = db.query(QStringLiteral("SELECT fs_assdip_dip_id FROM tb_per_assdip WHERE fs_assdip_tot_ass = ? AND "
                                      "fd_assdip_dt_ini = ?"),
                       {QString::fromLatin1(totale), da});
    return rs.eof() ? QString() : rs.text(QStringLiteral("fs_assdip_dip_id"));
  };

  mese(2024, 10);
  s.fs_dip_id = di("CO", QDate(2024, 10, 11));
  ASSERT_FALSE(s.fs_dip_id.isEmpty());
  Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Foglio_Presenza);
  int giorniFerie = 0;  // Friday 11 to Tuesday 15 October, the Sunday left out
  for (QDate d(2024, 10, 11); d <= QDate(2024, 10, 15); d = d.addDays(1))
    if (d.dayOfWeek() != Qt::Sunday) ++giorniFerie;
  EXPECT_EQ(s.Contatori_Totali[1], giorniFerie);
  EXPECT_EQ(s.Assenza_Giorno[12], QStringLiteral("CO"));

  mese(2023, 10);
  s.fs_dip_id = di("RC", QDate(2023, 10, 14));
  ASSERT_FALSE(s.fs_dip_id.isEmpty());
  Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Riepilogo_Mensile);
  EXPECT_EQ(s.Assenza_Giorno[14], QStringLiteral("RC"));
  EXPECT_EQ(s.Assenza_Giorno[15], QString());  // Sunday
  EXPECT_EQ(s.Assenza_Giorno[16], QStringLiteral("RC"));

  mese(2023, 12);
  s.fs_dip_id = di("RC", QDate(2023, 12, 7));
  ASSERT_FALSE(s.fs_dip_id.isEmpty());
  Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Riepilogo_Mensile);
  EXPECT_EQ(s.Assenza_Giorno[7], QStringLiteral("RC"));
  EXPECT_EQ(s.Assenza_Giorno[8], QString());  // the holiday
  EXPECT_EQ(s.Assenza_Giorno[9], QStringLiteral("RC"));

  // The rest across the end of January: its February days in the month, its January days (and
  // every rest since the start of the reading period) among the totals before it.
  mese(2024, 2);
  s.fs_dip_id = di("RC", QDate(2024, 1, 30));
  ASSERT_FALSE(s.fs_dip_id.isEmpty());
  Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Riepilogo_Mensile);
  EXPECT_EQ(s.Assenza_Giorno[1], QStringLiteral("RC"));
  EXPECT_EQ(s.Assenza_Giorno[2], QStringLiteral("RC"));
  EXPECT_GT(s.Progressivi_Mese[Col_Riposo_Compensativo], 0);
  EXPECT_TRUE(host().messages().empty()) << host().messages().front().text.toStdString();
}

}  // namespace
