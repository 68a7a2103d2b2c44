// What a run from the window's "&OK" leaves on each device, checked without the writers' code: the
// listing printed on the PDF printer and read back with pdftotext, the preview of a run with the note
// of the user's changes (records as long as that line, 66 to a page), the structure of the XML files
// of the XML jobs; and every check of the run's parameters as the window shows it.

#include "prova_esecuzione.h"

#include "gui/qt_printer.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "returns/monthly/ver_dm10.h"
#include "returns/xml/prova_xml.h"
#include "support/stampante_pdf_prova.h"

#include <QProcess>

#include <functional>

namespace {

using namespace returns::monthly;
namespace mb = platform::mb;

using prova_esecuzione::EsecuzioneDm10;

// The listing of a "DM10/M" run of two employees on the PDF printer: the sheet's number, the data
// lines and the labels of the totals block, without the outside staff's line.
class CorsaSullaStampante : public EsecuzioneDm10 {
 protected:
  // The base set-up goes first, since the PDF printer is attached to the host and environment it
  // works on. The printer is a member, so it stays alive for the whole test.
  void SetUp() override {
    EsecuzioneDm10::SetUp();
    support::usaStampantePdf(host(), ambiente(), stampante);
  }
  gui::QtPrinter stampante;
};

TEST_F(CorsaSullaStampante, IlPdfPortaIlFoglioEITotali) {
  secondaDipendente();
  QVSTDM10& f = apriDm10();
  // Index 0 selects the printer; the preview test further down selects index 1.
  ASSERT_TRUE(f.dstampa(0).click());
  const QString pdf = prova.cartella() + QStringLiteral("/Stampa_DM10_INPS.pdf");
  // The file name and both answers are prepared before the click, because the whole run, with its
  // questions, happens inside it.
  host().answerSaveFile(pdf);
  // The listing is wider than 132 columns: the sheet is turned across.
  const QString orizzontale = QStringLiteral(
      "La Riga di Stampa è superiore a 132 caratteri. Vuoi Stampare su foglio con orientamento orizzontale "
      "?");
  host().answerMessage(mb::Yes, orizzontale);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  // Messages other than the two expected ones fail the test with their own text, which tells more
  // than a missing PDF would.
  for (const auto& m : host().messages())
    if (m.text != QStringLiteral("Elaborazione terminata") && m.text != orizzontale)
      ADD_FAILURE() << "message: " << m.text.toStdString();
  ASSERT_TRUE(QFile::exists(pdf)) << tutti(prova.cartella()).toStdString();

  // pdftotext is an external program that must be installed where the tests run. The final "-"
  // sends the text to standard output, so no second file has to be read or removed.
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // This also fails when the program cannot be started, so the exit code is read just for a
  // process that really ended.
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  // The layout of the text widens blanks here and there: they count as one.
  const QString testo = QString::fromUtf8(p.readAllStandardOutput()).simplified();
  for (const char* atteso :
       {"Foglio n. 0001", "ROSSI MARIO", "NERI ANNA", "Totale da Servizio Tempo Pieno",
        "Totale da Servizio Part-Time", "Totale da Compensi Accessori", "TOTALE GENERALE"})
    EXPECT_TRUE(testo.contains(QString::fromLatin1(atteso))) << atteso << "\n" << testo.toStdString();
  // The absent second sheet number shows that two employees and the totals block fit on one sheet.
  EXPECT_FALSE(testo.contains(QStringLiteral("Totale Estranei")));
  EXPECT_FALSE(testo.contains(QStringLiteral("Foglio n. 0002")));
}

// A "DM10/M" run to the preview of 70 employees in which the person changes the contributions and
// both counts of the first position in VerDm10: the note line is shown whole (its trailing blank is
// no character of the page), every record of the preview is as long as it, every page but the last
// holds 66 records and the next one starts with its own sheet header.
TEST_F(EsecuzioneDm10, LAnteprimaConLaNotaTieneOgniCarattere) {
  // The recursive query counts from 1 to 70. The last four characters of '0000' || i pad the
  // number: 7 gives '00007' and then B0007, 70 gives '000070' and then B0070. The next two inserts
  // build the same codes, so the three tables match.
  esegui(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70) INSERT INTO tb_cnl_dip "
      "(fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fs_dip_cod_fisc) SELECT 'B' || substr('0000' || i, "
      "-4), "
      "'COGNOME' || i, 'NOME', 'M', 'CF' || i FROM n");
  esegui(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70) INSERT INTO "
      "tb_sti_rst_mas "
      "(fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, fi_rst_g_inps, "
      "fi_rst_s_inps) "
      "SELECT 'B' || substr('0000' || i, -4), '2031', '03', 'PGIC81200X', '9901', 26, 4 FROM n");
  // The amounts run from 1001 to 1070, while the withheld sums stay at 90 and 240 in all rows:
  // they are 9 and 24 per cent of 1000, not of each row's own amount.
  esegui(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70) INSERT INTO "
      "tb_sti_rst_irit "
      "(fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, fs_rtir_strl_id, fs_rtir_rit_id, "
      "fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, fdc_rtir_rit_dip, fdc_rtir_rit_dat, "
      "fdc_rtir_con_dip, "
      "fdc_rtir_con_dat, fs_rtir_anno_rif) SELECT 'B' || substr('0000' || i, -4), '2031', '03', "
      "'PGIC81200X', "
      "'9901', '0002', 1000 + i, 9, 24, 90, 240, 0, 0, '2031' FROM n");
  impostaTempVideo();
  QVSTDM10& f = apriDm10();
  ASSERT_TRUE(f.dstampa(1).click());
  ASSERT_TRUE(f.VerContr.visible());
  f.VerContr.setValue(true);
  // The handler is registered before the click because VerDm10 opens as a modal window in the
  // middle of the run; it fills the fields and closes the window with its own button.
  host().onModal<VerDm10>(QStringLiteral("VerDm10"), [](VerDm10& d) {
    // Moving the focus to another control after the edit makes the person's leaving of the field
    // part of the test. An ASSERT that fails in here leaves just this lambda; the steps after the
    // call still run.
    const auto scrivi = [](platform::TextBox& campo, const char* testo, platform::Control& dopo) {
      ASSERT_TRUE(campo.focus());
      campo.edit(QString::fromLatin1(testo));
      dopo.focus();
    };
    scrivi(d.DM10_C(0), "333,33", d.DM10_M(0));
    scrivi(d.DM10_M(0), "7", d.DM10_F(0));
    scrivi(d.DM10_F(0), "5", d.DM10_C(0));
    d.CmdOK.click();
  });
  ASSERT_TRUE(f.CmdOk.click());
  for (const auto& m : host().messages()) ADD_FAILURE() << "message: " << m.text.toStdString();

  // The run hands back no pointer to its preview, so the window is looked up by type among the
  // open forms.
  output::FrmVideo* video = nullptr;
  for (platform::Form* form : host().openForms())
    if (auto* v = dynamic_cast<output::FrmVideo*>(form)) video = v;
  ASSERT_NE(video, nullptr);
  const QString nota = QStringLiteral(
      "|(*)Variato gli importi delle ritenute da versare dall'utente (*)Variato il numero dei lavoratori "
      "Maschi "
      "dall'utente (*)Variato il numero dei lavoratori Femmine dall'utente ");
  // This checks the literal above, not the run: a character lost while editing the split string
  // would otherwise shift the width used for all the records below.
  ASSERT_EQ(nota.size(), 173);
  // 172: the 173 characters of the note less its trailing blank.
  const qsizetype larghezza = nota.size() - 1;
  // Seventy data lines alone exceed the 66 records of one page, and with headers and totals they
  // still fit on two.
  ASSERT_EQ(video->Numero_Pagine(), 2);
  QStringList records;
  // Pages are numbered from 1, the same number that the sheet header carries.
  for (int p = 1; p <= video->Numero_Pagine(); ++p) {
    const QStringList pagina = video->Righe_Pagina(p);
    if (p < video->Numero_Pagine()) {
      EXPECT_EQ(pagina.size(), 66) << "pagina " << p;
    } else {
      EXPECT_LE(pagina.size(), 66);
    }
    // Guards the at(1) below, which must not be reached with fewer than two records.
    ASSERT_GE(pagina.size(), 2);
    // The header's number is on the second record of the page: 0001 on the first page, 0002 on the
    // second. The fixed "000" before %1 is enough for page numbers of one digit.
    EXPECT_TRUE(pagina.at(1).contains(QStringLiteral("Foglio n. 000%1 ===").arg(p)))
        << pagina.at(1).toStdString();
    records << pagina;
  }
  for (const QString& r : records) ASSERT_EQ(r.size(), larghezza) << r.toStdString();
  // Counts whole records equal to the note, so a note that was cut, split over two records or
  // repeated on the second page would fail.
  EXPECT_EQ(std::count(records.begin(), records.end(), nota.left(larghezza)), 1);
  // The data lines keep their 140 columns, the rest blank; every employee is there once.
  int righe = 0;
  // Data lines are recognised by the invented surnames COGNOME1 to COGNOME70, placed right after a
  // column bar.
  for (const QString& r : records) {
    if (!r.contains(QStringLiteral("|COGNOME"))) continue;
    ++righe;
    // Positions count from 0, so 139 is the 140th column, where the line's closing bar stands. The
    // remaining 32 of the 172 characters must be blank.
    EXPECT_EQ(r.mid(139, 1), QStringLiteral("|"));
    EXPECT_EQ(r.mid(140).trimmed(), QString());
  }
  EXPECT_EQ(righe, 70);
  // The grand total carries the "(*)" mark that the note explains, so the reader can tell that its
  // figures were changed by hand.
  EXPECT_TRUE(records.join(QString()).contains(QStringLiteral("|(*) |TOTALE GENERALE")));
}

// The XML files of the XML jobs pass the structural check of the returns and xmllint.
class StrutturaXml : public EsecuzioneDm10, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// Runs once for each pair of job and individual-files choice. Both employees get their service for
// the month before the window opens, so the files have real content to check.
TEST_P(StrutturaXml, IFileDellaCorsaSonoBenFormati) {
  const auto [lavoro, individuale] = GetParam();
  secondaDipendente();
  copiaElementi();
  servizioDelMese();
  servizioSecondaDipendente();
  QVSTDM10& f = apriDm10(lavoro);
  // Without this tax code the UniEmens run is refused before it writes anything, as the
  // "CfBrondal" case further down shows.
  f.Cf_Brondal = QStringLiteral("01234567897");
  // The choice of individual files is set just for the UniEmens job; the Emens pair leaves the
  // control as it is.
  if (lavoro == Lavoro_UniEmens) f.UniEmens_Ind.setValue(individuale);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  QStringList xml;
  // The search goes down into subfolders, because the files are not expected directly in the
  // output folder.
  QDirIterator it(uscita, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) xml << it.next();
  // Without this check a run that wrote no XML would pass, since the loop below would have nothing
  // to examine.
  ASSERT_FALSE(xml.isEmpty()) << tutti(uscita).toStdString();
  for (const QString& file : xml) {
    SCOPED_TRACE(file.toStdString());
    prova_xml::ControllaStruttura(byte(file));
    EXPECT_TRUE(prova_xml::XmlBenFormato(file));
    // The second employee's tax code must be in each file found, also when individual files are
    // chosen.
    EXPECT_TRUE(leggi(file).contains(QStringLiteral("NRENNA65A41G478W")));
  }
}

INSTANTIATE_TEST_SUITE_P(Lavori, StrutturaXml,
                         ::testing::Values(std::pair{Lavoro_Emens, false}, std::pair{Lavoro_UniEmens, false},
                                           std::pair{Lavoro_UniEmens, true}));

// Every check of the run's parameters through the window's "&OK": its message, icon, title and the
// control that gets the focus; nothing is written.
class ControlliDellaFinestra;

// One row of the table of refusals: how to break the data, which job to run, and what the window
// must then show. The test body is the same for all the rows.
struct Controllo {
  // Serves as the test's name suffix, so it must be unique and made of letters and digits. The
  // test also compares it with "CfBrondal" to decide whether to leave the producer's tax code
  // empty.
  const char* nome;
  // The fixture is passed by reference, so its forward declaration is enough here.
  std::function<void(ControlliDellaFinestra&)> guasta;  // before the window opens
  int lavoro;
  // The beginning of the message is enough, since some texts continue. It is used twice: to
  // prepare the answer and to check the message shown.
  const char* inizio;
  int icona;
  bool titoloApplicazione;  // "Brondal Report", else the window's caption
  // A control's name, with its index in brackets when it belongs to a group, as in "Tp_st(1)".
  const char* focus;
};

// The two helpers are public because the lambdas in the table are not members of the class and
// reach the fixture through them.
class ControlliDellaFinestra : public EsecuzioneDm10, public ::testing::WithParamInterface<Controllo> {
 public:
  // Replaces one value in the 2031 section of the parameters, the year that the run works on.
  void chiave(const QString& nome, const char* valore) {
    scrivi(returns::Sezione_Dm10(2031), nome, QString::fromLatin1(valore));
  }
  void sql(const char* testo) { esegui(testo); }
};

TEST_P(ControlliDellaFinestra, RifiutaConIlSuoMessaggio) {
  const Controllo& c = GetParam();
  copiaElementi();
  c.guasta(*this);
  QVSTDM10& f = apriDm10(c.lavoro);
  // The name is wrapped in a QByteArray so that its characters are compared; == on two const char*
  // would compare addresses. This one case is broken on the open window, which is why its lambda
  // is empty.
  f.Cf_Brondal = QByteArray(c.nome) == "CfBrondal" ? QString() : QStringLiteral("01234567897");
  // Messages already shown while preparing or opening the window are left out of the count; the
  // click must add exactly one, so the run stops at the first failed check.
  const std::size_t prima = host().messages().size();
  host().answerMessage(mb::Ok, QString::fromUtf8(c.inizio));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().messages().size(), prima + 1);
  const auto& m = host().messages().back();
  EXPECT_TRUE(m.text.startsWith(QString::fromUtf8(c.inizio))) << m.text.toStdString();
  EXPECT_EQ(m.style, c.icona);
  EXPECT_EQ(m.title, c.titoloApplicazione ? QStringLiteral("Brondal Report") : f.caption());
  QString nome = QString::fromLatin1(c.focus);
  // -1 stands for a control without an index.
  int indice = -1;
  // For "Tp_st(1)" the bracket is at position 5: the text after it, "1)", loses its last character
  // and gives index 1, then the name is cut to "Tp_st". The index is taken first because it needs
  // the bracket that the cut removes.
  if (nome.endsWith(QLatin1Char(')'))) {
    indice = nome.mid(nome.indexOf(QLatin1Char('(')) + 1).chopped(1).toInt();
    nome = nome.left(nome.indexOf(QLatin1Char('(')));
  }
  platform::Control* atteso = f.findControl(nome, indice);
  // A misspelt control name in the table stops the test here instead of dereferencing a null
  // pointer.
  ASSERT_NE(atteso, nullptr);
  EXPECT_TRUE(atteso->hasFocus()) << c.focus;
  // The listing of the output folder must be empty: the refusal comes before any file is created.
  EXPECT_EQ(tutti(uscita), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Controlli, ControlliDellaFinestra,
    ::testing::Values(
        Controllo{"Ambiente",
                  [](auto& prova) {
                    // The value is made of four fields of ten characters, and here the first is
                    // blank. The inner quotes mark where the value starts; if the leading blanks
                    // were stripped, 000123 would move into the first field.
                    prova.chiave(returns::Chiave_Parametri, "\"          000123    0002      000456    \"");
                  },
                  Lavoro_DM10, "Attenzione, non esiste il codice dell'ambiente di Lavoro Principale",
                  mb::Critical, true, "Altre_Sel4"},
        Controllo{"CfIstituto",
                  [](auto& prova) {
                    // The code is present but just three characters long: a malformed code gets
                    // the same message as a missing one.
                    prova.sql("UPDATE tb_usr_user SET fs_user_cod_fis = '123' WHERE fs_user_id = '0001'");
                  },
                  Lavoro_DM10, "Attenzione, non esiste il codice fiscale sull'ambiente di Lavoro <0001>",
                  mb::Critical, true, "Altre_Sel4"},
        Controllo{"Cap",
                  [](auto& prova) {
                    // Here the postcode is NULL; the telephone case below uses an empty text
                    // instead, so both kinds of missing value are covered.
                    prova.sql("UPDATE tb_usr_user SET fs_user_cap = NULL WHERE fs_user_id = '0001'");
                  },
                  Lavoro_Emens, "Attenzione, non esiste il C.A.P. del Comune sull'ambiente di Lavoro <0001>",
                  mb::Critical, true, "Altre_Sel4"},
        Controllo{"Telefono",
                  [](auto& prova) {
                    prova.sql("UPDATE tb_usr_user SET fs_user_tel = '' WHERE fs_user_id = '0001'");
                  },
                  Lavoro_DM10, "Attenzione, non esiste il Telefono", mb::Critical, true, "Altre_Sel4"},
        Controllo{"Ateco", [](auto& prova) { prova.chiave(returns::Chiave_Codice_Ateco, "000"); },
                  Lavoro_DM10, "Attenzione, non esiste il codice Ateco", mb::Critical, true, "Altre_Sel4"},
        Controllo{"Capo",
                  [](auto& prova) {
                    // The second field of ten is blank and the others keep their places: sixteen
                    // blanks follow 0001, six to fill its own field and ten for the empty one.
                    prova.chiave(returns::Chiave_Parametri, "0001                0002      000456    ");
                  },
                  Lavoro_DM10, "Attenzione, non esiste il codice del Capo", mb::Critical, true, "Altre_Sel4"},
        Controllo{"CfCapo",
                  [](auto& prova) {
                    // Eleven digits in place of a person's sixteen characters. The same digits are
                    // accepted as the producer's code in this test, so what is refused is their
                    // use for the person who signs.
                    prova.sql(
                        "UPDATE tb_cnl_dip SET fs_dip_cod_fisc = '01234567897' WHERE fs_dip_id = '000123'");
                  },
                  Lavoro_UniEmens,
                  "Attenzione, non esiste il codice fiscale del Rappresentante Firmatario che sottoscrive le "
                  "Denunce "
                  "<000123>",
                  mb::Critical, true, "Altre_Sel4"},
        Controllo{"Soggetto",
                  [](auto& prova) {
                    // The last field of ten is blank, while the three before it are valid, so the
                    // earlier checks pass and this one is reached.
                    prova.chiave(returns::Chiave_Parametri, "0001      000123    0002                ");
                  },
                  Lavoro_DM10, "Attenzione, non esiste il codice del del Soggetto", mb::Critical, true,
                  "Altre_Sel4"},
        Controllo{
            "CfSoggetto",
            [](auto& prova) {
              prova.sql("UPDATE tb_cnl_dip SET fs_dip_cod_fisc = '' WHERE fs_dip_id = '000456'");
            },
            Lavoro_DM10,
            "Attenzione, non esiste il codice fiscale del Soggetto Abilitato alla trasmissione è errato "
            "<000456>",
            mb::Critical, true, "Altre_Sel4"},
        Controllo{"RitenutaInps",
                  [](auto& prova) {
                    // The third field is filled, but with 0000: a code of zeros is refused as if
                    // it were missing.
                    prova.chiave(returns::Chiave_Parametri, "0001      000123    0000      000456    ");
                  },
                  Lavoro_DM10, "Attenzione, non esiste il codice della ritenuta INPS", mb::Critical, true,
                  "Altre_Sel4"},
        Controllo{"Inpdap",
                  [](auto& prova) { prova.sql("UPDATE tb_sti_par_ist SET fs_pist_inpdap = 'ABCDE'"); },
                  Lavoro_DM10, "Attenzione, il codice Inpdap non esiste o è errato.", mb::Critical, true,
                  "CmdExit"},
        Controllo{"CartellaVuota", [](auto& prova) { prova.chiave(returns::Chiave_Path_Files, " "); },
                  Lavoro_DM10,
                  "Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto o non esiste.",
                  mb::Information, false, "Altre_Sel4"},
        Controllo{"Matricola",
                  [](auto& prova) {
                    // The first ten characters are blank and quoted, as in the first case; the
                    // rest of the value is filled. The focus goes to an indexed control here.
                    prova.chiave(returns::Chiave_Comp_Ordin,
                                 "\"          5501123450100000000000001FT01PT02\"");
                  },
                  Lavoro_DM10, "La matricola Inps è mancante o è errata. Impossibile proseguire",
                  mb::Information, false, "Tp_st(1)"},
        Controllo{"Sede",
                  [](auto& prova) {
                    // The registration number is there this time, and the four digits after it are
                    // 0000 where the case above has 5501, so the run gets past the previous check
                    // and stops at this one.
                    prova.chiave(returns::Chiave_Comp_Ordin, "12345678900000123450100000000000001FT01PT02");
                  },
                  Lavoro_UniEmens,
                  "Il codice della sede competente Inps è mancante o è errato. Impossibile proseguire",
                  mb::Information, false, "Altre_Sel4"},
        Controllo{"CfBrondal", [](auto&) {}, Lavoro_UniEmens,
                  "Attenzione, non esiste il codice fiscale del produttore del software", mb::Critical, true,
                  "Altre_Sel4"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
