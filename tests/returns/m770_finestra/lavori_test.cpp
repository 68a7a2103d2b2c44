// The window's jobs on the real operations: the scans of the employees and of the self-employed
// with their LOG files and the control print, the INPS dialog, the final file and its checker.

#include "prova_770.h"

#include "output/frm_video.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/m770/archivi_log.h"
#include "returns/m770/file_definitivo.h"
#include "returns/m770/inps_x770.h"
#include "returns/m770/lavori_770.h"
#include "returns/m770_file/prova_770.h"
#include "shell/login.h"
#include "shell/menu.h"
#include "support/sample_form.h"
#include "support/video_prova.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace prova_770 {

namespace {

namespace m770 = returns::m770;

// Runs the 770 window's jobs from end to end: the fixture writes people and CUD fields into the
// database, opens the window, and a test picks a job and its options, queues the answers to the
// messages it expects and clicks CmdOk. The two scans leave their records in the G and H LOG
// files, which the final file and the draft then read, so those jobs need a scan, or a record
// written by hand, before them. Results are checked through record keys, message texts and golden
// files. Answers have to be queued before the click that raises the message.
const QString kCaption = QStringLiteral("Gestione Mod. 770 Semplificato Anno 2013");

// SetUp prepares only the people. The window and the CUDs wait for apriLavori, so a test that
// needs a window of its own can build it on the same data.
class Lavori770 : public Prova770 {
 protected:
  void SetUp() override {
    Prova770::SetUp();
    // An UPDATE, so the row 770001 has to exist already: on a missing row it would change nothing
    // and raise no error.
    platform::db::Connessione& db = ambiente().connessione();
    // The head of institute as records A and B read him.
    db.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_fisc = 'CPOSTT60M10H501H', fs_dip_sex = 'M', "
                              "fs_dip_estr_amm = 'N', fd_dip_dnasc = ?, fs_dip_res_tel = '06 555-12', "
                              "fs_dip_cnasc_id = (SELECT fs_user_com_id FROM tb_usr_user WHERE fs_user_id = "
                              "'0001') WHERE fs_dip_id = '770001'"),
               {QDate(1960, 8, 10)});
    // Codes the checker of the file accepts: the institute's and the producer's.
    db.execute(
        QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = '80012340586' WHERE fs_user_id = '0001'"));
    // The last argument decides which scan finds the person: the two with N end up in the G LOG,
    // VERDI with S in the H LOG.
    persona(QStringLiteral("990001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("N"));
    persona(QStringLiteral("990002"), QStringLiteral("BIANCHI"), QStringLiteral("ANNA"), QStringLiteral("N"));
    persona(QStringLiteral("990003"), QStringLiteral("VERDI"), QStringLiteral("GIUSEPPE"),
            QStringLiteral("S"));
  }

  void persona(const QString& id, const QString& cognome, const QString& nome, const QString& estranea) {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_estr_amm, "
                       "fs_dip_res_via) VALUES (?, ?, ?, ?, 'VIA DEI MILLE 3')"),
        {id, cognome, nome, estranea});
  }

  // One CUD field of `dip`, released in December 2013 by the school the window proposes.
  void campo(const QString& dip, const char* gruppo, const char* id, const char* sub, const QString& valore) {
    // The values bind by position: person, school, group, id, sub and value. scuola has to be set
    // by now, or the row would carry an empty fs_stm_key. The fixed month 12 is the same one that
    // the expected keys show, as in G_12___990001.
    ambiente().connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_st_mod (fs_stm_dip_id, fs_stm_key, fs_stm_anno, fs_stm_anno_sel, "
            "fs_stm_mese, fs_stm_key1, fs_stm_key2, fs_stm_stbst_id, fs_stm_gru, fs_stm_stbcam_id, "
            "fs_stm_scam, fs_stm_cam_s) VALUES (?, ?, '2014', '2013', '12', '0001', '0001', '0002', ?, ?, ?, "
            "?)"),
        {dip, scuola, QString::fromLatin1(gruppo), QString::fromLatin1(id), QString::fromLatin1(sub),
         valore});
  }
  void anagrafica(const QString& dip, const QString& cf, const QString& cognome, const QString& nome) {
    // Personal data all go under group 0001 and id 0000, with the sub-code telling them apart.
    // Only the tax code, surname and name change from one person to the next; the other four
    // values are the same for everybody.
    const auto a = [&](const char* sub, const QString& v) { campo(dip, "0001", "0000", sub, v); };
    a("0016", cf);
    a("0014", cognome);
    a("0015", nome);
    a("0017", QStringLiteral("M"));
    a("0018", QStringLiteral("15/03/1960"));
    a("0021", QStringLiteral("ROMA"));
    a("0022", QStringLiteral("RM"));
  }
  // The CUDs of the fixture: two employees (the first with INPS data whose company number and
  // pension bodies the run must set) and one self-employed payee.
  void scriviCud() {
    anagrafica(QStringLiteral("990001"), QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("ROSSI"),
               QStringLiteral("MARIO"));
    // The amounts come in more than one notation: 25.000,00 with thousands and decimals, 25.000
    // without decimals, and plain 4000 for BIANCHI. The INPS test expects 25000, with no
    // separator, in the dialog's cell.
    campo(QStringLiteral("990001"), "0001", "0001", "0001", QStringLiteral("25.000,00"));
    campo(QStringLiteral("990001"), "0001", "0005", "0001", QStringLiteral("365"));
    campo(QStringLiteral("990001"), "0001", "0010", "0001", QStringLiteral("5.000,50"));
    // Only ROSSI gets fields of group 0002. They make the INPS dialog stop on him and pass over
    // BIANCHI, so giving them to anyone else would change which person that test sees.
    campo(QStringLiteral("990001"), "0002", "0157", "0001", QStringLiteral("1"));
    campo(QStringLiteral("990001"), "0002", "0159", "0001", QStringLiteral("25.000"));
    campo(QStringLiteral("990001"), "0002", "0054", "0001", QStringLiteral("150"));
    // One row for each sub-code of id 0016, because campo stores a single sub-code per call.
    for (const char* mese :
         {"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009", "0010", "0011", "0012"})
      campo(QStringLiteral("990001"), "0002", "0016", mese, QStringLiteral("1"));
    anagrafica(QStringLiteral("990002"), QStringLiteral("BNCNNA75C41F205B"), QStringLiteral("BIANCHI"),
               QStringLiteral("ANNA"));
    campo(QStringLiteral("990002"), "0001", "0001", "0001", QStringLiteral("4000"));
    campo(QStringLiteral("990002"), "0001", "0005", "0001", QStringLiteral("180"));
    campo(QStringLiteral("990002"), "0001", "0010", "0001", QStringLiteral("800"));
    anagrafica(QStringLiteral("990003"), QStringLiteral("VRDGPP70B15H501F"), QStringLiteral("VERDI"),
               QStringLiteral("GIUSEPPE"));
    // Unlike the two employees, VERDI has no field 0005.
    campo(QStringLiteral("990003"), "0001", "0001", "0001", QStringLiteral("6000"));
    campo(QStringLiteral("990003"), "0001", "0010", "0001", QStringLiteral("1200"));
  }

  // The window with every job plugged in, on 2013, with the fixture's CUDs.
  QVSTM770& apriLavori() {
    // The jobs are plugged in before the window exists, because the structure is moved into
    // apri2013 and cannot be filled afterwards through this variable.
    m770::Lavori_770 lavori;
    m770::Collega_Lavori_770(ambiente(), lavori);
    QVSTM770& f = apri2013(std::move(lavori));
    scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal"), QStringLiteral("BRNSFT70A01F205Y"));
    // The code is the first four characters of the proposed school. It has to be read before
    // scriviCud, which stores every row under it; with another school the rows would not be those
    // of the window's selection.
    scuola = f.Scuola_Sel.text().left(4);
    scriviCud();
    return f;
  }

  // The jobs use paths such as C:\EXPORT\, while QFile needs the place where the test environment
  // really keeps them.
  QString nativo(const QString& percorso) { return ambiente().percorsi().toNative(percorso); }
  QString log(const char* tipo) {
    // The name comes from the same function the program offers for it, so the tests follow any
    // change in how LOG files are named.
    return nativo(m770::Nome_File_Log(QStringLiteral("C:\\EXPORT\\"), QString::fromLatin1(tipo),
                                      QStringLiteral("2013")));
  }
  // Cuts each record to its key and keeps the order in which the records are returned. Comparing
  // with a list therefore checks the sequence as well as the presence: a G LOG with ROSSI before
  // BIANCHI would fail.
  QStringList chiavi(const char* tipo) {
    QStringList k;
    for (const QString& r : m770::Record_File_Log(log(tipo))) k << r.left(m770::Lunghezza_Chiave_Log);
    return k;
  }
  // The number takes two places, so 2 gives "n.  2 CUD" with two blanks and 12 would give "n. 12
  // CUD". The text has to match the window's message to the blank.
  QString trattati(int n) {
    return QStringLiteral("Elaborazione Terminata con Successo. Sono Stati trattati n. ") +
           QString::number(n).rightJustified(2) + QStringLiteral(" CUD dell'anno 2013");
  }
  QStringList righeVideo() { return support::chiudiVideo(host()); }
  // The lines as one text, for a golden file.
  static QByteArray unisci(const QStringList& righe) {
    // Every line, the last one included, ends with a newline and is in UTF-8; the golden file has
    // to be written the same way.
    QByteArray b;
    for (const QString& r : righe) b += r.toUtf8() + "\n";
    return b;
  }

  // Empty until apriLavori fills it, so campo cannot be used before that call.
  QString scuola;
};

TEST_F(Lavori770, DipendentiConRettificaInAnteprima) {
  QVSTM770& f = apriLavori();
  ASSERT_TRUE(f.Tipo_Lav(m770::Lavoro_Dipendenti).click());
  // A precondition of what follows: the control print compared below depends on this box, which is
  // on without the test having touched it.
  ASSERT_TRUE(f.Segnala_Err.isTicked());
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, trattati(2));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, f.caption());
  // Surname order, not id order: BIANCHI is 990002 and still comes before ROSSI, 990001.
  EXPECT_EQ(chiavi("G"), (QStringList{QStringLiteral("G_12___990002"), QStringLiteral("G_12___990001")}));
  prova770::confrontaOro(QStringLiteral("finestra_G_770_2013.LOG"), prova770::leggi(log("G")));
  QStringList righe = righeVideo();
  // Stops the test on a nearly empty preview before the golden comparison.
  ASSERT_GT(righe.size(), 6);
  // The heading's date of print is the day of the run.
  for (QString& r : righe)
    r.replace(ambiente().oggi().toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("<oggi>"));
  prova770::confrontaOro(QStringLiteral("finestra_controllo_video.txt"), unisci(righe));
  // The job has to leave the window as it found it, with PrRiga back at zero and the panel blank.
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_TRUE(f.pannello.caption().isEmpty());
}

TEST_F(Lavori770, DipendentiConRettificaSuFileDelimitato) {
  QVSTM770& f = apriLavori();
  ASSERT_TRUE(f.dstampa(2).click());
  const QString file = prova.cartella() + QStringLiteral("/controllo_770.txt");
  host().answerSaveFile(file);
  // Printing to a file brings two messages, the count of the CUDs and the end of the print, and
  // both need an answer.
  host().answerMessage(mb::Ok, trattati(2));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  QByteArray testo = prova770::leggi(file);
  // The replacement works on the raw bytes: digits and slashes have the same codes in Latin-1 and
  // in UTF-8, so the date is found in either.
  testo.replace(ambiente().oggi().toString(QStringLiteral("dd/MM/yyyy")).toLatin1(), "<oggi>");
  prova770::confrontaOro(QStringLiteral("finestra_controllo_file.txt"), testo);
  // The same records as through the preview.
  prova770::confrontaOro(QStringLiteral("finestra_G_770_2013.LOG"), prova770::leggi(log("G")));
}

// The draft of part B prints the records the employees' job has just stored.
TEST_F(Lavori770, IlBrogliaccioStampaIRecordAppenaRegistrati) {
  QVSTM770& f = apriLavori();
  // Without the control print the first run asks only for the count to be acknowledged, and the
  // save-file answer queued further down belongs to the draft alone.
  f.Segnala_Err.setValue(0);
  host().answerMessage(mb::Ok, trattati(2));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_TRUE(f.Tipo_Lav(m770::Lavoro_Brogliaccio).click());
  ASSERT_TRUE(f.St_Sce(0).click());
  ASSERT_TRUE(f.dstampa(2).click());
  const QString file = prova.cartella() + QStringLiteral("/brogliaccio_770.txt");
  host().answerSaveFile(file);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  QByteArray testo = prova770::leggi(file);
  testo.replace(ambiente().oggi().toString(QStringLiteral("dd/MM/yyyy")).toLatin1(), "<oggi>");
  prova770::confrontaOro(QStringLiteral("finestra_brogliaccio_0_file.txt"), testo);
}

TEST_F(Lavori770, IlDialogoInpsChiusoConFineFermaLaScansione) {
  QVSTM770& f = apriLavori();
  f.Segnala_Err.setValue(0);
  f.Integra_Inps.setValue(1);
  // Filled by the handler while CmdOk.click() is still running. The texts are copied out because
  // the dialog cannot be asked once it has closed.
  QStringList celle;
  host().onModal<m770::InpsX770>(QStringLiteral("InpsX770"), [&](m770::InpsX770& d) {
    celle << d.Casella(0, 4).text() << d.caption();
    EXPECT_TRUE(d.Cmd_Fine.click());
  });
  // BIANCHI has no INPS data: ROSSI, the second in surname order, is the one the dialog shows.
  host().answerMessage(mb::Yes, QStringLiteral("Confermi l'abbandono del Lavoro ?"));
  // The count is 2 although a single record is stored: the person on whom the job was ended is
  // counted too.
  host().answerMessage(mb::Ok, trattati(2));
  ASSERT_TRUE(f.CmdOk.click());
  // Each showing of the dialog adds two texts, so a size of 2 also proves that it opened exactly
  // once.
  ASSERT_EQ(celle.size(), 2);
  EXPECT_EQ(celle[0].trimmed(), QStringLiteral("25000"));
  // The window's lists are the ones the dialog showed.
  EXPECT_EQ(f.Valore_Lista, QStringLiteral("ROSSI MARIO"));
  // Row 0 and column 4 here are the same cell as Casella(0, 4) in the dialog.
  EXPECT_EQ(f.Elenco_Righe[0][4].trimmed(), QStringLiteral("25000"));
  // Nothing is stored for the person who ended the job, nor for anyone after.
  EXPECT_EQ(chiavi("G"), QStringList{QStringLiteral("G_12___990002")});
}

TEST_F(Lavori770, AutonomiEAzzeramento) {
  QVSTM770& f = apriLavori();
  ASSERT_TRUE(f.Tipo_Lav(m770::Lavoro_Autonomi).click());
  host().answerMessage(mb::Ok, trattati(1));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(chiavi("H"), QStringList{QStringLiteral("H_12___990003")});
  prova770::confrontaOro(QStringLiteral("finestra_H_770_2013.LOG"), prova770::leggi(log("H")));
  // The scan of the self-employed must not create the employees' LOG.
  EXPECT_FALSE(QFileInfo::exists(log("G")));

  // Again, without "Azzera": the person's record of the month is replaced, not added.
  host().answerMessage(mb::Ok, trattati(1));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(chiavi("H"), QStringList{QStringLiteral("H_12___990003")});

  // A record of another month stays until "Azzera" starts the LOG afresh.
  {
    // The inner block ends this archive's life before chiavi reads the same file and before the
    // job works on it again.
    m770::Archivio_Log altro(host(), kCaption, log("H"), QStringLiteral("H"), QStringLiteral("11"));
    QString t = QStringLiteral("AU001001VRDGPP70B15H501F");
    ASSERT_TRUE(altro.Scrive_Record_Temporanei(QStringLiteral("990003"), t));
  }
  // The month is part of the key, so the record of month 11 does not replace the one of month 12
  // for the same person.
  EXPECT_EQ(chiavi("H").size(), 2);
  f.Azzera.setValue(1);
  // With "Azzera" ticked the job first asks for confirmation, which the runs above did not.
  host().answerMessage(mb::Yes, QStringLiteral("Confermi ?"));
  host().answerMessage(mb::Ok, trattati(1));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(chiavi("H"), QStringList{QStringLiteral("H_12___990003")});
  // The same golden file as after the first run: starting afresh leaves no trace of the record of
  // month 11.
  prova770::confrontaOro(QStringLiteral("finestra_H_770_2013.LOG"), prova770::leggi(log("H")));
}

TEST_F(Lavori770, IlFileDefinitivoDaiLavoriDellaFinestra) {
  // Both scans have to run before the final file, which takes its G records from one LOG and its H
  // record from the other.
  QVSTM770& f = apriLavori();
  f.Segnala_Err.setValue(0);
  host().answerMessage(mb::Ok, trattati(2));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_TRUE(f.Tipo_Lav(m770::Lavoro_Autonomi).click());
  host().answerMessage(mb::Ok, trattati(1));
  ASSERT_TRUE(f.CmdOk.click());

  ASSERT_TRUE(f.Tipo_Lav(m770::Lavoro_File).click());
  host().answerMessage(mb::Ok,
                       QStringLiteral("Elaborazione Terminata con Successo. Il file per l'invio telematico"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, f.caption());
  const QString finale = nativo(QStringLiteral("C:\\EXPORT\\770\\Mod_770_2013.TXT"));
  const QByteArray b = prova770::leggi(finale);
  QString tipi;
  // Records follow one another every 1900 bytes and start with their type, so reading offsets 0,
  // 1900, 3800 and so on up to 11400 spells the sequence of the file.
  for (qsizetype i = 0; i < b.size(); i += 1900) tipi += QLatin1Char(b.at(i));
  // The two G are the employees and the single H is VERDI. The size check that follows, 7 times
  // 1900 or 13300 bytes, excludes any stray byte between or after the records.
  EXPECT_EQ(tipi, QStringLiteral("ABGGHJZ"));
  EXPECT_EQ(b.size(), 7 * 1900);
  // The checker answers with its complaints, so an empty text means that it has none.
  EXPECT_EQ(prova770::controlla(finale), QString());
  prova770::confrontaOro(QStringLiteral("finestra_Mod_770_2013.TXT"), b);
}

// A declaration that does not fit in two records ends job 2 with the window's messages.
TEST_F(Lavori770, UnaDichiarazioneTroppoLungaNonDaIlFile) {
  QVSTM770& f = apriLavori();
  // Starts from -1 so that the 0 expected below can only come from the call.
  int fine = -1;
  // No scan runs in this test, so the folder and the LOG have to be prepared here before a record
  // is written by hand.
  m770::Verifica_Esistenza_Path_Archivi(ambiente(), kCaption, QStringLiteral("C:\\EXPORT\\"),
                                        QStringLiteral("G"), QStringLiteral("2013"), false, fine);
  ASSERT_EQ(fine, 0);
  {
    // Closed in by its own block, so the archive is gone before the job opens the same LOG.
    m770::Archivio_Log a(host(), kCaption, log("G"), QStringLiteral("G"), QStringLiteral("12"));
    QString t = prova770::dipendente(QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("ROSSI"),
                                     {QStringLiteral("DB001001=25000,00")}, 149);
    ASSERT_TRUE(a.Scrive_Record_Temporanei(QStringLiteral("990001"), t));
  }
  ASSERT_TRUE(f.Tipo_Lav(m770::Lavoro_File).click());
  host().answerMessage(mb::Ok, QStringLiteral("supera i 150 campi"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione interrotta."));
  ASSERT_TRUE(f.CmdOk.click());
  const auto& m = host().messages();
  // Needed before m.size() - 2 is used as an index: the size is unsigned, and with fewer than two
  // messages the subtraction would wrap round to a huge number.
  ASSERT_GE(m.size(), 2u);
  // The queued answers carry just a piece of the text; the whole wording, with the tax code of the
  // declaration at fault, is compared here.
  EXPECT_EQ(
      m[m.size() - 2].text,
      QStringLiteral("Attenzione, la dichiarazione di <RSSMRA80A01H501U> supera i 150 campi che due record "
                     "possono contenere. Il file non è stato generato."));
  EXPECT_EQ(m[m.size() - 2].title, f.caption());
  EXPECT_EQ(m.back().text,
            QStringLiteral("Elaborazione interrotta. Il file per l'invio telematico non è stato generato."));
  EXPECT_EQ(m.back().title, f.caption());
  EXPECT_EQ(m.back().style, mb::Critical);
  // A refused declaration must not leave a partial file behind.
  EXPECT_FALSE(QFileInfo::exists(nativo(QStringLiteral("C:\\EXPORT\\770\\Mod_770_2013.TXT"))));
}

// The settings of a year that cannot be read: the message, and the window does not open (from the
// menu, whose other windows stay) or closes (on a change of year).
TEST_F(Lavori770, ParametriIllegibiliChiudonoLaFinestra) {
  // Stands in for the parameters dialog and fails at once. The return type is spelled out because
  // the body never returns, and without it the lambda would yield void.
  const auto guasto = [](int, int, returns::Parametri_Form&) -> bool {
    throw platform::Errore(platform::codici::PermessoNegato);
  };
  shell::Globali& g = shell::globali(ambiente());
  // Logged in as administrator with full rights, the state in which the menu entry is expected to
  // be enabled further down.
  g.Stato_Login = 1;
  g.Utente = shell::Utente_Amministratore;
  g.Diritti_Utente = shell::Diritti_Completi();
  shell::Menu_Principale menu(ambiente());
  menu.Registra_Form(QStringLiteral("QVSTM770"), {QString()}, [&](platform::Ambiente& a, const QString&) {
    return std::make_unique<QVSTM770>(a, guasto);
  });
  const shell::Voce_Menu* voce = nullptr;
  for (const shell::Voce_Menu& v : shell::Tabella_Menu())
    if (v.form == QLatin1String("QVSTM770")) voce = &v;
  // Stops the test if the table has no such entry, since voce is dereferenced below.
  ASSERT_NE(voce, nullptr);
  // The proposed year's settings lack the institute: the dialog is shown, and fails.
  scrivi(returns::Sezione_Dm10(annoProposto), returns::Chiave_Parametri, QString());
  host().showForm(std::make_unique<support::SampleForm>(host()));
  platform::Form* altra = host().openForms().front();
  host().answerMessage(mb::Ok, QStringLiteral("in leggi_Parametri_Area"));
  EXPECT_TRUE(menu.Abilitata(*voce));
  menu.Esegui(*voce);
  ASSERT_FALSE(host().messages().empty());
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral("Si è verificato l'errore 70 in leggi_Parametri_Area"));
  // Only the form opened beforehand is left: the failed window neither stays open nor takes the
  // other one with it.
  EXPECT_EQ(host().openForms(), std::vector<platform::Form*>{altra});

  // The open window on a year without settings, whose dialog fails: it closes.
  host().closeForm(*altra);
  // Puts back the settings emptied above, so that the window opens without calling for the dialog.
  scriviParametri(annoProposto);
  auto form = std::make_unique<QVSTM770>(ambiente(), dialogo());
  // The reference is taken before the pointer is moved away and holds as long as the host keeps
  // the form. After the window closes, only the host may be asked.
  QVSTM770& f = *form;
  host().showForm(std::move(form));
  ASSERT_EQ(host().openForms().size(), 1u);
  f.Anno_Sel.focus();
  f.Anno_Sel.edit(QStringLiteral("2009"));
  ASSERT_EQ(f.Anno_Sel.text(), QStringLiteral("2009"));
  // Switched on only once the window is open, so the failure strikes at the change of year and not
  // at the opening.
  guastoDialogo = true;
  host().answerMessage(mb::Ok, QStringLiteral("in leggi_Parametri_Area"));
  // Leaving Anno_Sel is what applies the new year: the dialog is called, fails, and the window
  // closes inside this line.
  f.Cod_In.focus();
  ASSERT_FALSE(host().messages().empty());
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral("Si è verificato l'errore 70 in leggi_Parametri_Area"));
  EXPECT_TRUE(host().openForms().empty());
}

}  // namespace

}  // namespace prova_770
