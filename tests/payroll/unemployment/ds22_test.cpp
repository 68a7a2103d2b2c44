/*
 * Follows the DS22 model from the calendar to its printed lines. Prepara_Ultimo_Trimestre works
 * out the last quarter from its end date, Tratta_Servizi_X_DS22 counts the service days inside and
 * outside it, and Elabora_Anno turns the calendar into amounts and weeks by month. Stato_DS22
 * carries these results between the steps, so the quarter's dates must be set before the services
 * are counted. Righe_DS22 and Righe_DS22_Integrativo make the text from that state, and the former
 * also corrects the state's day counts.
 */
#include "payroll/unemployment/modello_ds22.h"
#include "payroll/unemployment/servizi.h"

#include "platform/errors/errore.h"
#include "shell/numeri.h"

#include <gtest/gtest.h>

namespace payroll::unemployment {
namespace {

// Fixed rates without a database: whatever level or date is asked for, the pay is 540 + 2000 + 0 =
// 2540, or 84.67 a day over 30 days.
class Tariffe_Ds22 : public Tariffe {
 public:
  double Leggi_IIS(const QString&, const QString&) override { return 540; }
  double Leggi_Stipendio(int, const QString&, const QString&) override { return 2000; }
  double Leggi_Retr_Individuale(int, const QString&, const QString&) override { return 0; }
};

// The same 60-character layout as the stored services, with qualification and 18 hours fixed, so
// the tests vary only the payer and the dates.
QString elementoDs22(const QString& pagante, const QString& da, const QString& a) {
  return QStringLiteral("SVAA000001") + QStringLiteral("K5").leftJustified(10) + QStringLiteral("N01").leftJustified(10) +
         pagante.leftJustified(5) + QStringLiteral("   18") + da + a;
}

// Turns yyyyMMdd into dd/MM/yyyy; seven characters or none give an empty text instead of a date
// cut in the wrong places.
TEST(DS22, DataDritta) {
  EXPECT_EQ(Data_Dritta(QStringLiteral("20100630")), "30/06/2010");
  EXPECT_EQ(Data_Dritta(QStringLiteral("2010063")), "");
  EXPECT_EQ(Data_Dritta(QString()), "");
}

TEST(DS22, UltimoTrimestre) {
  struct Caso {
    const char* anno;
    const char* fine;
    const char* inizio;
    int giorni;
  };
  // The quarter starts on the day after the end date moved back three months: 15/05 gives 16/02. A
  // start that does not exist falls back to the month's last day, as 28/05/2023 would need 29/02.
  // Full months weigh 30 days, so March to May is 90 and not 92, and 16/02 to 15/05/2024 is 14 +
  // 30 + 30 + 15 = 89.
  const Caso casi[] = {{"2024", "20240630", "20240401", 90},
                       {"2024", "20240515", "20240216", 89},
                       {"2024", "20240531", "20240301", 90},
                       {"2023", "20230528", "20230228", 88},
                       {"2023", "20230531", "20230301", 90}};
  for (const Caso& c : casi) {
    Calendario cal;
    Crea_Tot_Giorni_Mesi(cal, QLatin1String(c.anno));
    Stato_DS22 s;
    s.Dt_Fi_Tri = QLatin1String(c.fine);
    Prepara_Ultimo_Trimestre(s, cal);
    EXPECT_EQ(s.Dt_In_Tri, QLatin1String(c.inizio)) << c.fine;
    EXPECT_EQ(s.G_Tot_Tri, c.giorni) << c.fine;
  }
}

TEST(DS22, GiorniDiServizioDelTrimestre) {
  Calendario c;
  Crea_Tot_Giorni_Mesi(c, QStringLiteral("2024"));
  // Three of the six days below carry a mark; the other three stay unmarked, and all of them lie
  // outside the quarter of 16 February to 15 May.
  c.Giorni_Mesi[2][20] = QStringLiteral("F ");
  c.Giorni_Mesi[3][1] = QStringLiteral("ML");
  c.Giorni_Mesi[2][16] = QStringLiteral("SS");
  Stato_DS22 s;
  s.Dt_In_Tri = QStringLiteral("20240216");
  s.Dt_Fi_Tri = QStringLiteral("20240515");
  Tratta_Servizi_X_DS22(s, c,
                        {elementoDs22("0003", "10/01/2024", "10/01/2024"), elementoDs22("0003", "10/02/2024", "10/02/2024"),
                         elementoDs22("0003", "16/02/2024", "16/02/2024"), elementoDs22("0003", "20/02/2024", "20/02/2024"),
                         elementoDs22("0003", "01/03/2024", "01/03/2024"), elementoDs22("0003", "20/05/2024", "20/05/2024")},
                        1);
  // The index is the last argument of the call above, the year's place among the years. Row 0
  // counts paid days, row 1 the others, by month from 1, with the totals in column 13.
  const auto& t = s.Totali_Anni_DS22[1];
  EXPECT_EQ(t[0][2], 2);  // the 16th and the holiday leave of the 20th
  EXPECT_EQ(t[1][2], 1);  // the 10th, outside the quarter in a month it touches
  EXPECT_EQ(t[1][3], 1);  // sickness inside the quarter
  // 20 May comes after the quarter's end on the 15th, but in a month the quarter touches, so it
  // counts here.
  EXPECT_EQ(t[1][5], 1);
  // January is not touched by the quarter at all, so its day is left out of the month's count.
  EXPECT_EQ(t[1][1], 0);
  EXPECT_EQ(t[0][13], 2);
  // This total is 6, one for each service day passed in, although the months checked above add up
  // to 1 + 1 + 1 = 3. Do not replace it with a sum of the row.
  EXPECT_EQ(t[1][13], 6);
  EXPECT_EQ(s.Giorni_Ult_Trim[2][16], "*");
  // Only days inside the quarter are starred, and the 10th falls before its start.
  EXPECT_EQ(s.Giorni_Ult_Trim[2][10], "");
}

// A year of Treasury service: 30 days of pay a month, the weeks by the Sunday rule, the quarter's
// pay of its paid days; the row amounts and the totals.
TEST(DS22, AnnoElaborato) {
  Calendario c;
  Crea_Tot_Giorni_Mesi(c, QStringLiteral("2024"));
  Crea_Giorni_Mesi(c, QStringLiteral("2024"), 12, {});
  const QStringList servizi{elementoDs22("0003", "01/01/2024", "31/12/2024")};
  Tratta_Servizi_Utili(c, servizi, QStringLiteral("2024"), {true, true, true, true, true, true}, QStringLiteral("0003"));
  c.Giorni_Mesi[6][3] = QStringLiteral("ML");
  Stato_DS22 s;
  s.Dt_Fi_Tri = QStringLiteral("20241231");
  // Fills in the start, 1 October, from the end date above. The next call sorts the days by both
  // limits, so it has to come after this one.
  Prepara_Ultimo_Trimestre(s, c);
  Tratta_Servizi_X_DS22(s, c, servizi, 2);
  Tariffe_Ds22 t;
  int errori = 0;
  // The callback receives the errors met on the way; counting them shows that the run raised none.
  Elabora_Anno(s, c, {}, {}, t, QStringLiteral("2024"), QStringLiteral("2024"), QStringLiteral("|"), false,
               [&errori](const platform::Errore&) { ++errori; });
  EXPECT_EQ(errori, 0);
  const double giorno = (540.0 + 2000.0) / 30;
  // January: 31 days in service, 30 paid.
  EXPECT_EQ(s.Righe_Anni_DS22[0], QStringLiteral("|") + Importo_Modello(giorno * 30, 9) + QStringLiteral("|  4"));
  // One year's cell is a bar, 9 characters of amount, a bar and 3 of weeks, 14 in all. The printed
  // grid joins the cells of three years side by side, so a different width would shift the columns
  // after it.
  for (const QString& r : s.Righe_Anni_DS22) EXPECT_EQ(r.size(), 14) << r.toStdString();
  EXPECT_EQ(s.Righe_Anni_DS22[13], "|---------|---");
  // The quarter October to December: every day of it paid.
  EXPECT_EQ(s.Conta_Ult_Trim[9], 92);
  EXPECT_EQ(s.Conta_Ult_Trim[8], 0);
  EXPECT_NEAR(s.Retr_Trim, giorno * 90, 1e-6);
  double totale = 0;
  // Rows 0 to 12 carry amounts, 13 is the rule and 14 the total. The sum is taken from the printed
  // texts, after dropping the thousands dots and turning the decimal comma into a point, so the
  // total must agree with what the reader can add up.
  for (int m = 0; m < 13; ++m)
    totale += shell::Valore_Iniziale(s.Righe_Anni_DS22[m].mid(1, 9).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
  EXPECT_EQ(s.Righe_Anni_DS22[14].mid(1, 9), Importo_Modello(totale, 9));
  int settimane = 0;
  // Weeks are added for the twelve months only; row 12 brings an amount into the total but no
  // weeks.
  for (int m = 0; m < 12; ++m) settimane += s.Righe_Anni_DS22[m].right(3).trimmed().toInt();
  EXPECT_EQ(s.Righe_Anni_DS22[14].right(3).trimmed().toInt(), settimane);
}

TEST(DS22, SettimaneASCavalloDelMese) {
  // March 2024 ends on a Sunday (31st), April's first Sunday is the 7th; September 2024's first
  // Sunday is the 1st, December's the 1st; June's is the 2nd.
  Calendario c;
  Crea_Tot_Giorni_Mesi(c, QStringLiteral("2024"));
  c.Giorni_Mesi[5][31] = QStringLiteral("SS");  // Friday 31 May: its week began on Sunday 26 May
  c.Giorni_Mesi[6][1] = QStringLiteral("SS");   // Saturday 1 June: the same week, already counted
  Stato_DS22 s;
  // As text this sorts after any yyyyMMdd date of the year, so no day falls into the quarter and
  // only the weeks are at work.
  s.Dt_In_Tri = s.Dt_Fi_Tri = QStringLiteral("99999999");
  Tariffe_Ds22 t;
  Elabora_Anno(s, c, {}, {}, t, QStringLiteral("2024"), QStringLiteral("2024"), QStringLiteral("|"), false, {});
  // Rows count from 0, so 4 is May and 5 is June; the last three characters are the weeks.
  EXPECT_EQ(s.Righe_Anni_DS22[4].right(3), "  1");
  EXPECT_EQ(s.Righe_Anni_DS22[5].right(3), "  0");
  // Without the carry, the days before June's first Sunday count.
  Calendario d;
  // A new calendar and a new state keep the week counted in the first run out of this one.
  Crea_Tot_Giorni_Mesi(d, QStringLiteral("2024"));
  d.Giorni_Mesi[6][1] = QStringLiteral("SS");
  Stato_DS22 u;
  u.Dt_In_Tri = u.Dt_Fi_Tri = QStringLiteral("99999999");
  Elabora_Anno(u, d, {}, {}, t, QStringLiteral("2024"), QStringLiteral("2024"), QStringLiteral("|"), false, {});
  EXPECT_EQ(u.Righe_Anni_DS22[5].right(3), "  1");
}

// Prepares a state as if the years were already worked out, so the tests can set single counters
// and look at the printed lines alone.
class RigheDs22 : public ::testing::Test {
 protected:
  RigheDs22() {
    d.anno = QStringLiteral("2024");
    d.Cod_Mec_Scuola = QStringLiteral("ISTITUTO PROVA");
    d.Data_Stampa = QStringLiteral("15/01/2025");
    // The data holds only a pointer, so changes a test makes to p later, such as a note, are seen
    // when the lines are made.
    d.parametri = &p;
    // The payer code whose services are printed with T; other payers get S.
    p.Codici_Voci[10] = QStringLiteral("0003");
    // Three years' cells of 14 characters, 42 in all, which follow the 9 characters of the month
    // column.
    for (auto& r : s.Righe_Anni_DS22) r = QStringLiteral("|     0,00|  0|     0,00|  0|     0,00|  0");
    s.G_Tot_Tri = 90;
    s.Dt_In_Tri = QStringLiteral("20241001");
    s.Dt_Fi_Tri = QStringLiteral("20241231");
  }
  // Keeps the text of the line steps and drops the other kinds, so an index here counts lines and
  // not steps.
  QStringList righe(const Passi_Modello& passi) {
    QStringList r;
    for (const Passo_Modello& x : passi)
      if (x.tipo == Passo_Modello::Tipo::Riga) r << x.testo;
    return r;
  }
  Dati_DS22 d;
  Parametri_Disoccupazione p;
  Stato_DS22 s;
};

TEST_F(RigheDs22, GrigliaAssenzeEServizi) {
  // Thirty-one absences, one more than the grid's 15 rows of two can hold. The first 28 run
  // backwards from 31/01 to 04/01 so that printing has to sort them.
  for (int i = 0; i < 31; ++i) {
    const QString giorno = QString::number(31 - i % 28).rightJustified(2, QLatin1Char('0'));
    s.Elenco_Assenze << giorno + QStringLiteral("/0") + QString::number(1 + i / 28) + QStringLiteral("/2024|") + giorno +
                            QStringLiteral("/0") + QString::number(1 + i / 28) + QStringLiteral("/2024|") +
                            QStringLiteral("MALATTIA").leftJustified(16) + QStringLiteral("|");
  }
  // Also given in reverse, from 3 to 1 January. The leading yyyyMMdd is the sort key. The one that
  // ends on 31/12 prints as Continua, the others as Fine Contr.
  for (int i = 0; i < 3; ++i)
    s.Servizi_Ordinati << QStringLiteral("2024010") + QString::number(3 - i) +
                              elementoDs22(i == 0 ? "0003" : "0007", QStringLiteral("0%1/01/2024").arg(3 - i),
                                           i == 1 ? QStringLiteral("31/12/2024") : QStringLiteral("30/06/2024"));
  // Slot 8 is the total of absence days and slot 9 the paid days. Together they make 100 against a
  // quarter of 90, so printing lowers the paid days to 90 - 40 = 50.
  s.Conta_Ult_Trim[8] = 40;
  s.Conta_Ult_Trim[9] = 60;
  const QStringList r = righe(Righe_DS22(d, s));
  const int intestazione = int(r.indexOf(QStringLiteral("    LA RISOLUZIONE DEL RAPPORTO DI LAVORO."))) + 1;
  // indexOf() gives -1 for a missing line, which the + 1 above makes 0, so this stops the test
  // before it indexes from a wrong place.
  ASSERT_GT(intestazione, 0);
  // The width is 9 + 42 + 1 for month, years and bar, then two absences of 39: 130.
  for (int i = intestazione; i < intestazione + 17; ++i) EXPECT_EQ(r[i].size(), 130) << r[i].toStdString();
  EXPECT_TRUE(r[intestazione + 1].endsWith(QStringLiteral("    vedi nota(*)|")));
  EXPECT_EQ(r[intestazione + 2].left(9), QStringLiteral("|GENNAIO "));
  // Month names are cut to 8 characters to keep the column's width.
  EXPECT_EQ(r[intestazione + 10].left(9), QStringLiteral("|SETTEMBR"));
  // Sorted by start date: the first absence is that of 04/01.
  EXPECT_EQ(r[intestazione + 2].mid(52, 10), QStringLiteral("04/01/2024"));
  // Index 29 is the thirtieth absence, the last one the grid has room for, and characters 11 to 20
  // of an entry are its end date.
  EXPECT_EQ(r[intestazione + 17], QStringLiteral("(*) - Per le assenze successive al ") + s.Elenco_Assenze[29].mid(11, 10) +
                                      QStringLiteral(" vedere la certificazione allegata."));
  // The services by start date, the Treasury's "T" at column 23 or 63.
  const int c = int(r.indexOf(QStringLiteral("DAL        AL        (*)ORE MOTIVO CES.|DAL        AL        (*)ORE MOTIVO CES.")));
  EXPECT_EQ(r[c + 1], QStringLiteral("01/01/2024 30/06/2024 S  18 Fine Contr.|02/01/2024 31/12/2024 S  18 Continua   "));
  EXPECT_EQ(r[c + 2], QStringLiteral("03/01/2024 30/06/2024 T  18 Fine Contr.|"));
  // More absence and paid days than the quarter holds: the paid days lowered, no uncovered days.
  EXPECT_EQ(s.Conta_Ult_Trim[9], 50);
  EXPECT_EQ(s.G_NoC_Tri, 0);
  EXPECT_TRUE(r.contains(QStringLiteral("- MALATTIA: 0-MATERNITA': 0-INFORTUNIO: 0-SERV.MILITARE: 0-SCIOPERO: 0-PERMESSI NON "
                                        "RETR.: 0-ALTRI MOTIVI: 0-TOTALE ASSENZE:40")));
}

TEST_F(RigheDs22, IntegrativoSenzaGiorniLavorati) {
  // Nineteen services do not fit the list, so a reference to the attached certificate is printed
  // instead.
  for (int i = 0; i < 19; ++i) s.Servizi_Ordinati << QStringLiteral("20240101") + elementoDs22("0007", "01/01/2024", "02/01/2024");
  // With no paid days, 90 - 10 - 0 = 80 days are left uncovered, and the average pay is printed as
  // 0,00 although there is nothing to divide by.
  s.Conta_Ult_Trim[8] = 10;
  const QStringList r = righe(Righe_DS22(d, s));
  EXPECT_TRUE(r.contains(QStringLiteral("Vedi certificato di servizio allegato")));
  EXPECT_TRUE(r.contains(QStringLiteral("- GIORNI COMPRESI NEL TRIMESTRE NON COPERTI DA NOMINA:80")));
  EXPECT_TRUE(r.contains(QStringLiteral("- IMPORTO COMPLESSIVO = Euro:     0,00 - IMPORTO GIORNALIERO = Euro:     0,00 - "
                                        "GIORNATE LAVORATE = N.:0  ")));
  d.St_Note = true;
  p.Note_Disocc[1] = QStringLiteral("  Nota uno");
  // Made from the state that Righe_DS22 has just completed, in the same order as the printed
  // model: the 80 uncovered days appear here as 080.
  const QStringList i = righe(Righe_DS22_Integrativo(d, s));
  EXPECT_TRUE(i.contains(QStringLiteral("A) TRIMESTRE CONSIDERATO: Dal 01/10/2024 Al 31/12/2024")));
  EXPECT_TRUE(i.contains(QStringLiteral("   -GIORNATE NEL TRIMESTRE NON COPERTE DA NOMINA: 080")));
  EXPECT_TRUE(i.contains(QStringLiteral("D) RETRIBUZIONE MEDIA...........................:      0,00")));
  EXPECT_TRUE(i.contains(QStringLiteral("  Nota uno")));
}

}  // namespace
}  // namespace payroll::unemployment

namespace payroll::unemployment {
namespace {

TEST_F(RigheDs22, UnAssenzaSuTuttoIlTrimestreNonDaGiorniNegativi) {
  // One absence over the 92 calendar days of October to December, against the quarter's 90.
  for (const int assenti : {91, 92}) {
    SCOPED_TRACE(assenti);
    // Printing writes its corrections back into these counters, so each round starts again from
    // zero.
    s.Conta_Ult_Trim = {};
    s.Conta_Ult_Trim[1] = assenti;
    s.Conta_Ult_Trim[8] = assenti;
    const QStringList r = righe(Righe_DS22(d, s));
    EXPECT_EQ(s.Conta_Ult_Trim[9], 0);
    EXPECT_EQ(s.G_NoC_Tri, 0);
    EXPECT_EQ(r.filter(QStringLiteral("GIORNATE LAVORATE = N.:0  ")).size(), 1)
        << r.join(QLatin1Char('\n')).toStdString();
    const QStringList i = righe(Righe_DS22_Integrativo(d, s));
    EXPECT_TRUE(i.contains(QStringLiteral("   -GIORNATE LAVORATE...........................: 000")));
  }
}

}  // namespace
}  // namespace payroll::unemployment
