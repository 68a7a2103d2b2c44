// The employee-schedules window on the demo database: its load in both jobs, the employee search,
// the badge field, the assignments with their checks and numbering, "&Salva su Tutti", and the
// terminal fields of the export.

#include "attendance/ora_del_giorno.h"
#include "attendance/schedules/archivio.h"
#include "output/list_rec.h"
#include "prova_orari.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace prova_orari {

// The employees cover the cases of the search: 900001, 900002 and 900004 are plain non-teaching
// staff, the first without a badge; 900003 is a teacher; 900005 is suspended; 900006 is external;
// 900007 has no category. The surnames, not the codes, set the order of the list, so ZZNULLO
// (900007) comes before ZZOMEGA (900004).
class FinestraOrari : public ProvaOrari {
 protected:
  void SetUp() override {
    dipendente(QStringLiteral("900001"), QStringLiteral("ZZALFA"), QStringLiteral("ANNA"));
    dipendente(QStringLiteral("900002"), QStringLiteral("ZZBETA"), QStringLiteral("BRUNO"),
               QStringLiteral("00012"));
    dipendente(QStringLiteral("900003"), QStringLiteral("ZZGAMMA"), QStringLiteral("CARLA"), {},
               QStringLiteral("D"));
    dipendente(QStringLiteral("900004"), QStringLiteral("ZZOMEGA"), QStringLiteral("DINO"),
               QStringLiteral("77777"));
    dipendente(QStringLiteral("900005"), QStringLiteral("ZZSOSPESO"), QStringLiteral("ELIO"), {},
               QStringLiteral("A"), {}, QStringLiteral("1"));
    dipendente(QStringLiteral("900006"), QStringLiteral("ZZESTERNO"), QStringLiteral("FABIO"), {},
               QStringLiteral("D"), QStringLiteral("S"));
    dipendente(QStringLiteral("900007"), QStringLiteral("ZZNULLO"), QStringLiteral("GINO"), {}, QVariant());
  }
  QStringList idsListati(const QVORGEOR& f) const { return f.Id_Lista_Dip; }
  // Counts over all the sites and modules, so it also catches a row written to the wrong place.
  int righeDi(const QString& id) {
    return conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_dipor WHERE fs_dipor_dip = ?"), {id});
  }
  // Picks the employee and types a module and its dates.
  void prepara(QVORGEOR& f, const QString& id, const QString& modulo, const QString& inizio,
               const QString& fine = QString()) {
    // The order matters: a search drops the employee picked, so the pick must follow it. The
    // module goes through digita because leaving the field is what looks it up. An empty date
    // argument leaves its field untouched.
    cercaProve(f);
    scegli(f, id);
    digita(f.Id_Orario, modulo, f.DT(0));
    if (!inizio.isEmpty()) f.DT(0).edit(inizio);
    if (!fine.isEmpty()) f.DT(1).edit(fine);
  }
};

TEST_F(FinestraOrari, TheScheduleJobOpensWithTheNonTeachingStaffListed) {
  QVORGEOR& f = apri(QStringLiteral("0"));
  shell::Globali& g = shell::globali(ambiente());
  EXPECT_TRUE(host().messages().empty());
  // With 2024 selected, the caption ends in "2024/2025".
  const int anno = g.Anno_Scol_Selezionato.toInt();
  EXPECT_EQ(f.caption(), QStringLiteral("GESTIONE ORARI DIPENDENTI - Anno Sc. ") + g.Anno_Scol_Selezionato +
                             QLatin1Char('/') + QString::number(anno + 1));
  EXPECT_EQ(g.Cod_Area, QStringLiteral("PER"));
  EXPECT_EQ(g.Cod_Programma, QStringLiteral("202"));
  EXPECT_TRUE(f.Tp_Lv(0).value());
  EXPECT_TRUE(f.Lista_Scr.enabled());
  EXPECT_FALSE(f.Frm_Esp.enabled());
  EXPECT_FALSE(f.Salva_Su_Tutti.visible());
  // Ticked means that suspended employees are left out; cercaProve unticks it to find them.
  EXPECT_TRUE(f.Sospesi.isTicked());
  EXPECT_EQ(f.Tipo_Personale, 1);
  EXPECT_EQ(f.Cod_Scuola, g.Scuola_Selezionata);
  // The last line of the site list is empty: it is the choice of no site.
  EXPECT_EQ(f.Scuola_Sel.list(f.Scuola_Sel.listCount() - 1), QString());
  // An employee without a category passes the category test.
  const int ata =
      conta(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE COALESCE(fs_dip_doc_ata, 'A') = 'A' AND "
                           "COALESCE(fs_dip_estr_amm, '') <> 'S' AND COALESCE(fs_dip_sosp, '') <> '1'"));
  ASSERT_GT(ata, 0);
  // The query's COALESCE matters: a NULL category, external mark or suspension compared directly
  // would drop the row, and the count would be lower than the list.
  EXPECT_EQ(f.Lista_Dip.listCount(), ata);
  EXPECT_EQ(f.Lista_Dip.listIndex(), 0);
  // The badge takes the last 10 of the 59 characters, from position 49; other tests read it there
  // with mid(49).
  EXPECT_EQ(f.Lista_Dip.list(0).size(), 59);
  EXPECT_TRUE(f.Cod_Dip_Corrente.isEmpty()) << "the first line is shown, nobody is picked";
  EXPECT_EQ(f.Label8.caption(), attendance::orari::Intestazione_Orari);
  EXPECT_EQ(f.Label2.caption(), QVORGEOR::Intestazione_Dipendenti);
  f.CmdExit.click();
  // Closing the window also empties the job kept in the shared globals.
  EXPECT_TRUE(g.Modo_Esecuzione.isEmpty());
}

TEST_F(FinestraOrari, TheExportJobAndReaderModelFour) {
  // The reader model and the proposal are read while the window loads, so both must be written
  // before it is opened.
  rilevatore(QStringLiteral("4"));
  proponi(QStringLiteral("1"));
  QVORGEOR& f = apri(QStringLiteral("1"));
  EXPECT_TRUE(f.Tp_Lv(1).value());
  EXPECT_TRUE(f.Frm_Esp.enabled());
  EXPECT_FALSE(f.Lista_Scr.enabled());
  EXPECT_TRUE(f.Salva_Su_Tutti.visible());
  // "Docenti" is proposed for the next search; the first list holds the non-teaching staff.
  EXPECT_TRUE(f.Tp_st(1).value());
  EXPECT_EQ(f.Tipo_Personale, 2);
  // Taking "A" out of the category leaves an empty text both for "A" and for NULL, the two cases
  // allowed, while a "D" would remain and fail.
  for (int i = 0; i < f.Lista_Dip.listCount(); ++i)
    EXPECT_EQ(valore(QStringLiteral("SELECT fs_dip_doc_ata FROM tb_cnl_dip WHERE fs_dip_id = ?"),
                     {f.Id_Lista_Dip.at(i)})
                  .toString()
                  .replace(QStringLiteral("A"), QString()),
              QString());
  // The job can be switched.
  f.Tp_Lv(0).click();
  EXPECT_TRUE(f.Lista_Scr.enabled());
  EXPECT_FALSE(f.Frm_Esp.enabled());
}

TEST_F(FinestraOrari, AProposalOutsideTheOptionsGivesNonTeachingStaff) {
  // The proposal is the index of an option and the staff type is that index plus one: "1" gives
  // type 2. "7" matches no option, so the window falls back to option 0, type 1.
  proponi(QStringLiteral("7"));
  QVORGEOR& f = apri();
  EXPECT_TRUE(f.Tp_st(0).value());
  EXPECT_EQ(f.Tipo_Personale, 1);
}

TEST_F(FinestraOrari, TheSurnameRangeIsChecked) {
  struct Caso {
    const char* da;
    const char* a;
    bool rifiutato;
  };
  // A start without an end is refused, as is a start after its end ("MA" after "M"). An end alone,
  // or no limits at all, is a valid range.
  const Caso casi[] = {
      {"M", "", true}, {"MA", "M", true}, {"", "B", false}, {"", "", false}, {"B", "C", false}};
  for (const Caso& c : casi) {
    // The host keeps the messages of every window opened in the loop, so only the difference
    // belongs to this case.
    const size_t prima = host().messages().size();
    QVORGEOR& f = apri();
    digita(f.Cod_In, QString::fromLatin1(c.da), f.Cod_Fi);
    digita(f.Cod_Fi, QString::fromLatin1(c.a), f.Ricerca);
    // The answer is queued before the click, because the message appears and is answered while the
    // click is still running.
    if (c.rifiutato) host().answerMessage(mb::Ok, QVORGEOR::Testo_Cognomi);
    f.Ricerca.click();
    if (c.rifiutato) {
      EXPECT_TRUE(f.Cod_In.hasFocus()) << c.da << " " << c.a;
    }
    EXPECT_EQ(host().messages().size() - prima, c.rifiutato ? 1u : 0u) << c.da << " " << c.a;
    // Only the first letter is compared, since the end of the range takes in the surnames that
    // begin with it: a plain comparison would put "BIANCHI" after "B".
    for (int i = 0; !c.rifiutato && i < f.Lista_Dip.listCount(); ++i) {
      const QString cognome = f.Lista_Dip.list(i).left(20).trimmed();
      if (*c.da) {
        EXPECT_GE(cognome.left(1), QString::fromLatin1(c.da));
      }
      if (*c.a) {
        EXPECT_LE(cognome.left(1), QString::fromLatin1(c.a));
      }
    }
    // Each case opens a window of its own, so this one is closed before the next begins.
    f.CmdExit.click();
  }
}

TEST_F(FinestraOrari, TheSearchFollowsCategoryAndSuspension) {
  QVORGEOR& f = apri();
  digita(f.Cod_In, QStringLiteral("ZZ"), f.Cod_Fi);
  digita(f.Cod_Fi, QStringLiteral("ZZ"), f.Ricerca);
  f.Tp_st(1).click();
  f.Ricerca.click();
  // A teacher, and the employee without a category; not the external teacher.
  EXPECT_EQ(idsListati(f), (QStringList{QStringLiteral("900003"), QStringLiteral("900007")}));
  f.Tp_st(0).click();
  f.Ricerca.click();
  // In surname order: ZZALFA, ZZBETA, ZZNULLO, ZZOMEGA. The employee without a category appears
  // here as well as among the teachers, and the suspended one is missing until the box is
  // unticked.
  EXPECT_EQ(idsListati(f), (QStringList{QStringLiteral("900001"), QStringLiteral("900002"),
                                        QStringLiteral("900007"), QStringLiteral("900004")}));
  f.Sospesi.tick(false);
  f.Ricerca.click();
  EXPECT_TRUE(idsListati(f).contains(QStringLiteral("900005")));
  // A search highlights the first line but picks nobody: Cod_Dip_Corrente is filled only by a
  // choice in the list.
  EXPECT_EQ(f.Lista_Dip.listIndex(), 0);
  EXPECT_TRUE(f.Cod_Dip_Corrente.isEmpty());

  // Nobody: a beep, the message, empty lists.
  scegli(f, QStringLiteral("900002"));
  // Somebody is picked on purpose, so that the empty search below has something to clear; a pick
  // left behind would let a save write to an employee no longer shown.
  EXPECT_EQ(f.Cod_Dip_Corrente, QStringLiteral("900002"));
  digita(f.Cod_In, QStringLiteral("ZZZZ"), f.Cod_Fi);
  digita(f.Cod_Fi, QStringLiteral("ZZZZ"), f.Ricerca);
  host().answerMessage(mb::Ok, QVORGEOR::Testo_Nessun_Dipendente);
  f.Ricerca.click();
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(f.Lista_Dip.listCount(), 0);
  EXPECT_EQ(f.List_Orari.listCount(), 0);
  EXPECT_TRUE(f.Cod_Dip_Corrente.isEmpty());
  EXPECT_TRUE(f.N_Badge.text().isEmpty());
}

TEST_F(FinestraOrari, PickingAnEmployeeShowsHisBadgeAndAssignments) {
  // The module numbers run against the row numbers on purpose: the row of module 2 must be listed
  // first, so the list is not in module order.
  assegnazione(QStringLiteral("900002"), 2, 1, QDate(2024, 9, 1), QDate(2024, 12, 31));
  assegnazione(QStringLiteral("900002"), 1, 2, QDate(2025, 1, 1));
  assegnazione(QStringLiteral("900002"), 3, 1, QDate(2024, 9, 1), {}, QStringLiteral("0003"));
  QVORGEOR& f = apri();
  cercaProve(f);
  scegli(f, QStringLiteral("900002"));
  EXPECT_EQ(f.Cod_Dip_Corrente, QStringLiteral("900002"));
  EXPECT_EQ(f.N_Badge.text(), QStringLiteral("00012"));
  ASSERT_EQ(f.List_Orari.listCount(), 2) << "only the assignments of the window's site";
  EXPECT_EQ(f.List_Orari.list(0).left(5), QStringLiteral("   2|"));
  // 4 + 1 + 30 + 1 = 36, so mid(36) starts at the start date, after the module and its
  // description.
  EXPECT_EQ(f.List_Orari.list(0).mid(36), QStringLiteral("01/09/2024|31/12/2024|    1"));
  EXPECT_EQ(f.List_Orari.list(1).mid(36), QStringLiteral("01/01/2025|          |    2"));
  // The greatest row number among the assignments shown.
  EXPECT_EQ(f.Ult_Prog, 2);
  // An employee without a badge.
  scegli(f, QStringLiteral("900001"));
  EXPECT_TRUE(f.N_Badge.text().isEmpty());
  EXPECT_EQ(f.List_Orari.listCount(), 0);
}

TEST_F(FinestraOrari, TheBadgeFieldByReaderModel) {
  struct Caso {
    const char* modello;
    const char* digitato;
    const char* atteso;
  };
  const Caso casi[] = {
      {"0", "123", "00123"}, {"2", "123", "123"}, {"2", "12a", "12A"}, {"4", "12a", "0012A"}};
  for (const Caso& c : casi) {
    // The model is written before each window is opened, so every case works with its own.
    rilevatore(QString::fromLatin1(c.modello));
    QVORGEOR& f = apri();
    cercaProve(f);
    scegli(f, QStringLiteral("900001"));
    // The text is put into its final form on leaving the field, so digita has to move the focus on
    // before the result is read.
    digita(f.N_Badge, QString::fromLatin1(c.digitato), f.Id_Orario);
    EXPECT_EQ(f.N_Badge.text(), QString::fromLatin1(c.atteso)) << c.modello << " " << c.digitato;
    EXPECT_TRUE(badgeDi(QStringLiteral("900001")).isEmpty()) << "nothing is stored on leaving the field";
    f.CmdExit.click();
  }
}

TEST_F(FinestraOrari, F6GivesTheEmployeeCode) {
  rilevatore(QStringLiteral("4"));
  dipendente(QStringLiteral("000123"), QStringLiteral("ZZCODICE"), QStringLiteral("ZETA"));
  QVORGEOR& f = apri();
  cercaProve(f);
  scegli(f, QStringLiteral("000123"));
  ASSERT_TRUE(f.N_Badge.focus());
  // 117 is the key code of F6. The key puts in the whole six-character code, and only leaving the
  // field cuts it to the five of this model: "000123" becomes "00123".
  f.N_Badge.pressKeyDown(117);
  EXPECT_EQ(f.N_Badge.text(), QStringLiteral("000123"));
  f.Id_Orario.focus();
  EXPECT_EQ(f.N_Badge.text(), QStringLiteral("00123"));
}

TEST_F(FinestraOrari, ABadgeHeldByAnotherIsRefusedOnSavingAndToldOnLeaving) {
  QVORGEOR& f = apri();
  cercaProve(f);
  // His own badge raises nothing.
  scegli(f, QStringLiteral("900004"));
  digita(f.N_Badge, QStringLiteral("77777"), f.Id_Orario);
  EXPECT_TRUE(host().messages().empty());
  // The save refuses another's badge and stores neither the badge nor the assignment.
  scegli(f, QStringLiteral("900001"));
  // setText fills the field without entering and leaving it, so the other holder is first met by
  // the save and not by the field's own check.
  f.N_Badge.setText(QStringLiteral("77777"));
  digita(f.Id_Orario, QStringLiteral("1"), f.DT(0));
  f.DT(0).edit(QStringLiteral("01/09/2024"));
  host().answerMessage(
      mb::Ok, QStringLiteral("Il n.ro di Badge <77777> è già assegnato al dipendente <ZZOMEGA DINO>. "
                             "Impossibile Salvare"));
  f.Salva.click();
  // The badge is checked before anything is written: a refusal here stops the assignment too,
  // although the module and the date are good.
  EXPECT_TRUE(badgeDi(QStringLiteral("900001")).isEmpty());
  EXPECT_EQ(righeDi(QStringLiteral("900001")), 0);
  EXPECT_TRUE(f.N_Badge.hasFocus());
  // Leaving the field with the badge typed tells it too, and the focus stays.
  f.N_Badge.selectAll();
  f.N_Badge.type(QStringLiteral("77777"));
  host().answerMessage(
      mb::Ok, QStringLiteral("Il n.ro di Badge <77777> è già assegnato al dipendente <ZZOMEGA DINO>."));
  // Moving the focus away starts the check, which then brings it back to the badge.
  f.Id_Orario.focus();
  // The text given to answerMessage may be just the beginning of the message, so the ending is
  // tested apart: this one must not carry the "Impossibile Salvare" of the save.
  EXPECT_TRUE(host().messages().back().text.endsWith(QStringLiteral("DINO>.")));
  EXPECT_TRUE(f.N_Badge.hasFocus());
}

TEST_F(FinestraOrari, TheChecksOfTheSaveInTheirOrder) {
  struct Caso {
    const char* modulo;
    const char* inizio;
    const char* fine;
    const char* messaggio;
    int esito;
  };
  // Code 1 is for the module, 2 for dates in the wrong order and 4 for a missing start. "0" counts
  // as no module, while 40000 is over the 32767 limit and gets a message of its own. In the last
  // case only the end is given: the missing start must be reported, not an order between dates.
  const Caso casi[] = {
      {"", "01/09/2024", "", "Il codice del modulo Orario non può essere nullo.", 1},
      {"0", "01/09/2024", "", "Il codice del modulo Orario non può essere nullo.", 1},
      {"40000", "01/09/2024", "", "Il codice del modulo Orario non è valido.", 1},
      {"1", "10/09/2024", "09/09/2024",
       "La Data di Fine Validità deve essere superiore alla data di Inizio validità", 2},
      {"1", "", "09/09/2024", "La data di decorrenza del modulo orario è obbligatoria", 4},
  };
  for (const Caso& c : casi) {
    QVORGEOR& f = apri();
    prepara(f, QStringLiteral("900001"), QString::fromLatin1(c.modulo), QString::fromLatin1(c.inizio),
            QString::fromLatin1(c.fine));
    // A new badge goes in first, whatever the assignment's fate.
    f.N_Badge.setText(QStringLiteral("55555"));
    host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    EXPECT_EQ(f.Salva_Badge_E_Orario(), c.esito) << c.messaggio;
    EXPECT_EQ(righeDi(QStringLiteral("900001")), 0);
    // The badge and the assignment are stored in separate steps, so a good badge stays even when
    // the assignment is refused. The line in the list is brought up to date as well.
    EXPECT_EQ(badgeDi(QStringLiteral("900001")), QStringLiteral("55555"));
    EXPECT_EQ(f.Lista_Dip.list(f.Lista_Dip.listIndex()).mid(49), QStringLiteral("55555     "));
    f.CmdExit.click();
    // The badge is taken away again, so that the next case once more finds an employee without one
    // and has to store it.
    db().execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_st = NULL WHERE fs_dip_id = '900001'"));
  }
}

TEST_F(FinestraOrari, TheFocusAfterEachRefusal) {
  QVORGEOR& f = apri();
  cercaProve(f);
  // With nobody picked, the save stops at its first check and sends the user to the list; each
  // later refusal moves the focus to the field to correct.
  host().answerMessage(mb::Ok, QStringLiteral("Il codice dipendente non può essere nullo"));
  f.Salva.click();
  EXPECT_TRUE(f.Lista_Dip.hasFocus());
  scegli(f, QStringLiteral("900001"));
  host().answerMessage(mb::Ok, QStringLiteral("Il codice del modulo Orario non può essere nullo."));
  f.Salva.click();
  EXPECT_TRUE(f.Id_Orario.hasFocus());
  digita(f.Id_Orario, QStringLiteral("1"), f.DT(0));
  f.DT(0).edit(QStringLiteral("10/09/2024"));
  f.DT(1).edit(QStringLiteral("09/09/2024"));
  host().answerMessage(mb::Ok, QStringLiteral("La Data di Fine Validità"));
  f.Salva.click();
  // When the two dates are in the wrong order the focus goes to the start and not to the end.
  EXPECT_TRUE(f.DT(0).hasFocus());
}

TEST_F(FinestraOrari, AModuleZeroShowsModuleOne) {
  QVORGEOR& f = apri();
  cercaProve(f);
  scegli(f, QStringLiteral("900001"));
  // The field keeps "0" and shows a description, and Rimuovi is enabled because a module was
  // found; yet the save refuses "0" as no module.
  digita(f.Id_Orario, QStringLiteral("0"), f.DT(0));
  EXPECT_EQ(f.Id_Orario.text(), QStringLiteral("0"));
  EXPECT_FALSE(f.Des_Orario.caption().isEmpty());
  EXPECT_TRUE(f.Rimuovi.enabled());
  // No module 99 exists: the description is emptied and Rimuovi is disabled, or the text of the
  // module typed before would remain beside the new number.
  digita(f.Id_Orario, QStringLiteral("99"), f.DT(0));
  EXPECT_TRUE(f.Des_Orario.caption().isEmpty());
  EXPECT_FALSE(f.Rimuovi.enabled());
}

TEST_F(FinestraOrari, SavingAddsAnAssignmentNumberedAfterTheGreatest) {
  assegnazione(QStringLiteral("900001"), 1, 1, QDate(2023, 9, 1), QDate(2023, 12, 31));
  assegnazione(QStringLiteral("900001"), 1, 2, QDate(2024, 1, 1), QDate(2024, 6, 30));
  assegnazione(QStringLiteral("900001"), 2, 4, QDate(2024, 7, 1), QDate(2024, 8, 31));
  QVORGEOR& f = apri();
  // Equal start and end pass; a module that names nothing is saved as typed.
  prepara(f, QStringLiteral("900001"), QStringLiteral("99"), QStringLiteral("10/09/2024"),
          QStringLiteral("10/09/2024"));
  f.Salva.click();
  EXPECT_TRUE(host().messages().empty());
  // The three rows are numbered 1, 2 and 4, so the new one takes 5: the gap at 3 is not filled.
  EXPECT_EQ(conta(QStringLiteral("SELECT fi_dipor_prog FROM tb_peo_dipor WHERE fs_dipor_dip = '900001' AND "
                                 "fi_dipor_id = 99")),
            5);
  ASSERT_EQ(f.List_Orari.listCount(), 4);
  // A module without a description still fills its 30 columns with blanks, so the dates stay
  // aligned.
  EXPECT_EQ(f.List_Orari.list(3),
            QStringLiteral("  99|                              |10/09/2024|10/09/2024|    5"));
  // After a save the fields are emptied and Ok_Esiste_Riga is 0, so the next save adds a row
  // instead of changing the one just written.
  EXPECT_TRUE(f.Id_Orario.text().isEmpty());
  EXPECT_TRUE(f.DT(0).isEmpty());
  EXPECT_TRUE(f.Id_Orario.hasFocus());
  EXPECT_EQ(f.Ok_Esiste_Riga, 0);
}

TEST_F(FinestraOrari, TheNumberIsTakenFromTheTableNotFromTheList) {
  QVORGEOR& f = apri();
  prepara(f, QStringLiteral("900001"), QStringLiteral("1"), QStringLiteral("01/09/2024"));
  // Another workstation adds one after the list was read.
  assegnazione(QStringLiteral("900001"), 1, 1, QDate(2023, 9, 1));
  f.Salva.click();
  // The window read an empty list, and a number taken from it would be 1, the same as the row
  // added meanwhile. Read from the table, the greatest is 1 and the new row gets 2.
  EXPECT_EQ(
      conta(QStringLiteral("SELECT MAX(fi_dipor_prog) FROM tb_peo_dipor WHERE fs_dipor_dip = '900001'")), 2);
  EXPECT_EQ(righeDi(QStringLiteral("900001")), 2);
}

TEST_F(FinestraOrari, ALoadedAssignmentIsChangedAndReopened) {
  assegnazione(QStringLiteral("900001"), 2, 1, QDate(2024, 9, 1), QDate(2024, 12, 31));
  QVORGEOR& f = apri();
  cercaProve(f);
  scegli(f, QStringLiteral("900001"));
  // Choosing a line loads it for a change: Ok_Esiste_Riga becomes 1, so the save updates the row,
  // and the module field is locked because only the dates of an existing assignment can be
  // changed.
  ASSERT_TRUE(f.List_Orari.choose(0));
  EXPECT_EQ(f.Id_Orario.text(), QStringLiteral("2"));
  EXPECT_FALSE(f.Id_Orario.enabled());
  EXPECT_EQ(f.Riga_Corrente, 1);
  EXPECT_EQ(f.Ok_Esiste_Riga, 1);
  EXPECT_EQ(f.DT(0).text(), QStringLiteral("01/09/2024"));
  EXPECT_EQ(f.DT(1).text(), QStringLiteral("31/12/2024"));
  EXPECT_TRUE(f.DT(0).hasFocus());
  // New dates, then the end cleared: the period is open again.
  f.DT(0).edit(QStringLiteral("02/09/2024"));
  // An emptied end must reach the table as NULL, which is how an open period is kept, and not as
  // an empty text.
  f.DT(1).edit(QString());
  f.Salva.click();
  EXPECT_TRUE(host().messages().empty());
  platform::db::Recordset rs =
      db().query(QStringLiteral("SELECT fd_dipor_ini, fd_dipor_end FROM tb_peo_dipor WHERE "
                                "fs_dipor_dip = '900001'"));
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(attendance::Testo_Data(rs.value(0)), QStringLiteral("02/09/2024"));
  EXPECT_TRUE(rs.value(1).isNull());
  rs.moveNext();
  EXPECT_TRUE(rs.eof()) << "updated, not added";
  // The end date begins at 47: 36 for the module and description, 10 for the start and one bar. An
  // open period shows ten blanks there.
  EXPECT_EQ(f.List_Orari.list(0).mid(47, 10), QString(10, QLatin1Char(' ')));
  EXPECT_TRUE(f.Id_Orario.enabled());
}

TEST_F(FinestraOrari, AVanishedAssignmentIsToldNotSaved) {
  assegnazione(QStringLiteral("900001"), 2, 1, QDate(2024, 9, 1));
  QVORGEOR& f = apri();
  cercaProve(f);
  scegli(f, QStringLiteral("900001"));
  ASSERT_TRUE(f.List_Orari.choose(0));
  // The row goes away behind the window, which still has it loaded and marked as existing.
  db().execute(QStringLiteral("DELETE FROM tb_peo_dipor WHERE fs_dipor_dip = '900001'"));
  host().answerMessage(
      mb::Ok, QStringLiteral("L'assegnazione < 1> non è più presente in archivio. Impossibile salvarla."));
  f.Salva.click();
  // The update finds no row and must say so; it must not fall back to adding the assignment again.
  EXPECT_EQ(righeDi(QStringLiteral("900001")), 0);
}

TEST_F(FinestraOrari, DeletingAnAssignment) {
  assegnazione(QStringLiteral("900001"), 2, 1, QDate(2024, 9, 1));
  assegnazione(QStringLiteral("900001"), 99, 2, QDate(2025, 1, 1));
  QVORGEOR& f = apri();
  cercaProve(f);
  scegli(f, QStringLiteral("900001"));
  // A module that names nothing can still be deleted once its row is loaded.
  ASSERT_TRUE(f.List_Orari.choose(1));
  EXPECT_TRUE(f.Rimuovi.enabled());
  // The No comes first, to show that the question really protects the row; the loaded assignment
  // stays in the fields, so the second click asks about the same one.
  host().answerMessage(mb::No, QStringLiteral("Confermi la cancellazione del Record ? "));
  f.Rimuovi.click();
  EXPECT_EQ(righeDi(QStringLiteral("900001")), 2);
  host().answerMessage(mb::Yes, QStringLiteral("Confermi la cancellazione del Record ? "));
  f.Rimuovi.click();
  EXPECT_EQ(righeDi(QStringLiteral("900001")), 1);
  EXPECT_EQ(f.List_Orari.listCount(), 1);
  EXPECT_TRUE(f.Id_Orario.text().isEmpty());
  EXPECT_TRUE(f.Id_Orario.enabled());
  // The fields must forget the deleted row, or the next save would try to update it.
  EXPECT_EQ(f.Ok_Esiste_Riga, 0);
  // No module: only the focus moves.
  f.Rimuovi.click();
  EXPECT_TRUE(f.Id_Orario.hasFocus());
}

TEST_F(FinestraOrari, SaveOnAllTheEmployeesWithoutBadge) {
  rilevatore(QStringLiteral("4"));
  QVORGEOR& f = apri();
  // ZZESTERNO lies within the range from ZZA to ZZG, yet he is not listed: external staff is left
  // out even when both categories are asked for.
  digita(f.Cod_In, QStringLiteral("ZZA"), f.Cod_Fi);
  digita(f.Cod_Fi, QStringLiteral("ZZG"), f.Ricerca);
  f.Tp_st(2).click();
  f.Ricerca.click();
  ASSERT_EQ(idsListati(f),
            (QStringList{QStringLiteral("900001"), QStringLiteral("900002"), QStringLiteral("900003")}));
  // Without a module and a start date: refused.
  host().answerMessage(
      mb::Ok, QStringLiteral("Il codice del modulo Orario e la data inizio validità sono obbligatori."));
  f.Salva_Su_Tutti.click();
  EXPECT_TRUE(f.Id_Orario.hasFocus());

  digita(f.Id_Orario, QStringLiteral("1"), f.DT(0));
  f.DT(0).edit(QStringLiteral("01/09/2024"));
  // Only the employees without a badge are asked about, in list order: ZZALFA is accepted, ZZBETA
  // is skipped because he has "00012", and Cancel on ZZGAMMA ends the run. One employee was
  // treated, so the closing message says 1.
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Trattare il dip. ZZALFA ANNA"));
  host().answerMessage(mb::Cancel, QStringLiteral("Vuoi Trattare il dip. ZZGAMMA CARLA"));
  host().answerMessage(mb::Ok, QStringLiteral("Sono Stati trattati n. 1 Dipendenti."));
  f.Salva_Su_Tutti.click();
  // Message 0 is the refusal above, so 1 is the first question.
  EXPECT_EQ(host().messages().at(1).title, QStringLiteral("Esportazione anagrafe Dipendenti"));
  // The badge comes from the employee code, cut to its last five characters: "900001" gives
  // "00001".
  EXPECT_EQ(badgeDi(QStringLiteral("900001")), QStringLiteral("00001"));
  EXPECT_EQ(righeDi(QStringLiteral("900001")), 1);
  EXPECT_EQ(righeDi(QStringLiteral("900003")), 0);
  EXPECT_TRUE(badgeDi(QStringLiteral("900003")).isEmpty());
  EXPECT_EQ(f.Lista_Dip.list(0).mid(49), QStringLiteral("00001     "));
  EXPECT_EQ(f.Id_Orario.text(), QStringLiteral("1")) << "the fields are kept";
}

TEST_F(FinestraOrari, ASiteOtherThanTheModulesSiteIsTold) {
  // The fixture has already chosen "0001", so this has to replace it before the window is opened
  // and reads it.
  sedeSelezionata(QStringLiteral("0005"));
  const QString avviso = QStringLiteral(
      "Attenzione: la sede <0005> non è la sede dei moduli orari indicata in Parametri Gestione Presenze "
      "(<0001>): i "
      "fogli di presenza descrivono i moduli con quelli di tale sede.");
  // The warning appears during the load, so its answer is queued before apri.
  host().answerMessage(mb::Ok, avviso);
  QVORGEOR& f = apri();
  EXPECT_EQ(f.Cod_Scuola, QStringLiteral("0005"));
  ASSERT_EQ(host().messages().size(), 1u);
  // Leaving the list on the same site says nothing more; the site of the modules says nothing.
  ASSERT_TRUE(f.Scuola_Sel.focus());
  f.Cod_In.focus();
  EXPECT_EQ(host().messages().size(), 1u);
  // Finds the line of the site by the code its text begins with, so the test does not depend on
  // the order of the list; -1 means that the site is missing.
  const auto riga = [&f](const QString& codice) {
    for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
      if (f.Scuola_Sel.list(i).startsWith(codice)) return i;
    return -1;
  };
  const int uno = riga(QStringLiteral("0001"));
  ASSERT_GE(uno, 0);
  f.Scuola_Sel.focus();
  f.Scuola_Sel.choose(uno);
  // Choosing a line is not enough: the site changes when the focus leaves the list, so the code is
  // read after this step.
  f.Cod_In.focus();
  EXPECT_EQ(f.Cod_Scuola, QStringLiteral("0001"));
  EXPECT_EQ(host().messages().size(), 1u);
  // Back to the other site: told again.
  host().answerMessage(mb::Ok, avviso);
  // The warning is tied to the change of site and not to the first time it was given, so coming
  // back to "0005" gives it again.
  f.Scuola_Sel.focus();
  f.Scuola_Sel.choose(riga(QStringLiteral("0005")));
  f.Cod_In.focus();
  EXPECT_EQ(host().messages().size(), 2u);
  // The empty line: no site, nothing said.
  f.Scuola_Sel.focus();
  f.Scuola_Sel.choose(f.Scuola_Sel.listCount() - 1);
  f.Cod_In.focus();
  EXPECT_TRUE(f.Cod_Scuola.isEmpty());
  EXPECT_EQ(host().messages().size(), 2u);
}

TEST_F(FinestraOrari, TheTerminalFields) {
  QVORGEOR& f = apri(QStringLiteral("1"));
  // The referent is read from the table, so the test follows what the demo holds; the field shows
  // it without the padding.
  const QString primo =
      valore(QStringLiteral("SELECT fs_sedi_amm1 FROM tb_peo_sedi_brondal WHERE fs_sedi_id = '001'"))
          .toString()
          .trimmed();
  // The number is brought to three digits on leaving the field, and the terminal is looked up as
  // "001".
  digita(f.Terminale(0), QStringLiteral("1"), f.Terminale(1));
  EXPECT_EQ(f.Terminale(0).text(), QStringLiteral("001"));
  EXPECT_EQ(f.Des_Term.caption(), QStringLiteral("Sede centrale - ingresso"));
  EXPECT_EQ(f.Terminale(1).text(), primo);
  EXPECT_TRUE(f.Terminale(3).text().isEmpty()) << "a blank referent gives an empty field";
  // An unknown terminal keeps the referents.
  digita(f.Terminale(0), QStringLiteral("7"), f.Terminale(1));
  EXPECT_EQ(f.Terminale(0).text(), QStringLiteral("007"));
  EXPECT_EQ(f.Des_Term.caption(), QStringLiteral("Terminale non codificato"));
  EXPECT_EQ(f.Terminale(1).text(), primo);
  // Digits only in the terminal and the school; "." becomes "," in the referents.
  ASSERT_TRUE(f.Terminale(0).focus());
  // typeKey returns false when the field refuses the key, so nothing is added to its text.
  EXPECT_FALSE(f.Terminale(0).typeKey(QLatin1Char(',')));
  EXPECT_FALSE(f.Terminale(0).typeKey(QLatin1Char('a')));
  ASSERT_TRUE(f.Terminale(2).focus());
  f.Terminale(2).selectAll();
  f.Terminale(2).type(QStringLiteral("1.5"));
  EXPECT_EQ(f.Terminale(2).text(), QStringLiteral("1,5"));
  // A school code that names no school is emptied; a known one is described.
  digita(f.Terminale(4), QStringLiteral("12"), f.Terminale(1));
  EXPECT_TRUE(f.Terminale(4).text().isEmpty());
  const QString scuola = shell::globali(ambiente()).Scuola_Selezionata;
  // toInt drops the leading zeros, so "0001" is typed as "1" and the field has to restore the four
  // digits before looking up the school.
  digita(f.Terminale(4), QString::number(scuola.toInt()), f.Tutti);
  EXPECT_EQ(f.Terminale(4).text(), scuola);
  EXPECT_TRUE(f.statusText().contains(QStringLiteral(" -  - Cod.Mec.:"))) << f.statusText().toStdString();
}

TEST_F(FinestraOrari, TheSitePicker) {
  QVORGEOR& f = apri(QStringLiteral("1"));
  // The handler is set before the click, because the list is modal and runs inside it. Cancelling
  // must leave the terminal and its description empty.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"),
                                   [](output::List_Rec& l) { l.CmdAnnulla.click(); });
  f.Lb_Terminali.click();
  EXPECT_TRUE(f.Terminale(0).text().isEmpty());
  EXPECT_TRUE(f.Des_Term.caption().isEmpty());
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [](output::List_Rec& l) {
    ASSERT_GE(l.Lista.listCount(), 2);
    l.Lista.choose(1);
    l.CmdOk.click();
  });
  ASSERT_TRUE(f.Terminale(0).focus());
  // F6 in the field opens the same list as the click on Lb_Terminali. The second line is chosen,
  // and its description and referents are filled in as if "002" had been typed.
  f.Terminale(0).pressKeyDown(117);
  EXPECT_EQ(f.Terminale(0).text(), QStringLiteral("002"));
  EXPECT_EQ(f.Des_Term.caption(), QStringLiteral("Plesso della scuola primaria"));
  EXPECT_EQ(f.Terminale(2).text(), QStringLiteral("ZZ9999"));
}

TEST_F(FinestraOrari, TheExportNeedsATerminalAReferentAndAnExchangeFolder) {
  QVORGEOR& f = apri(QStringLiteral("1"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Indicare il numero di terminale destinatario della lista dipendenti"));
  f.Esporta.click();
  EXPECT_TRUE(f.Terminale(0).hasFocus());
  // The checks come in order: terminal, referent, folder. A number that names no terminal is
  // enough for the first, and it leaves the referents empty, which the second check needs.
  digita(f.Terminale(0), QStringLiteral("7"), f.Terminale(1));
  host().answerMessage(
      mb::Ok, QStringLiteral("Indicare il codice di almeno un dipendente (identificativo su Voved) con "
                             "funzioni di Amministratore"));
  f.Esporta.click();
  EXPECT_TRUE(f.Terminale(1).hasFocus());
  digita(f.Terminale(1), QStringLiteral("900001"), f.Tutti);
  // The folder is emptied while the window is open, and the export notices it: the path is read
  // when the export starts and not when the window loads.
  db().execute(
      QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_path_file = '' WHERE fs_parm_id = '0001'"));
  host().answerMessage(
      mb::Ok, QStringLiteral("La cartella di lavoro dei terminali non è indicata in Parametri Gestione "
                             "Presenze. Impossibile proseguire"));
  f.Esporta.click();
  EXPECT_TRUE(f.Altre_Sel4.hasFocus());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  // The phone books of a school are confirmed first; No stops.
  db().execute(QStringLiteral(
      "UPDATE tb_peo_parm_brondal SET fs_parm_path_file = 'C:\\PRESENZE\\' WHERE fs_parm_id = '0001'"));
  // The folder is put back first, as its check comes before this question. A school in the field
  // is what makes the export ask about the phone books.
  digita(f.Terminale(4), QStringLiteral("1"), f.Tutti);
  ASSERT_EQ(f.Terminale(4).text(), QStringLiteral("0001"));
  host().answerMessage(
      mb::No,
      QStringLiteral("Confermi la creazione della Rubrica per gli Studenti e i Tutori della Scuola <"));
  f.Esporta.click();
  EXPECT_TRUE(f.Terminale(4).hasFocus());
}

TEST_F(FinestraOrari, TheExportWritesTheTerminalsFilesIntoItsFolder) {
  const QString unita = prova.cartella() + QStringLiteral("/C");
  QDir().mkpath(unita);
  platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Unita_C"), unita);
  QVORGEOR& f = apri(QStringLiteral("1"));
  digita(f.Terminale(0), QStringLiteral("1"), f.Tutti);
  ASSERT_EQ(f.Des_Term.caption(), QStringLiteral("Sede centrale - ingresso"));
  f.Tutti.tick();
  // The folder as this machine writes it.
  host().answerMessage(mb::Ok, QStringLiteral("Sono Stati Esportati in ") +
                                   QDir::toNativeSeparators(unita + QStringLiteral("/PRESENZE/001/:")));
  f.Esporta.click();
  const QString cartella = unita + QStringLiteral("/PRESENZE/001/");
  for (const char* nome : {"Lista_Dip.001", "Lista_Dip_001.log", "Lista_Ora.txt", "Lista_Per.txt",
                           "Rubri_Dip.txt", "Rubri_For.txt"})
    EXPECT_TRUE(QFile::exists(cartella + QString::fromLatin1(nome))) << nome;
  // One record for each listed employee with a badge, after the header.
  int con_badge = 0;
  for (int i = 0; i < f.Lista_Dip.listCount(); ++i)
    con_badge += f.Lista_Dip.list(i).mid(49).trimmed().isEmpty() ? 0 : 1;
  // At least one listed employee has no badge, so the size checked below proves that those without
  // one are left out of the file.
  EXPECT_LT(con_badge, f.Lista_Dip.listCount()) << "the employees of the test have none";
  QFile lista(cartella + QStringLiteral("Lista_Dip.001"));
  ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
  // Each record takes 256 bytes with nothing between them, and the header counts as one: three
  // employees with a badge would give 256 * 4 = 1024.
  EXPECT_EQ(lista.size(), 256 * (1 + con_badge));
  // The loading mark must be back to 0 when the export ends.
  EXPECT_EQ(f.Caricamento_In_Corso, 0);
  ASSERT_FALSE(host().documentsOpened().isEmpty());
  EXPECT_EQ(host().documentsOpened().back(), cartella + QStringLiteral("Lista_Dip_001.log"));
}

}  // namespace prova_orari
