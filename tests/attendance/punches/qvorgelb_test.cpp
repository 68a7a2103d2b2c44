// The punch window on the demo database: its load, the works and what each enables, the period and
// the year, the employee search, the month folder and the punch files, and "&Parametri".

#include "attendance/punches/qvorgelb.h"

#include "attendance/finestre/parstfp.h"
#include "platform/ini/ini.h"
#include "prova_timbrature.h"
#include "shell/globali.h"
#include "shell/parametri.h"

namespace prova_timbrature {

using attendance::gestione::QVORGELB;

// Base for the tests that open the window. What the window reads while loading, namely the ini
// entries and the parameter row, has to be changed before apri(); a later change is seen only by a
// window opened afterwards or after "&Parametri" has been closed.
class FinestraTimbrature : public ProvaTimbrature {
 protected:
  void SetUp() override {
    // "C:" of the parameters is a folder of the test.
    platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Unita_C"),
                               cartella(QStringLiteral("C")));
  }
  // The host takes ownership of the form, so the reference is taken before the move. It is good
  // until the form is closed.
  QVORGELB& apri() {
    auto form = std::make_unique<QVORGELB>(ambiente());
    QVORGELB& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  // Writes the proposed staff category in the shared ini, to be called before apri().
  void proponi(const QString& valore) {
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("PARAMETRI STAMPA FOGLI PRESENZA"),
                               QStringLiteral("Proponi_Ata_Docenti"), valore);
  }
  // Enters a value as a person would: focus, select, type, then move on to another control.
  // Leaving the field is what starts its check, which plain setText does not do. The last focus()
  // is not asserted because a refused value may bring the focus back, and several tests expect
  // just that.
  static void digita(platform::TextField& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    campo.type(testo);
    dopo.focus();
  }
  // Expected dates are built from this, so they hold whatever year is selected.
  QString anno() { return shell::globali(ambiente()).Anno_Selezionato; }
};

// Fixes the state right after loading, which the other tests take as their starting point: the
// search work chosen, ATA staff, suspended people and notes left out, and the employee list
// already filled.
TEST_F(FinestraTimbrature, CaricamentoConIParametriEIDipendenti) {
  QVORGELB& f = apri();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.caption(), QStringLiteral("GESTIONE TIMBRATURE"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Area, QStringLiteral("PER"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("202"));
  EXPECT_EQ(f.Anno_Sel.text(), anno());
  // January of the selected year, the clock of the tests being in January.
  EXPECT_EQ(f.Dt(1).text(), QStringLiteral("01/01/") + anno());
  EXPECT_EQ(f.Dt(2).text(), QStringLiteral("31/01/") + anno());
  // The period is kept twice, as shown in the boxes and as yyyymmdd text; the two must move
  // together.
  EXPECT_EQ(f.Dt_In_R, anno() + QStringLiteral("0101"));
  EXPECT_EQ(f.Dt_Fi_R, anno() + QStringLiteral("0131"));
  EXPECT_EQ(f.Parametri.Path_File, QStringLiteral("C:\\PRESENZE\\"));
  EXPECT_EQ(f.Parametri.Est_File, QStringLiteral("*.0??"));
  EXPECT_EQ(f.Parametri.Cod_Sede_Orari, QStringLiteral("0001"));
  EXPECT_EQ(f.Parametri.Cod_Saldo_Crediti, QStringLiteral("SICL"));
  EXPECT_EQ(f.Parametri.Modulo_Notturno, QStringLiteral("12"));
  EXPECT_TRUE(f.Tp_Lav(1).enabled());
  EXPECT_EQ(f.Tp_Lettore.caption(), QStringLiteral("SOMEtime"));
  EXPECT_TRUE(f.Tp_Lav(0).value());
  EXPECT_TRUE(f.Tp_st(0).value());
  EXPECT_EQ(f.Tipo_Personale, 1);
  EXPECT_TRUE(f.Sospesi.isTicked());
  EXPECT_TRUE(f.Escludi_Note.isTicked());
  EXPECT_FALSE(f.Escludi_Rett.isTicked());
  EXPECT_EQ(f.Ricerca.caption(), QStringLiteral("&Ricerca"));
  EXPECT_FALSE(f.Ora(2).visible());
  // The non-teaching staff, first line chosen.
  const int ata = conta(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_doc_ata = 'A' AND "
                                       "COALESCE(fs_dip_estr_amm, '') <> 'S' AND COALESCE(fs_dip_sosp, '') <> '1'"));
  // With no employees the comparison of the counts would prove nothing and there would be no first
  // line to look at.
  ASSERT_GT(ata, 0);
  EXPECT_EQ(f.Lista_Dip.listCount(), ata);
  EXPECT_EQ(f.Id_Lista_Dip.size(), ata);
  EXPECT_EQ(f.Lista_Dip.listIndex(), 0);
  EXPECT_EQ(f.Lista_Dip.list(0).size(), 59);
  // Surname and name take 20 characters each and a bar follows each of them, so the id begins at
  // 42. The parallel list of ids has to stay in step with the lines shown.
  EXPECT_EQ(f.Lista_Dip.list(0).mid(42, 6).trimmed(), f.Id_Lista_Dip.at(0));
  // The site of the modules is one of the listed schools; an empty entry closes the list.
  EXPECT_EQ(f.Scuola_Sel.list(f.Scuola_Sel.listCount() - 1), QString());
}

// Opened before the start-up set the main school's codes, the window takes them from its site list:
// the first school with a tax code gives both; opened again, the codes set stay.
TEST_F(FinestraTimbrature, ICodiciDellaScuolaDallElencoDelleSedi) {
  shell::Globali& g = shell::globali(ambiente());
  // Empty codes are what makes the window fill them from the site list.
  g.Cod_Fis_Scuola.clear();
  g.Cod_Mec_Scuola.clear();
  // Ordered by id and without blank tax codes, so the first row is the school the window should
  // pick.
  platform::db::Recordset rs = db().query(QStringLiteral(
      "SELECT fs_user_cod_fis, fs_user_cod_mec, fs_user_tipo FROM tb_usr_user WHERE TRIM(COALESCE(fs_user_cod_fis, "
      "'')) <> '' ORDER BY fs_user_id"));
  ASSERT_FALSE(rs.eof());
  const QString fiscale = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
  const QString meccanografico =
      rs.text(QStringLiteral("fs_user_cod_mec")) + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_tipo"));
  QVORGELB& f = apri();
  EXPECT_EQ(g.Cod_Fis_Scuola, fiscale);
  EXPECT_EQ(g.Cod_Mec_Scuola, meccanografico);
  f.CmdExit.click();
  // A value the site list would not produce by chance: if the second opening wrote the code again,
  // it would show.
  g.Cod_Mec_Scuola = QStringLiteral("RMIS00000X - IIS");
  apri();
  EXPECT_EQ(g.Cod_Fis_Scuola, fiscale);
  EXPECT_EQ(g.Cod_Mec_Scuola, QStringLiteral("RMIS00000X - IIS"));
}

// The ini value is the index of the option, and the staff type is one more: "1" selects option 1
// and type 2. Empty text and a number outside the options, such as "7", both fall back to option 0
// and type 1.
TEST_F(FinestraTimbrature, CategoriaProposta) {
  struct Caso {
    const char* valore;
    int opzione;
  };
  for (const Caso& c : {Caso{"", 0}, Caso{"1", 1}, Caso{"2", 2}, Caso{"7", 0}}) {
    proponi(QString::fromLatin1(c.valore));
    QVORGELB& f = apri();
    EXPECT_TRUE(f.Tp_st(c.opzione).value()) << c.valore;
    EXPECT_EQ(f.Tipo_Personale, c.opzione + 1) << c.valore;
    // Each value needs a window that loads afresh.
    host().closeForm(f);
  }
}

// Three parameter rows, each read by a window of its own. With the reader switched off the type
// does not matter: "4" is stored, yet the caption says there is none. Switched on with the unknown
// type "7", acquisition is allowed and the caption stays empty. A Null last date also gives an
// empty caption.
TEST_F(FinestraTimbrature, SenzaRilevatoreNienteAcquisizione) {
  db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_att_lt = '0', fs_parm_tp_Ril = '4'"));
  QVORGELB& f = apri();
  EXPECT_FALSE(f.Tp_Lav(1).enabled());
  EXPECT_EQ(f.Tp_Lettore.caption(), QStringLiteral("No Rilevatore"));
  host().closeForm(f);
  db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_att_lt = '1', fs_parm_tp_Ril = '7', "
                              "fs_parm_ult_dt = NULL"));
  QVORGELB& g = apri();
  EXPECT_TRUE(g.Tp_Lav(1).enabled());
  EXPECT_EQ(g.Tp_Lettore.caption(), QString());
  EXPECT_EQ(g.Ultima_Acq.caption(), QString());
  host().closeForm(g);
  db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_tp_Ril = '4', fs_parm_ult_dt = ?"),
               {QDateTime(QDate(2024, 11, 30), QTime(0, 0))});
  QVORGELB& h = apri();
  EXPECT_EQ(h.Tp_Lettore.caption(), QStringLiteral("Solo Cardolite"));
  EXPECT_EQ(h.Ultima_Acq.caption(), QStringLiteral("30/11/2024"));
}

// One row for each work except acquisition, which has its own test. Work 0 comes last, after the
// others have switched controls off, so the row proves that they are restored and not merely left
// as the loading set them.
TEST_F(FinestraTimbrature, TabellaDeiLavori) {
  QVORGELB& f = apri();
  struct Caso {
    int lavoro;
    bool timbra, sel, pers, scr, escludi, ora2;
    const char* ricerca;
  };
  for (const Caso& c : {Caso{2, false, true, false, false, true, false, "&Verifica Timbrature"},
                        Caso{3, false, true, false, false, false, true, "&Cancellazione Timbrature"},
                        Caso{0, false, true, true, false, true, false, "&Ricerca"}}) {
    // An empty surname, so that returning to work 0 lists people without a restriction.
    f.Cod_In.setText(QString());
    ASSERT_TRUE(f.Tp_Lav(c.lavoro).click());
    EXPECT_EQ(f.Frm_Timbra.enabled(), c.timbra) << c.lavoro;
    EXPECT_EQ(f.Cmd_Acq.enabled(), c.timbra) << c.lavoro;
    EXPECT_EQ(f.Frm_Sel.enabled(), c.sel) << c.lavoro;
    EXPECT_EQ(f.Lista_Pers.enabled(), c.pers) << c.lavoro;
    EXPECT_EQ(f.Lista_Scr.enabled(), c.scr) << c.lavoro;
    EXPECT_EQ(f.Escludi_Rett.enabled(), c.escludi) << c.lavoro;
    // The same column serves two checks: where the exclusion of corrections is enabled, the
    // exclusion of notes is ticked. The removal, work 3, has neither.
    EXPECT_EQ(f.Escludi_Note.isTicked(), c.escludi) << c.lavoro;
    EXPECT_EQ(f.Ora(2).visible(), c.ora2) << c.lavoro;
    EXPECT_EQ(f.Ricerca.caption(), QString::fromLatin1(c.ricerca)) << c.lavoro;
    // Changing work leaves an empty list; only the search fills it at once.
    EXPECT_EQ(f.Lista_Dip.listCount() > 0, c.lavoro == 0) << c.lavoro;
  }
}

TEST_F(FinestraTimbrature, AcquisizioneProponeLaCartellaDelMeseEElencaIFile) {
  QVORGELB& f = apri();
  // Made before the click, because a missing or empty folder would raise a message and this test
  // expects none.
  const QString mese = cartella(QStringLiteral("C/PRESENZE/") + anno() + QStringLiteral("-01"));
  scrivi(mese + QStringLiteral("/TIMB.001"));
  scrivi(mese + QStringLiteral("/timb.002"));
  scrivi(mese + QStringLiteral("/note.txt"));
  ASSERT_TRUE(f.Tp_Lav(1).click());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.Mese_File.text(), anno() + QStringLiteral("-01"));
  ASSERT_EQ(f.Lista_File.listCount(), 2);
  EXPECT_EQ(f.Lista_File.list(0), QStringLiteral("TIMB.001"));
  EXPECT_EQ(f.Lista_File.list(1), QStringLiteral("timb.002"));
  EXPECT_FALSE(f.Frm_Sel.enabled());
  // Ticking "all the files" disables the list.
  ASSERT_TRUE(f.Importa_tutti.click());
  EXPECT_FALSE(f.Lista_File.enabled());
  ASSERT_TRUE(f.Importa_tutti.click());
  EXPECT_TRUE(f.Lista_File.enabled());
  // A month folder typed in small letters, used in capitals; a new one is told empty.
  host().answerMessage(mb::Ok, QStringLiteral("La cartella <PRE-2009> è vuota"));
  // The trailing blank is removed as well as the letters raised.
  digita(f.Mese_File, QStringLiteral("pre-2009 "), f.Lista_File);
  EXPECT_EQ(f.Mese_File.text(), QStringLiteral("PRE-2009"));
  EXPECT_EQ(f.Lista_File.listCount(), 0);
  // A name of several levels is refused and keeps the focus.
  host().answerMessage(mb::Ok, QStringLiteral("Il nome della cartella non è valido"));
  digita(f.Mese_File, QStringLiteral("..\\altro"), f.Lista_File);
  EXPECT_TRUE(f.Mese_File.hasFocus());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("GESTIONE TIMBRATURE"));
}

// When the configured path cannot be reached, choosing acquisition first tells so, then opens the
// parameters. The corrected path is read again, but the work is not started: the month stays empty
// and the focus returns to the search.
TEST_F(FinestraTimbrature, AcquisizioneConUnaCartellaIrraggiungibileMostraIParametri) {
  db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_path_file = 'C:\\MANCA\\DI\\SICURO', "
                              "fs_parm_tp_Ril = '2'"));
  QVORGELB& f = apri();
  // Answers are prepared before the click, since the message and the modal window both appear
  // while it runs. The text shows the real folder, with "C:" already replaced by the test's own.
  host().answerMessage(
      mb::Ok, QStringLiteral("Impossibile raggiungere il percorso <") +
                  QDir::toNativeSeparators(prova.cartella() + QStringLiteral("/C/MANCA/DI/SICURO/")) +
                  QLatin1Char('>'));
  // Runs in place of the person when the modal window opens; its OK lets the click go on.
  host().onModal<attendance::ParStFp>(QStringLiteral("ParStFp"), [](attendance::ParStFp& p) {
    p.Cod(4).setText(QStringLiteral("C:\\PRESENZE"));
    p.DT(1).setText(QStringLiteral("10/01/2025"));
    p.CmdOK.click();
  });
  ASSERT_TRUE(f.Tp_Lav(1).click());
  EXPECT_EQ(f.Mese_File.text(), QString());
  // Typed without the final backslash, read back with it: file names are appended to this path.
  EXPECT_EQ(f.Parametri.Path_File, QStringLiteral("C:\\PRESENZE\\"));
  EXPECT_TRUE(f.Tp_Lav(0).hasFocus());
}

// The steps build on one another, each starting from the dates the previous one left in the boxes.
TEST_F(FinestraTimbrature, PeriodoEAnno) {
  QVORGELB& f = apri();
  // End before start: the message, focus to the start.
  host().answerMessage(mb::Ok, QVORGELB::Testo_Fine_Prima_Inizio);
  // December of the year before, hence earlier than the first of January still in the start box.
  digita(f.Dt(2), QStringLiteral("01/12/") + QString::number(anno().toInt() - 1), f.Ricerca);
  EXPECT_TRUE(f.Dt(1).hasFocus());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  // One day is a period.
  digita(f.Dt(2), QStringLiteral("01/01/") + anno(), f.Ricerca);
  EXPECT_EQ(f.Dt_Fi_R, anno() + QStringLiteral("0101"));
  // A year that is not four digits; then a valid one, with the last day of February.
  digita(f.Dt(1), QStringLiteral("01/02/2024"), f.Ricerca);
  digita(f.Dt(2), QStringLiteral("29/02/2024"), f.Ricerca);
  host().answerMessage(mb::Ok, QVORGELB::Testo_Anno_Non_Valido);
  // Two digits are refused and the focus stays, so the next entry replaces the same text.
  digita(f.Anno_Sel, QStringLiteral("23"), f.Ricerca);
  EXPECT_TRUE(f.Anno_Sel.hasFocus());
  // Changing the year keeps day and month where they exist. 01/02 passes unchanged, while 29/02
  // has no place in 2023 and becomes 28/02; the yyyymmdd copy must follow.
  digita(f.Anno_Sel, QStringLiteral("2023"), f.Ricerca);
  EXPECT_EQ(f.Dt(1).text(), QStringLiteral("01/02/2023"));
  EXPECT_EQ(f.Dt(2).text(), QStringLiteral("28/02/2023"));
  EXPECT_EQ(f.Dt_Fi_R, QStringLiteral("20230228"));
  // The removal refuses an empty period.
  ASSERT_TRUE(f.Tp_Lav(3).click());
  // Set from code, so the field's own exit check does not come first and the refusal comes from
  // the button.
  f.Dt(2).setText(platform::DateBox::kEmptyText);
  host().answerMessage(mb::Ok, QVORGELB::Testo_Periodo_Non_Valido);
  ASSERT_TRUE(f.Ricerca.click());
  EXPECT_TRUE(f.Dt(1).hasFocus());
}

// Four people of its own replace the demo's, so the counts can be followed by hand. ROSATI is
// suspended: three are listed at the opening and the fourth appears once the box is cleared.
TEST_F(FinestraTimbrature, RicercaDeiDipendenti) {
  db().execute(QStringLiteral("DELETE FROM tb_cnl_dip"));
  dipendente(QStringLiteral("900001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("00001"));
  dipendente(QStringLiteral("900002"), QStringLiteral("ROSSINI"), QStringLiteral("ADA"), QStringLiteral("00002"));
  dipendente(QStringLiteral("900003"), QStringLiteral("RUSSO"), QStringLiteral("UGO"));
  dipendente(QStringLiteral("900004"), QStringLiteral("ROSATI"), QStringLiteral("LIA"), {}, QStringLiteral("A"), {},
             QStringLiteral("1"));
  QVORGELB& f = apri();
  EXPECT_EQ(f.Lista_Dip.listCount(), 3);
  // Leaving the field removes the blanks at the end and raises the letters.
  digita(f.Cod_In, QStringLiteral("ros  "), f.Cod_Fi);
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("ROS"));
  ASSERT_TRUE(f.Ricerca.click());
  // An empty last surname takes the value of the first when the search starts. ROS..ROS therefore
  // finds ROSSI and ROSSINI, and RUSSO stays out.
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("ROS"));
  EXPECT_EQ(f.Id_Lista_Dip, (QStringList{QStringLiteral("900001"), QStringLiteral("900002")}));
  EXPECT_EQ(f.Lista_Dip.list(0), QStringLiteral("ROSSI               |MARIO               |900001|00001     "));
  // Suspended included when the box is cleared.
  f.Sospesi.setValue(0);
  ASSERT_TRUE(f.Ricerca.click());
  // ROSSI, ROSSINI and now ROSATI, which also begins with ROS.
  EXPECT_EQ(f.Lista_Dip.listCount(), 3);
  // Surnames out of order.
  f.Cod_In.setText(QStringLiteral("ROSSI"));
  f.Cod_Fi.setText(QStringLiteral("B"));
  host().answerMessage(mb::Ok, QVORGELB::Testo_Cognomi);
  ASSERT_TRUE(f.Ricerca.click());
  EXPECT_TRUE(f.Cod_In.hasFocus());
  // Nobody: the message.
  f.Cod_In.setText(QStringLiteral("Z"));
  // Emptied because the B of the previous step would put the pair out of order again and hide the
  // case under test.
  f.Cod_Fi.setText(QString());
  host().answerMessage(mb::Ok, QVORGELB::Testo_Nessun_Dipendente);
  ASSERT_TRUE(f.Ricerca.click());
  // The earlier result must not stay on screen when nobody is found.
  EXPECT_EQ(f.Lista_Dip.listCount(), 0);
}

// Closing the parameters makes the open window read them again: acquisition is disabled and the
// caption changes without opening it anew.
TEST_F(FinestraTimbrature, ParametriRiletti) {
  QVORGELB& f = apri();
  host().onModal<attendance::ParStFp>(QStringLiteral("ParStFp"), [](attendance::ParStFp& p) {
    p.Att_Lettore.setValue(0);
    p.CmdOK.click();
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_FALSE(f.Tp_Lav(1).enabled());
  EXPECT_EQ(f.Tp_Lettore.caption(), QStringLiteral("No Rilevatore"));
}

TEST_F(FinestraTimbrature, UnErroreDelDataBaseAlCaricamentoNonApreLaFinestra) {
  // The window reads the list of sites from this table while loading, so the failure falls in the
  // middle of the opening.
  db().execute(QStringLiteral("DROP TABLE tb_usr_user"));
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato un errore nella apertura del Data Base di Voved"));
  auto form = std::make_unique<QVORGELB>(ambiente());
  // The form is built outside the check, so the exception has to come from the loading. It reaches
  // the caller after the message, and no half-loaded window is left among the open ones.
  EXPECT_ANY_THROW(host().showForm(std::move(form)));
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVORGELB")), nullptr);
}

}  // namespace prova_timbrature

namespace prova_timbrature {

// Adds to the window a known badge, files to read and a date of last acquisition. The tests queue
// their answers in the order the messages appear; a step out of order would meet the wrong
// question.
class AcquisizioneFinestra : public FinestraTimbrature {
 protected:
  void SetUp() override {
    // The base links "C:" to the test's folder, without which the files written below would not be
    // found.
    FinestraTimbrature::SetUp();
    dipendente(QStringLiteral("900001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("00001"));
    // "*.*" lets logs and any other name into the list, so that the refusals can be tested. The
    // fifth of November lies between the dates of the files and shows whether the last acquisition
    // moves.
    db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_est_file = '*.*', fs_parm_ult_dt = ?"),
                 {QDate(2024, 11, 5)});
  }
  // One line of a punch file: date, time, direction, then the badge of the fixture employee. In
  // the file "0" is an entry, whereas the table stores an entry as "1".
  static QByteArray riga(const char* data, const char* ora, const char* dir) {
    return QByteArray(data) + ' ' + ora + dir + " 0000000001" + "0000    99000000\r\n";
  }
  // The window in acquisition on November 2024, the files in `mese` (empty: the exchange folder).
  QVORGELB& apriNovembre(const QString& mese, const std::vector<std::pair<QString, QByteArray>>& file) {
    // Folder and files come before the window, since choosing acquisition reads the list at once.
    const QString c = cartella(QStringLiteral("C/PRESENZE") + (mese.isEmpty() ? QString() : QLatin1Char('/') + mese));
    for (const auto& [nome, testo] : file) scrivi(c + QLatin1Char('/') + nome, testo);
    QVORGELB& f = apri();
    f.Dt(1).setText(QStringLiteral("01/11/2024"));
    f.Dt(2).setText(QStringLiteral("30/11/2024"));
    f.Dt_In_R = QStringLiteral("20241101");
    f.Dt_Fi_R = QStringLiteral("20241130");
    // Acquisition proposes the folder 2024-11, which has no files when they are placed in the
    // exchange folder itself.
    if (mese.isEmpty()) host().answerMessage(mb::Ok, QStringLiteral("La cartella <2024-11> è vuota"));
    // ASSERT needs a function returning void, so the failure is only recorded here.
    if (!f.Tp_Lav(1).click()) ADD_FAILURE();
    if (mese.isEmpty()) {
      // Emptying the month from code does not refresh the list, so the reading is called directly
      // and now looks in the exchange folder.
      f.Mese_File.setText(QString());
      int fine = 0;
      f.Leggi_Lista_File(fine);
    }
    return f;
  }
  // Counts the fixture employee alone, leaving out the punches the demo already has.
  int punches() { return conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = '900001'")); }
};

// The new name is made from the old one and the end of the period: TIMB.001 becomes
// TIMB_20241130.001. A file with that name is prepared on purpose, so the first round stores the
// punches but cannot rename, and the second can.
TEST_F(AcquisizioneFinestra, UnFileConfermatoContatoERinominato) {
  QVORGELB& f = apriNovembre({}, {{QStringLiteral("TIMB.001"), riga("20241104", "080000", "0") + riga("20241106", "140000", "1")},
                                  {QStringLiteral("TIMB_20241130.001"), riga("20241104", "090000", "0")}});
  ASSERT_EQ(f.Lista_File.listCount(), 2);
  f.Lista_File.setListIndex(0);
  host().answerMessage(mb::Yes, QStringLiteral("dal file <TIMB.001>\n\rdella sede di <"));
  host().answerMessage(mb::Ok, QStringLiteral("Sono state acquisite n. < 2> timbrature"));
  // The two names as this machine writes them.
  const QString presenze = QDir::toNativeSeparators(prova.cartella() + QStringLiteral("/C/PRESENZE/"));
  host().answerMessage(mb::Yes, QStringLiteral("(da <") + presenze + QStringLiteral("TIMB.001> a <") +
                                    presenze + QStringLiteral("TIMB_20241130.001>)"));
  host().answerMessage(mb::Ok, QStringLiteral("esiste già un file con questo nome."));
  ASSERT_TRUE(f.Cmd_Acq.click());
  EXPECT_EQ(punches(), 2);
  // The latest punch read, 06/11, is after the 05/11 stored, so the date moves on.
  EXPECT_EQ(f.Ultima_Acq.caption(), QStringLiteral("06/11/2024"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_parm_ult_dip FROM tb_peo_parm_brondal")).toString(), QStringLiteral("900001"));
  EXPECT_TRUE(QFileInfo::exists(prova.cartella() + QStringLiteral("/C/PRESENZE/TIMB.001")));
  // The target gone, the rename is done.
  QFile::remove(prova.cartella() + QStringLiteral("/C/PRESENZE/TIMB_20241130.001"));
  // Without this the second reading would meet its own punches and ask about duplicates.
  db().execute(QStringLiteral("DELETE FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = '900001'"));
  host().answerMessage(mb::Yes, QStringLiteral("dal file <TIMB.001>"));
  host().answerMessage(mb::Ok, QStringLiteral("Sono state acquisite n. < 2> timbrature"));
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi rinominare il file presenze appena elaborato ?"));
  ASSERT_TRUE(f.Cmd_Acq.click());
  EXPECT_TRUE(QFileInfo::exists(prova.cartella() + QStringLiteral("/C/PRESENZE/TIMB_20241130.001")));
  EXPECT_FALSE(QFileInfo::exists(prova.cartella() + QStringLiteral("/C/PRESENZE/TIMB.001")));
}

// Each refusal comes at a different point: no choice, a log, the person's No, an empty file, a
// period over two months. None may leave a punch behind.
TEST_F(AcquisizioneFinestra, RifiutiPrimaDiLeggere) {
  // The log holds a valid line, so it is refused for its name and not for its content. The line
  // end alone in the other file still counts as empty.
  QVORGELB& f = apriNovembre(QStringLiteral("2024-11"), {{QStringLiteral("Errori.LOG"), riga("20241104", "080000", "0")},
                                                         {QStringLiteral("VUOTO.001"), QByteArray("\r\n")}});
  // Nothing chosen.
  host().answerMessage(mb::Ok, QStringLiteral("Occorre scegliere il file da acquisire. Impossibile proseguire"));
  ASSERT_TRUE(f.Cmd_Acq.click());
  EXPECT_TRUE(f.Lista_File.hasFocus());
  // A log.
  f.Lista_File.setListIndex(0);
  host().answerMessage(mb::Ok, QStringLiteral("Il file selezionato non è un file timbrature. Impossibile proseguire"));
  ASSERT_TRUE(f.Cmd_Acq.click());
  // A file of one empty line; a No to the confirmation.
  f.Lista_File.setListIndex(1);
  host().answerMessage(mb::Yes, QStringLiteral("dal file <VUOTO.001>"));
  // The empty file is named by its full name.
  host().answerMessage(mb::Ok, QStringLiteral("Il file <") +
                                   QDir::toNativeSeparators(prova.cartella() +
                                                            QStringLiteral("/C/PRESENZE/2024-11/VUOTO.001")) +
                                   QStringLiteral("> è vuoto. Impossibile proseguire"));
  ASSERT_TRUE(f.Cmd_Acq.click());
  host().answerMessage(mb::No, QStringLiteral("dal file <VUOTO.001>"));
  ASSERT_TRUE(f.Cmd_Acq.click());
  EXPECT_TRUE(f.Tp_Lav(1).hasFocus());
  // A period across two months.
  f.Dt(2).setText(QStringLiteral("05/12/2024"));
  f.Dt_Fi_R = QStringLiteral("20241205");
  // Queued with no confirmation before it: the period is examined before the person is asked.
  host().answerMessage(mb::Ok, QStringLiteral("Il periodo da acquisire deve essere compreso nello stesso mese."));
  ASSERT_TRUE(f.Cmd_Acq.click());
  EXPECT_TRUE(f.Dt(1).hasFocus());
  EXPECT_EQ(punches(), 0);
}

// A file is taken whole or not at all. A.001 has a good line followed by one with direction "7";
// the No given there also discards the good one, and the reading goes on with B.002.
TEST_F(AcquisizioneFinestra, TuttiIFileUnoFermatoLaDataNonTornaIndietro) {
  QVORGELB& f = apriNovembre(QStringLiteral("2024-11"),
                             {{QStringLiteral("A.001"), riga("20241103", "080000", "0") + riga("20241104", "080000", "7")},
                              {QStringLiteral("B.002"), riga("20241102", "080000", "0")},
                              {QStringLiteral("c.log"), riga("20241120", "080000", "0")}});
  ASSERT_EQ(f.Lista_File.listCount(), 3);
  ASSERT_TRUE(f.Importa_tutti.click());
  host().answerMessage(mb::No, QStringLiteral("La rilevazione del Badge <0000000001> non è una scrittura valida."));
  host().answerMessage(mb::Ok, QStringLiteral("Il file <A.001> non è stato acquisito"));
  host().answerMessage(mb::Ok, QStringLiteral("Sono state acquisite n. < 1> timbrature"));
  ASSERT_TRUE(f.Cmd_Acq.click());
  // A.001 wholly left out, B.002 read, the log passed over; 02/11 is before the date shown.
  EXPECT_EQ(punches(), 1);
  EXPECT_EQ(f.Ultima_Acq.caption(), QStringLiteral("05/11/2024"));
  // The stored date must agree with the caption: 02/11 is a valid punch but does not take the date
  // back from 05/11.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_parm_ult_dt FROM tb_peo_parm_brondal")).toDate(), QDate(2024, 11, 5));
  // Read again: only duplicates, nothing stored.
  host().answerMessage(mb::Yes, QStringLiteral("La timbratura tipo <E> del <2024-11-03> ora <08:00:00>"));
  host().answerMessage(mb::Yes, QStringLiteral("La rilevazione del Badge"));
  host().answerMessage(mb::Yes, QStringLiteral("La timbratura tipo <E> del <2024-11-02>"));
  host().answerMessage(mb::Ok, QStringLiteral("Non Sono state acquisite timbrature"));
  // The first round discarded this punch with the rest of A.001. It is stored here, as an entry
  // with code "1", to make that line a duplicate; B.002's is already in the table.
  db().execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES ('900001', ?, ?, '1', '0000')"),
               {QDate(2024, 11, 3), QDateTime(QDate(1900, 1, 1), QTime(8, 0))});
  ASSERT_TRUE(f.Cmd_Acq.click());
}

}  // namespace prova_timbrature
