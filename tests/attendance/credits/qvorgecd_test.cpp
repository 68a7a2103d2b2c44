// The credits/debits register window on the demo database: its load, the employee search, the
// entries list and fields, the save and delete of an entry, and the removal of a period.

#include "attendance/credits/qvorgecd.h"

#include "attendance/credits/registro.h"
#include "output/list_rec.h"
#include "platform/ini/ini.h"
#include "prova_crediti.h"

#include <QFile>
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

namespace prova_crediti {

using attendance::crediti::QVORGECD;

// Drives the window as a user would, through focus, typing, clicks and list choices, and then
// compares its fields with the rows in the tables.
class FinestraCrediti : public ProvaCrediti {
 protected:
  // The employees differ in what the search filters on: 900001 and 900002 are plain ATA staff,
  // 900003 is suspended, 900004 is external and 900005 is a teacher. The expected lists and counts
  // below depend on this mix.
  void SetUp() override {
    dipendente(QStringLiteral("900001"), QStringLiteral("ZZPROVA"), QStringLiteral("ANNA"), QStringLiteral("00012"));
    dipendente(QStringLiteral("900002"), QStringLiteral("ZZPROVAB"), QStringLiteral("BRUNO"));
    dipendente(QStringLiteral("900003"), QStringLiteral("ZZPROVAC"), QStringLiteral("CARLA"), {}, QStringLiteral("A"),
               {}, QStringLiteral("1"));
    dipendente(QStringLiteral("900004"), QStringLiteral("ZZPROVAD"), QStringLiteral("DARIO"), {}, QStringLiteral("A"),
               QStringLiteral("S"));
    dipendente(QStringLiteral("900005"), QStringLiteral("ZZPROVAE"), QStringLiteral("ELENA"), {}, QStringLiteral("D"));
  }
  // Dopo_Numerazione lives outside the window and outlasts it, so it is cleared here to keep a
  // value set by one test from reaching the next.
  void TearDown() override { attendance::crediti::Dopo_Numerazione = nullptr; }
  // The reference is taken before the move, because the host owns the form afterwards. It must not
  // be used once the host has closed the form.
  QVORGECD& apri() {
    auto form = std::make_unique<QVORGECD>(ambiente());
    QVORGECD& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  // The window takes this value when it opens, so call this before apri().
  void proponi(const QString& valore) {
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("PARAMETRI STAMPA FOGLI PRESENZA"),
                               QStringLiteral("Proponi_Ata_Docenti"), valore);
  }
  // Selects the old text so that typing replaces it, then moves the focus on, because leaving a
  // field is what formats it, looks it up or recomputes the duration. The result of the last
  // focus() is not checked: the window may send the focus elsewhere.
  static void digita(platform::TextField& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus()) << campo.displayName().toStdString();
    campo.selectAll();
    campo.type(testo);
    dopo.focus();
  }
  // The window with the test's employees listed and the period of January 2025.
  QVORGECD& apriConProva() {
    // The surname bounds take effect at the click on Ricerca, the two dates when an employee is
    // chosen. The click is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    QVORGECD& f = apri();
    f.Cod_In.setText(QStringLiteral("ZZPROVA"));
    f.Cod_Fi.setText(QStringLiteral("ZZPROVA"));
    f.DT(1).setText(QStringLiteral("01/01/2025"));
    f.DT(2).setText(QStringLiteral("31/01/2025"));
    EXPECT_TRUE(f.Ricerca.click());
    return f;
  }
  // Picks the employee of the id in the list.
  static void scegliDipendente(QVORGECD& f, const QString& id) {
    // Id_Lista_Dip runs parallel to Lista_Dip, so the position of the id is also the line to
    // choose. An id not listed gives -1 and stops here.
    const int i = static_cast<int>(f.Id_Lista_Dip.indexOf(id));
    ASSERT_GE(i, 0) << id.toStdString();
    ASSERT_TRUE(f.Lista_Dip.choose(i));
  }
  static int riga(QVORGECD& f, const QString& progressivo) {
    for (int i = 0; i < f.List_Cred.listCount(); ++i)
      if (f.List_Cred.list(i).startsWith(progressivo)) return i;
    return -1;
  }
  QString anno() { return shell::globali(ambiente()).Anno_Selezionato; }
};

TEST_F(FinestraCrediti, CaricamentoConIlPersonaleAta) {
  QVORGECD& f = apri();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.caption(), QStringLiteral("GESTIONE DEBITI/CREDITI DI LAVORO"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Area, QStringLiteral("PER"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("202"));
  EXPECT_EQ(f.Anno_Sel.text(), anno());
  // The period starts at the date in the parameter table and ends on 31 December of the selected
  // year. The ASSERT keeps two empty texts from passing as equal.
  const QString inizio = attendance::Testo_Data(valore(QStringLiteral("SELECT fd_parm_ini_per FROM tb_peo_parm")));
  ASSERT_FALSE(inizio.isEmpty());
  EXPECT_EQ(f.DT(1).text(), inizio);
  EXPECT_EQ(f.DT(2).text(), QStringLiteral("31/12/") + anno());
  // The same end date again, here as yyyyMMdd.
  EXPECT_EQ(f.Data_Fine_Periodo, anno() + QStringLiteral("1231"));
  EXPECT_EQ(f.Codici_Cre_Deb_Detr[0], QStringLiteral("SICL"));
  EXPECT_EQ(f.Codici_Cre_Deb_Detr[1], QStringLiteral("SIDL"));
  EXPECT_TRUE(f.Tp_Lav(0).value());
  EXPECT_TRUE(f.Tp_st(0).value());
  EXPECT_EQ(f.Tipo_Personale, 1);
  EXPECT_TRUE(f.Sospesi.isTicked());
  EXPECT_EQ(f.Ricerca.caption(), QStringLiteral("&Ricerca"));
  EXPECT_EQ(f.Label2.caption(), QStringLiteral("Cognome             |Nome                |Codice|N.Badge   | "));
  // The demo rows count too, so the number is computed and not fixed. Without COALESCE a Null flag
  // would make the comparison Null and drop employees such as 900001.
  const int ata = conta(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_doc_ata = 'A' AND "
                                       "COALESCE(fs_dip_estr_amm, '') <> 'S' AND COALESCE(fs_dip_sosp, '') <> '1'"));
  EXPECT_EQ(f.Lista_Dip.listCount(), ata);
  EXPECT_EQ(f.Lista_Dip.listIndex(), 0);
  // The first employee is highlighted after the load, but the entries stay closed until one is
  // really chosen.
  EXPECT_FALSE(f.Lista_Scr.enabled());
  EXPECT_EQ(f.List_Cred.listCount(), 0);
  const int i = static_cast<int>(f.Id_Lista_Dip.indexOf(QStringLiteral("900001")));
  ASSERT_GE(i, 0);
  // Surname and name are padded to 20 characters each, to stand under the headings of Label2.
  EXPECT_EQ(f.Lista_Dip.list(i), QStringLiteral("ZZPROVA             |ANNA                |900001|00012"));
  EXPECT_EQ(f.Scuola_Sel.list(f.Scuola_Sel.listCount() - 1), QString());
}

TEST_F(FinestraCrediti, UnCaricamentoFallitoLasciaLaFinestraChiusa) {
  // The helper runs whatever statement it is given; here it takes away the table the load reads
  // its period from.
  trigger(QStringLiteral("DROP TABLE tb_peo_parm"));
  host().answerMessage(mb::Ok, shell::Messaggio_Errore_Apertura_Data_Base);
  // The load may or may not leave by this exception. Either way there must be exactly one message
  // and no open form.
  try {
    host().showForm(std::make_unique<QVORGECD>(ambiente()));
  } catch (const shell::Fine_Programma&) {
  }
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().style, mb::OkOnly);
  EXPECT_TRUE(host().openForms().empty());
}

TEST_F(FinestraCrediti, CategoriaPropostaSenzaRifareLaLista) {
  // "1" proposes the second option, and Tipo_Personale is the index of the option plus one, so 2.
  proponi(QStringLiteral("1"));
  QVORGECD& f = apri();
  EXPECT_TRUE(f.Tp_st(1).value());
  EXPECT_EQ(f.Tipo_Personale, 2);
  // The list filled at opening still holds the ATA staff although the option already says
  // teachers; the new category counts from the next search.
  EXPECT_TRUE(f.Id_Lista_Dip.contains(QStringLiteral("900001")));
  EXPECT_FALSE(f.Id_Lista_Dip.contains(QStringLiteral("900005")));
  ASSERT_TRUE(f.Ricerca.click());
  EXPECT_TRUE(f.Id_Lista_Dip.contains(QStringLiteral("900005")));
  EXPECT_FALSE(f.Id_Lista_Dip.contains(QStringLiteral("900001")));
  // Closed first, because the new proposal is picked up only by a window opened after it.
  host().closeForm(f);
  proponi(QStringLiteral("9"));
  QVORGECD& g = apri();
  // A proposal that matches no option falls back to the first.
  EXPECT_TRUE(g.Tp_st(0).value());
}

TEST_F(FinestraCrediti, RicercaPerCognome) {
  QVORGECD& f = apri();
  struct Caso {
    const char* da;
    const char* a;
    bool rifiutata;
  };
  // An upper bound that is empty or sorts before the lower one is refused, while an empty lower
  // bound is accepted. The ZZPROVA case must stay last, since the list it leaves is checked after
  // the loop.
  for (const Caso& c : {Caso{"ROSSI", "", true}, Caso{"ROSSI", "R", true}, Caso{"", "ROSSI", false},
                        Caso{"ZZPROVA", "ZZPROVA", false}}) {
    f.Cod_In.setText(QString::fromLatin1(c.da));
    f.Cod_Fi.setText(QString::fromLatin1(c.a));
    if (c.rifiutata) host().answerMessage(mb::Ok, QVORGECD::Testo_Cognomi);
    ASSERT_TRUE(f.Ricerca.click());
    if (c.rifiutata) {
      EXPECT_TRUE(f.Cod_In.hasFocus()) << c.da;
      EXPECT_EQ(host().messages().back().title, f.caption());
    }
  }
  // Both bounds ZZPROVA: every ATA employee whose surname begins with it, not suspended, not external.
  EXPECT_EQ(f.Id_Lista_Dip, QStringList({QStringLiteral("900001"), QStringLiteral("900002")}));
  // Without the tick the suspended 900003 joins the two, which makes three.
  f.Sospesi.setValue(0);
  ASSERT_TRUE(f.Ricerca.click());
  EXPECT_EQ(f.Id_Lista_Dip.size(), 3);
  // The third option takes both categories, so the teacher 900005 makes four. The external 900004
  // stays out in each of these searches.
  ASSERT_TRUE(f.Tp_st(2).click());
  ASSERT_TRUE(f.Ricerca.click());
  EXPECT_EQ(f.Id_Lista_Dip.size(), 4);
  EXPECT_FALSE(f.Id_Lista_Dip.contains(QStringLiteral("900004")));
  // Nobody: a beep and the message.
  f.Cod_In.setText(QStringLiteral("ZZZZZ"));
  f.Cod_Fi.setText(QStringLiteral("ZZZZZ"));
  // Compared with the count before the click, so that beeps from the earlier searches do not
  // matter.
  const int beep = host().beeps();
  host().answerMessage(mb::Ok, QVORGECD::Testo_Nessun_Dipendente);
  ASSERT_TRUE(f.Ricerca.click());
  EXPECT_EQ(host().beeps(), beep + 1);
  EXPECT_EQ(f.Lista_Dip.listCount(), 0);
}

TEST_F(FinestraCrediti, ListaDelleScritture) {
  const QString nota(50, QLatin1Char('x'));
  // One day before the period, so this entry must not be listed.
  voce(QStringLiteral("900001"), QStringLiteral("000001"), QDate(2024, 12, 31), QStringLiteral("09:00"),
       QStringLiteral("01:00"));
  voce(QStringLiteral("900001"), QStringLiteral("000002"), QDate(2025, 1, 10), QStringLiteral("08:30"),
       QStringLiteral("03:45"), QStringLiteral("PE08"), nota);
  // On the last day of the period, which still belongs to it, and without a start time.
  voce(QStringLiteral("900001"), QStringLiteral("000003"), QDate(2025, 1, 31), QString(), QStringLiteral("00:45"),
       QStringLiteral("2"), QStringLiteral("Banca"));
  QVORGECD& f = apriConProva();
  EXPECT_FALSE(f.Lista_Scr.enabled());
  scegliDipendente(f, QStringLiteral("900001"));
  EXPECT_TRUE(f.Lista_Scr.enabled());
  EXPECT_FALSE(f.DT(0).enabled());
  ASSERT_EQ(f.List_Cred.listCount(), 2);
  // The end is not stored but worked out: 08:30 plus 03:45 is 12:15. The description is cut to 22
  // characters and the note to 30.
  EXPECT_EQ(f.List_Cred.list(0), QStringLiteral("000002|10/01/2025|08:30|12:15|03:45|Permesso da non recupe|") +
                                     nota.left(30) + QStringLiteral("|PE08|P"));
  // Short texts are padded, so the width stays fixed: columns of 6, 10, 5, 5, 5, 22, 30, 4 and 1
  // characters make 88, and eight bars bring it to 96.
  EXPECT_EQ(f.List_Cred.list(1).size(), 96);
  // The times begin at 18, after the number (6), the date (10) and two bars. Without a start both
  // start and end show 00:00; the end does not become 00:45.
  EXPECT_EQ(f.List_Cred.list(1).mid(18, 17), QStringLiteral("00:00|00:00|00:45"));
  // A line into the fields, the whole note from the table.
  ASSERT_TRUE(f.List_Cred.choose(0));
  EXPECT_EQ(f.Progr_Scrittura, QStringLiteral("000002"));
  EXPECT_EQ(f.Modo_Variazione, 1);
  EXPECT_EQ(f.DT(0).text(), QStringLiteral("10/01/2025"));
  EXPECT_EQ(f.Id_Op.text(), QStringLiteral("PE08"));
  EXPECT_EQ(f.Tp_Op.caption(), QStringLiteral("P"));
  EXPECT_EQ(f.Ora(0).text(), QStringLiteral("08:30"));
  EXPECT_EQ(f.Ora(1).text(), QStringLiteral("12:15"));
  EXPECT_EQ(f.Ora(2).text(), QStringLiteral("03:45"));
  EXPECT_EQ(f.Nota.text(), nota);
  EXPECT_TRUE(f.DT(0).hasFocus());
  // With a start and an end the duration is derived, so it is not open for typing.
  EXPECT_FALSE(f.Ora(2).enabled());
  // One day.
  f.DT(2).setText(QStringLiteral("10/01/2025"));
  f.DT(1).setText(QStringLiteral("10/01/2025"));
  // New dates do not reload the list by themselves. The detour through 900002 makes the choice of
  // 900001 a change of selection, which does.
  scegliDipendente(f, QStringLiteral("900002"));
  scegliDipendente(f, QStringLiteral("900001"));
  EXPECT_EQ(f.List_Cred.listCount(), 1);
  // An end before the start: the message, an empty list.
  f.DT(1).setText(QStringLiteral("11/01/2025"));
  host().answerMessage(mb::Ok, QVORGECD::Testo_Fine_Prima_Inizio);
  scegliDipendente(f, QStringLiteral("900002"));
  EXPECT_EQ(f.List_Cred.listCount(), 0);
  EXPECT_TRUE(f.DT(1).hasFocus());
}

TEST_F(FinestraCrediti, PermessoConInizioEFine) {
  QVORGECD& f = apriConProva();
  scegliDipendente(f, QStringLiteral("900001"));
  ASSERT_TRUE(f.Nuovo.click());
  EXPECT_TRUE(f.DT(0).hasFocus());
  // Typed as bare digits, without separators; the entry is later stored as 13/01/2025.
  digita(f.DT(0), QStringLiteral("13012025"), f.Id_Op);
  digita(f.Id_Op, QStringLiteral("PE08"), f.Ora(0));
  EXPECT_TRUE(f.Rimuovi.enabled());
  // Leaving the code field looked the code up and filled in description, type and a proposed note.
  EXPECT_EQ(f.Des_Op.caption(), QStringLiteral("Permesso da non recuperare"));
  EXPECT_EQ(f.Tp_Op.caption(), QStringLiteral("P"));
  EXPECT_EQ(f.Nota.text(), QStringLiteral("Servizio"));
  digita(f.Ora(0), QStringLiteral("830"), f.Ora(1));
  EXPECT_EQ(f.Ora(0).text(), QStringLiteral("08:30"));
  // The duration is already computed with the end still empty, counted as zero: minus 510 minutes,
  // which is -9 hours plus 30 minutes. It stands only until the end is typed.
  EXPECT_EQ(f.Ora(2).text(), QStringLiteral("-9:30"));
  digita(f.Ora(1), QStringLiteral("1215"), f.Nota);
  EXPECT_EQ(f.Ora(2).text(), QStringLiteral("03:45"));
  ASSERT_TRUE(f.Salva.click());
  EXPECT_TRUE(host().messages().empty());
  // The first entry of an employee gets the number 000001.
  EXPECT_EQ(ora(QStringLiteral("ft_assbdip_h_ini"), QStringLiteral("900001"), QStringLiteral("000001")),
            QStringLiteral("08:30"));
  EXPECT_EQ(ora(QStringLiteral("ft_assbdip_durata"), QStringLiteral("900001"), QStringLiteral("000001")),
            QStringLiteral("03:45"));
  EXPECT_EQ(data(QStringLiteral("900001"), QStringLiteral("000001")), QStringLiteral("13/01/2025"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_assbdip_codass || fs_assbdip_desc || fs_assbdip_tp FROM tb_peo_assbdip "
                                  "WHERE fs_assbdip_dip_id = '900001'")),
            QStringLiteral("PE08ServizioP"));
  // The fields emptied, the list again, the date open for the next one.
  EXPECT_EQ(f.List_Cred.listCount(), 1);
  EXPECT_TRUE(f.DT(0).isEmpty());
  EXPECT_TRUE(f.DT(0).hasFocus());
  // Change it: a new end, a new note.
  ASSERT_TRUE(f.List_Cred.choose(0));
  // 13:00 less 08:30 gives the 04:30 expected in the table after the save.
  digita(f.Ora(1), QStringLiteral("1300"), f.Nota);
  digita(f.Nota, QStringLiteral("Visita medica   "), f.Ora(0));
  EXPECT_EQ(f.Nota.text(), QStringLiteral("Visita medica"));
  ASSERT_TRUE(f.Salva.click());
  // Still one row: a line chosen from the list is updated under its own number, not added again.
  EXPECT_EQ(scritture(QStringLiteral("900001")), 1);
  EXPECT_EQ(ora(QStringLiteral("ft_assbdip_durata"), QStringLiteral("900001"), QStringLiteral("000001")),
            QStringLiteral("04:30"));
  // After a change the date is closed and the focus goes to Nuovo, whereas after a new entry the
  // date stays open for the next one.
  EXPECT_FALSE(f.DT(0).enabled());
  EXPECT_TRUE(f.Nuovo.hasFocus());
  // Saving the empty fields now: no date, the date closed, the focus to "Nuovo".
  host().answerMessage(mb::Ok, QStringLiteral("La Data della Operazione non può essere nulla"));
  ASSERT_TRUE(f.Salva.click());
  // The closed date cannot take the focus, so it goes to Nuovo. With the date open, the same
  // message puts the focus on the date, as the table of checks further down shows.
  EXPECT_TRUE(f.Nuovo.hasFocus());
}

TEST_F(FinestraCrediti, CreditoInizialeSoloConLaDurata) {
  QVORGECD& f = apriConProva();
  scegliDipendente(f, QStringLiteral("900002"));
  ASSERT_TRUE(f.Nuovo.click());
  digita(f.DT(0), QStringLiteral("01012025"), f.Id_Op);
  ASSERT_TRUE(f.Id_Op.focus());
  f.Id_Op.type(QStringLiteral("SICL"));
  // The focus asked for the note ends on the duration, because this code closes start and end and
  // leaves only the duration to type.
  f.Nota.focus();
  EXPECT_FALSE(f.Ora(0).enabled());
  EXPECT_FALSE(f.Ora(1).enabled());
  EXPECT_TRUE(f.Ora(2).enabled());
  EXPECT_TRUE(f.Ora(2).hasFocus());
  EXPECT_EQ(f.Nota.text(), QStringLiteral("Credito"));
  // A duration of nothing keeps the focus.
  f.Ora(2).type(QStringLiteral("0"));
  // Leaving is refused while the duration is zero, so focus() returns false and Salva is not
  // reached.
  EXPECT_FALSE(f.Salva.focus());
  EXPECT_TRUE(f.Ora(2).hasFocus());
  f.Ora(2).selectAll();
  f.Ora(2).type(QStringLiteral("130"));
  ASSERT_TRUE(f.Salva.focus());
  // The window supplies a start of 00:01 and adds the duration to get the end: 00:01 plus 01:30 is
  // 01:31.
  EXPECT_EQ(f.Ora(0).text(), QStringLiteral("00:01"));
  EXPECT_EQ(f.Ora(1).text(), QStringLiteral("01:31"));
  EXPECT_EQ(f.Ora(2).text(), QStringLiteral("01:30"));
  ASSERT_TRUE(f.Salva.click());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(ora(QStringLiteral("ft_assbdip_h_ini"), QStringLiteral("900002"), QStringLiteral("000001")),
            QStringLiteral("00:01"));
  EXPECT_EQ(ora(QStringLiteral("ft_assbdip_durata"), QStringLiteral("900002"), QStringLiteral("000001")),
            QStringLiteral("01:30"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_assbdip_codass || fs_assbdip_tp FROM tb_peo_assbdip WHERE "
                                  "fs_assbdip_dip_id = '900002'")),
            QStringLiteral("SICLT"));
  EXPECT_EQ(f.List_Cred.list(0).mid(18, 17), QStringLiteral("00:01|01:31|01:30"));
}

TEST_F(FinestraCrediti, ControlliDelSalvataggioInOrdine) {
  QVORGECD& f = apriConProva();
  scegliDipendente(f, QStringLiteral("900001"));
  ASSERT_TRUE(f.Nuovo.click());
  struct Caso {
    const char* data;
    const char* codice;
    const char* inizio;
    const char* fine;
    const char* messaggio;
    // Points into the open window, so the table can only be built after the form and used while it
    // lives.
    platform::Control* fuoco;
  };
  // Each row breaks one rule and keeps the other fields valid, so the message tells which check
  // answered. An end of 00:00 counts as missing, and a start equal to the end is refused like a
  // later one.
  const Caso casi[] = {
      {"", "1", "08:00", "09:00", "La Data della Operazione non può essere nulla", &f.DT(0)},
      {"13/01/2025", " ", "08:00", "09:00", "Il codice Tipo Operazione non può essere nullo.", &f.Id_Op},
      {"13/01/2025", "1", "", "09:00", "L'Ora di inizio non può essere nulla", &f.Ora(0)},
      {"13/01/2025", "1", "08:00", "00:00", "L'Ora di fine non può essere nulla", &f.Ora(1)},
      {"13/01/2025", "1", "09:00", "09:00",
       "L'Ora di Inizio non può essere uguale o maggiore  dell'ora di fine attività", &f.Ora(1)},
      {"13/01/2025", "1", "10:00", "09:00",
       "L'Ora di Inizio non può essere uguale o maggiore  dell'ora di fine attività", &f.Ora(1)},
  };
  for (const Caso& c : casi) {
    f.DT(0).setText(QString::fromUtf8(c.data));
    f.Id_Op.setText(QString::fromUtf8(c.codice));
    f.Ora(0).setText(QString::fromUtf8(c.inizio));
    f.Ora(1).setText(QString::fromUtf8(c.fine));
    host().answerMessage(mb::Ok);
    ASSERT_TRUE(f.Salva.click());
    // Read as UTF-8 because the messages contain accented letters.
    EXPECT_EQ(host().messages().back().text, QString::fromUtf8(c.messaggio));
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, f.caption());
    EXPECT_TRUE(c.fuoco->hasFocus()) << c.messaggio;
  }
  // None of the refused saves wrote a row.
  EXPECT_EQ(scritture(QStringLiteral("900001")), 0);
}

TEST_F(FinestraCrediti, UnaScritturaFallitaTieneICampi) {
  // Only inserts are refused, so the window can still open, list and choose as usual before the
  // save fails.
  trigger(QStringLiteral("CREATE TRIGGER prova_rifiuta BEFORE INSERT ON tb_peo_assbdip BEGIN "
                              "SELECT RAISE(ABORT, 'disco non disponibile'); END"));
  QVORGECD& f = apriConProva();
  scegliDipendente(f, QStringLiteral("900001"));
  ASSERT_TRUE(f.Nuovo.click());
  f.DT(0).setText(QStringLiteral("13/01/2025"));
  f.Id_Op.setText(QStringLiteral("1"));
  // No field is left in this test, so the type and the duration that leaving would fill in are set
  // by hand.
  f.Tp_Op.setCaption(QStringLiteral("P"));
  f.Ora(0).setText(QStringLiteral("08:00"));
  f.Ora(1).setText(QStringLiteral("09:00"));
  f.Ora(2).setText(QStringLiteral("01:00"));
  f.Nota.setText(QStringLiteral("da non perdere"));
  host().answerMessage(mb::Ok, QStringLiteral("Scrive_su_tb_peo_assbdip"));
  ASSERT_TRUE(f.Salva.click());
  // The fields keep what was typed, so that the user can try again without entering it twice.
  EXPECT_EQ(f.DT(0).text(), QStringLiteral("13/01/2025"));
  EXPECT_EQ(f.Id_Op.text(), QStringLiteral("1"));
  EXPECT_EQ(f.Ora(0).text(), QStringLiteral("08:00"));
  EXPECT_EQ(f.Nota.text(), QStringLiteral("da non perdere"));
  EXPECT_EQ(scritture(QStringLiteral("900001")), 0);
}

TEST_F(FinestraCrediti, OltreIlProgressivo999999NonSiScrive) {
  // The entry of 2020 lies outside the period and is not listed, yet it counts for the numbering.
  // After 999999 the next number would need a seventh digit.
  voce(QStringLiteral("900001"), QStringLiteral("999999"), QDate(2020, 1, 10), QStringLiteral("08:30"),
       QStringLiteral("01:00"));
  QVORGECD& f = apriConProva();
  scegliDipendente(f, QStringLiteral("900001"));
  ASSERT_TRUE(f.Nuovo.click());
  f.DT(0).setText(QStringLiteral("13/01/2025"));
  f.Id_Op.setText(QStringLiteral("1"));
  f.Ora(0).setText(QStringLiteral("08:00"));
  f.Ora(1).setText(QStringLiteral("09:00"));
  f.Ora(2).setText(QStringLiteral("01:00"));
  host().answerMessage(mb::Ok, QStringLiteral("999999"));
  ASSERT_TRUE(f.Salva.click());
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_EQ(f.DT(0).text(), QStringLiteral("13/01/2025"));
  // Just the old entry remains: the numbering did not start again from a free lower number.
  EXPECT_EQ(scritture(QStringLiteral("900001")), 1);
}

TEST_F(FinestraCrediti, UnaScritturaScomparsaNonSiSalva) {
  voce(QStringLiteral("900001"), QStringLiteral("000007"), QDate(2025, 1, 10), QStringLiteral("08:30"),
       QStringLiteral("01:00"));
  QVORGECD& f = apriConProva();
  scegliDipendente(f, QStringLiteral("900001"));
  ASSERT_TRUE(f.List_Cred.choose(0));
  // Removed behind the window's back, after the line was loaded into the fields.
  db().execute(QStringLiteral("DELETE FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = '900001'"));
  f.Nota.setText(QStringLiteral("cambiata"));
  host().answerMessage(mb::Ok, QStringLiteral("La scrittura <000007> non è più presente in archivio. Impossibile salvarla."));
  ASSERT_TRUE(f.Salva.click());
  EXPECT_EQ(f.Nota.text(), QStringLiteral("cambiata"));
  // The number stays loaded with the fields, and the count of 0 after it shows that the save did
  // not create the entry anew.
  EXPECT_EQ(f.Progr_Scrittura, QStringLiteral("000007"));
  EXPECT_EQ(scritture(QStringLiteral("900001")), 0);
}

TEST_F(FinestraCrediti, CancellazioneDiUnaScrittura) {
  voce(QStringLiteral("900001"), QStringLiteral("000001"), QDate(2025, 1, 10), QStringLiteral("08:30"),
       QStringLiteral("01:00"));
  // A second entry, so that one is left for the refused delete at the end of the test.
  voce(QStringLiteral("900001"), QStringLiteral("000002"), QDate(2025, 1, 11), QStringLiteral("08:30"),
       QStringLiteral("01:00"));
  QVORGECD& f = apriConProva();
  scegliDipendente(f, QStringLiteral("900001"));
  // An unknown code disables "&Cancella"; a line loaded enables it again.
  ASSERT_TRUE(f.Nuovo.click());
  // The code is typed and left, not just set, because the lookup on leaving is what disables the
  // button.
  digita(f.Id_Op, QStringLiteral("XXXX"), f.Ora(0));
  EXPECT_FALSE(f.Rimuovi.enabled());
  ASSERT_TRUE(f.List_Cred.choose(0));
  EXPECT_TRUE(f.Rimuovi.enabled());
  // No keeps it.
  host().answerMessage(mb::No, QStringLiteral("Confermi la cancellazione del Record ? "));
  ASSERT_TRUE(f.Rimuovi.click());
  EXPECT_EQ(scritture(QStringLiteral("900001")), 2);
  host().answerMessage(mb::Yes);
  ASSERT_TRUE(f.Rimuovi.click());
  EXPECT_EQ(scritture(QStringLiteral("900001")), 1);
  EXPECT_EQ(f.List_Cred.listCount(), 1);
  EXPECT_TRUE(f.DT(0).isEmpty());
  EXPECT_TRUE(f.DT(0).hasFocus());
  // A new entry not saved: nothing deleted, the fields emptied.
  ASSERT_TRUE(f.Nuovo.click());
  f.Id_Op.setText(QStringLiteral("1"));
  f.Nota.setText(QStringLiteral("bozza"));
  // The confirmation is asked for an unsaved entry too, so an answer must be queued here as well.
  host().answerMessage(mb::Yes);
  ASSERT_TRUE(f.Rimuovi.click());
  EXPECT_EQ(scritture(QStringLiteral("900001")), 1);
  EXPECT_EQ(f.Nota.text(), QString());
  // A delete the database refuses: its message, the fields kept.
  trigger(QStringLiteral("CREATE TRIGGER prova_blocca BEFORE DELETE ON tb_peo_assbdip BEGIN "
                              "SELECT RAISE(ABORT, 'collegato'); END"));
  ASSERT_TRUE(f.List_Cred.choose(0));
  // Two boxes in this order: the confirmation, then the report of the failure.
  host().answerMessage(mb::Yes);
  host().answerMessage(mb::Ok);
  ASSERT_TRUE(f.Rimuovi.click());
  // Either text will do: the number of the entry or the name of the function that failed.
  EXPECT_TRUE(host().messages().back().text.contains(QStringLiteral("000002")) ||
              host().messages().back().text.contains(QStringLiteral("Delete_Su_tb_peo_assbdip")));
  EXPECT_EQ(f.Progr_Scrittura, QStringLiteral("000002"));
  EXPECT_EQ(f.Id_Op.text(), QStringLiteral("1"));
  EXPECT_EQ(scritture(QStringLiteral("900001")), 1);
}

TEST_F(FinestraCrediti, ListaDeiCodici) {
  QVORGECD& f = apriConProva();
  scegliDipendente(f, QStringLiteral("900001"));
  ASSERT_TRUE(f.Nuovo.click());
  // F6 with a code typed offers only that code; the one chosen is looked up on the way out.
  int righe = -1;
  // Registered before the key press, because the list opens and closes within that call. If it
  // never opened, righe would still be -1.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    righe = l.Lista.listCount();
    EXPECT_EQ(shell::globali(ambiente()).Modo_Chiamata, QStringLiteral("1"));
    l.Lista.choose(0);
    l.CmdOk.click();
  });
  ASSERT_TRUE(f.Id_Op.focus());
  f.Id_Op.type(QStringLiteral("STR"));
  f.Id_Op.pressKeyDown(117);
  EXPECT_EQ(righe, 1);
  EXPECT_EQ(f.Id_Op.text(), QStringLiteral("STR"));
  EXPECT_EQ(f.Des_Op.caption(), QStringLiteral("Straordinario autorizzato"));
  EXPECT_EQ(f.Tp_Op.caption(), QStringLiteral("T"));
  EXPECT_EQ(f.Nota.text(), QStringLiteral("Credito"));
  // The chosen code was looked up and the focus moved on, as if the user had left the field.
  EXPECT_FALSE(f.Id_Op.hasFocus());
  // The label offers every code; Cancel changes nothing.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    righe = l.Lista.listCount();
    l.CmdAnnulla.click();
  });
  ASSERT_TRUE(f.Cod_Op.click());
  // The earlier call left 1 in righe, so a larger number also proves that this second list was
  // opened.
  EXPECT_GT(righe, 1);
  EXPECT_EQ(f.Id_Op.text(), QStringLiteral("STR"));
  // Back to 0 even after Cancel.
  EXPECT_EQ(f.Caricamento_In_Corso, 0);
}

TEST_F(FinestraCrediti, IlPulsanteAiutoApreIlManuale) {
  QVORGECD& f = apri();
  // The file name is appended directly, so the path must already end with a separator.
  const QString cartella = shell::globali(ambiente()).Path_Programma;
  {
    // The inner block closes the file before the click. Its content does not matter, because the
    // test only compares the path the host recorded.
    QFile pdf(cartella + QStringLiteral("QVORGECD.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly)) << cartella.toStdString();
    pdf.write("%PDF-1.4\n");
  }
  ASSERT_TRUE(f.Help.click());
  EXPECT_EQ(host().documentsOpened(), QStringList{cartella + QStringLiteral("QVORGECD.pdf")});
}

// Adds entries around both ends of January 2025 for all five employees, so that a removal shows at
// once which days and which people it reached.
class RimozionePeriodo : public FinestraCrediti {
 protected:
  void SetUp() override {
    // Must run first: it creates the employees these entries belong to.
    FinestraCrediti::SetUp();
    for (const char* id : {"900001", "900002", "900003", "900004", "900005"}) {
      const QString dip = QString::fromLatin1(id);
      // For each employee, 000002 and 000003 fall on the first and last day of the period, 000001
      // and 000004 one day outside it.
      voce(dip, QStringLiteral("000001"), QDate(2024, 12, 31), QStringLiteral("09:00"), QStringLiteral("01:00"));
      voce(dip, QStringLiteral("000002"), QDate(2025, 1, 1), QStringLiteral("09:00"), QStringLiteral("01:00"));
      voce(dip, QStringLiteral("000003"), QDate(2025, 1, 31), QStringLiteral("09:00"), QStringLiteral("01:00"));
      voce(dip, QStringLiteral("000004"), QDate(2025, 2, 1), QStringLiteral("09:00"), QStringLiteral("01:00"));
    }
  }
  // Starts from the search on ZZPROVA and switches to removal. The same Ricerca button now
  // deletes, and both the employee list and the entries are closed.
  QVORGECD& apriRimozione() {
    QVORGECD& f = apriConProva();
    EXPECT_TRUE(f.Tp_Lav(1).click());
    EXPECT_EQ(f.Ricerca.caption(), QStringLiteral("&Cancellazione Scritture"));
    EXPECT_FALSE(f.Lista_Pers.enabled());
    EXPECT_FALSE(f.Lista_Scr.enabled());
    return f;
  }
  // Sorted by number, so the result can be compared directly with a fixed list.
  QStringList rimaste(const QString& dip) {
    QStringList ids;
    platform::db::Recordset rs = db().query(
        QStringLiteral("SELECT fs_assbdip_id FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? ORDER BY fs_assbdip_id"),
        {dip});
    for (; !rs.eof(); rs.moveNext()) ids << rs.value(0).toString();
    return ids;
  }
  const QStringList tutte{QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003"),
                          QStringLiteral("000004")};
};

TEST_F(RimozionePeriodo, GliEstremiInclusiPerIlPersonaleSelezionato) {
  QVORGECD& f = apriRimozione();
  // The confirmation must name the period taken from the two date fields; the second queued answer
  // closes the report that follows the removal.
  host().answerMessage(mb::Yes, QStringLiteral("La Funzione scelta consente di rimuovere I Debiti/Crediti di lavoro dal "
                                               "01/01/2025 al 31/01/2025 di tutti i dipendenti selezionati."));
  host().answerMessage(mb::Ok, QVORGECD::Testo_Rimozione_Fatta);
  ASSERT_TRUE(f.Ricerca.click());
  // Both ends of the period are included: 01/01 and 31/01 are gone, 31/12 and 01/02 remain.
  const QStringList fuori{QStringLiteral("000001"), QStringLiteral("000004")};
  EXPECT_EQ(rimaste(QStringLiteral("900001")), fuori);
  EXPECT_EQ(rimaste(QStringLiteral("900002")), fuori);
  // Suspended, external and teachers untouched.
  EXPECT_EQ(rimaste(QStringLiteral("900003")), tutte);
  EXPECT_EQ(rimaste(QStringLiteral("900004")), tutte);
  EXPECT_EQ(rimaste(QStringLiteral("900005")), tutte);
  EXPECT_TRUE(f.Tp_Lav(1).value());
  // Back to the entries: an employee of the list loads at once.
  ASSERT_TRUE(f.Tp_Lav(0).click());
  scegliDipendente(f, QStringLiteral("900001"));
  // Empty, because the two January entries were the only ones in the period.
  EXPECT_EQ(f.List_Cred.listCount(), 0);
}

TEST_F(RimozionePeriodo, NoNonRimuoveNiente) {
  QVORGECD& f = apriRimozione();
  host().answerMessage(mb::No, QStringLiteral("Prosegui ?"));
  ASSERT_TRUE(f.Ricerca.click());
  // Refusing leaves removal mode altogether: the first option is set again and the button goes
  // back to searching, so a second click would not delete.
  EXPECT_TRUE(f.Tp_Lav(0).value());
  EXPECT_TRUE(f.Tp_Lav(0).hasFocus());
  EXPECT_EQ(f.Ricerca.caption(), QStringLiteral("&Ricerca"));
  EXPECT_EQ(rimaste(QStringLiteral("900001")), tutte);
  EXPECT_EQ(f.Caricamento_In_Corso, 0);
}

TEST_F(RimozionePeriodo, UnPeriodoNonValidoERifiutato) {
  QVORGECD& f = apriRimozione();
  // A date mask without digits counts as no date. The third pair has two valid dates, but the
  // start is one day after the end.
  for (const auto& [dal, al] : {std::pair{"  /  /    ", "31/01/2025"}, std::pair{"01/01/2025", "  /  /    "},
                                std::pair{"01/02/2025", "31/01/2025"}}) {
    f.DT(1).setText(QString::fromLatin1(dal));
    f.DT(2).setText(QString::fromLatin1(al));
    host().answerMessage(mb::Ok, QVORGECD::Testo_Periodo_Non_Valido);
    ASSERT_TRUE(f.Ricerca.click());
    // The focus goes to the start of the period even when the end is the missing one.
    EXPECT_TRUE(f.DT(1).hasFocus());
  }
  EXPECT_EQ(rimaste(QStringLiteral("900001")), tutte);
}

TEST_F(RimozionePeriodo, UnFallimentoAnnullaTutto) {
  // The second employee's delete fails: the first keeps his entries too.
  trigger(QStringLiteral("CREATE TRIGGER prova_blocca BEFORE DELETE ON tb_peo_assbdip WHEN "
                              "OLD.fs_assbdip_dip_id = '900002' BEGIN SELECT RAISE(ABORT, 'bloccata'); END"));
  QVORGECD& f = apriRimozione();
  // Three boxes in this order: the confirmation, the database error with the name of the function,
  // and the notice that the removal was cancelled.
  host().answerMessage(mb::Yes);
  host().answerMessage(mb::Ok, QStringLiteral("Rimozione_Scritture"));
  host().answerMessage(mb::Ok, QVORGECD::Testo_Rimozione_Annullata);
  ASSERT_TRUE(f.Ricerca.click());
  // All four entries are back, so the removal is one unit for all the employees and not one for
  // each.
  EXPECT_EQ(rimaste(QStringLiteral("900001")), tutte);
  EXPECT_EQ(rimaste(QStringLiteral("900002")), tutte);
  // Back to 0 after a failure too.
  EXPECT_EQ(f.Caricamento_In_Corso, 0);
}

}  // namespace prova_crediti
