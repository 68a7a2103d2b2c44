// The service periods read from the TFR detail rows, and the absences that cut their days.

#include "returns/monthly/periodi_tfr.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace returns::monthly;

// Values of one detail row. The defaults let a test give just the fields it is about, by position
// or by name. Dates are written year first here, while the periods read back show them as
// dd/mm/yyyy.
struct Riga {
  const char* inizio;  // yyyy-mm-dd
  const char* fine;
  int giorni = 0;
  double ore = 18;
  const char* livello = "K1";
  const char* ass = "0000";
  const char* assWa = "";
  const char* inter = "N";
  double paga = 100;
  const char* rowI = "R";
  const char* liq = "0001";
  const char* strl = "0001";
};

class PeriodiTfr : public support::TestConAmbiente {
 protected:
  // Adds one row for March 2009. The bound values follow the column list, where inter comes before
  // the two ass columns, not the order of Riga. The fixed amounts 1, 0.5 and 0.25 join paga, so a
  // default row is worth 101.75.
  void riga(const Riga& r, const char* dip = "00000911") {
    ambiente().connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
            "fs_triv_strl, fs_triv_liq, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, "
            "fdc_triv_ore, fdc_triv_sore, fs_triv_liv_id, fs_triv_inter, fs_triv_ass, fs_triv_ASS_WA, "
            "fdc_triv_sti, fdc_triv_iis, fdc_triv_t_sti, fdc_triv_t_iis) VALUES "
            "(?, ?, '2009', '03', ?, ?, ?, ?, ?, ?, ?, 18, ?, ?, ?, ?, ?, 1, 0.5, 0.25)"),
        {++id, QString::fromLatin1(dip), QString::fromLatin1(r.strl), QString::fromLatin1(r.liq),
         QString::fromLatin1(r.rowI), QString::fromLatin1(r.inizio), QString::fromLatin1(r.fine), r.giorni,
         r.ore, QString::fromLatin1(r.livello), QString::fromLatin1(r.inter), QString::fromLatin1(r.ass),
         QString::fromLatin1(r.assWa), r.paga});
  }
  // Fills both sets of keys because the two forms select differently: the short form (jobs 1 and
  // 4) goes by the Ril month and the last argument, the long form (job 2) by the Riga fields. The
  // lists are emptied first, so successive calls in one test do not mix their periods.
  QStringList leggi(int lavoro, bool utente = false) {
    Scelte_Periodi_Tfr s;
    s.Tipo_Lavoro = lavoro;
    s.Anno_Ril = QStringLiteral("2009");
    s.Mese_Ril = QStringLiteral("03");
    s.Serv_Utente = utente;
    s.Dip_Riga = QStringLiteral("00000911");
    s.Anno_Riga = QStringLiteral("2009");
    s.Mese_Riga = QStringLiteral("03");
    s.Strl_Riga = QStringLiteral("0001");
    serv.clear();
    paghe.clear();
    Leggi_Dettagli_TFR(ambiente(), s, salta, serv, paghe, QStringLiteral("00000911"));
    return serv;
  }
  // The short-form periods of employee `dip` in March 2009, `esito` the reader's Salta.
  QStringList periodiDi(const QString& dip, int& esito) {
    // The Riga fields stay unset: the short form finds its rows without them.
    Scelte_Periodi_Tfr s;
    s.Tipo_Lavoro = 4;
    s.Anno_Ril = QStringLiteral("2009");
    s.Mese_Ril = QStringLiteral("03");
    QStringList periodi;
    QList<double> paghe;
    Leggi_Dettagli_TFR(ambiente(), s, esito, periodi, paghe, dip);
    return periodi;
  }
  // Raised before each insert, so the rows start at 900001 and stay clear of the id 1 that one
  // test inserts by hand.
  int id = 900000;
  int salta = -1;
  QStringList serv;
  QList<double> paghe;
};

// Without rows the reader reports 1 and gives no periods, in the short and in the long form.
TEST_F(PeriodiTfr, NessunaRiga) {
  EXPECT_TRUE(leggi(4).isEmpty());
  EXPECT_EQ(salta, 1);
  EXPECT_TRUE(leggi(2).isEmpty());
  EXPECT_EQ(salta, 1);
}

// The later row is inserted first, so the reader has to put them in date order. Rows join when one
// starts the day after the other ends: 10 then 11 March makes one period, 10 then 12 leaves two.
// The joined rows have 12 and 18 hours, which the short form ignores.
TEST_F(PeriodiTfr, FormaBreveContinuaONo) {
  riga({"2009-03-11", "2009-03-31", 21});
  riga({"2009-03-01", "2009-03-10", 10, 12});
  EXPECT_EQ(leggi(1), QStringList{QStringLiteral("01/03/200931/03/2009")});
  EXPECT_EQ(salta, 0);
  riga({"2009-03-12", "2009-03-31", 20}, "00000912");
  riga({"2009-03-01", "2009-03-10", 10}, "00000912");
  EXPECT_EQ(periodiDi(QStringLiteral("00000912"), salta), (QStringList{QStringLiteral("01/03/200910/03/2009"), QStringLiteral("12/03/200931/03/2009")}));
}

// The dates leave a gap between the two rows, so the user row cannot merge with the first and
// shows up as a second period.
TEST_F(PeriodiTfr, RigheDellUtenteSoloSeRichieste) {
  riga({"2009-03-01", "2009-03-10", 10});
  Riga utente{"2009-03-20", "2009-03-25", 6};
  utente.rowI = "U";
  utente.liq = "0002";
  riga(utente);
  EXPECT_EQ(leggi(4).size(), 1);
  EXPECT_EQ(leggi(4, true).size(), 2);
}

TEST_F(PeriodiTfr, FormaLungaUnisceStesseOreLivelloECodice) {
  riga({"2009-03-01", "2009-03-10", 10, 36, "A"});
  riga({"2009-03-11", "2009-03-31", 21, 36, "A"});
  // After the two dates come the days 10 + 21 = 31, the hours as 00036, the fixed 18 as 00018, the
  // level padded to four characters, the inter letter and a two-digit code.
  EXPECT_EQ(leggi(2), QStringList{QStringLiteral("01/03/200931/03/2009310003600018A   N04")});
  ASSERT_EQ(paghe.size(), 1);
  // Each row counts 100 + 1 + 0.5 + 0.25 = 101.75, and a joined period carries the sum of its
  // rows.
  EXPECT_DOUBLE_EQ(paghe[0], 2 * 101.75);
}

// The dates run on without a gap, so only the other values can split them: 18 against 12 hours
// parts the first two rows, and the third, with equal hours, is parted by its inter letter and its
// code 14.
TEST_F(PeriodiTfr, FormaLungaSeparaOreECodice) {
  riga({"2009-03-01", "2009-03-10", 10, 18});
  riga({"2009-03-11", "2009-03-20", 10, 12});
  riga({"2009-03-21", "2009-03-31", 11, 12, "K1", "0006", "ASTFMB1", "S"});
  const QStringList p = leggi(2);
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p[0], QStringLiteral("01/03/200910/03/2009100001800018K1  N04"));
  EXPECT_EQ(p[1], QStringLiteral("11/03/200920/03/2009100001200018K1  N04"));
  EXPECT_EQ(p[2], QStringLiteral("21/03/200931/03/2009110001200018K1  S14"));
}

// On job 2 the first row stays although it is 9999, the second is dropped, and the third then
// continues the first, from 5 to 6 March. That gives 5 + 26 = 31 days and two rows of pay, not
// three. Hours with a decimal fill the same five characters, as 018.5.
TEST_F(PeriodiTfr, Assenza9999SaltataSoloDopoLaPrima) {
  riga({"2009-03-01", "2009-03-05", 5, 18.5, "K1", "9999"});
  riga({"2009-03-06", "2009-03-10", 5, 18.5, "K1", "9999"});
  riga({"2009-03-06", "2009-03-31", 26, 18.5});
  const QStringList p = leggi(2);
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(p[0], QStringLiteral("01/03/200931/03/200931018.500018K1  N04"));
  EXPECT_DOUBLE_EQ(paghe[0], 2 * 101.75);
  // On the UniEMens job the same rows are periods like any other: the third does not continue.
  EXPECT_EQ(leggi(4),
            (QStringList{QStringLiteral("01/03/200910/03/2009"), QStringLiteral("06/03/200931/03/2009")}));
}

TEST_F(PeriodiTfr, GiorniOltreCentoERigheSenzaValori) {
  riga({"2009-03-01", "2009-03-10", 60});
  riga({"2009-03-11", "2009-03-31", 45});
  // The days take two characters after the 20 of the dates, so 60 + 45 = 105 is shown as 05.
  EXPECT_EQ(leggi(2)[0].mid(20, 2), QStringLiteral("05"));
  // Days, hours, level, inter, codes and amounts are left null: the numbers come out as zeros and
  // the texts as blanks, with 04 as the code.
  ambiente().connessione().execute(QStringLiteral(
      "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, fs_triv_strl, "
      "fs_triv_row_i, fd_triv_ini, fd_triv_end) VALUES (1, '00000913', '2009', '03', '0001', 'R', "
      "'2009-03-01', '2009-03-31')"));
  Scelte_Periodi_Tfr s;
  s.Tipo_Lavoro = 2;
  s.Dip_Riga = QStringLiteral("00000913");
  s.Anno_Riga = QStringLiteral("2009");
  s.Mese_Riga = QStringLiteral("03");
  s.Strl_Riga = QStringLiteral("0001");
  QStringList p;
  QList<double> r;
  // The last argument matches no employee here; the long form still finds the row through
  // Dip_Riga.
  Leggi_Dettagli_TFR(ambiente(), s, salta, p, r, QStringLiteral("0000"));
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(p[0], QStringLiteral("01/03/200931/03/2009000000000000     04"));
  // The width is fixed even for empty values: 20 + 2 + 5 + 5 + 4 + 1 + 2 = 39. Code that cuts the
  // string by position depends on it.
  EXPECT_EQ(p[0].size(), 39);
}

// The loop inserts 16 rows with the same single day. None starts the day after another ends, so
// none are joined, and equal rows are not reduced to one.
TEST_F(PeriodiTfr, PiuDiCinquantaPeriodi) {
  for (int g = 1; g <= 31; g += 2) riga({"2009-03-01", "2009-03-01", 1});
  EXPECT_EQ(leggi(4).size(), 16);
}

// Inside a run the periods come from the run's one read of the month's dates: the same periods,
// joined the same way, as each employee's own read, user rows or not.
TEST_F(PeriodiTfr, DentroUnaCorsaGliStessiPeriodiDiFuori) {
  riga({"2009-03-16", "2009-03-31", 16});
  riga({"2009-03-01", "2009-03-15", 15});
  riga({"2009-03-20", "2009-03-25", 6, 18, "K1", "0000", "", "N", 100, "U"});
  // A row of another employee in the same month, which the run's shared read must keep out of the
  // periods of 00000911.
  riga({"2009-03-02", "2009-03-10", 9}, "00000912");
  // Both reference results are taken before corsa exists, since the run lasts from its
  // construction to the end of its scope.
  const QStringList fuori = leggi(4);
  const QStringList utente = leggi(4, true);
  EXPECT_EQ(fuori, QStringList{"01/03/200931/03/2009"});
  output::Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(leggi(4), fuori);
  EXPECT_EQ(leggi(4, true), utente);
  EXPECT_EQ(salta, 0);
  EXPECT_TRUE(host().messages().empty());
}

// Inside a run employees whose details share their dates, and one whose date cannot be read
// between them: each gets his own periods, and the damaged one his message, as outside a run.
TEST_F(PeriodiTfr, DentroUnaCorsaDateComuniEUnaIllegibile) {
  riga({"2009-03-01", "2009-03-31", 31}, "00000911");
  riga({"2009-03-01", "2009-03-31", 31}, "00000912");
  riga({"2009-03-01", "2009-03-31", 31}, "00000913");
  riga({"2009-03-01", "2009-03-20", 20}, "00000914");
  riga({"2009-03-01", "2009-03-31", 31}, "00000915");
  // Spoils the start date of the middle employee only, so that good rows with the same dates stand
  // on both sides of it.
  ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_sti_tfr_triv SET fd_triv_ini = 'non data' WHERE fs_triv_cnl_idk = '00000913'"));
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  // Gives one line per employee, as code:result:periods, so that both passes can be compared
  // whole. The result starts at -1 to show a call that never sets it.
  const auto tutti = [this] {
    QStringList righe;
    for (const char* dip : {"00000911", "00000912", "00000913", "00000914", "00000915"}) {
      int esito = -1;
      const QStringList periodi = periodiDi(QString::fromLatin1(dip), esito);
      righe << QString::fromLatin1(dip) + QLatin1Char(':') + QString::number(esito) + QLatin1Char(':') +
                   periodi.join(QLatin1Char(';'));
    }
    return righe;
  };
  const QStringList fuori = tutti();
  // The unreadable date gives result 0 with no periods, unlike an employee without rows, whose
  // result is 1.
  EXPECT_EQ(fuori, (QStringList{"00000911:0:01/03/200931/03/2009", "00000912:0:01/03/200931/03/2009",
                                "00000913:0:", "00000914:0:01/03/200920/03/2009",
                                "00000915:0:01/03/200931/03/2009"}));
  ASSERT_EQ(host().messages().size(), 1u);
  const QString messaggio = host().messages()[0].text;
  EXPECT_TRUE(messaggio.contains(QStringLiteral("Leggi_Dettagli_TFR"))) << messaggio.toStdString();
  output::Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(tutti(), fuori);
  // The second pass adds exactly one message: the shared read neither hides the damaged row nor
  // reports it again for the other employees.
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages()[1].text, messaggio);
}

// A details table without one of the columns an employee's own read takes: inside a run each
// employee still tells it, as outside one.
TEST_F(PeriodiTfr, DentroUnaCorsaUnaColonnaMancanteSiDiceAncora) {
  riga({"2009-03-01", "2009-03-15", 15});
  // The short form does not show this value, but its query still takes the column, so the read
  // fails and gives a message.
  ambiente().connessione().execute(QStringLiteral("ALTER TABLE tb_sti_tfr_triv DROP COLUMN fs_triv_inter"));
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  const QStringList fuori = leggi(4);
  ASSERT_EQ(host().messages().size(), 1u);
  const QString messaggio = host().messages()[0].text;
  EXPECT_TRUE(messaggio.contains(QStringLiteral("Leggi_Dettagli_TFR"))) << messaggio.toStdString();
  output::Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(leggi(4), fuori);
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages()[1].text, messaggio);
}

// The first two fields are the dates passed in, the others the expected result and the dates as
// they must stand afterwards.
struct CasoFiltro {
  const char* da;
  const char* a;
  int salta;
  const char* primo;
  const char* ultimo;
};

class FiltraXData : public ::testing::TestWithParam<CasoFiltro> {};

TEST_P(FiltraXData, Sovrapposizione) {
  const CasoFiltro& c = GetParam();
  // Filtra_X_Data writes the clipped dates back into its arguments, so it works on these strings
  // and the table row stays as it is.
  QString da = QString::fromLatin1(c.da);
  QString a = QString::fromLatin1(c.a);
  int salta = -1;
  Filtra_X_Data(salta, QStringLiteral("01/03/2009"), QStringLiteral("15/03/2009"), da, a);
  EXPECT_EQ(salta, c.salta);
  EXPECT_EQ(da, QString::fromLatin1(c.primo));
  EXPECT_EQ(a, QString::fromLatin1(c.ultimo));
}

// The window is 1 to 15 March, both ends included: a period that only touches 1 or 15 March keeps
// that one day. Without overlap the result is 1 and the dates stay unchanged. The dates cannot be
// compared as text, since 20/02/2009 would sort after 01/03/2009.
INSTANTIATE_TEST_SUITE_P(
    Casi, FiltraXData,
    ::testing::Values(CasoFiltro{"20/02/2009", "05/03/2009", 0, "01/03/2009", "05/03/2009"},
                      CasoFiltro{"10/03/2009", "10/04/2009", 0, "10/03/2009", "15/03/2009"},
                      CasoFiltro{"01/02/2009", "30/04/2009", 0, "01/03/2009", "15/03/2009"},
                      CasoFiltro{"01/03/2009", "31/03/2009", 0, "01/03/2009", "15/03/2009"},
                      CasoFiltro{"05/03/2009", "07/03/2009", 0, "05/03/2009", "07/03/2009"},
                      CasoFiltro{"01/02/2009", "28/02/2009", 1, "01/02/2009", "28/02/2009"},
                      CasoFiltro{"16/03/2009", "20/03/2009", 1, "16/03/2009", "20/03/2009"},
                      CasoFiltro{"20/02/2009", "01/03/2009", 0, "01/03/2009", "01/03/2009"},
                      CasoFiltro{"15/03/2009", "20/03/2009", 0, "15/03/2009", "15/03/2009"}));

class AssenzeDip : public support::TestConAmbiente {
 protected:
  // Stores an absence of employee 00000911; a null pointer for a date becomes a null in the table.
  void assenza(const char* da, const char* a, const char* tipo) {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
                       "fs_assdip_tot_ass) VALUES ('00000911', ?, ?, ?)"),
        {da ? QVariant(QString::fromLatin1(da)) : QVariant(),
         a ? QVariant(QString::fromLatin1(a)) : QVariant(), QString::fromLatin1(tipo)});
  }
  // Tratta_Assenze_Dip marks the calendar in place, so it gets a copy and one constant can serve
  // several calls. The period is given as dd/mm/yyyy, while the table holds dates year first.
  QString tratta(const QString& calendario, const char* da = "01/03/2009", const char* a = "31/03/2009") {
    QString c = calendario;
    Tratta_Assenze_Dip(ambiente(), QStringLiteral("00000911"), QString::fromLatin1(da),
                       QString::fromLatin1(a), c);
    return c;
  }
};

// One character for each of the 31 days, so day d is at index d - 1. An absence turns S into A and
// leaves N as it is.
const QString kMarzo = QStringLiteral("SNNSSSSSNNSSSSSNNSSSSSNNSSSSSNX");

TEST_F(AssenzeDip, SegnaSoloIGiorniLavorati) {
  EXPECT_EQ(tratta(kMarzo), kMarzo);
  assenza("2009-03-10", "2009-03-12", "MAL");
  QString atteso = kMarzo;
  atteso[10] = QLatin1Char('A');
  atteso[11] = QLatin1Char('A');
  EXPECT_EQ(tratta(kMarzo), atteso);  // day 10 was "N" and stays
  // A second absence on the same days finds nothing more to mark.
  assenza("2009-03-11", "2009-03-11", "PERM");
  EXPECT_EQ(tratta(kMarzo), atteso);
  EXPECT_TRUE(host().messages().empty());
}

// Each of the four types covers at least 5 and 6 March, both S, so one wrongly taken as an absence
// would show. The row without an end date is passed over although its type normally marks days.
TEST_F(AssenzeDip, TipiCheLascianoIlLavoroERigheSenzaFine) {
  assenza("2009-03-02", "2009-03-06", "RFS");
  assenza("2009-03-03", "2009-03-06", "CO");
  assenza("2009-03-04", "2009-03-06", "COAP");
  assenza("2009-03-05", "2009-03-06", "CRCO");
  assenza("2009-03-09", nullptr, "MAL");
  EXPECT_EQ(tratta(kMarzo), kMarzo);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(AssenzeDip, AssenzaAttraversoLInizioDelMese) {
  assenza("2009-02-20", "2009-03-05", "MAL");
  // Marking starts at the first day of the period: of 1 to 5 March, days 1, 4 and 5 become A, and
  // 2 and 3 are N.
  EXPECT_EQ(tratta(kMarzo).left(6), QStringLiteral("ANNAAS"));
  EXPECT_EQ(tratta(kMarzo, "10/03/2009", "31/03/2009"), kMarzo);
}

// Inside a run the absences come from one read of the table: each employee's calendar is the one
// his own query gives, for every period, whatever the case his code is stored in, with rows that
// lack a date or leave the days worked passed over as before; the next run sees a row added
// between the runs.
TEST_F(AssenzeDip, DentroUnaCorsaGliStessiGiorniDiFuori) {
  const auto aggiungi = [&](const char* dipendente, const char* da, const char* a, const char* tipo) {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
                       "fs_assdip_tot_ass) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(dipendente), QString::fromLatin1(da),
         a ? QVariant(QString::fromLatin1(a)) : QVariant(), QString::fromLatin1(tipo)});
  };
  aggiungi("00000911", "2009-03-10", "2009-03-12", "MAL");
  aggiungi("00000911", "2009-02-20", "2009-03-03", "PERM");
  aggiungi("00000912", "2009-03-16", "2009-03-20", "MAL");
  aggiungi("00000912", "2009-03-23", "2009-03-24", "RFS");
  aggiungi("00000912", "2009-03-25", nullptr, "MAL");
  // Stored with a small a but asked for as 0000A913, so the match must ignore case.
  aggiungi("0000a913", "2009-03-05", "2009-03-06", "MAL");
  // Same days and month but a year earlier, so it must leave March 2009 untouched.
  aggiungi("00000914", "2008-03-05", "2008-03-06", "MAL");
  const QStringList dipendenti{QStringLiteral("00000911"), QStringLiteral("00000912"),
                               QStringLiteral("0000A913"), QStringLiteral("00000914"),
                               QStringLiteral("00000915")};
  // Gives two calendars per employee, one for each half of the month, so employee n in the list
  // has entries 2n and 2n + 1. Each starts from a new copy of kMarzo and shows only the marks of
  // its own half.
  const auto calendari = [&] {
    QStringList tutti;
    for (const QString& d : dipendenti)
      for (const auto& [da, a] :
           {std::pair{"01/03/2009", "15/03/2009"}, std::pair{"16/03/2009", "31/03/2009"}}) {
        QString c = kMarzo;
        Tratta_Assenze_Dip(ambiente(), d, QString::fromLatin1(da), QString::fromLatin1(a), c);
        tutti << c;
      }
    return tutti;
  };
  const QStringList fuori = calendari();
  // The February absence reaches 3 March but marks day 1 alone, as 2 and 3 are N; the one from the
  // 10th marks 11 and 12.
  EXPECT_EQ(fuori[0], QStringLiteral("ANNSSSSSNNAASSSNNSSSSSNNSSSSSNX"));
  EXPECT_EQ(fuori[3], QStringLiteral("SNNSSSSSNNSSSSSNNAAASSNNSSSSSNX"));
  EXPECT_EQ(fuori[4], QStringLiteral("SNNSAASSNNSSSSSNNSSSSSNNSSSSSNX"));
  for (int i : {1, 2, 5, 6, 7, 8, 9}) EXPECT_EQ(fuori[i], kMarzo) << i;
  {
    // The braces end this run before the next row is inserted; a run still open could go on
    // answering from its earlier read.
    output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(calendari(), fuori);
  }
  aggiungi("00000915", "2009-03-27", "2009-03-28", "MAL");
  output::Memo_Letture::Corsa corsa(ambiente());
  const QStringList dopo = calendari();
  // The first eight entries belong to the four employees whose rows did not change, so the new
  // read must give them the same calendars.
  EXPECT_EQ(dopo.mid(0, 8), fuori.mid(0, 8));
  EXPECT_EQ(dopo[9], QStringLiteral("SNNSSSSSNNSSSSSNNSSSSSNNSSAASNX"));
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
