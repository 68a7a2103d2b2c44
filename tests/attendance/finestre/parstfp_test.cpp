// The attendance parameters dialog on the demo database: its load, the lookups and lists of its
// codes, the checks of "&Ok" and of the close box, the tolerance and the seeding of a new site.

#include "attendance/finestre/parstfp.h"

#include "output/list_rec.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace mb = platform::mb;
using attendance::ParStFp;

// Opens the dialog in the test host, drives it through its controls and reads the result back from
// the tables. A reference from apri() is used only while the dialog is open; after a close the
// tests ask aperto() and the database instead.
class ParametriDialogo : public support::TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
  // First column of the first row, or an empty QVariant when there is no row. Through conta() and
  // brondal() a missing row therefore reads as 0 or as an empty text.
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = db().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  // A statement the database layer does not take (a trigger's body).
  void eseguiDiretto(const QString& sql) {
    // Runs on the same connection as the dialog's own writes. A failed ASSERT leaves only this
    // helper, so the test itself would go on.
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  int conta(const QString& sql, const QVariantList& valori = {}) { return valore(sql, valori).toInt(); }
  // The column name is joined into the statement because a name cannot be bound as a value; pass
  // only names written in the tests.
  QString brondal(const QString& colonna) {
    return valore(QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM tb_peo_parm_brondal WHERE fs_parm_id = '0001'"))
        .toString();
  }

  ParStFp& apri() {
    auto form = std::make_unique<ParStFp>(ambiente());
    // The reference is taken before the move, because the host owns the form from showForm on and
    // the pointer here is then empty.
    ParStFp& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  bool aperto() { return host().findOpenForm(QStringLiteral("ParStFp")) != nullptr; }

  // Leaves a field by moving to another one.
  static void scrivi(platform::TextField& campo, const QString& testo, platform::Control& dopo) {
    // The old text is selected so that typing replaces it. The final move of the focus matters as
    // much as the typing: lookups, padding and limits are checked after the field has been left.
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    campo.type(testo);
    dopo.focus();
  }
};

TEST_F(ParametriDialogo, MostraIlRecordConLeDescrizioni) {
  ParStFp& f = apri();
  EXPECT_EQ(f.caption(), QStringLiteral("Parametri Gestione Fogli Presenza del Personale"));
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.mm_Comporto.text(), QStringLiteral("10"));
  EXPECT_EQ(f.Cod(0).text(), QStringLiteral("SICL"));
  EXPECT_EQ(f.Des(0).caption(), QStringLiteral("Saldo Iniziale Crediti di Lavoro"));
  // The two blanks inside the description belong to the expected text; the comparison is exact.
  EXPECT_EQ(f.Des(1).caption(), QStringLiteral("Saldo Iniziale Debiti  di Lavoro"));
  EXPECT_EQ(f.Des(2).caption(), QStringLiteral("Ore Straordinario Pagate"));
  EXPECT_EQ(f.Cod(3).text(), QStringLiteral("RC"));
  EXPECT_EQ(f.Des(3).caption(), QStringLiteral("Riposo compensativo"));
  EXPECT_EQ(f.Cod(4).text(), QStringLiteral("C:\\PRESENZE\\"));
  EXPECT_EQ(f.Cod(5).text(), QStringLiteral("*.0??"));
  EXPECT_EQ(f.Cod(7).text(), QStringLiteral("0001"));
  EXPECT_EQ(f.Cod(8).text().trimmed(), QStringLiteral("12"));
  EXPECT_TRUE(f.DT(0).text().startsWith(QLatin1String("01/09/")));
  // The demo record has no last reading date. With the external clocks ticked "&Ok" stops on that,
  // so the tests that want to save either fill DT(1) or untick Att_Lettore.
  EXPECT_TRUE(f.DT(1).isEmpty());
  EXPECT_EQ(f.Tp_Ril.text(), QStringLiteral("00 - SOMEtime"));
  EXPECT_EQ(f.Tp_Ril.listCount(), 5);
  EXPECT_TRUE(f.Att_Lettore.isTicked());
  EXPECT_TRUE(f.Frm_Par_Lett.enabled());
  EXPECT_TRUE(f.Attiva_Comp_su_Or_Fless.isTicked());
  EXPECT_TRUE(f.Attiva_Comp_su_Or_Fless.enabled());
  EXPECT_TRUE(f.Note(0).text().startsWith(QLatin1String("Le ore di credito")));
  // Unticking the external clocks disables their frame, which keeps its fields.
  EXPECT_TRUE(f.Att_Lettore.click());
  EXPECT_FALSE(f.Frm_Par_Lett.enabled());
  EXPECT_EQ(f.Cod(5).text(), QStringLiteral("*.0??"));
}

TEST_F(ParametriDialogo, SenzaLeRigheLeInserisceAlCaricamento) {
  // Both tables are emptied before the dialog opens, since it is the load that must put the rows
  // back, without a message.
  db().execute(QStringLiteral("DELETE FROM tb_peo_parm"));
  db().execute(QStringLiteral("DELETE FROM tb_peo_parm_brondal"));
  ParStFp& f = apri();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_parm WHERE fs_parm_id = '0001'")), 1);
  EXPECT_EQ(f.Cod(7).text(), QStringLiteral("0001"));
  // What is typed is then saved.
  EXPECT_TRUE(f.Att_Lettore.isTicked());
  scrivi(f.Cod(6), QStringLiteral("77"), f.Cod(7));
  // With the clocks off the dates are not required, and the save can go through.
  f.Att_Lettore.setValue(0);
  EXPECT_TRUE(f.CmdOK.click());
  EXPECT_FALSE(aperto());
  // Reading 77 back shows that the row of the second table was inserted too: without it brondal()
  // would give an empty text.
  EXPECT_EQ(brondal(QStringLiteral("fs_parm_ult_dip")), QStringLiteral("77"));
}

TEST_F(ParametriDialogo, CodiciCercatiInUscitaDalCampo) {
  // A code that only another staff category holds is not offered.
  db().execute(QStringLiteral("INSERT INTO tb_peo_assb (fs_assb_doc_ata, fs_assb_os, fs_assb_id, fs_assb_desc) "
                              "VALUES ('2', 'SS', 'DOCX', 'Solo docenti')"));
  ParStFp& f = apri();
  struct Caso {
    int indice;
    QString digitato;
    QString codice;
    QString descrizione;  // "" : not found
  };
  // The code comes back in capitals whether it is found or not. One not found stays in the field
  // with an empty description; DOCX is such a case although its row exists, because it belongs to
  // category 2.
  const Caso casi[] = {
      {0, QStringLiteral("sidl"), QStringLiteral("SIDL"), QStringLiteral("Saldo Iniziale Debiti  di Lavoro")},
      {1, QStringLiteral("XYZ"), QStringLiteral("XYZ"), QString()},
      {2, QStringLiteral("docx"), QStringLiteral("DOCX"), QString()},
      {3, QStringLiteral("rc"), QStringLiteral("RC"), QStringLiteral("Riposo compensativo")},
      {3, QStringLiteral("ZZ"), QStringLiteral("ZZ"), QString()},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.digitato.toStdString());
    // The answer has to be ready before the field is left, as the message comes up during the move
    // of the focus.
    if (c.descrizione.isEmpty()) host().answerMessage(mb::Ok, ParStFp::Messaggio_Codice_Mancante);
    // Messages pile up over the loop, so the count is taken afresh for each case to prove that
    // exactly one was added.
    const std::size_t prima = host().messages().size();
    scrivi(f.Cod(c.indice), c.digitato, f.Note(0));
    EXPECT_EQ(f.Cod(c.indice).text(), c.codice);
    EXPECT_EQ(f.Des(c.indice).caption(), c.descrizione);
    if (c.descrizione.isEmpty()) {
      ASSERT_EQ(host().messages().size(), prima + 1);
      EXPECT_EQ(host().messages().back().style, mb::Critical);
      EXPECT_EQ(host().messages().back().title, QStringLiteral("Brondal Report"));
    }
  }
  // An emptied code empties its description.
  scrivi(f.Cod(0), QStringLiteral(" "), f.Note(0));
  EXPECT_EQ(f.Des(0).caption(), QString());
}

TEST_F(ParametriDialogo, ListeDeiCodiciConF6EConLaDidascalia) {
  ParStFp& f = apri();
  QString valoreDato;
  // Builds a handler that picks the first row beginning with the given text and confirms the list.
  // The text is copied into the handler, which runs after this call has returned. The blank
  // closing "SC " keeps longer codes with the same start from matching.
  auto scegli = [&](const QString& inizio) {
    return [&valoreDato, inizio, this](output::List_Rec& lista) {
      (void)this;
      for (int i = 0; i < lista.Lista.listCount(); ++i)
        if (lista.Lista.list(i).startsWith(inizio)) {
          lista.Lista.choose(i);
          break;
        }
      lista.CmdOk.click();
    };
  };
  // F6 in Cod(1): the justification codes of the dialog's category; the focus moves on.
  ASSERT_TRUE(f.Cod(1).focus());
  // The handler is set before the key is pressed, because the list is modal and is dealt with
  // while pressKeyDown is still running. Modo_Chiamata is read inside it, while the list is open,
  // to see which kind was asked for.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    valoreDato = shell::globali(ambiente()).Modo_Chiamata;
    scegli(QStringLiteral("SIDL "))(l);
  });
  // Valore_Lista is shared through the globals; cleared here, it cannot carry in a choice made
  // earlier.
  shell::globali(ambiente()).Valore_Lista.clear();
  // 117 is the key code of F6.
  f.Cod(1).pressKeyDown(117);
  EXPECT_EQ(valoreDato, QStringLiteral("1"));
  EXPECT_EQ(f.Cod(1).text(), QStringLiteral("SIDL"));
  EXPECT_EQ(f.Des(1).caption(), QStringLiteral("Saldo Iniziale Debiti  di Lavoro"));
  EXPECT_TRUE(f.Cod(2).hasFocus());
  // A cancelled list changes nothing.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [](output::List_Rec& l) { l.CmdAnnulla.click(); });
  // Unlike a choice, a cancelled list leaves the focus where it was, so the user stays on the same
  // code.
  f.Cod(2).pressKeyDown(117);
  EXPECT_EQ(f.Cod(2).text(), QStringLiteral("OSP"));
  EXPECT_TRUE(f.Cod(2).hasFocus());
  // The caption of the absence code: kind 3; the focus stays where it was.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    valoreDato = shell::globali(ambiente()).Modo_Chiamata;
    scegli(QStringLiteral("SC "))(l);
  });
  // The caption asks for kind 3 where F6 in Cod(1) asked for kind 1, and fills Cod(3) although the
  // focus is in Cod(2).
  EXPECT_TRUE(f.lb(3).click());
  EXPECT_EQ(valoreDato, QStringLiteral("3"));
  EXPECT_EQ(f.Cod(3).text(), QStringLiteral("SC"));
  EXPECT_EQ(f.Des(3).caption(), QStringLiteral("Sciopero"));
  EXPECT_TRUE(f.Cod(2).hasFocus());
  // F6 elsewhere opens nothing.
  ASSERT_TRUE(f.Cod(5).focus());
  // No handler is set for this key press, since no list is expected.
  f.Cod(5).pressKeyDown(117);
}

TEST_F(ParametriDialogo, ComportoOltre59EFlessibile) {
  ParStFp& f = apri();
  // 59 is the highest tolerance: 75 is cut to it once the field is left, and the option for
  // flexible hours stays available.
  scrivi(f.mm_Comporto, QStringLiteral("75"), f.Ore_Rc);
  EXPECT_EQ(f.mm_Comporto.text(), QStringLiteral("59"));
  EXPECT_TRUE(f.Attiva_Comp_su_Or_Fless.enabled());
  // A tolerance of 0 both unticks the option and disables it; the load had shown it ticked, with
  // 10 minutes.
  scrivi(f.mm_Comporto, QStringLiteral("0"), f.Ore_Rc);
  EXPECT_FALSE(f.Attiva_Comp_su_Or_Fless.isTicked());
  EXPECT_FALSE(f.Attiva_Comp_su_Or_Fless.enabled());
  // Only digits go into the tolerance.
  ASSERT_TRUE(f.mm_Comporto.focus());
  f.mm_Comporto.selectAll();
  f.mm_Comporto.type(QStringLiteral("a1.2"));
  EXPECT_EQ(f.mm_Comporto.text(), QStringLiteral("12"));
}

TEST_F(ParametriDialogo, LaSedeNuovaRiceveModuliECodiciStandard) {
  ParStFp& f = apri();
  // The site is padded to four digits, and it is the padded 0005 that the new rows carry. Leaving
  // the field is enough to write them, without "&Ok".
  scrivi(f.Cod(7), QStringLiteral("5"), f.Ore_Rc);
  EXPECT_EQ(f.Cod(7).text(), QStringLiteral("0005"));
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_orariom WHERE fs_orariom_sc = '0005'")), 2);
  // Seven day rows for each of the two modules.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_orario WHERE fs_orario_sc = '0005'")), 14);
  // The heading is compared with its padding, because its last fourteen characters are data: five
  // s for the working days and 2160 weekly minutes, which are the 36 hours of the description.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = '0005' AND "
                                  "fi_orariom_id = 2"))
                .toString(),
            QStringLiteral("Servizio 36 h su 5 gg.              001nsssssn2160"));
  // The record keeps its codes.
  EXPECT_EQ(f.Cod(0).text(), QStringLiteral("SICL"));
}

TEST_F(ParametriDialogo, SedeVuotaOZeroRifiutata) {
  ParStFp& f = apri();
  // Zero and an empty text end the same way: the field shows 0000, the message comes up and the
  // focus does not get away to Ore_Rc.
  for (const QString& digitato : {QStringLiteral("0"), QString()}) {
    SCOPED_TRACE(digitato.toStdString());
    host().answerMessage(mb::Ok, ParStFp::Messaggio_Sede);
    ASSERT_TRUE(f.Cod(7).focus());
    f.Cod(7).edit(digitato);
    f.Ore_Rc.focus();
    EXPECT_EQ(f.Cod(7).text(), QStringLiteral("0000"));
    EXPECT_TRUE(f.Cod(7).hasFocus());
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, f.caption());
  }
}

// Each check of "&Ok", in its order, with its message and the field that gets the focus.
TEST_F(ParametriDialogo, OkControllaNellOrdine) {
  // The field is given as a function because each case opens a dialog of its own, so no control
  // exists yet when the table is built.
  struct Caso {
    const char* nome;
    std::function<void(ParStFp&)> prepara;
    QString messaggio;
    std::function<platform::Control&(ParStFp&)> campo;
  };
  const Caso casi[] = {
      {"data di inizio", [](ParStFp& f) { f.DT(0).setText(QString()); }, ParStFp::Messaggio_Data_Inizio,
       [](ParStFp& f) -> platform::Control& { return f.DT(0); }},
      {"ultima lettura", [](ParStFp&) {}, ParStFp::Messaggio_Data_Ultima,
       [](ParStFp& f) -> platform::Control& { return f.DT(1); }},
      {"sede", [](ParStFp& f) {
         // The last reading date is filled in so that the check before this one passes and the
         // site is reached.
         f.DT(1).setText(QStringLiteral("10/01/2025"));
         f.Cod(7).setText(QStringLiteral("0000"));
       },
       ParStFp::Messaggio_Sede, [](ParStFp& f) -> platform::Control& { return f.Cod(7); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ParStFp& f = apri();
    // The previous case saved the record with the external clocks off.
    f.Att_Lettore.setValue(1);
    c.prepara(f);
    // Since the checks stop at the first failure, one answer is enough for each case.
    host().answerMessage(mb::Ok, c.messaggio);
    EXPECT_TRUE(f.CmdOK.click());
    EXPECT_TRUE(aperto());
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_TRUE(c.campo(f).hasFocus());
    // The same dialog is then put right and closed, so that the next case can open a new one. With
    // the clocks off the blank dates no longer hold up the save, and the site is valid again.
    f.Att_Lettore.setValue(0);
    f.Cod(7).setText(QStringLiteral("0001"));
    EXPECT_TRUE(f.CmdOK.click());
    EXPECT_FALSE(aperto());
  }
}

TEST_F(ParametriDialogo, OkSalvaConLaBarraFinale) {
  ParStFp& f = apri();
  // The clocks stay ticked here, so the dates are checked and the last reading has to be filled.
  // The text is day first: 10/01/2025 is stored as 10 January.
  f.DT(1).setText(QStringLiteral("10/01/2025"));
  f.Cod(4).setText(QStringLiteral("D:\\TIMBRATURE"));
  f.Note(3).setText(QStringLiteral("Nota cambiata"));
  EXPECT_TRUE(f.CmdOK.click());
  EXPECT_FALSE(aperto());
  EXPECT_EQ(brondal(QStringLiteral("fs_parm_path_file")), QStringLiteral("D:\\TIMBRATURE\\"));
  // The notes count from 0 in the dialog and from 1 in the table: Note(3) is fs_parm_Nota_4.
  EXPECT_EQ(brondal(QStringLiteral("fs_parm_Nota_4")), QStringLiteral("Nota cambiata"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_parm_ult_dt FROM tb_peo_parm_brondal")).toDate(), QDate(2025, 1, 10));
}

TEST_F(ParametriDialogo, LaCasellaDiChiusura) {
  // Checks failing: the message, then the question; No keeps the dialog, Yes closes saving nothing.
  {
    ParStFp& f = apri();
    f.Note(0).setText(QStringLiteral("Non salvata"));
    // Two answers in the order they are used: the failed check speaks first, then the question
    // whether to close anyway.
    host().answerMessage(mb::Ok, ParStFp::Messaggio_Data_Ultima);
    host().answerMessage(mb::No, ParStFp::Domanda_Chiusura);
    EXPECT_FALSE(f.clickCloseBox());
    EXPECT_TRUE(aperto());
    EXPECT_TRUE(f.DT(1).hasFocus());
    EXPECT_EQ(host().messages().back().style, mb::YesNo);
    EXPECT_EQ(host().messages().back().title, f.caption());
    // The second attempt runs the checks again, so the message needs a new answer before the
    // question does.
    host().answerMessage(mb::Ok, ParStFp::Messaggio_Data_Ultima);
    host().answerMessage(mb::Yes, ParStFp::Domanda_Chiusura);
    EXPECT_TRUE(f.clickCloseBox());
    EXPECT_FALSE(aperto());
    // The note typed above was dropped: the table still has the text from before.
    EXPECT_TRUE(brondal(QStringLiteral("fs_parm_Nota_1")).startsWith(QLatin1String("Le ore di credito")));
  }
  // Checks passing: saved as by "&Ok", the final "\" included.
  {
    ParStFp& f = apri();
    // Once the date checks are out of the way the close box saves without asking, so no answer is
    // prepared.
    f.Att_Lettore.setValue(0);
    f.Cod(4).setText(QStringLiteral("E:\\CARTELLA"));
    EXPECT_TRUE(f.clickCloseBox());
    EXPECT_FALSE(aperto());
    EXPECT_EQ(brondal(QStringLiteral("fs_parm_path_file")), QStringLiteral("E:\\CARTELLA\\"));
    EXPECT_EQ(brondal(QStringLiteral("fs_parm_att_lt")), QStringLiteral("0"));
  }
}

TEST_F(ParametriDialogo, UnaScritturaFallitaTieneApertoIlDialogo) {
  ParStFp& f = apri();
  f.Att_Lettore.setValue(0);
  // The trigger makes each UPDATE of the table fail while reading still works, so the dialog loads
  // as usual and only the save breaks.
  eseguiDiretto(QStringLiteral("CREATE TRIGGER blocca BEFORE UPDATE ON tb_peo_parm_brondal BEGIN "
                                "SELECT RAISE(ABORT, 'bloccato'); END"));
  host().answerMessage(mb::Ok, QStringLiteral("Scrivi_Parametri_Orario"));
  EXPECT_TRUE(f.CmdOK.click());
  EXPECT_TRUE(aperto());
  // With the trigger gone a second click on the same dialog must save, which shows that the failed
  // write left it usable.
  db().execute(QStringLiteral("DROP TRIGGER blocca"));
  EXPECT_TRUE(f.CmdOK.click());
  EXPECT_FALSE(aperto());
}

TEST_F(ParametriDialogo, ModaleDaUnaltraFinestra) {
  // This dialog belongs to the test, not to the host as with apri(), and must outlive showModal.
  ParStFp dialogo(ambiente());
  // Set before showModal, which gives control back only after the dialog has been closed; the
  // click on CmdOK is what ends it.
  host().onModal<ParStFp>(QStringLiteral("ParStFp"), [](ParStFp& f) {
    f.Att_Lettore.setValue(0);
    f.Cod(6).setText(QStringLiteral("55"));
    f.CmdOK.click();
  });
  host().showModal(dialogo);
  EXPECT_EQ(brondal(QStringLiteral("fs_parm_ult_dip")), QStringLiteral("55"));
}

TEST_F(ParametriDialogo, DataDelGiornoEAltriParametri) {
  ParStFp& f = apri();
  ASSERT_TRUE(f.DT(1).focus());
  f.DT(1).type(QStringLiteral("d"));
  // A single d becomes the whole date. The expected text holds only while the test environment's
  // day is 15 January 2025.
  EXPECT_EQ(f.DT(1).text(), QStringLiteral("15/01/2025"));
  host().answerMessage(mb::Ok, QStringLiteral("[PARAMETRI STAMPA FOGLI PRESENZA]"));
  EXPECT_TRUE(f.Cmd_Altri_Par.click());
  EXPECT_EQ(host().messages().back().text, ParStFp::Testo_Altri_Parametri());
  // The text ends with a line feed followed by a carriage return, in that order.
  EXPECT_TRUE(host().messages().back().text.endsWith(QLatin1String("impostata\n\r")));
  EXPECT_EQ(host().messages().back().style, mb::Information);
}

// The status line while a field has the focus: the fields with a hint of their own show it, the
// others leave the line as it was.
TEST_F(ParametriDialogo, LaRigaDiStatoDeiCampi) {
  ParStFp& f = apri();
  // A text that no field writes, so a field without a hint can be told from one that clears the
  // line.
  const QString invariata = QStringLiteral("(riga di prima)");
  struct Caso {
    const char* nome;
    std::function<platform::Control&(ParStFp&)> campo;
    QString stato;
  };
  const QString lista = QStringLiteral("<F6>=Lista codici");
  const QString data = QStringLiteral("<D> = Data del giorno");
  const Caso casi[] = {
      {"credito", [](ParStFp& p) -> platform::Control& { return p.Cod(0); }, lista},
      {"assenza", [](ParStFp& p) -> platform::Control& { return p.Cod(3); }, lista},
      {"cartella", [](ParStFp& p) -> platform::Control& { return p.Cod(4); },
       QStringLiteral("Indicare il percorso di destinazione dei file di presenza")},
      {"estensione", [](ParStFp& p) -> platform::Control& { return p.Cod(5); },
       QStringLiteral("Es.sintassi:*.* = Tutti i file *.0?? = solo i file che hanno uno 0 dopo il punto")},
      {"inizio", [](ParStFp& p) -> platform::Control& { return p.DT(0); }, data},
      {"ultima lettura", [](ParStFp& p) -> platform::Control& { return p.DT(1); }, data},
      {"comporto", [](ParStFp& p) -> platform::Control& { return p.mm_Comporto; },
       QStringLiteral("Minuti di comporto all'ingresso e al'uscita da non conteggiare")},
      {"riposo", [](ParStFp& p) -> platform::Control& { return p.Ore_Rc; },
       QStringLiteral("Totale minuti corrispondenti ad un giorno di riposo compensativo")},
      {"sede", [](ParStFp& p) -> platform::Control& { return p.Cod(7); }, invariata},
      {"ultimo dipendente", [](ParStFp& p) -> platform::Control& { return p.Cod(6); }, invariata},
      {"turno notturno", [](ParStFp& p) -> platform::Control& { return p.Cod(8); }, invariata},
      {"nota", [](ParStFp& p) -> platform::Control& { return p.Note(0); }, invariata},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The focus first goes to a neutral control, so that each case really enters its field. The
    // marker is written after that move and before the next, so only the field under test can
    // change it.
    ASSERT_TRUE(f.Att_Lettore.focus());
    f.setStatusText(invariata);
    ASSERT_TRUE(c.campo(f).focus());
    EXPECT_EQ(f.statusText(), c.stato);
  }
  // Passing through the code, date and site fields without changing them must not set off their
  // lookups or checks with a message.
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
