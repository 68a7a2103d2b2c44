#include "../prova_staff.h"

namespace prova_staff {

class CalendarioStaff : public ProvaStaff {};

// The working days of a period: Sundays and the demo's holidays (1 and 6 January, 29 January,
// 25 April, 1 May, 2 June, 15 August, 1 November, 8, 25 and 26 December) are left out.
TEST_F(CalendarioStaff, GiorniLavorativi) {
  QVDISTDI& f = apri();
  struct Caso {
    const char* inizio;
    const char* fine;
    int giorni;
  };
  const Caso casi[] = {
      {"15/01/2025", "15/01/2025", 1},  // a Wednesday
      {"12/01/2025", "12/01/2025", 0},  // a Sunday
      {"15/01/2025", "10/01/2025", 1},  // an end before the start: the first day alone
      {"12/01/2025", "", 0},
      {"28/12/2023", "03/01/2024", 5},
      {"27/02/2024", "02/03/2024", 5},
      {"27/02/2023", "02/03/2023", 4},
      {"01/06/2024", "01/06/2024", 1},  // a Saturday
      {"02/06/2024", "02/06/2024", 0},  // a holiday on a Sunday
      {"01/12/2023", "31/03/2024", 98},
      {"01/12/2024", "31/03/2025", 98},
      {"01/01/2024", "31/12/2024", 366 - 52 - 9},
  };
  for (const Caso& c : casi) {
    int giorni = -1;
    f.Calcola_GG_Lavorativi(QString::fromLatin1(c.inizio), QString::fromLatin1(c.fine), giorni);
    EXPECT_EQ(giorni, c.giorni) << c.inizio << " - " << c.fine;
  }
  int giorni = 0;
  EXPECT_THROW(f.Calcola_GG_Lavorativi(QStringLiteral("31/02/2024"), QStringLiteral("01/03/2024"), giorni),
               platform::Errore);
}

// The reference weekly hours of a service by its pay qualification, school order and appointment.
TEST_F(CalendarioStaff, OreDiRiferimentoDellaQualifica) {
  QVDISTDI& f = apri();
  struct Caso {
    const char* livello;
    const char* ordine;
    const char* nomina;
    const char* profilo;
    const char* codice;
    const char* ore;
  };
  const Caso casi[] = {
      {"K1", "EE", "N01", nullptr, "Q23", "36"}, {"K2", "SS", "R01", "GU", "Q25", "36"},
      {"K2", "SS", "R01", "ZZ", "Q38", "36"},    {"K4", "SS", "R01", nullptr, "Q29", "24"},
      {"K4", "AA", "N04", nullptr, "Q07", "25"}, {"K4", "AA", "R01", nullptr, "Q02", "25"},
      {"K4", "EE", "R01", nullptr, "Q03", "24"}, {"K4", nullptr, "R01", nullptr, "", "24"},
      {"K5", "SS", "R01", nullptr, "Q06", "18"}, {"K6", "MM", "R01", nullptr, "Q04", "18"},
      {"K7", "SS", "N99", nullptr, "Q08", "18"}, {"K7", "SS", "R01", nullptr, "Q05", "18"},
      {"K8", "SS", "R01", nullptr, "", "36"},    {"KA", "EE", "R01", "GU", "Q25", "36"},
  };
  auto& c = ambiente().connessione();
  for (const Caso& k : casi) {
    c.execute(QStringLiteral("DELETE FROM tb_per_scol"));
    c.execute(
        QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fs_scol_liv, fs_scol_ord_sc, "
                       "fs_scol_cat, fs_scol_mans) VALUES ('0001', '000001', ?, ?, ?, ?)"),
        {QString::fromLatin1(k.livello), k.ordine ? QVariant(QString::fromLatin1(k.ordine)) : QVariant(),
         QString::fromLatin1(k.nomina), k.profilo ? QVariant(QString::fromLatin1(k.profilo)) : QVariant()});
    f.Serv = c.query(QStringLiteral("SELECT * FROM tb_per_scol"));
    QString livello = QString::fromLatin1(k.livello);
    QString codice;
    QString ore = QStringLiteral("??");
    f.Leggi_Qualifica_inpdap(livello, codice, ore);
    EXPECT_EQ(codice, QString::fromLatin1(k.codice)) << k.livello << " " << (k.ordine ? k.ordine : "NULL");
    EXPECT_EQ(ore, QString::fromLatin1(k.ore)) << k.livello << " " << (k.ordine ? k.ordine : "NULL");
  }
  // A blank level empties the code and leaves the hours as they were.
  QString vuoto = QStringLiteral("  ");
  QString codice = QStringLiteral("Q01");
  QString ore = QStringLiteral("12");
  f.Leggi_Qualifica_inpdap(vuoto, codice, ore);
  EXPECT_TRUE(codice.isEmpty());
  EXPECT_EQ(ore, QStringLiteral("12"));
  f.Serv.close();
}

}  // namespace prova_staff
