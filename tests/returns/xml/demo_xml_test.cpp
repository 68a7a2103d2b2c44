// The EMENS and UniEmens writers over the demo database with the monthly returns' rows: the TFR
// periods its rows imply, and the individual files, well formed, with a declaration for each
// employee of the month.

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "prova_xml.h"
#include "returns/monthly/denuncia_emens.h"
#include "returns/monthly/periodi_tfr.h"
#include "returns/monthly/scrittore_emens.h"
#include "support/ambiente_prova.h"
#include "voved/demo.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {
namespace demo_xml_test {

using namespace returns::monthly;

// The options decide which rows the demo database is built with, so a fixture has to pass them to
// its base class constructor; conAccessorie further down starts from this same set.
voved::OpzioniDemo conDenunce() {
  voved::OpzioniDemo o;
  o.denunceMensili = true;
  return o;
}

// The tests' fixed day is 15/01/2025: the demo's rows are of December 2024.
const QString kAnno = QStringLiteral("2024");
// Kept as text because they go unchanged into the choices and the row keys. The same month is also
// given as Mese_Indice, which counts from zero: "12" here goes with 11 there, and the two must
// move together.
const QString kMese = QStringLiteral("12");

// Reads the demo rows through the production functions. GoogleTest builds a new fixture for each
// test, so what one test writes or leaves in salta does not reach the next.
class DemoXml : public support::TestConAmbiente {
 protected:
  DemoXml() : TestConAmbiente(conDenunce()) {}

  // Asks for the TFR periods of one employee's December row. The work type chooses the form of the
  // result: with 4 a period is its two dates joined without a separator, with 2 it is a longer
  // record that ends with a service code. The pay list is handed back when the caller gives a
  // pointer for it.
  QStringList periodi(const char* dip, int lavoro, bool utente = false, QList<double>* paghe = nullptr) {
    Scelte_Periodi_Tfr s;
    s.Tipo_Lavoro = lavoro;
    s.Anno_Ril = kAnno;
    s.Mese_Ril = kMese;
    s.Serv_Utente = utente;
    s.Dip_Riga = QString::fromLatin1(dip);
    s.Anno_Riga = kAnno;
    s.Mese_Riga = kMese;
    s.Strl_Riga = QStringLiteral("0001");
    QStringList serv;
    QList<double> ret;
    // Reset before the call, so that the 0 or 1 a test finds afterwards was set by this reading
    // and is not left from the one before.
    salta = -1;
    Leggi_Dettagli_TFR(ambiente(), s, salta, serv, ret, QString::fromLatin1(dip));
    if (paghe != nullptr) *paghe = ret;
    return serv;
  }
  // Gives an empty string when the employee has no row. The caller that counts the declarations
  // first requires 16 characters, so a missing employee stops the test there.
  QString codiceFiscale(const char* dip) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT fs_dip_cod_fisc FROM tb_cnl_dip WHERE fs_dip_id = ?"), {QString::fromLatin1(dip)});
    return rs.eof() ? QString() : rs.text(QStringLiteral("fs_dip_cod_fisc"));
  }
  // Holds the outcome of the latest call to periodi: 0 when periods were found, 1 for the employee
  // without them. A test must read it before asking for another employee.
  int salta = -1;
};

// The same employees are read in the short form (4) and in the long one (2), because the form
// decides whether neighbouring rows are merged: the mixed part-timer gives one period in the first
// and two in the second.
TEST_F(DemoXml, IPeriodiDelMeseDalleRigheTfr) {
  // Full time: the two rows of the month continue each other; the user's row counts only when asked.
  EXPECT_EQ(periodi(voved::kDemoXmlPieno, 4), QStringList{QStringLiteral("01/12/202431/12/2024")});
  EXPECT_EQ(salta, 0);
  // With the user's rows counted, the month no longer comes out as one period. The size is checked
  // loosely, but the period from the 20th to the 22nd has to be there as a period of its own.
  const QStringList conUtente = periodi(voved::kDemoXmlPieno, 4, true);
  EXPECT_GT(conUtente.size(), 1);
  EXPECT_TRUE(conUtente.contains(QStringLiteral("20/12/202422/12/2024")));
  // Horizontal part time: two rows that do not continue each other.
  EXPECT_EQ(periodi(voved::kDemoXmlOrizzontale, 4),
            (QStringList{QStringLiteral("01/12/202410/12/2024"), QStringLiteral("14/12/202431/12/2024")}));
  // Long form: the service code of each row ("09", "14", "10", "04" otherwise) closes the record.
  QList<double> paghe;
  // The pay list must have one figure for each period, two here, since a caller pairs them by
  // position.
  const QStringList orizzontale = periodi(voved::kDemoXmlOrizzontale, 2, false, &paghe);
  // An assertion, not an expectation: the lines below index the list and must not run on a shorter
  // one.
  ASSERT_EQ(orizzontale.size(), 2);
  EXPECT_EQ(paghe.size(), 2);
  EXPECT_TRUE(orizzontale[0].endsWith(QStringLiteral("04"))) << orizzontale[0].toStdString();
  EXPECT_TRUE(orizzontale[1].endsWith(QStringLiteral("09"))) << orizzontale[1].toStdString();
  const QStringList verticale = periodi(voved::kDemoXmlVerticale, 2);
  ASSERT_EQ(verticale.size(), 3);
  EXPECT_TRUE(verticale[0].endsWith(QStringLiteral("14"))) << verticale[0].toStdString();
  EXPECT_TRUE(verticale[1].endsWith(QStringLiteral("10"))) << verticale[1].toStdString();
  EXPECT_TRUE(verticale[2].endsWith(QStringLiteral("04"))) << verticale[2].toStdString();
  // The joined list has 2 + 3 = 5 records. Their length stays 39 whatever the service code, and a
  // reader that cuts them by position depends on it.
  for (const QString& p : orizzontale + verticale) EXPECT_EQ(p.size(), 39) << p.toStdString();
  // Mixed part time: one period on the short form, two on the long one (the hours change).
  EXPECT_EQ(periodi(voved::kDemoXmlMisto, 4), QStringList{QStringLiteral("01/12/202431/12/2024")});
  EXPECT_EQ(periodi(voved::kDemoXmlMisto, 2).size(), 2);
  // The substitute paid without TFR periods has none.
  EXPECT_TRUE(periodi(voved::kDemoXmlSupplente, 4).isEmpty());
  EXPECT_EQ(salta, 1);
}

// The calendar has one character per day, the 1st of the month at index 0. The test hands it over
// full of "S" and looks at which days come back as "A", so an absence that must not cut leaves the
// string as it was.
TEST_F(DemoXml, LAssenzaACavalloDelMeseELeAssenzeCheLascianoIlLavoro) {
  QString calendario(31, QLatin1Char('S'));
  Tratta_Assenze_Dip(ambiente(), QString::fromLatin1(voved::kDemoXmlPieno), QStringLiteral("01/12/2024"),
                     QStringLiteral("31/12/2024"), calendario);
  // The sickness from 28 November to 2 December cuts the first two days; the "RFS" of the 9th does not.
  EXPECT_EQ(calendario, QStringLiteral("AA") + QString(29, QLatin1Char('S')));
  // A new string for each employee: the function changes the one it is given, so reusing the first
  // would carry its two "A" into this check.
  QString orizzontale(31, QLatin1Char('S'));
  Tratta_Assenze_Dip(ambiente(), QString::fromLatin1(voved::kDemoXmlOrizzontale), QStringLiteral("01/12/2024"),
                     QStringLiteral("31/12/2024"), orizzontale);
  EXPECT_EQ(orizzontale, QString(31, QLatin1Char('S')));
  QString verticale(31, QLatin1Char('S'));
  Tratta_Assenze_Dip(ambiente(), QString::fromLatin1(voved::kDemoXmlVerticale), QStringLiteral("01/12/2024"),
                     QStringLiteral("31/12/2024"), verticale);
  // 22 + 2 + 7 = 31 characters: the absence falls on the 23rd and 24th, at indexes 22 and 23.
  EXPECT_EQ(verticale, QString(22, QLatin1Char('S')) + QStringLiteral("AA") + QString(7, QLatin1Char('S')));
}

// Runs the writer as a month's scan would: open a sequence, write its declarations, close it. The
// files are then read back from disk. Employees of kinds 0 and 1 share the CO file, the
// collaborators of kind 3 have the CE file, and the counts at the end prove that nobody is lost,
// doubled or put into the wrong one.
TEST_F(DemoXml, IFileIndividualiDelMeseSonoBenFormatiEDichiaranoOgniDipendente) {
  QString istituto;
  QString mittente;
  {
    // The institute and the sender are the first ones the demo holds, taken in key order so that
    // the choice is the same at each run.
    platform::db::Recordset rs =
        ambiente().connessione().query(QStringLiteral("SELECT fs_user_id FROM tb_usr_user ORDER BY fs_user_id"));
    ASSERT_FALSE(rs.eof());
    istituto = rs.text(QStringLiteral("fs_user_id"));
    platform::db::Recordset d =
        ambiente().connessione().query(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip ORDER BY fs_dip_id"));
    ASSERT_FALSE(d.eof());
    mittente = d.text(QStringLiteral("fs_dip_id"));
  }
  Scelte_Emens s;
  s.Tipo_Lavoro = 4;
  s.UniEmens_Ind = true;
  s.Composizione_Denuncia = QStringLiteral("CP");
  // The folder ends with a backslash, as a Windows path typed by a user would, while the files are
  // looked for further down with forward slashes.
  s.Path_Files = prova.cartella() + QStringLiteral("/EXPORT\\");
  s.Mese_Indice = 11;
  s.Anno_Sel = kAnno;
  s.Istituto = istituto;
  s.Mittente = mittente;
  s.Posizioni_Inps[0] = {QStringLiteral("5401234567"), QStringLiteral("5400"), QString(), QString(), QString(), QString()};
  s.Tipo_Contribuzione = QStringLiteral("71");
  s.Cf_Brondal = QStringLiteral("01234567897");
  s.Cod_Fis_Scuola = QStringLiteral("80000000002");
  s.Titolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI");
  Dati_Denunce d;
  d.Giorni_Mese = 31;
  // One digit per day, Monday 1 to Sunday 7. The loop ends when the date passes into January, so
  // there are 31 digits, and the first is 7 because 1 December 2024 is a Sunday.
  for (QDate g(2024, 12, 1); g.month() == 12; g = g.addDays(1)) d.Giorni_Settimana_Mese += QString::number(g.dayOfWeek());
  d.Festivi_Mese = QString(31, QLatin1Char('0'));
  // Index 24 is the 25th and index 25 the 26th, the two holidays of the month that are marked.
  d.Festivi_Mese[24] = QLatin1Char('1');
  d.Festivi_Mese[25] = QLatin1Char('1');
  d.Nome_Mese = QStringLiteral("DICEMBRE");
  d.Anno_Ril = kAnno;
  d.Mese_Ril = kMese;
  d.Letture.Anno_Sel = kAnno;
  d.Letture.Anno_Ril = kAnno;
  d.Letture.Mese_Ril = kMese;
  Tabella_Totali_DM10 totali{};
  const Vocabolario_Emens vocabolario =
      Vocabolario_Emens::Leggi(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"));

  // The figures a listing line would have gathered before the declaration is written. The
  // percentage has two implied decimals: 6667 stands for 66.67.
  struct Denuncia {
    int TpSer;
    const char* dip;
    double giorniPieno, giorniPart, ore, percentuale;
  };
  // The order matters. The first row of kind 0 opens the CO file and the first of kind 3 the CE
  // file, and the substitute comes before the employee without days, as the messages prepared
  // below expect.
  const Denuncia denunce[] = {{0, voved::kDemoXmlPieno, 26, 0, 0, 0},
                              {1, voved::kDemoXmlOrizzontale, 0, 24, 66, 6667},
                              {1, voved::kDemoXmlVerticale, 0, 26, 70, 5000},
                              {1, voved::kDemoXmlMisto, 0, 26, 64, 5833},
                              {0, voved::kDemoXmlSupplente, 8, 0, 0, 0},
                              {0, voved::kDemoXmlSenzaGiorni, 0, 0, 0, 0},
                              {3, voved::kDemoXmlCollaboratore, 0, 0, 0, 0},
                              {3, voved::kDemoXmlCollaboratoreSenzaInps, 0, 0, 0, 0}};
  // The substitute is paid for days without weeks of service, the last employee for no day: each
  // is told, and the days asked.
  host().answerMessage(platform::mb::Ok, QStringLiteral("in assenza di settimane lavorate"));
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("I <giorni inps> risultano uguali a Zero. Correggere nella videata che segue."));
  QList<int> dialoghi;
  {
    // The writer and the declarations live in this block, so both are gone before the files are
    // read back.
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    // Stands in for the dialogue. Its mode is noted for the count at the end; a blank text is
    // answered with 08 days, and a text that already holds something is confirmed as it stands.
    Denunce_Emens dichiarazioni(ambiente(), d, [&dialoghi](int modo, Scambio_Dialogo_Cococo& sc) {
      dialoghi << modo;
      if (sc.Testo.trimmed().isEmpty()) sc.Testo = QStringLiteral("08");
    });
    // A record read by position, so its blanks count. The two dates, joined, are the first and the
    // last day of the month.
    dichiarazioni.Record_Collaboratore = QStringLiteral("1105   01/12/202431/12/20243372");
    // The writer calls back here for the body of a declaration. The lambda holds dichiarazioni by
    // reference, so the object must stay alive for as long as the writer is used.
    w.Imposta_Denuncia([&dichiarazioni](Scrittore_Emens& sw, int TpSer, const QString& dip, Righe_Xml& r) {
      dichiarazioni(sw, TpSer, dip, r);
    });
    bool co = false;
    bool ce = false;
    for (const Denuncia& x : denunce) {
      // A reference to the flag of the sequence this kind belongs to, so that setting it below
      // marks the right file as open.
      bool& aperta = x.TpSer == 3 ? ce : co;
      if (!aperta) {
        ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Apertura, x.TpSer, {}));
      }
      aperta = true;
      // Must come before the figures are set. They are kept by service kind, and amounts left at
      // index 0 would still be there when an employee of kind 1 is declared.
      Erase_Vettori(dichiarazioni.Emens);
      dichiarazioni.Emens.Imponibili_Emens[std::size_t(x.TpSer)] = 1500;
      dichiarazioni.Emens.Contributi_Emens[std::size_t(x.TpSer)] = 360;
      dichiarazioni.Emens.Orario_Emens = {x.giorniPieno, x.giorniPart, x.ore, 36, x.percentuale};
      ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Denuncia, x.TpSer, QString::fromLatin1(x.dip)));
    }
    // One closing call for each sequence opened above; the CO file, which also holds kind 1, is
    // closed through kind 0.
    ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Chiusura, 3, {}));
    ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Chiusura, 0, {}));
  }
  const QString cartella = prova.cartella() + QStringLiteral("/EXPORT/UniEMensInd/");
  const QString fileCo = cartella + QStringLiteral("UniEmensInd_CP_CO_12_2024.xml");
  const QString fileCe = cartella + QStringLiteral("UniEmensInd_CE_12_2024.xml");
  for (const QString& f : {fileCo, fileCe}) {
    const QByteArray byte = prova_xml::Leggi(f);
    prova_xml::ControllaStruttura(byte);
    EXPECT_TRUE(prova_xml::XmlBenFormato(f)) << f.toStdString();
  }
  const QByteArray co = prova_xml::Leggi(fileCo);
  const QByteArray ce = prova_xml::Leggi(fileCe);
  // Six rows of the table have kind 0 or 1; the two of kind 3 must not add to them.
  EXPECT_EQ(co.count("<DenunciaIndividuale>"), 6);
  for (const char* dip : {voved::kDemoXmlPieno, voved::kDemoXmlOrizzontale, voved::kDemoXmlVerticale,
                          voved::kDemoXmlMisto, voved::kDemoXmlSupplente, voved::kDemoXmlSenzaGiorni}) {
    const QString cf = codiceFiscale(dip);
    ASSERT_EQ(cf.size(), 16) << dip;
    EXPECT_EQ(co.count(QStringLiteral("<CFLavoratore>%1</CFLavoratore>").arg(cf).toLatin1()), 1) << dip;
  }
  for (const char* dip : {voved::kDemoXmlCollaboratore, voved::kDemoXmlCollaboratoreSenzaInps}) {
    const QString cf = codiceFiscale(dip);
    EXPECT_TRUE(ce.contains(cf.toLatin1())) << dip;
    EXPECT_FALSE(co.contains(cf.toLatin1())) << dip;
  }
  // One dialogue for each of the two messages prepared above. More would mean that another
  // employee's days were questioned.
  EXPECT_EQ(dialoghi.size(), 2);
  // The full-time employee's two continuing rows make one period: a day element for every day.
  EXPECT_GE(co.count("<Giorno "), 31);
}

}  // namespace demo_xml_test
}  // namespace

namespace {
namespace demo_xml_test {

// Built on conDenunce because the accessory rows are looked for in the same month as the monthly
// returns' rows.
voved::OpzioniDemo conAccessorie() {
  voved::OpzioniDemo o = conDenunce();
  o.competenzeAccessorie = true;
  return o;
}

// A fixture of its own, since the options are fixed when the database is built: the added rows
// would otherwise be there for the tests above too.
class DemoAccessorie : public support::TestConAmbiente {
 protected:
  DemoAccessorie() : TestConAmbiente(conAccessorie()) {}
};

// The demo's accessory pay: rows without INPS days and weeks, so of service kind 2 unless their INPS
// liquidation is one of ordinary pay (the arrears, "0005"); their declarations, written into the
// accessory position's own file, carry no weeks and no days.
TEST_F(DemoAccessorie, SenzaGiorniNeSettimaneInUnFileProprio) {
  // The liquidation codes that count as ordinary pay. A row with another code is taken as
  // accessory, even though neither kind of row has days or weeks here.
  const std::array<QString, 5> ordinarie = {QStringLiteral("0001"), QStringLiteral("0005"), QStringLiteral("0009"),
                                            QStringLiteral("0010"), QStringLiteral("0011")};
  QStringList accessorie;
  int ordinarieTrovate = 0;
  // A row with a null among the days or weeks is left out, because in SQL the sum is then null and
  // not 0. Year and month are written into the query and must follow kAnno and kMese if those
  // change.
  platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
      "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' AND fs_rst_mese = '12' AND fs_rst_strl_id = '4' "
      "AND fi_rst_g_inps + fi_rst_s_inps = 0 AND fdc_rst_ore_inps = 0 ORDER BY fs_rst_dip_id"));
  for (; !rs.eof(); rs.moveNext()) {
    Riga_Cedolino r{rs.text(QStringLiteral("fs_rst_dip_id")),  rs.text(QStringLiteral("fs_rst_anno")),
                    rs.text(QStringLiteral("fs_rst_mese")),    rs.text(QStringLiteral("fs_rst_istl_id")),
                    rs.text(QStringLiteral("fs_rst_strl_id")), rs.text(QStringLiteral("fs_rst_qual_id"))};
    Stato_Letture stato;
    stato.Anno_Ril = kAnno;
    stato.Mese_Ril = kMese;
    stato.Anno_Sel = kAnno;
    Importi_Riga p{};
    // Empty before the call, so the check below shows that Leggi_Ritenute did find a liquidation
    // for the row.
    QString liquidazione;
    Leggi_Ritenute(ambiente(), stato, r, p, liquidazione);
    EXPECT_FALSE(liquidazione.isEmpty()) << r.Dipendente.toStdString();
    if (std::find(ordinarie.begin(), ordinarie.end(), liquidazione) != ordinarie.end())
      ++ordinarieTrovate;
    else
      accessorie << r.Dipendente;
  }
  EXPECT_EQ(ordinarieTrovate, 1);
  // Stops the test on a wrong count, since the first of these employees is used below as the
  // sender.
  ASSERT_EQ(accessorie.size(), 3);
  EXPECT_TRUE(host().messages().empty());

  QString istituto;
  {
    platform::db::Recordset u =
        ambiente().connessione().query(QStringLiteral("SELECT fs_user_id FROM tb_usr_user ORDER BY fs_user_id"));
    ASSERT_FALSE(u.eof());
    istituto = u.text(QStringLiteral("fs_user_id"));
  }
  Scelte_Emens s;
  s.Tipo_Lavoro = 4;
  s.UniEmens_Ind = true;
  s.Composizione_Denuncia = QStringLiteral("CP");
  s.Path_Files = prova.cartella() + QStringLiteral("/EXPORT\\");
  s.Mese_Indice = 11;
  s.Anno_Sel = kAnno;
  s.Istituto = istituto;
  s.Mittente = accessorie.first();
  s.Posizioni_Inps[0] = {QStringLiteral("5401234567"), QStringLiteral("5400"), QString(), QString(), QString(), QString()};
  // The tests of the accessory file set its position; the demo leaves it empty.
  s.Posizioni_Inps[1] = {QStringLiteral("5401234568"), QStringLiteral("5400"), QString(), QString(), QString(), QString()};
  s.Titolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI");
  // Weekdays, holidays and month name stay empty, unlike in the full test above: declarations
  // without weeks and days have to come out without them.
  Dati_Denunce d;
  d.Giorni_Mese = 31;
  d.Anno_Ril = kAnno;
  d.Mese_Ril = kMese;
  Tabella_Totali_DM10 totali{};
  const Vocabolario_Emens vocabolario =
      Vocabolario_Emens::Leggi(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"));
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    // No question is expected, although the days paid are zero: a dialogue opened for accessory
    // pay fails the test.
    Denunce_Emens dichiarazioni(ambiente(), d, [](int, Scambio_Dialogo_Cococo&) { FAIL() << "dialog"; });
    w.Imposta_Denuncia([&dichiarazioni](Scrittore_Emens& sw, int TpSer, const QString& dip, Righe_Xml& r) {
      dichiarazioni(sw, TpSer, dip, r);
    });
    // One sequence, opened and closed with the accessory kind, which leads the writer to the CA
    // file and to the second INPS position.
    ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Apertura, Servizio_Accessorio, {}));
    for (const QString& dip : accessorie) {
      Erase_Vettori(dichiarazioni.Emens);
      dichiarazioni.Emens.Imponibili_Emens[Servizio_Accessorio] = 300;
      dichiarazioni.Emens.Contributi_Emens[Servizio_Accessorio] = 7.5;
      ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Denuncia, Servizio_Accessorio, dip));
    }
    ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Chiusura, Servizio_Accessorio, {}));
  }
  const QString file = prova.cartella() + QStringLiteral("/EXPORT/UniEMensInd/UniEmensInd_CP_CA_12_2024.xml");
  const QByteArray ca = prova_xml::Leggi(file);
  prova_xml::ControllaStruttura(ca);
  EXPECT_TRUE(prova_xml::XmlBenFormato(file));
  EXPECT_EQ(ca.count("<DenunciaIndividuale>"), 3);
  EXPECT_EQ(ca.count("<GiorniRetribuiti>0</GiorniRetribuiti>"), 3);
  EXPECT_FALSE(ca.contains("<Settimana>"));
  EXPECT_FALSE(ca.contains("<Giorno "));
  // The number set in slot 1. The ordinary position differs from it in the last digit, so a mix-up
  // of the two would show here.
  EXPECT_TRUE(ca.contains("<Matricola>5401234568</Matricola>"));
}

}  // namespace demo_xml_test
}  // namespace
