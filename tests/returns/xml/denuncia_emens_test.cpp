// The declarations of the EMENS and UniEmens files: weeks, days, days paid and their check, the
// collaborators' record, and the days kept in VOVED.

#include "returns/monthly/denuncia_emens.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "prova_xml.h"
#include "returns/monthly/campi_modello.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {
namespace denuncia_emens_test {

using namespace returns::monthly;
namespace mb = platform::mb;

// One digit per day, Monday 1 to Sunday 7, until the date leaves the month. March 2009 begins on a
// Sunday, so its string starts 7123456 and has 31 digits.
QString settimanaDelMese(int anno, int mese) {
  QString s;
  for (QDate d(anno, mese, 1); d.month() == mese; d = d.addDays(1)) s += QString::number(d.dayOfWeek());
  return s;
}

// One declaration to be written, with the figures corsa copies into the production structure. The
// employee is given in short form, "911", while the tables hold "00000911", so the runs also
// exercise the filling with zeros.
struct Denuncia {
  int TpSer;
  const char* dip;
  double imponibile;
  double contributi;
  double giorniPieno;
  double giorniPart;
  double ore;
  double percentuale;
};

// A small March 2009: one school, five employees, a few TFR rows and one absence. A test changes
// s, d, record or risposte first and then calls corsa, which reads them when it starts; the other
// helpers look at what the run left on disk and in the tables.
class DenunceEmens : public support::TestConAmbiente {
 protected:
  DenunceEmens() {
    esegui(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_mec, fs_user_tipo, fs_user_nome, fs_user_com_id, "
        "fs_user_cod_fis, fs_user_cap) VALUES ('IST901', 'PGIC90100X', 'ISTITUTO COMPRENSIVO', '', 'C901', "
        "'90000000001', '06100')");
    esegui(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_codcat) VALUES "
        "('C901', 'PERUGIA', 'PG', 'G478')");
    // The names are chosen for the file's rules: one has an apostrophe, to be escaped in XML, and
    // one first name is longer than its element can hold.
    esegui(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES "
        "('00000901', 'SEGRETI', 'SARA', 'SGRSRA70A41G478K'), "
        "('00000911', 'VERDI', 'LUCA', 'VRDLCU80A01G478Z'), "
        "('00000912', 'DELL''ORTO', 'ANNA MARIA GIOVANNA BEATRICE', 'DLLNNM81B41G478Y'), "
        "('00000913', 'BLU', 'PIO', 'BLUPIO75C01G478X'), "
        "('00000914', 'ROSA', 'RITA', 'RSORTI70A41G478Q')");
    // Employee 911 is in service the whole month; 912 has two periods of 2 + 5 = 7 days. The
    // others have no rows here, and a test that needs some adds them before its run.
    tfr("00000911", "2009-03-01", "2009-03-31", 31);
    tfr("00000912", "2009-03-05", "2009-03-06", 2);
    tfr("00000912", "2009-03-09", "2009-03-13", 5);
    // A single day of absence inside the full month, so that exactly one day of the calendar
    // differs from the working days around it.
    esegui(
        "INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_tot_ass) "
        "VALUES ('00000911', '2009-03-10', '2009-03-10', 'MAL')");
    s.Tipo_Lavoro = 4;
    s.UniEmens_Ind = true;
    s.Composizione_Denuncia = QStringLiteral("CP");
    s.Path_Files = prova.cartella() + QStringLiteral("/EXPORT\\");
    // Counted from zero: 2 is March, and must agree with the "03" given to d below.
    s.Mese_Indice = 2;
    s.Anno_Sel = QStringLiteral("2009");
    s.Istituto = QStringLiteral("IST901");
    s.Mittente = QStringLiteral("901");
    s.Posizioni_Inps[0] = {
        QStringLiteral("5401234567"), QStringLiteral("5400"), QString(), QString(), QString(), QString()};
    s.Tipo_Contribuzione = QStringLiteral("71");
    s.Cf_Brondal = QStringLiteral("01234567897");
    s.Cod_Fis_Scuola = QStringLiteral("80000000002");
    s.Titolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI");
    d.Giorni_Mese = 31;
    d.Giorni_Settimana_Mese = settimanaDelMese(2009, 3);
    d.Festivi_Mese = QString(31, QLatin1Char('0'));
    d.Nome_Mese = QStringLiteral("MARZO");
    d.Anno_Ril = QStringLiteral("2009");
    d.Mese_Ril = QStringLiteral("03");
    d.Letture.Anno_Sel = QStringLiteral("2009");
    d.Letture.Anno_Ril = QStringLiteral("2009");
    d.Letture.Mese_Ril = QStringLiteral("03");
    totali[4][5] = 500;
  }
  void esegui(const char* sql) { ambiente().connessione().execute(QString::fromUtf8(sql)); }
  // The year and month of the row are fixed at March 2009, so a test that moves to another month
  // finds no periods. The number of days is stored as passed and is not worked out from the dates.
  void tfr(const char* dip, const char* da, const char* a, int gg) {
    ambiente().connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
            "fs_triv_strl, fs_triv_liq, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg) VALUES "
            "(?, ?, '2009', '03', '0001', '0001', 'R', ?, ?, ?)"),
        {++id, QString::fromLatin1(dip), QString::fromLatin1(da), QString::fromLatin1(a), gg});
  }
  // The scan: the sequences opened at their first call, each declaration with the employee's
  // figures as the listing lines left them, then the sequences closed (unless the run stops
  // before: `chiudi` false).
  bool corsa(const QList<Denuncia>& denunce, bool chiudi = true) {
    // Writer and declarations are new at each run, while database, totals and output folder stay.
    // A second run in the same test therefore rewrites the files and meets the days the first one
    // stored.
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    // Plays the user. It notes the mode and the text offered, then replaces the text with the next
    // prepared answer; when none is left the text goes back unchanged, as if confirmed.
    Denunce_Emens dichiarazioni(ambiente(), d, [this](int modo, Scambio_Dialogo_Cococo& sc) {
      dialoghi << modo;
      testi << sc.Testo;
      if (!risposte.isEmpty()) sc.Testo = risposte.takeFirst();
    });
    dichiarazioni.Record_Collaboratore = record;
    w.Imposta_Denuncia([&dichiarazioni](Scrittore_Emens& sw, int TpSer, const QString& dip, Righe_Xml& r) {
      dichiarazioni(sw, TpSer, dip, r);
    });
    bool co = false;
    bool ce = false;
    for (const Denuncia& x : denunce) {
      // Kind 3 has its own sequence and the other kinds share the CO one, so a file is opened by
      // whichever of its kinds comes first.
      bool& aperta = x.TpSer == 3 ? ce : co;
      if (!aperta && !w.Scrivi_Files_Emens(Record_Apertura, x.TpSer, {})) return false;
      aperta = true;
      // Without this the amounts of the declaration before, kept under another service kind, would
      // stay beside the new ones.
      Erase_Vettori(dichiarazioni.Emens);
      dichiarazioni.Emens.Imponibili_Emens[std::size_t(x.TpSer)] = x.imponibile;
      dichiarazioni.Emens.Contributi_Emens[std::size_t(x.TpSer)] = x.contributi;
      dichiarazioni.Emens.Orario_Emens = {x.giorniPieno, x.giorniPart, x.ore, 36, x.percentuale};
      if (!w.Scrivi_Files_Emens(Record_Denuncia, x.TpSer, QString::fromLatin1(x.dip))) return false;
    }
    // Copied before the early return, so that a test can see the lines of a run that was never
    // closed.
    elenco = dichiarazioni.Elenco_Righe;
    if (!chiudi) return true;
    // Closes what was opened and nothing else. A run with collaborators alone has no CO sequence
    // to close.
    if (ce && !w.Scrivi_Files_Emens(Record_Chiusura, 3, {})) return false;
    if (co && !w.Scrivi_Files_Emens(Record_Chiusura, 0, {})) return false;
    return true;
  }
  // Reads a result by its path under the export folder. A file that was not written reads as the
  // text "<assente>", which a test can compare like any other content.
  QByteArray file(const char* nome) const {
    return prova_xml::Leggi(prova.cartella() + QStringLiteral("/EXPORT/") + QString::fromLatin1(nome));
  }
  // Byte for byte against the stored file, so that tabs, line ends and order count too. A
  // difference is reported without stopping the test, and the structure is still checked.
  void confronta(const char* nome, const char* golden) {
    const QByteArray scritto = file(nome);
    const QByteArray atteso = prova_xml::Golden(QString::fromLatin1(golden));
    if (scritto != atteso) {
      // What was written, beside the system's temporary files, to compare by hand.
      QFile f(QDir::temp().filePath(QStringLiteral("uniemens_scritto_") + QString::fromLatin1(golden)));
      if (f.open(QIODevice::WriteOnly)) f.write(scritto);
    }
    EXPECT_EQ(scritto, atteso) << golden;
    prova_xml::ControllaStruttura(scritto);
  }
  // The stored fields of employee 00000911's 10 March.
  int campiDelDieciMarzo() {
    // Counts the rows directly, without the production reader, because that would show one value
    // even if a field had been stored twice. In the table the month has two digits and the day
    // four.
    return ambiente()
        .connessione()
        .query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_st_mod_eme WHERE fs_stm_dip_id = '00000911' AND "
                              "fs_stm_mese = '03' AND fs_stm_key2 = '0010'"))
        .value(0)
        .toInt();
  }
  // Goes through the same key builder and reader as the program. A field that is not there gives
  // "<nessuno>", which cannot be confused with one stored empty.
  QString campoMemorizzato(const char* dip, const QString& mese, const QString& giorno,
                           const QString& campo) {
    QString v;
    const bool c =
        Leggi_Campo_UniEmens(ambiente(),
                             Chiave_Giorni_Uniemens(QStringLiteral("2009"), QStringLiteral("IST901"),
                                                    QString::fromLatin1(dip), mese, giorno, campo),
                             v);
    return c ? v : QStringLiteral("<nessuno>");
  }
  // Month and day are given without leading zeros, though the rows hold "03" and "0010": the key
  // has to come out the same. Field 1 is the day's number and field 2 its mark, "S" or "N".
  QString giornoMemorizzato(const char* dip, int giorno, int campo) {
    return campoMemorizzato(dip, QStringLiteral("3"), QString::number(giorno), QString::number(campo));
  }
  // The week a part-time employee's declaration stored (month and day "99", field 1).
  QString settimanaMemorizzata(const char* dip) {
    return campoMemorizzato(dip, QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("1"));
  }

  // Raised before each TFR row is inserted, so that the rows of one test have different keys.
  int id = 910000;
  Scelte_Emens s;
  Dati_Denunce d;
  Tabella_Totali_DM10 totali{};
  // The tests' own vocabulary names the elements by codes such as E054, which is why the checks
  // look for codes. A test that wants the real names replaces it before its run.
  Vocabolario_Emens vocabolario = prova_xml::Vocabolario();
  QString record = QStringLiteral("1105   01/03/200931/03/20093372");
  // The dialogues add up over the runs of a test and are not cleared by corsa, and the answers are
  // used up from the front. elenco, instead, is replaced by each run.
  QList<int> dialoghi;
  QStringList testi;
  QStringList risposte;
  QList<Riga_Elenco_UniEmens> elenco;
};

// One employee of each sort: full time, part time and collaborator. The first two end up in the CO
// file and the third in the CE file. The 7 days of 912 are those of the two TFR rows.
const QList<Denuncia> kMese = {{0, "911", 2000.5, 480.25, 26, 0, 0, 0},
                               {1, "912", 700, 168.1, 0, 7, 80, 5000},
                               {3, "913", 1000, 0, 0, 0, 0, 0}};

// The one test that compares whole files. It also follows the days from the calendar to the file
// and the table, then runs the month again over the rows already stored.
TEST_F(DenunceEmens, IndividualeCompleta) {
  ASSERT_TRUE(corsa(kMese));
  confronta("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml", "den_CP_CO_03_2009.xml");
  confronta("UniEMensInd/UniEmensInd_CE_03_2009.xml", "den_CP_CE_03_2009.xml");
  EXPECT_TRUE(dialoghi.isEmpty());
  // Every day element stands for a day of service of the employee's calendar; the absence of the
  // 10th is written "N" and kept so.
  ASSERT_EQ(elenco.size(), 2);
  EXPECT_EQ(elenco[0][1], QStringLiteral("100000911"));
  // The first eight characters are the part-time week and a blank, as the second line shows with
  // "PXXXXXX "; after them comes one character per day. Here "N" falls on the Sundays 1, 8, 15, 22
  // and 29, and "A" on the absence of the 10th.
  const QString calendario = elenco[0][2].mid(8);
  EXPECT_EQ(calendario, QStringLiteral("NSSSSSSNSASSSSNSSSSSSNSSSSSSNSS"));
  const QByteArray co = file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml");
  // The full-time employee has an element for each of the 31 days, Sundays and absence included;
  // the part-time one has them for the 7 days inside his periods.
  EXPECT_EQ(co.count("<E163 GG="), 31 + 7);
  // "X" marks a day outside the periods: after four of them come the 5th and 6th, then two more,
  // then the 9th to the 13th.
  EXPECT_EQ(elenco[1][2], QStringLiteral("PXXXXXX XXXXSSXXSSSSSXXXXXXXXXXXXXXXXXX"));
  EXPECT_EQ(giornoMemorizzato("00000911", 10, 1), QStringLiteral("10"));
  EXPECT_EQ(giornoMemorizzato("00000911", 10, 2), QStringLiteral("N"));
  EXPECT_EQ(giornoMemorizzato("00000911", 11, 2), QStringLiteral("S"));
  // The 4th is an "X" day, one day before the first period, and leaves no row behind.
  EXPECT_EQ(giornoMemorizzato("00000912", 4, 2), QStringLiteral("<nessuno>"));
  EXPECT_EQ(settimanaMemorizzata("00000912"), QStringLiteral("PXXXXXX"));
  // With the vocabulary delivered with the program, the files are well-formed XML.
  vocabolario = Vocabolario_Emens::Leggi(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"));
  // Run again on the same database: the days exist already, so this passes through the update and
  // not the insert. The comparison with the stored files is not repeated, since the element names
  // are now others.
  ASSERT_TRUE(corsa(kMese));
  // The second run of the month updates the stored days: one row per field.
  EXPECT_EQ(campiDelDieciMarzo(), 2);
  EXPECT_TRUE(prova_xml::XmlBenFormato(prova.cartella() +
                                       QStringLiteral("/EXPORT/UniEMensInd/UniEmensInd_CP_CO_03_2009.xml")));
  EXPECT_TRUE(prova_xml::XmlBenFormato(prova.cartella() +
                                       QStringLiteral("/EXPORT/UniEMensInd/UniEmensInd_CE_03_2009.xml")));
}

// In this work type the file goes into the EMENS folder and has weeks but no day elements. The
// same employee is declared twice, as ordinary and as accessory pay, and with the single position
// set up here both land in the CO file.
TEST_F(DenunceEmens, EmensSettimaneSenzaGiorni) {
  s.Tipo_Lavoro = 1;
  ASSERT_TRUE(corsa({{0, "911", 2000, 480, 26, 0, 0, 0}, {2, "911", 100, 24, 0, 0, 0, 0}}));
  const QByteArray co = file("EMENS/CO_03_2009.xml");
  prova_xml::ControllaStruttura(co);
  // Weeks 10 to 14 cover 1 to 31 March. The count is for the whole file, so it also shows that the
  // second declaration adds none.
  EXPECT_EQ(co.count("<E078>"), 5);
  for (const char* n : {"10", "11", "12", "13", "14"})
    EXPECT_TRUE(co.contains(QByteArray("<E078>") + n + "</E078>"));
  EXPECT_FALSE(co.contains("E163"));
  EXPECT_FALSE(co.contains("E151"));
  EXPECT_FALSE(co.contains("E150"));
  // Accessory pay: no weeks, days paid and theoretical pay 0.
  const qsizetype accessoria = co.lastIndexOf("<E054>");
  // The text from the last E054 onwards is the accessory declaration, so the weeks of the ordinary
  // one cannot disturb these checks.
  EXPECT_FALSE(co.mid(accessoria).contains("E078"));
  EXPECT_TRUE(co.mid(accessoria).contains("<E072>0</E072>"));
  EXPECT_TRUE(co.mid(accessoria).contains("<E146>0</E146>"));
  EXPECT_TRUE(elenco.isEmpty());
}

// Four declarations, one for each outcome: no days, fewer days than weeks, days without weeks, and
// days that agree. The first three give a message and a dialogue, the last passes in silence.
TEST_F(DenunceEmens, GiorniPagatiControllatiConLeSettimane) {
  s.UniEmens_Ind = false;
  // One answer per dialogue, in the order of the declarations. The days are the first two
  // characters, so the third answer counts as 3 and the dates after it do not disturb the number.
  risposte = {QStringLiteral("12"), QStringLiteral("04"), QStringLiteral("0310/03/200920/03/2009")};
  host().answerMessage(
      mb::Ok, QStringLiteral("I <giorni inps> risultano uguali a Zero. Correggere nella videata che segue."));
  host().answerMessage(mb::Ok,
                       QStringLiteral("I giorni retribuiti risultano minori delle settimane lavorate."));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Risultano giorni retribuiti in assenza di settimane lavorate."));
  ASSERT_TRUE(corsa({{0, "911", 2000, 480, 0, 0, 0, 0},
                     {0, "911", 2000, 480, 3, 0, 0, 0},
                     {0, "914", 100, 24, 5, 0, 0, 0},
                     {0, "911", 2000, 480, 10, 0, 0, 0}}));
  EXPECT_EQ(dialoghi, (QList<int>{Cococo_Supplente, Cococo_Supplente, Cococo_Supplente}));
  // The text offered starts with the weeks in one character and the days in two: 5 and 00, 5 and
  // 03, 0 and 05. Where the employee has periods, the dates follow; 914 has none, and blanks close
  // the text.
  EXPECT_EQ(testi, (QStringList{QStringLiteral("500    01/03/200931/03/2009"),
                                QStringLiteral("503    01/03/200931/03/2009"), QStringLiteral("005    ")}));
  const QByteArray co = file("UniEMens/EMENS_CO_03_2009.xml");
  EXPECT_TRUE(co.contains("<E072>12</E072>"));
  // The answer of 4 is still below the 5 weeks, yet it is written and no fourth dialogue appears:
  // what the user enters is taken as it is and not compared again.
  EXPECT_TRUE(co.contains("<E072>4</E072>"));
  EXPECT_TRUE(co.contains("<E072>3</E072>"));
  EXPECT_TRUE(co.contains("<E072>10</E072>"));
}

// Two runs over the same collaborator with different records, to show which elements come from the
// record. An optional one is left out when its columns are blank, while the dates are written in
// any case.
TEST_F(DenunceEmens, Collaboratori) {
  s.UniEmens_Ind = false;
  ASSERT_TRUE(corsa({{3, "913", 1000, 0, 0, 0, 0, 0}}));
  QByteArray ce = file("UniEMens/EMENS_CE_03_2009.xml");
  EXPECT_TRUE(ce.contains("<E139>11</E139>"));
  EXPECT_TRUE(ce.contains("<E030>11</E030>"));
  EXPECT_FALSE(ce.contains("E004"));
  // The record's 01/03/2009 is turned round to year, month and day.
  EXPECT_TRUE(ce.contains("<E045>2009-03-01</E045>"));
  // The same columns as the usual record, with the 20 characters of the two dates left blank:
  // turning a blank date round leaves just the two hyphens seen below.
  record = QStringLiteral("08  002                    2400");
  ASSERT_TRUE(corsa({{3, "913", 1000, 0, 0, 0, 0, 0}}));
  ce = file("UniEMens/EMENS_CE_03_2009.xml");
  EXPECT_TRUE(ce.contains("<E030>05</E030>"));
  EXPECT_TRUE(ce.contains("<E004>002</E004>"));
  EXPECT_TRUE(ce.contains("<E045>--</E045>"));
  EXPECT_TRUE(ce.contains("<E002>--</E002>"));
  prova_xml::ControllaStruttura(ce);
}

// The same declaration in two neighbouring months, because some elements change from February
// 2022: one has another value and one appears for the first time. The TFR rows are of 2009, so
// there are no weeks and each run brings up the message about it.
TEST_F(DenunceEmens, AnniEMesiDegliElementi) {
  s.UniEmens_Ind = false;
  s.Anno_Sel = QStringLiteral("2022");
  s.Mese_Indice = 0;
  d.Anno_Ril = QStringLiteral("2022");
  d.Mese_Ril = QStringLiteral("01");
  host().answerMessage(mb::Ok, QStringLiteral("in assenza di settimane lavorate"));
  ASSERT_TRUE(corsa({{1, "912", 700, 168, 0, 7, 80, 5000}}));
  QByteArray co = file("UniEMens/EMENS_CO_01_2022.xml");
  EXPECT_TRUE(co.contains("<E032>EP</E032>"));
  EXPECT_FALSE(co.contains("E167"));
  EXPECT_TRUE(co.contains("\t\t\t<E166>S</E166>"));
  EXPECT_TRUE(co.contains("<E144>5000</E144>"));
  // Hours and percentage have two implied decimals: 36 hours become 3600, and 5000 is 50 per cent.
  EXPECT_TRUE(co.contains("<E143>3600</E143>"));
  // The first name is cut at 20 characters, and the twentieth is the blank after GIOVANNA. Both
  // forms are accepted, so the test does not decide whether that blank stays.
  EXPECT_TRUE(co.contains("<E098>ANNA MARIA GIOVANNA </E098>") ||
              co.contains("<E098>ANNA MARIA GIOVANNA</E098>"));
  EXPECT_TRUE(co.contains("<E035>DELL&apos;ORTO</E035>"));
  // The index alone moves on, and d still says January: the file's name and the elements that
  // differ below follow the index.
  s.Mese_Indice = 1;
  // The earlier answer was used by the first run, so the second needs one of its own.
  host().answerMessage(mb::Ok, QStringLiteral("in assenza di settimane lavorate"));
  ASSERT_TRUE(corsa({{1, "912", 700, 168, 0, 7, 80, 5000}}));
  co = file("UniEMens/EMENS_CO_02_2022.xml");
  EXPECT_TRUE(co.contains("<E032>CPUB</E032>"));
  EXPECT_TRUE(co.contains("<E167>02</E167>"));
}

// The trigger refuses the 20th of one employee, when earlier days of his may already be in.
// SQLite's ABORT undoes the failing statement alone, so it is the program that has to take back
// the others.
TEST_F(DenunceEmens, UnInserimentoFallitoAnnullaIGiorniDelDipendente) {
  QSqlQuery q(ambiente().connessione().database());
  ASSERT_TRUE(
      q.exec(QStringLiteral("CREATE TRIGGER rifiuta_20 BEFORE INSERT ON tb_sti_st_mod_eme WHEN "
                            "NEW.fs_stm_dip_id = '00000911' AND NEW.fs_stm_key2 = '0020' BEGIN SELECT "
                            "RAISE(ABORT, 'disco guasto'); END")))
      << q.lastError().text().toStdString();
  host().answerMessage(mb::Ok, QStringLiteral("Aggiorna_Giorni_su_Uniemens"));
  ASSERT_TRUE(corsa(kMese));
  // The 1st did not fail by itself: that it is missing shows the employee's days are undone
  // together. The next employee's are stored as usual.
  EXPECT_EQ(giornoMemorizzato("00000911", 1, 1), QStringLiteral("<nessuno>"));
  EXPECT_EQ(giornoMemorizzato("00000912", 5, 2), QStringLiteral("S"));
  // The declaration is still written.
  EXPECT_EQ(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml").count("<E054>"), 2);
}

// A part-time employee's new week and his days are stored together or not at all; when both fail,
// the error told is the week's. A failure of the days that ends the whole transaction (as SQLite
// does by itself on a full disk or an I/O error) is told, then that the transaction was undone whole.
TEST_F(DenunceEmens, LaSettimanaNuovaEIGiorniDelDipendenteFallisconoInsieme) {
  // One way of failing: the week's insert, the day's insert, or both. errore is the text the first
  // message must contain.
  struct Caso {
    bool settimanaGuasta;
    const char* giornoGuasto;  // how the day's insert fails, or nullptr
    const char* errore;
  };
  // The third case has both faults but expects the week's text. The last uses ROLLBACK, with which
  // SQLite ends the whole transaction and not just the statement.
  for (const Caso& caso :
       {Caso{true, nullptr, "settimana guasta"}, Caso{false, "ABORT", "giorno guasto"},
        Caso{true, "ABORT", "settimana guasta"}, Caso{false, "ROLLBACK", "giorno guasto"}}) {
    SCOPED_TRACE(caso.errore);
    // The four cases share one database. The rows must go because a stored day would be updated,
    // and the triggers act on inserts; the triggers must go because their names are used again.
    esegui("DELETE FROM tb_sti_st_mod_eme");
    esegui("DROP TRIGGER IF EXISTS rifiuta_settimana");
    esegui("DROP TRIGGER IF EXISTS rifiuta_giorno");
    QSqlQuery q(ambiente().connessione().database());
    if (caso.settimanaGuasta) {
      // Month "99" is the key of the stored week, so this trigger lets the employee's days
      // through.
      ASSERT_TRUE(q.exec(QStringLiteral(
          "CREATE TRIGGER rifiuta_settimana BEFORE INSERT ON tb_sti_st_mod_eme WHEN NEW.fs_stm_dip_id = "
          "'00000912' AND NEW.fs_stm_mese = '99' BEGIN SELECT RAISE(ABORT, 'settimana guasta'); END")))
          << q.lastError().text().toStdString();
    }
    if (caso.giornoGuasto) {
      // The 9th comes after the 5th and 6th of the first period, so there are earlier days to take
      // back. The kind of failure is a keyword of SQLite's RAISE and not a value, so it is put
      // into the text and not bound.
      ASSERT_TRUE(
          q.exec(QStringLiteral("CREATE TRIGGER rifiuta_giorno BEFORE INSERT ON tb_sti_st_mod_eme WHEN "
                                "NEW.fs_stm_dip_id = '00000912' AND NEW.fs_stm_key2 = '0009' BEGIN "
                                "SELECT RAISE(%1, 'giorno guasto'); END")
                     .arg(QString::fromLatin1(caso.giornoGuasto))))
          << q.lastError().text().toStdString();
    }
    // The pointer is tested first because it is null in the case without a day fault. QByteArray
    // compares the letters, where two plain pointers would compare addresses.
    const bool chiude = caso.giornoGuasto && QByteArray(caso.giornoGuasto) == "ROLLBACK";
    // The messages of the earlier cases are still in the list, so this case's begin at this index.
    const std::size_t prima = host().messages().size();
    host().answerMessage(mb::Ok, QString::fromLatin1(caso.errore));
    if (chiude) host().answerMessage(mb::Ok, QStringLiteral("3219"));
    ASSERT_TRUE(corsa(kMese));
    // One message, or two when the transaction is gone. It must hold before the next line reads
    // the message at that index.
    ASSERT_EQ(host().messages().size(), prima + (chiude ? 2 : 1));
    EXPECT_TRUE(host().messages()[prima].text.contains(QString::fromLatin1(caso.errore)));
    EXPECT_EQ(giornoMemorizzato("00000912", 5, 2), QStringLiteral("<nessuno>"));
    EXPECT_EQ(settimanaMemorizzata("00000912"), QStringLiteral("<nessuno>"));
    // The other employees' days are stored, unless the whole transaction was undone.
    EXPECT_EQ(giornoMemorizzato("00000911", 10, 2),
              chiude ? QStringLiteral("<nessuno>") : QStringLiteral("N"));
  }
}

// The days go into VOVED with the file they belong to: a run that stops before its file is complete
// leaves neither the file nor the days; the run that completes it stores them.
TEST_F(DenunceEmens, IGiorniSiMemorizzanoColFileCompleto) {
  ASSERT_TRUE(corsa(kMese, false));
  // The lines of the list exist already, though nothing has been stored: they are made with each
  // declaration, the rows with the closing.
  EXPECT_EQ(elenco.size(), 2);
  EXPECT_EQ(giornoMemorizzato("00000911", 1, 1), QStringLiteral("<nessuno>"));
  EXPECT_EQ(giornoMemorizzato("00000912", 5, 2), QStringLiteral("<nessuno>"));
  EXPECT_EQ(settimanaMemorizzata("00000912"), QStringLiteral("<nessuno>"));
  EXPECT_EQ(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml"), QByteArray("<assente>"));

  // A complete run after the broken one: what the first had prepared must neither block this one
  // nor be counted in it.
  ASSERT_TRUE(corsa(kMese));
  EXPECT_EQ(giornoMemorizzato("00000911", 1, 1), QStringLiteral("1"));
  EXPECT_EQ(giornoMemorizzato("00000911", 10, 2), QStringLiteral("N"));
  EXPECT_EQ(giornoMemorizzato("00000912", 5, 2), QStringLiteral("S"));
  EXPECT_EQ(settimanaMemorizzata("00000912"), QStringLiteral("PXXXXXX"));
}

// An employee declared twice in one file has his day fields stored once, the second declaration
// updating what the first wrote.
TEST_F(DenunceEmens, UnDipendenteDichiaratoDueVolteNellaStessaCorsa) {
  // Neither declaration finds the day in the table before the run, so the second must recognise
  // what the first prepared. Inserting again would give four rows for the 10th instead of two, or
  // an error message, and both are checked.
  ASSERT_TRUE(corsa({{0, "911", 2000.5, 480.25, 26, 0, 0, 0}, {0, "911", 100, 24, 26, 0, 0, 0}}));
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(giornoMemorizzato("00000911", 10, 2), QStringLiteral("N"));
  EXPECT_EQ(campiDelDieciMarzo(), 2);
}

// A date and the week number expected for it.
struct CasoSettimana {
  int anno, mese, giorno, numero;
};

// The number is 1 plus the Sundays from 2 January up to the date. In 2009 the first Sunday is the
// 4th, which gives 2, and 1 March is the ninth, which gives 10. In 2017 the 1st is itself a Sunday
// but does not count, so the 8th has 2; 2012 reaches 53 in the same way.
TEST(NumeroSettimana, DomenicheDal2Gennaio) {
  for (const CasoSettimana& c :
       {CasoSettimana{2009, 3, 1, 10}, CasoSettimana{2009, 3, 7, 10}, CasoSettimana{2009, 3, 31, 14},
        CasoSettimana{2009, 1, 1, 1}, CasoSettimana{2009, 1, 4, 2}, CasoSettimana{2017, 1, 1, 1},
        CasoSettimana{2017, 1, 8, 2}, CasoSettimana{2012, 12, 31, 53}})
    EXPECT_EQ(Numero_Settimana(QDate(c.anno, c.mese, c.giorno)), c.numero)
        << c.anno << "-" << c.mese << "-" << c.giorno;
}

// The step from one day to the next must give the same number as the direct calculation, because
// long periods are numbered by steps. An assertion is used so that one wrong day does not report
// all those after it.
TEST(NumeroSettimana, IlGiornoDopoHaIlNumeroDiSempre) {
  // Carried from day to day across every year end, Sunday 1 January included (2006, 2012, 2017).
  for (QDate g(1999, 12, 1); g < QDate(2041, 1, 31); g = g.addDays(1))
    ASSERT_EQ(Numero_Settimana_Seguente(g, Numero_Settimana(g)), Numero_Settimana(g.addDays(1)))
        << g.toString(Qt::ISODate).toStdString();
}

// The starting dates move by 37 days, that is by two days of the week, and so pass through all
// seven. A length of 0 is a period of a single day, since both ends count.
TEST(NumeroSettimana, INumeriDiUnPeriodoComeGiornoPerGiorno) {
  // Periods of a day to several years, starting on every day of the week and across the year ends
  // with a Sunday 1 January; no numbers for a period with a date missing or ending first.
  for (QDate da(2005, 12, 20); da < QDate(2018, 1, 10); da = da.addDays(37))
    for (const int giorni : {0, 1, 6, 7, 30, 400, 800}) {
      QList<int> attesi;
      const QDate a = da.addDays(giorni);
      int n = Numero_Settimana(da);
      // The number is moved on before the date: Numero_Settimana_Seguente needs the day that n
      // belongs to. With the two steps exchanged, the expected list would be wrong from the first
      // Sunday.
      for (QDate g = da; g <= a; n = Numero_Settimana_Seguente(g, n), g = g.addDays(1)) attesi << n;
      ASSERT_EQ(Numeri_Settimana(da, a), attesi) << da.toString(Qt::ISODate).toStdString() << " " << giorni;
    }
  EXPECT_TRUE(Numeri_Settimana(QDate(2009, 3, 2), QDate()).isEmpty());
  EXPECT_TRUE(Numeri_Settimana(QDate(), QDate(2009, 3, 2)).isEmpty());
  EXPECT_TRUE(Numeri_Settimana(QDate(2009, 3, 2), QDate(2009, 3, 1)).isEmpty());
}

}  // namespace denuncia_emens_test
}  // namespace

namespace {
namespace denuncia_emens_test {

// Two periods within one week write that week once; the days paid agree with it.
TEST_F(DenunceEmens, DuePeriodiNellaStessaSettimana) {
  // The 2nd to 3rd and the 5th to 6th of March both lie in week 10, which runs from the 1st to the
  // 7th. If the week were counted once per period it would be written twice.
  s.UniEmens_Ind = false;
  tfr("00000914", "2009-03-02", "2009-03-03", 2);
  tfr("00000914", "2009-03-05", "2009-03-06", 2);
  ASSERT_TRUE(corsa({{0, "914", 300, 70, 4, 0, 0, 0}}));
  const QByteArray co = file("UniEMens/EMENS_CO_03_2009.xml");
  EXPECT_EQ(co.count("<E078>"), 1);
  EXPECT_TRUE(co.contains("<E078>10</E078>"));
  EXPECT_TRUE(co.contains("<E072>4</E072>"));
  EXPECT_TRUE(dialoghi.isEmpty());
}

// The weeks of each declaration are those of its own periods, whether the employee before had the
// same periods or others: a whole month, two periods, a whole month again, one day.
TEST_F(DenunceEmens, OgniDenunciaHaLeSettimaneDeiSuoiPeriodi) {
  s.UniEmens_Ind = false;
  tfr("00000914", "2009-03-01", "2009-03-31", 31);
  tfr("00000901", "2009-03-31", "2009-03-31", 1);
  // Employee 911 comes back at the end, after others with different periods, so weeks kept from an
  // earlier declaration would show whether the periods repeat or change.
  ASSERT_TRUE(corsa({{0, "911", 2000, 480, 26, 0, 0, 0},
                     {0, "912", 700, 168, 7, 0, 0, 0},
                     {0, "914", 2000, 480, 26, 0, 0, 0},
                     {0, "901", 100, 24, 1, 0, 0, 0},
                     {0, "911", 100, 24, 26, 0, 0, 0}}));
  const QByteArray co = file("UniEMens/EMENS_CO_03_2009.xml");
  prova_xml::ControllaStruttura(co);
  // The week numbers of each declaration, in the file's order.
  QList<QByteArrayList> settimane;
  // Walks the declarations by their opening tag and cuts each one out up to its closing tag, so
  // that a week number is credited to the employee it was written for.
  for (qsizetype da = co.indexOf("<E054>"); da >= 0; da = co.indexOf("<E054>", da + 1)) {
    const QByteArray denuncia = co.mid(da, co.indexOf("</E054>", da) - da);
    QByteArrayList numeri;
    // The 6 is the length of "<E078>": the number starts after the tag and ends where the closing
    // one begins.
    for (qsizetype n = denuncia.indexOf("<E078>"); n >= 0; n = denuncia.indexOf("<E078>", n + 1))
      numeri << denuncia.mid(n + 6, denuncia.indexOf("</E078>", n) - n - 6);
    settimane << numeri;
  }
  const QByteArrayList mese{"10", "11", "12", "13", "14"};
  // The periods of 912 touch week 10 with the 5th and 6th and week 11 with the 9th to the 13th;
  // the single day of 901, the 31st, is in week 14.
  EXPECT_EQ(settimane, (QList<QByteArrayList>{mese, {"10", "11"}, mese, {"14"}, mese}));
  // One of these elements for each week, 18 in all, including the weeks that two declarations have
  // in common.
  EXPECT_EQ(co.count("<E123>"), 5 + 2 + 5 + 1 + 5);
  EXPECT_EQ(co.count("<E135>X</E135>"), 5 + 2 + 5 + 1 + 5);
}

// The relationship of each declaration is its own, whether the employee before had the same or
// another: full time, part time at two percentages, full time again.
TEST_F(DenunceEmens, OgniDenunciaHaIlSuoRapporto) {
  // Two part-timers in a row with different percentages are the delicate case: the kind of
  // relationship is the same, and the percentage alone tells them apart.
  s.UniEmens_Ind = false;
  tfr("00000914", "2009-03-01", "2009-03-31", 31);
  ASSERT_TRUE(corsa({{0, "911", 2000, 480, 26, 0, 0, 0},
                     {1, "912", 700, 168, 0, 7, 80, 5000},
                     {1, "914", 700, 168, 0, 26, 80, 7500},
                     {0, "911", 100, 24, 26, 0, 0, 0}}));
  const QByteArray co = file("UniEMens/EMENS_CO_03_2009.xml");
  prova_xml::ControllaStruttura(co);
  // Takes the text of an element's first occurrence. An element that is missing gives "-", so the
  // lists below also show where the percentage must be left out.
  const auto campo = [](const QByteArray& denuncia, const char* e) {
    const QByteArray apre = QByteArray("<") + e + ">";
    const qsizetype da = denuncia.indexOf(apre);
    if (da < 0) return QByteArray("-");
    return denuncia.mid(da + apre.size(), denuncia.indexOf("</", da) - da - apre.size());
  };
  QByteArrayList settimane;
  QByteArrayList percentuali;
  for (qsizetype da = co.indexOf("<E054>"); da >= 0; da = co.indexOf("<E054>", da + 1)) {
    const QByteArray denuncia = co.mid(da, co.indexOf("</E054>", da) - da);
    settimane << campo(denuncia, "E108");
    percentuali << campo(denuncia, "E144");
    // Hours and E145 are the same for all four, full time or part time, while the percentage is
    // written for the part-time ones alone.
    EXPECT_EQ(campo(denuncia, "E143"), "3600");
    EXPECT_EQ(campo(denuncia, "E145"), "13000");
  }
  EXPECT_EQ(settimane, (QByteArrayList{"F", "P", "P", "F"}));
  EXPECT_EQ(percentuali, (QByteArrayList{"-", "5000", "7500", "-"}));
}

}  // namespace denuncia_emens_test
}  // namespace
