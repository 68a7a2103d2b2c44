// The monthly attendance sheet over a recording output: a fixed-module month with and without the
// punch count, the balance lines, the leave and note lines, the missing module, the progressives
// carried from one month to the next. The sheets are kept as Windows-1252 files with CR LF in
// tests/data/attendance/fogli (BRONDAL_AGGIORNA_ORO=1 writes them again).

#include "attendance/prints/foglio.h"
#include "attendance/engine/calendario.h"
#include "attendance/engine/conteggio.h"
#include "attendance/prints/numeri_foglio.h"

#include "output/dispositivo.h"
#include "output/stampante.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "platform/text/codec.h"
#include "support/ambiente_prova.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace attendance::prints;
namespace engine = attendance::engine;

// Prints a made-up month through Stampa_Foglio_Presenza into a list of strings and checks the
// text, either line by line against a stored sheet or at chosen rows and columns. SetUp loads
// timetable and absence rows, builds the calendar and fills one employee's month; each test then
// changes a few fields of the state, prints, and reads the collected lines and the flag. State and
// output live as long as the test, so a second sheet printed in it sees what the first left
// behind. The last tests send the same sheet to a recording printer and check how single numbers
// are right-aligned.
class Uscita_Righe : public Uscita_Stampa {
 public:
  QStringList righe;
  int pagine = 0;
  void Riga(const QString& riga) override { righe << riga; }
  void Nuova_Pagina() override { ++pagine; }
  void Carattere(const QString&) override {}
  bool Stampante() const override { return false; }
  int Righe_Pagina() const override { return 66; }
  std::array<int, 2> Margini() const override { return {0, 0}; }
};

// The timetable rows and Cod_Sede_Orari must carry the same code, or the modules given to the days
// would have no rows under the selected seat.
const QString Sede = QStringLiteral("T001");

class Foglio : public support::TestConAmbiente {
 protected:
  Stato_Stampa s;
  Uscita_Righe u;

  platform::db::Connessione& db() { return ambiente().connessione(); }
  // Times are stored as date-times on 1 January 1900, so only the hour part matters. The text must
  // have the form "08.00", with a dot; another form gives an invalid time.
  static QVariant ora(const char* t) {
    return QDateTime(QDate(1900, 1, 1), QTime::fromString(QString::fromLatin1(t), QStringLiteral("hh.mm")));
  }

  void SetUp() override {
    // The description is padded to 36 characters because the module's settings follow it in the
    // same field, starting at index 36. A shorter or longer padding would shift them all.
    db().execute(
        QStringLiteral("INSERT INTO tb_peo_orariom VALUES (?, 1, ?)"),
        {Sede, QStringLiteral("Fisso sei ore").leftJustified(36) + QStringLiteral("000nssssss2160")});
    db().execute(QStringLiteral("INSERT INTO tb_peo_orariom VALUES (?, 4, ?)"),
                 {Sede, QStringLiteral("Flessibile").leftJustified(36) + QStringLiteral("001nsssssn1800")});
    // Weekdays run from 1 for Sunday, so 2 to 7 are Monday to Saturday and Sunday has no timetable
    // row. 08.00 to 14.00 makes the 360 minutes a day that the expected balances rest on.
    for (int g = 2; g <= 7; ++g)
      db().execute(QStringLiteral("INSERT INTO tb_peo_orario VALUES (?, 1, ?, ?, ?, ?, ?)"),
                   {Sede, g, ora("08.00"), ora("14.00"), ora("00.00"), ora("00.00")});
    // TRIP is the code that Cod_Rip_Com names below as the rest day, and mese() puts it on day 12
    // and TFER on day 13. The description stored here is the text looked for in the row of day 12.
    db().execute(
        QStringLiteral("INSERT INTO tb_per_assen (fs_assen_cod, fs_assen_desc, fs_assen_c_tot) VALUES "
                       "('TRIP', 'Riposo compensativo', 'RCO'), ('TFER', 'Ferie', 'CO')"));
    engine::Stato_QVORSTFP& m = s.m;
    m.Cod_Sede_Orari = Sede;
    m.Cod_Rip_Com = QStringLiteral("TRIP");
    m.Anno_Sel = QStringLiteral("2024");
    // Months count from 0, so 2 is March and the April test uses 3. Month and year are set before
    // Crea_Giorni_Mese, which is called again whenever the month changes.
    m.Mese_Sel = 2;  // March
    m.Data_Stampa = QStringLiteral("05/04/2024");
    m.Data_In_Lett = QStringLiteral("20230901");
    engine::Crea_Tot_Giorni_Mesi(m);
    engine::Leggi_Giorni_Festivi(ambiente(), m);
    engine::Crea_Giorni_Mese(ambiente(), m);
    m.fs_dip_id = QStringLiteral("920001");
    m.fs_dip_cogn = QStringLiteral("BIANCHI");
    m.fs_dip_nome = QStringLiteral("ANNA");
    // The second note holds only blanks on purpose, to show that such a note leaves no line on the
    // sheet.
    m.Parametri_Form = QStringList{QStringLiteral("Prima nota."), QStringLiteral("   "),
                                   QStringLiteral("Terza nota."), QStringLiteral("Quarta nota.")};
    s.Firma_Desc = QStringLiteral("IL DIRETTORE DEI S.G.A.");
    s.Firma_Nome = QStringLiteral("Maria Rossi");
    s.Fine_gg_Stampa = 31;
    // Comes last because mese() reads the weekdays in Calendario_Mese, which the calendar calls
    // above have to fill first.
    mese();
  }

  // March 2024: six hours a working day, a permit, overtime, a rest day, a leave day.
  void mese() {
    engine::Stato_QVORSTFP& m = s.m;
    // The tables are emptied before they are filled, so a second call in the same test starts from
    // the same month instead of adding to the old one.
    engine::Azzera_Tabelle_Dipendente(m);
    for (int g = 1; g <= 31; ++g) {
      // Days index the tables directly from 1. Day 10 is a Sunday without a module, and the sheets
      // that expect no messages show that this alone raises none.
      m.Modulo_Giorno[size_t(g)] = g == 10 ? 0 : 1;
      const int settimana = m.Calendario_Mese[size_t(g)].giorno_settimana;
      // Besides the five Sundays, days 12, 13 and 20 stay without minutes: the first two receive
      // an absence code below, the third has neither work nor absence. That leaves 23 days of 360
      // minutes.
      if (settimana != 1 && g != 12 && g != 13 && g != 20) m.Minuti_Giorno[size_t(g)][0] = 360;
    }
    // Day 5 has 30 minutes of permit and day 6 has 60 of overtime, which lifts its worked minutes
    // from 360 to 420. With the 360 of the rest day they give the closing balance: 60 - 30 - 360 =
    // -330. The minutes of days 7 and 8 do not enter it.
    m.Minuti_Giorno[5][2] = 30;
    m.Minuti_Giorno[5][11] = -30;
    m.Minuti_Giorno[6][4] = 60;
    m.Minuti_Giorno[6][0] = 420;
    m.Minuti_Giorno[6][11] = 60;
    m.Minuti_Giorno[7][9] = 120;
    m.Minuti_Giorno[8][6] = 90;
    m.Assenza_Giorno[12] = QStringLiteral("TRIP");
    m.Assenza_Giorno[13] = QStringLiteral("TFER");
    // Four different values, so two counters printed in each other's place would change the stored
    // sheet.
    m.Contatori_Totali[1] = 3;
    m.Contatori_Totali[2] = 1;
    m.Contatori_Totali[3] = 2;
    m.Contatori_Totali[4] = 4;
  }

  // Every line ends with CR LF, the last one too, and the encoding is that of the stored files, so
  // the comparison works on bytes and also covers the accented letters.
  static QByteArray file(const QStringList& righe) {
    QByteArray b;
    for (const QString& r : righe) b += platform::text::toWindows1252(r) + "\r\n";
    return b;
  }
  // Returns void because the ASSERT macros need it; a failed one leaves this helper, not the test
  // that called it. With the variable set the sheet is written and nothing is compared.
  static void confrontaOro(const QString& nome, const QStringList& righe) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/attendance/fogli");
    const QString percorso = cartella + QLatin1Char('/') + nome;
    const QByteArray ottenuto = file(righe);
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(cartella);
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(ottenuto);
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    // Splitting on LF alone keeps the CR at the end of each piece, so a changed line ending fails
    // too. value() gives an empty text past the end, which lets the loop run over the longer list
    // and report the first line that differs.
    const QList<QByteArray> attese = in.readAll().split('\n');
    const QList<QByteArray> ottenute = ottenuto.split('\n');
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i).toStdString(), ottenute.value(i).toStdString())
          << nome.toStdString() << " riga " << i + 1;
  }
  // Gives an empty string when no line starts that way, which is how the tests check that a line
  // was left out.
  QString riga(const QString& inizio) const {
    for (const QString& r : u.righe)
      if (r.startsWith(inizio)) return r;
    return {};
  }
  // Opening and closing balance start with the same words, so they are told apart by order: 0 is
  // the opening of the first sheet collected, 1 its closing. Lines of a later sheet follow unless
  // righe is cleared.
  QStringList righeSaldo() const {
    QStringList r;
    for (const QString& l : u.righe)
      if (l.startsWith(QStringLiteral("  Totale Minuti Servizio prestato in più:"))) r << l;
    return r;
  }
};

TEST_F(Foglio, ContandoLeTimbratureConFerieENote) {
  s.m.Conta_Timb = true;
  s.m.Stampa_Riepilogo_Ferie = true;
  s.m.St_Note = true;
  s.m.Progressivi_Mese[2] = 130;  // opening balance -130
  s.m.Progressivi_Mese[9] = 75;
  s.m.Minuti_Detratti = 90;
  // Starts at a value the print does not give back, so the 0 expected afterwards must have been
  // written by the call.
  int flag = -1;
  Stampa_Foglio_Presenza(ambiente(), s, u, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(u.pagine, 0);
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  confrontaOro(QStringLiteral("foglio_timbrature.txt"), u.righe);

  // Independent checks: the widths of the column titles and of the day rows.
  ASSERT_GE(u.righe.size(), 50);
  EXPECT_EQ(u.righe[14].size(), 132);
  EXPECT_EQ(u.righe[15].size(), 127);
  // The row of day g is at index 17 + g - 1, so the 31 days take indexes 17 to 47; the size check
  // above keeps these reads inside the list.
  for (int i = 17; i < 17 + 31; ++i) EXPECT_EQ(u.righe[i].size(), 132) << u.righe[i].toStdString();
  // 130 minutes are 2 hours and 10 minutes. The (*) at the end refers to the line beginning with
  // the same mark, checked below, where 90 minutes become 1.5 hours.
  EXPECT_EQ(
      righeSaldo().value(0),
      QStringLiteral("  Totale Minuti Servizio prestato in più: -130 (Giorni: 0 Ore: 2 Minuti: 10)(*)"));
  // The rest day takes the six scheduled hours in the rest column.
  EXPECT_TRUE(u.righe[17 + 11].contains(QLatin1String("Riposo compensativo")));
  // Day 12 has no minutes of its own in the tables, so this 360 can only come from the timetable
  // of its weekday, 08.00 to 14.00.
  EXPECT_EQ(u.righe[17 + 11].mid(37, 9), QStringLiteral("      360"));
  // The third and fourth notes only under a negative balance; a blank note never.
  EXPECT_FALSE(riga(QStringLiteral("  Terza nota.")).isEmpty());
  EXPECT_FALSE(
      riga(QStringLiteral("  (*) - Detratte n. 1.5 ore retribuite nel mese (pari a minuti 90).")).isEmpty());
  // The sheet closes with three signature lines, counted from the end because the lines before
  // them vary with the options: the titles, the names, then the rule to sign on.
  const QString firme = u.righe[u.righe.size() - 3];
  EXPECT_EQ(firme.indexOf(QLatin1String("PER NOTIFICA")), 15);
  EXPECT_EQ(firme.indexOf(QLatin1String("PER PRESA VISIONE")), 90);
  EXPECT_EQ(u.righe.last().indexOf(QLatin1Char('_')), 87);
  EXPECT_EQ(u.righe[u.righe.size() - 2].indexOf(QLatin1String("BIANCHI ANNA")), 90);
}

TEST_F(Foglio, SenzaContareLeTimbrature) {
  s.m.Conta_Timb = false;
  s.m.Progressivi_Mese[4] = 400;  // opening balance 400
  int flag = -1;
  Stampa_Foglio_Presenza(ambiente(), s, u, flag);
  EXPECT_EQ(flag, 0);
  confrontaOro(QStringLiteral("foglio_orario.txt"), u.righe);
  // A day is worth 360 minutes here, so 400 is one day, no hours and 40 minutes.
  EXPECT_EQ(righeSaldo().value(0),
            QStringLiteral("  Totale Minuti Servizio prestato in più:  400 (Giorni: 1 Ore: 0 Minuti: 40)"));
  EXPECT_TRUE(u.righe[14].contains(QLatin1String("ORARIO ")));
  EXPECT_TRUE(u.righe[15].contains(QLatin1String("GIORNAL")));
  EXPECT_TRUE(riga(QStringLiteral("  Prima nota.")).isEmpty());
  EXPECT_TRUE(riga(QStringLiteral("  Totale Ferie")).isEmpty());
}

TEST_F(Foglio, IlSaldoZeroEIlSecondoFoglioDellaCorsa) {
  int flag = -1;
  Stampa_Foglio_Presenza(ambiente(), s, u, flag);
  EXPECT_EQ(righeSaldo().value(0),
            QStringLiteral("  Totale Minuti Servizio prestato in più:    0 (Giorni: 0 Ore: 0 Minuti: 0)"));
  // Closing: 60 overtime - 30 permit - 360 rest.
  EXPECT_EQ(righeSaldo().value(1),
            QStringLiteral("  Totale Minuti Servizio prestato in più: -330 (Giorni: 0 Ore: 5 Minuti: 30)"));
  // The next sheet of the run starts on a page of its own.
  mese();
  // State and output are those of the first sheet; the page is asked for between two sheets, not
  // before the first, which is why the count is 1 and not 2.
  Stampa_Foglio_Presenza(ambiente(), s, u, flag);
  EXPECT_EQ(u.pagine, 1);
}

TEST_F(Foglio, SenzaModuloSiFermaDopoCinqueRighe) {
  for (int g = 1; g <= 31; ++g) s.m.Modulo_Giorno[size_t(g)] = 0;
  // The answer is prepared before printing, since the message comes up during the call. Its text
  // holds the number of the module that was not found.
  host().answerMessage(platform::mb::Ok, QStringLiteral("<0>"));
  int flag = 0;
  Stampa_Foglio_Presenza(ambiente(), s, u, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(u.righe.size(), 5);
  EXPECT_EQ(u.righe[1], QStringLiteral("  FOGLIO DI PRESENZA DEL MESE DI MARZO 2024"));
  EXPECT_EQ(u.righe[3], QStringLiteral("  920001 - BIANCHI ANNA"));
}

TEST_F(Foglio, UnRiposoSenzaModuloTrovatoNonFaContareIlFoglioComeNonStampato) {
  // The rest day looks back to day 11, whose module does not exist: the sheet is still whole.
  s.m.Modulo_Giorno[11] = 9;
  host().answerMessage(platform::mb::Ok, QStringLiteral("<9>"));
  int flag = -1;
  Stampa_Foglio_Presenza(ambiente(), s, u, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(u.righe.last().count(QLatin1Char('_')), 28);
}

TEST_F(Foglio, IProgressiviSalvatiPassanoAlMeseDopo) {
  s.m.Ok_Da_Contatori = true;
  int flag = -1;
  Stampa_Foglio_Presenza(ambiente(), s, u, flag);
  // Taken before righe is cleared below. After that, index 0 is April's opening balance, which
  // must repeat this line although the employee's tables were emptied in between.
  const QString chiusura = righeSaldo().value(1);
  // April from March's totals.
  s.m.Mese_Sel = 3;
  engine::Crea_Giorni_Mese(ambiente(), s.m);
  engine::Azzera_Tabelle_Dipendente(s.m);
  for (int g = 1; g <= 30; ++g) s.m.Modulo_Giorno[size_t(g)] = 1;
  s.Fine_gg_Stampa = 30;
  u.righe.clear();
  Stampa_Foglio_Presenza(ambiente(), s, u, flag);
  EXPECT_EQ(u.righe[1], QStringLiteral("  FOGLIO DI PRESENZA DEL MESE DI APRILE 2024"));
  EXPECT_EQ(righeSaldo().value(0), chiusura);
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Foglio, UnServizioCheFinisceNelMeseFermaIGiorni) {
  // Day 14 is the last one printed, at index 17 + 13 = 30; a row of asterisks as wide as a day row
  // follows it.
  s.Fine_gg_Stampa = 14;
  int flag = -1;
  Stampa_Foglio_Presenza(ambiente(), s, u, flag);
  EXPECT_TRUE(u.righe[17 + 13].startsWith(QLatin1String("  14 GIO.")));
  EXPECT_EQ(u.righe[17 + 14], QString(132, QLatin1Char('*')));
}

}  // namespace

namespace {

// On the printer a sheet longer than the page goes on to the next sheet of paper instead of
// running off its foot; the lines are those of the sheet as the text file has them.
TEST_F(Foglio, SullaStampanteIlFoglioPiuLungoDellaPaginaProsegueSulFoglioDopo) {
  // The printer is written to the settings before Imposta_Stampante is called, and the device type
  // is set before the device is opened.
  platform::ini::writeString(shell::File_Ini_Locale(ambiente()), QStringLiteral("STAMPANTE"),
                             QStringLiteral("Printer"), QStringLiteral("Segreteria,CUPS,Segreteria"));
  QString descrizione;
  output::Imposta_Stampante(ambiente(), descrizione);
  output::dispositivo(ambiente()).Tipo_Dispositivo = output::Dispositivo_Stampante;
  int risposta = 0;
  ASSERT_EQ(output::Init_Dispositivo(ambiente(), 132, risposta,
                                     {.Nome_File_Proposto = {},
                                      .Titolo = QStringLiteral("STAMPA FOGLI PRESENZA"),
                                      .Solo_Testo = true,
                                      .Continua_Su_Nuova_Pagina = true}),
            0);
  // The same settings as the test that counts the punches, because the paper is compared with that
  // test's stored sheet.
  s.m.Conta_Timb = true;
  s.m.Stampa_Riepilogo_Ferie = true;
  s.m.St_Note = true;
  s.m.Progressivi_Mese[2] = 130;
  s.m.Progressivi_Mese[9] = 75;
  s.m.Minuti_Detratti = 90;
  Uscita_Dispositivo stampante(ambiente());
  int flag = -1;
  Stampa_Foglio_Presenza(ambiente(), s, stampante, flag);
  EXPECT_EQ(flag, 0);
  output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));

  QFile oro(QStringLiteral(BRONDAL_TEST_DATA "/attendance/fogli/foglio_timbrature.txt"));
  ASSERT_TRUE(oro.open(QIODevice::ReadOnly));
  // The file ends with CR LF, so the split leaves one empty piece at the end, which is dropped.
  // The sheet must then be longer than a page, or nothing would go on to a second one.
  QStringList attese = platform::text::fromWindows1252(oro.readAll()).split(QStringLiteral("\r\n"));
  attese.removeLast();
  ASSERT_GT(attese.size(), output::Righe_Stampabili(host().recordingPrinter()));
  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 1);
  EXPECT_TRUE(documenti.first().ended);
  const auto& pagine = documenti.first().pages;
  ASSERT_EQ(pagine.size(), 2);
  // The pages are joined in order, so a line lost or printed twice at the page change would show
  // up in the comparison.
  QStringList stampate;
  for (const auto& pagina : pagine)
    for (qsizetype i = 0; i < pagina.size(); ++i) {
      // Six lines to the inch from the top of each sheet.
      EXPECT_NEAR(pagina.at(i).y * 6, double(i), 1e-9);
      stampate << pagina.at(i).text;
    }
  // Blank lines are not drawn: compare the lines that hold something.
  attese.removeAll(QString());
  QStringList piene;
  for (const QString& r : attese)
    if (!r.trimmed().isEmpty()) piene << r;
  QStringList stampatePiene;
  for (const QString& r : stampate)
    if (!r.trimmed().isEmpty()) stampatePiene << r;
  EXPECT_EQ(stampatePiene, piene);
  // The first page must be full: the change comes when the paper is used up, not earlier.
  EXPECT_EQ(pagine.at(0).size(), output::Righe_Stampabili(host().recordingPrinter()));
}

}  // namespace

namespace {

// A number written into a sheet's line in place is the text the number and width give on their own:
// the blank or minus before the digits, blanks before a short one, the last characters of a long one.
TEST(NumeriFoglio, IlNumeroAccodatoEQuelloDellaSuaCella) {
  // The cut keeps the right-hand end, so -130 in three places loses its minus and 99 in one place
  // is "9". LLONG_MIN is there because its positive value does not fit in a long long.
  const struct {
    long long numero;
    int larghezza;
    const char* atteso;
  } casi[] = {{0, 3, "  0"},
              {5, 2, " 5"},
              {12, 2, "12"},
              {-7, 3, " -7"},
              {-130, 3, "130"},
              {123456, 9, "   123456"},
              {99, 1, "9"},
              {-1, 2, "-1"},
              {360, 5, "  360"},
              {LLONG_MIN, 9, "854775808"},
              {LLONG_MAX, 21, "  9223372036854775807"}};
  for (const auto& c : casi) {
    // The line already holds text, which must stay untouched: the width belongs to the number, not
    // to the whole line.
    QString riga = QStringLiteral("ab");
    Accoda_Numero_A_Destra(riga, c.numero, c.larghezza);
    EXPECT_EQ(riga, QStringLiteral("ab") + QString::fromLatin1(c.atteso)) << c.numero << " " << c.larghezza;
    EXPECT_EQ(riga.mid(2), A_Destra(Testo_Numero(c.numero), c.larghezza)) << c.numero << " " << c.larghezza;
  }
  // With no width or a negative one, only agreement with A_Destra is asked for.
  for (const int larghezza : {0, -1}) {
    QString riga = QStringLiteral("ab");
    Accoda_Numero_A_Destra(riga, 42, larghezza);
    EXPECT_EQ(riga, QStringLiteral("ab") + A_Destra(Testo_Numero(42), larghezza));
  }
}

}  // namespace
