/*
 * Calls Filtra_Ass_X_Export directly on absences inserted for employee 9999 and checks the export
 * lines it collects in the window. A test inserts its rows, reads them into f.Asse with
 * leggiAssenze(), zeroes the line counts and then passes in the service's dates with the head and
 * tail of its record. Unpaid stretches end up in Righe_Assenze_Zero, counted in
 * Conta_Righe_Export[2], and partly paid ones in Righe_Assenze_Ridotte, counted in element 3. The
 * last two arguments report whether something was exported and whether the run has to stop.
 */
#include "prova_export.h"

namespace prova_export {

namespace {

namespace mb = platform::mb;
using prints::staff::Filtra_Ass_X_Export;

// The head and tail of a service's appointment record, as the absence lines repeat them.
const QString kTesta = QStringLiteral("|ZZZPRV80A01H501X|pgic81200x|");
// Nine characters, the length that campi() checks and cuts off the end of the record.
const QString kCoda = QStringLiteral("99990001|");

}  // namespace

class AssenzeExport : public ProvaExport {
 protected:
  struct Assenza {
    const char* inizio;  // yyyy-mm-dd
    const char* fine;
    const char* tipo;
    // Variants, because an unused tranche can be stored as null as well as zero. Days and
    // percentage at the same index describe the same tranche.
    QVariant giorni[3];
    QVariant percentuali[3];
    const char* esportata = "0";
  };

  void inserisci(const Assenza& a) {
    ambiente().connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
            "fs_assdip_assen, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, fn_assdip_perc2, "
            "fi_assdip_gg3, fn_assdip_perc3, fs_assdip_sc) VALUES ('9999', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QDate::fromString(QString::fromLatin1(a.inizio), Qt::ISODate),
         QDate::fromString(QString::fromLatin1(a.fine), Qt::ISODate), QString::fromLatin1(a.tipo),
         a.giorni[0], a.percentuali[0], a.giorni[1], a.percentuali[1], a.giorni[2], a.percentuali[2],
         QString::fromLatin1(a.esportata)});
  }

  // The window ready for the absences of employee 9999, with an empty set of export lines.
  QVDISTDI& finestra(const QString& selezione = QStringLiteral("2023090120240831111")) {
    QVDISTDI& f = apri();
    f.Arrays.Selezioni_Stampa[4] = selezione;
    // New lines go in after the current count, so it has to start from zero.
    f.Conta_Righe_Export.fill(0);
    return f;
  }

  void leggiAssenze(QVDISTDI& f) {
    // The query has to be run again after rows are inserted or deleted, and before the filter is
    // called.
    f.Asse = ambiente().connessione().query(QStringLiteral(
        "SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = '9999' ORDER BY fd_assdip_dt_ini"));
  }

  // The fields of the absence lines collected (between the service's head and tail).
  static QStringList campi(const QVDISTDI& f, bool ridotte) {
    QStringList r;
    const auto& righe = ridotte ? f.Righe_Assenze_Ridotte : f.Righe_Assenze_Zero;
    const int n = f.Conta_Righe_Export[ridotte ? 3 : 2];
    // A record is the 29-character head, the fields and the 9-character tail. The fields take 27
    // characters with a two-digit code and 30 with a percentage, which gives 65 and 68. Two
    // recorded dates of ten characters each follow, hence the 20 extra.
    const qsizetype larghezza = ridotte ? 68 : 65;
    // Lines are stored from index 1, so the count is also the index of the last one.
    for (int i = 1; i <= n; ++i) {
      const QString& riga = righe[std::size_t(i)];
      EXPECT_TRUE(riga.startsWith(kTesta));
      EXPECT_EQ(riga.mid(larghezza - 9, 9), kCoda);
      EXPECT_EQ(riga.size(), larghezza + 20);
      r << riga.mid(29, larghezza - 38);
    }
    return r;
  }
};

// Each absence cut to the service and laid out in its pay tranches.
TEST_F(AssenzeExport, TaglioAlServizioETrancheDiStipendio) {
  const QVariant n;  // Null
  struct Caso {
    const char* cosa;
    // An absence from 1 March to 30 April 2024 with tranches of 30 and 31 days has its second
    // tranche from 31 March. A service starting on 15 April keeps only 15 to 30 April of it.
    const char* servizio[2];  // dd/mm/yyyy
    Assenza assenza;
    // Tranches paid at 0 per cent. In the ninety-day case, from 1 December, the first 30 days are
    // fully paid and give no line, the next 30 run from 31 December to 29 January at half pay, and
    // the last 30, from 30 January to 28 February, are unpaid and land here.
    QStringList senzaAssegni;
    // Tranches paid in part, with the share withheld and not the share paid: 90 per cent gives
    // 10.00. A paid share of 30.4 gives the whole figure 70.00.
    QStringList ridotte;
  };
  const Caso casi[] = {
      {"copre tutto il servizio",
       {"01/10/2023", "31/10/2023"},
       {"2023-09-15", "2023-11-15", "AS", {62, 0, 0}, {0, 0, 0}},
       {"01-10-2023|31-10-2023|  21|"},
       {}},
      {"inizia prima e finisce dentro",
       {"01/10/2023", "31/10/2023"},
       {"2023-09-20", "2023-10-10", "AS", {21, 0, 0}, {0, 0, 0}},
       {"01-10-2023|10-10-2023|  21|"},
       {}},
      {"inizia dentro e finisce dopo",
       {"01/10/2023", "31/10/2023"},
       {"2023-10-25", "2023-11-05", "AS", {12, 0, 0}, {0, 0, 0}},
       {"25-10-2023|31-10-2023|  21|"},
       {}},
      {"finisce il giorno prima del servizio",
       {"01/10/2023", "31/10/2023"},
       {"2023-09-20", "2023-09-30", "AS", {11, 0, 0}, {0, 0, 0}},
       {},
       {}},
      {"inizia il giorno dopo il servizio",
       {"01/10/2023", "31/10/2023"},
       {"2023-11-01", "2023-11-05", "AS", {5, 0, 0}, {0, 0, 0}},
       {},
       {}},
      {"pagata per intero",
       {"01/10/2023", "31/10/2023"},
       {"2023-10-05", "2023-10-10", "MA", {6, 0, 0}, {100, 0, 0}},
       {},
       {}},
      {"novanta giorni in tre tranche",
       {"01/09/2023", "31/08/2024"},
       {"2023-12-01", "2024-02-28", "AS", {30, 30, 30}, {100, 50, 0}},
       {"30-01-2024|28-02-2024|  21|"},
       {"31-12-2023|29-01-2024|  50.00|"}},
      {"tranche al 90 per cento",
       {"01/10/2023", "31/10/2023"},
       {"2023-10-01", "2023-10-10", "MA", {10, 0, 0}, {90, 0, 0}},
       {},
       {"01-10-2023|10-10-2023|  10.00|"}},
      {"percentuale con decimali",
       {"01/10/2023", "31/10/2023"},
       {"2023-10-01", "2023-10-10", "CP", {10, 0, 0}, {30.4, 0, 0}},
       {},
       {"01-10-2023|10-10-2023|  70.00|"}},
      {"tipo senza codice del programma",
       {"01/10/2023", "31/10/2023"},
       {"2023-10-02", "2023-10-02", "SC", {1, 0, 0}, {0, 0, 0}},
       {"02-10-2023|02-10-2023|  13|"},
       {}},
      // The tranches follow one another from the absence's own first day, cut to the service.
      {"tagliata all'inizio del servizio",
       {"15/04/2024", "31/08/2024"},
       {"2024-03-01", "2024-04-30", "MA", {30, 31, 0}, {100, 50, 0}},
       {},
       {"15-04-2024|30-04-2024|  50.00|"}},
      {"tagliata alla fine del servizio",
       {"01/09/2023", "15/04/2024"},
       {"2024-03-01", "2024-04-30", "MA", {30, 31, 0}, {100, 50, 0}},
       {},
       {"31-03-2024|15-04-2024|  50.00|"}},
      {"pagata per intero nella parte dentro il servizio",
       {"01/09/2023", "20/03/2024"},
       {"2024-03-01", "2024-04-30", "MA", {30, 31, 0}, {100, 50, 0}},
       {},
       {}},
      {"tranche più lunga dell'assenza",
       {"01/10/2023", "31/10/2023"},
       {"2023-10-02", "2023-10-04", "AS", {10, 0, 0}, {0, 0, 0}},
       {"02-10-2023|04-10-2023|  21|"},
       {}},
      {"tranche vuote",
       {"01/10/2023", "31/10/2023"},
       {"2023-10-02", "2023-10-04", "AS", {3, n, n}, {0, n, n}},
       {"02-10-2023|04-10-2023|  21|"},
       {}},
      {"già esportata e da esportare di nuovo",
       {"01/10/2023", "31/10/2023"},
       {"2023-10-02", "2023-10-03", "AS", {2, 0, 0}, {0, 0, 0}, "1"},
       {"02-10-2023|03-10-2023|  21|"},
       {}},
  };
  QVDISTDI& f = finestra();
  auto& c = ambiente().connessione();
  for (const Caso& k : casi) {
    // All cases share one window and one employee, so the previous case's rows and counts have to
    // go first.
    c.execute(QStringLiteral("DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id = '9999'"));
    inserisci(k.assenza);
    leggiAssenze(f);
    f.Conta_Righe_Export.fill(0);
    QString inizio = QString::fromLatin1(k.servizio[0]);
    QString fine = QString::fromLatin1(k.servizio[1]);
    int esportato = 0;
    // Starting from -1 shows that the 0 expected below was set by the call.
    int salta = -1;
    Filtra_Ass_X_Export(f, inizio, fine, kTesta, kCoda, esportato, salta);
    EXPECT_EQ(salta, 0) << k.cosa;
    EXPECT_EQ(campi(f, false), k.senzaAssegni) << k.cosa;
    EXPECT_EQ(campi(f, true), k.ridotte) << k.cosa;
    // The flag rises if either list received a line and stays 0 when the absence is fully paid or
    // outside the service.
    EXPECT_EQ(esportato, k.senzaAssegni.isEmpty() && k.ridotte.isEmpty() ? 0 : 1) << k.cosa;
  }
  EXPECT_TRUE(host().messages().empty());
}

// The line keeps the absence's recorded days after the written record, for the marks.
TEST_F(AssenzeExport, LaRigaPortaLeDateRegistrate) {
  QVDISTDI& f = finestra();
  inserisci({"2023-09-20", "2023-10-10", "AS", {21, 0, 0}, {0, 0, 0}});
  leggiAssenze(f);
  QString inizio = QStringLiteral("01/10/2023");
  QString fine = QStringLiteral("31/10/2023");
  int esportato = 0;
  int salta = 0;
  Filtra_Ass_X_Export(f, inizio, fine, kTesta, kCoda, esportato, salta);
  ASSERT_EQ(f.Conta_Righe_Export[2], 1);
  // The fields start on 1 October, where the service cuts the absence, while the dates after the
  // tail keep the recorded start of 20 September.
  EXPECT_EQ(f.Righe_Assenze_Zero[1], kTesta + QStringLiteral("01-10-2023|10-10-2023|  21|") + kCoda +
                                         QStringLiteral("20/09/202310/10/2023"));
}

// An absence already exported goes out again only when asked.
TEST_F(AssenzeExport, GiaEsportataSenzaRiesportare) {
  // The selection ends in 0 instead of finestra()'s default 1, so the absence marked "1" is left
  // out and the other one still goes.
  QVDISTDI& f = finestra(QStringLiteral("2023090120240831110"));
  inserisci({"2023-10-02", "2023-10-03", "AS", {2, 0, 0}, {0, 0, 0}, "1"});
  inserisci({"2023-10-05", "2023-10-05", "SC", {1, 0, 0}, {0, 0, 0}, "0"});
  leggiAssenze(f);
  QString inizio = QStringLiteral("01/10/2023");
  QString fine = QStringLiteral("31/10/2023");
  int esportato = 0;
  int salta = 0;
  Filtra_Ass_X_Export(f, inizio, fine, kTesta, kCoda, esportato, salta);
  EXPECT_EQ(campi(f, false), QStringList{QStringLiteral("05-10-2023|05-10-2023|  13|")});
}

// A full line array stops the run with its message; the line is not added.
TEST_F(AssenzeExport, ArrayPienoFermaLEsportazione) {
  struct Caso {
    bool ridotta;
    const char* messaggio;
  };
  for (const Caso& k : {Caso{false,
                             "E' stato raggiunto il numero massimo di assenze con Stipendio= 0 "
                             "esportabili( 2). Impossibile proseguire."},
                        Caso{true,
                             "E' stato raggiunto il numero massimo di assenze con Stipendio ridotto "
                             "esportabili( 2). Impossibile proseguire."}}) {
    QVDISTDI& f = finestra();
    ambiente().connessione().execute(
        QStringLiteral("DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id = '9999'"));
    // Three one-day absences against a maximum of two: the first two fill the array and the third
    // raises the message.
    for (const char* giorno : {"2023-10-02", "2023-10-04", "2023-10-06"})
      inserisci({giorno, giorno, "AS", {1, 0, 0}, {k.ridotta ? 50 : 0, 0, 0}});
    leggiAssenze(f);
    f.Max_Assenze_Zero = 2;
    f.Max_Assenze_Ridotte = 2;
    host().answerMessage(mb::Ok, QString::fromLatin1(k.messaggio));
    QString inizio = QStringLiteral("01/10/2023");
    QString fine = QStringLiteral("31/10/2023");
    int esportato = 0;
    int salta = 0;
    Filtra_Ass_X_Export(f, inizio, fine, kTesta, kCoda, esportato, salta);
    // The value 2 tells the caller to stop the run, unlike the 0 of a normal pass.
    EXPECT_EQ(salta, 2);
    EXPECT_EQ(f.Conta_Righe_Export[k.ridotta ? 3 : 2], 2);
    EXPECT_EQ(host().messages().back().style, mb::Critical);
    host().closeForm(f);
  }
}

// A maximum above what its array holds is held to the array.
TEST_F(AssenzeExport, IlMassimoNonSuperaLArray) {
  QVDISTDI& f = finestra();
  inserisci({"2023-10-02", "2023-10-02", "AS", {1, 0, 0}, {0, 0, 0}});
  leggiAssenze(f);
  f.Max_Assenze_Zero = 5000;
  // Lines start at index 1, so this count means the array is full. If the maximum of 5000 were
  // taken as it is, the next line would be written one place past the end.
  f.Conta_Righe_Export[2] = int(f.Righe_Assenze_Zero.size()) - 1;
  // The message quotes the limit actually applied, 400, and not the 5000 asked for.
  host().answerMessage(mb::Ok, QStringLiteral("esportabili( 400)"));
  QString inizio = QStringLiteral("01/10/2023");
  QString fine = QStringLiteral("31/10/2023");
  int esportato = 0;
  int salta = 0;
  Filtra_Ass_X_Export(f, inizio, fine, kTesta, kCoda, esportato, salta);
  EXPECT_EQ(salta, 2);
}

}  // namespace prova_export
