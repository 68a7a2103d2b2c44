// The run of "&OK": its checks in order, the scan of the staff and the closing messages.

#include "prova_770.h"

#include "output/dispositivo.h"

namespace prova_770 {

namespace {

// Jobs that record what the driver asked of them.
struct Registro {
  // Calls are kept in the order they arrive, with their arguments in the text, so one list
  // comparison checks which jobs ran, in what sequence and with what values.
  QStringList chiamate;
  QStringList esaminati;
  int cud = 0;  // how many of the people examined have a CUD
  int stopVerifica = 0;
  // The default of -1 matches no list size, so the scan runs to its end unless a test sets a
  // limit.
  int stopDopo = -1;  // the scan is stopped by the person after this many

  // The jobs capture this object, so it must outlive the window that holds them. They read its
  // counters when called, not when built, which lets a test change cud, stopDopo or rispostaInit
  // after the window is open.
  returns::m770::Lavori_770 lavori() {
    returns::m770::Lavori_770 l;
    l.Verifica_Esistenza_Path_Archivi = [this](QVSTM770& f, int& stop) {
      chiamate << QStringLiteral("verifica azzera=%1").arg(f.Azzera.value());
      // A value other than 0 ends the run before the scan. The text above notes the state of the
      // reset box as the job finds it, which shows that the box is cleared after this call and not
      // before.
      stop = stopVerifica;
    };
    l.EsaminaRecord = [this](QVSTM770& f, const platform::db::Recordset& dip, int& stop) {
      esaminati << dip.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') +
                       dip.text(QStringLiteral("fs_dip_nome")).trimmed();
      // The first cud people examined each add one to PrRiga, the count that the closing message
      // reports. With cud at 1 and two people examined, the message says 1.
      if (esaminati.size() <= cud) ++f.PrRiga;
      // Tested after the person is recorded, so that person is in the list: with stopDopo at 2,
      // esaminati ends with two names.
      if (esaminati.size() == stopDopo) stop = 2;
    };
    l.Genera_File_Definitivo = [this](QVSTM770&) { chiamate << QStringLiteral("file"); };
    l.Prepara_Intestazione_Per_Errori = [this](QVSTM770& f) {
      chiamate << QStringLiteral("intestazione errori");
      // This row is 80 characters long, and the tests expect "init 80" after this heading. The
      // draft heading below uses 172 and they expect "init 172". Change the row and the expected
      // text together.
      f.Righe_Intestazione[5] = QString(80, QLatin1Char('-'));
    };
    l.Prepara_Intestazione_Brogliaccio = [this](QVSTM770& f, int scelta) {
      chiamate << QStringLiteral("intestazione brogliaccio %1").arg(scelta);
      f.Righe_Intestazione[5] = QString(172, QLatin1Char('-'));
    };
    l.Stampa_Brogliaccio = [this](QVSTM770& f, int scelta) {
      chiamate << QStringLiteral("brogliaccio %1").arg(scelta);
      // Choice 5 acts as a draft with two rows and the other choices as an empty one, which is
      // what makes the driver say that there is nothing to print.
      f.PrRiga = scelta == 5 ? 2 : 0;
    };
    // The device type is read at the moment of the call, so the recorded text shows what the
    // driver had set by then: 1 by default, 2 after the test clicks dstampa(1).
    l.Init_Dispositivo = [this](QVSTM770& f, int lunghezza, int& risposta) {
      chiamate << QStringLiteral("init %1 tipo %2")
                      .arg(lunghezza)
                      .arg(output::dispositivo(f.ambiente()).Tipo_Dispositivo);
      // The answer is a separate output from the returned 0: a test sets it to 2 to act as a
      // person who cancels, while the call itself still succeeds.
      risposta = rispostaInit;
      return 0;
    };
    l.Chiudi_dispositivo = [this](QVSTM770&) { chiamate << QStringLiteral("chiudi"); };
    return l;
  }
  int rispostaInit = 0;
};

}  // namespace

class Esecuzione770 : public Prova770 {
 protected:
  // An invalid QVariant is stored as NULL, so a person can be given no category through estranea,
  // and has no group when the last argument is left out.
  void aggiungiPersona(const QString& id, const QString& cognome, const QString& nome,
                       const QVariant& estranea, const QVariant& gruppo = {}) {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_estr_amm, "
                       "fs_dip_cod_liq) VALUES (?, ?, ?, ?, ?)"),
        {id, cognome, nome, estranea, gruppo});
  }
  // As a member of the fixture it lasts for the whole test, so windows opened with its jobs can
  // use it until they are closed.
  Registro reg;
};

TEST_F(Esecuzione770, ControlliInOrdine) {
  using Passo = std::function<void(platform::Ambiente&, QVSTM770&)>;
  // One row breaks one check. The environment is shared by all the rows, so a change to the
  // database or the ini file needs its ripristina. A change to the window needs none, because the
  // window is unloaded after each row. A null fuoco skips the focus check.
  struct Caso {
    const char* nome;
    Passo prepara;
    Passo ripristina;
    int lavoro;
    QString messaggio;
    int stile;
    bool conTitolo;
    const char* fuoco;
  };
  // The step keeps the pointer and not a copy of the text, so it must be given text that lasts
  // until the step runs, such as the literals used here.
  const auto sql = [](const char* testo) {
    return Passo(
        [testo](platform::Ambiente& a, QVSTM770&) { a.connessione().execute(QString::fromUtf8(testo)); });
  };
  const Passo niente = [](platform::Ambiente&, QVSTM770&) {};
  // Called on the spot, so the code is read before any row blanks it. The row that blanks it then
  // puts back this same value.
  const QString codiceFiscale = [this] {
    return ambiente()
        .connessione()
        .query(QStringLiteral("SELECT fs_user_cod_fis FROM tb_usr_user WHERE fs_user_id = '0001'"))
        .text(QStringLiteral("fs_user_cod_fis"));
  }();
  const Caso casi[] = {
      {"year", [](platform::Ambiente&, QVSTM770& f) { f.Anno_Sel.setText(QStringLiteral("2012")); }, niente,
       0, QStringLiteral("Il Programma è abilitato per la rilevazione dell'anno fiscale 2013"),
       mb::Information, true, "Anno_Sel"},
      {"year of the drafts",
       [](platform::Ambiente&, QVSTM770& f) { f.Anno_Sel.setText(QStringLiteral("2014")); }, niente, 3,
       QStringLiteral("Il Programma è abilitato per la rilevazione dell'anno fiscale 2013"), mb::Information,
       true, nullptr},
      {"institute's fiscal code",
       sql("UPDATE tb_usr_user SET fs_user_cod_fis = '  ' WHERE fs_user_id = '0001'"),
       [codiceFiscale](platform::Ambiente& a, QVSTM770&) {
         // The original value goes back as a bound parameter. Without this step the later rows
         // would stop at the missing fiscal code and not at their own check.
         a.connessione().execute(
             QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = ? WHERE fs_user_id = '0001'"),
             {codiceFiscale});
       },
       0,
       QStringLiteral(
           "Attenzione, non esiste il codice fiscale in Ambiente di Lavoro. Impossibile Continuare."),
       mb::Critical, false, "Anno_Sel"},
      {"ATECO", [](platform::Ambiente&, QVSTM770& f) { f.Codice_Ateco = QStringLiteral("0"); }, niente, 1,
       QStringLiteral("Attenzione, non esiste il codice Ateco in Parametri. Impossibile Continuare."),
       mb::Critical, false, "Altre_Sel4"},
      {"institute's address", sql("UPDATE tb_usr_user SET fs_user_indi = '' WHERE fs_user_id = '0001'"),
       sql("UPDATE tb_usr_user SET fs_user_indi = 'VIA PROVA 1' WHERE fs_user_id = '0001'"), 0,
       QStringLiteral(
           "Attenzione, non è presente l'indirizzo in Ambiente di Lavoro. Impossibile Continuare."),
       mb::Critical, false, "Anno_Sel"},
      {"head's address", sql("UPDATE tb_cnl_dip SET fs_dip_res_via = NULL WHERE fs_dip_id = '770001'"),
       sql("UPDATE tb_cnl_dip SET fs_dip_res_via = 'VIA ROMA 1' WHERE fs_dip_id = '770001'"), 1,
       QStringLiteral("Attenzione, sulla Anagrafica del Dirigente (cod. 770001) non è presente l'indirizzo. "
                      "Impossibile Continuare."),
       mb::Critical, false, "Anno_Sel"},
      {"surname range",
       [](platform::Ambiente&, QVSTM770& f) {
         // "RO" is the beginning of "ROSSI" and sorts before it, so the end of the range falls
         // below its start although both share the first letters.
         f.Cod_In.setText(QStringLiteral("ROSSI"));
         f.Cod_Fi.setText(QStringLiteral("RO"));
       },
       niente, 0, QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"),
       mb::Information, true, "Cod_In"},
      {"auditors",
       [](platform::Ambiente&, QVSTM770& f) {
         // Ticking the box asks for the auditors' codes. Only the first is filled in here, and the
         // run is still refused.
         f.Firma_Rev.setValue(1);
         f.CF_Revisore(0).setText(QStringLiteral("RSSMRA80A01H501U"));
       },
       niente, 2,
       QStringLiteral("E' obbligatorio indicare il Cod.Fiscale degli incaricati del controllo contabile"),
       mb::Information, true, "CF_Revisore"},
      {"date of office", [](platform::Ambiente&, QVSTM770& f) { f.Data_Carica = QStringLiteral("/  /"); },
       niente, 2,
       QStringLiteral(
           "E' obbligatorio indicare La data di carica del firmatario della denuncia (Da parametri - "
           "Data Carica)"),
       mb::Information, true, "Altre_Sel4"},
      {"producer's code",
       [](platform::Ambiente& a, QVSTM770&) {
         // The value has ten digits where the one put back has eleven. The message speaks of a
         // missing code although one is there, so the check is on more than an empty text.
         platform::ini::writeString(shell::File_Ini_Condiviso(a), QStringLiteral("AMBIENTE"),
                                    QStringLiteral("Cf_Brondal"), QStringLiteral("0123456789"));
       },
       [](platform::Ambiente& a, QVSTM770&) {
         platform::ini::writeString(shell::File_Ini_Condiviso(a), QStringLiteral("AMBIENTE"),
                                    QStringLiteral("Cf_Brondal"), QStringLiteral("01234567897"));
       },
       2,
       QStringLiteral("Attenzione, non esiste il codice fiscale del produttore del software (Cf_Brondal in "
                      "AMBIENTE di BrondalReport.ini). Impossibile Continuare."),
       mb::Critical, false, "Altre_Sel4"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A new recorder for each row means that the lists below hold nothing from earlier rows. The
    // window is unloaded at the end of the loop body, before this recorder goes away.
    Registro r;
    QVSTM770& f = apri2013(r.lavori());
    // The job is chosen before the row's change because choosing one resets fields: jobs 2 and 3
    // empty the surname range, and the auditors' box is enabled in job 2 alone.
    ASSERT_TRUE(f.Tipo_Lav(c.lavoro).click());
    c.prepara(ambiente(), f);
    // The host keeps the messages of earlier rows, so the check is on the growth: exactly one
    // more, which also shows that the run stopped at the first failed check.
    const std::size_t prima = host().messages().size();
    host().answerMessage(mb::Ok, c.messaggio);
    ASSERT_TRUE(f.CmdOk.click());
    ASSERT_EQ(host().messages().size(), prima + 1);
    EXPECT_EQ(host().messages().back().text, c.messaggio);
    EXPECT_EQ(host().messages().back().style, c.stile);
    EXPECT_EQ(host().messages().back().title, c.conTitolo ? f.caption() : QString());
    // A field of a frame the job has disabled cannot take the focus: it stays where it was.
    if (c.fuoco != nullptr) {
      EXPECT_EQ(f.focused() ? f.focused()->name() : QString(), QString::fromLatin1(c.fuoco));
    }
    // Both lists empty means that the refusal came before any job, so nothing had been opened,
    // reset or scanned.
    EXPECT_TRUE(r.chiamate.isEmpty());
    EXPECT_TRUE(r.esaminati.isEmpty());
    c.ripristina(ambiente(), f);
    f.unload();
  }
}

TEST_F(Esecuzione770, AzzeraConfermaONo) {
  QVSTM770& f = apri2013(reg.lavori());
  ASSERT_TRUE(f.Tipo_Lav(1).click());
  f.Azzera.setValue(1);
  const QString domanda = QStringLiteral(
      "Attenzione!! La funzione <Azzera Precedente Elaborazione> elimina totalmente le scritture "
      "precedente salvate dei Lav.Autonomi. Confermi ?");
  host().answerMessage(mb::No, domanda);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Azzeramento Precedente Elaborazione"));
  EXPECT_EQ(host().messages().back().style, mb::YesNo);
  // Answering No leaves the box ticked and runs nothing, so the person can press OK again and meet
  // the same question, as the second half does.
  EXPECT_TRUE(f.Azzera.isTicked());
  EXPECT_TRUE(reg.chiamate.isEmpty());
  EXPECT_TRUE(f.Anno_Sel.hasFocus());

  // Two replies are queued because this run shows two messages: the question first, then the
  // closing text.
  host().answerMessage(mb::Yes, domanda);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione Terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(reg.chiamate, QStringList{QStringLiteral("verifica azzera=1")});
  // The job above still saw the box ticked, and it is cleared once the run has finished. A second
  // OK would therefore not wipe the saved entries again.
  EXPECT_FALSE(f.Azzera.isTicked());
}

TEST_F(Esecuzione770, IntervalloCognomiECategorie) {
  // Around the range B to D: ALBERTI falls before it, BIANCHI and DONATI inside, ESPOSITO after.
  // DAVOLI is inside by surname but has category "S".
  aggiungiPersona(QStringLiteral("M77101"), QStringLiteral("ALBERTI"), QStringLiteral("GINO"),
                  QStringLiteral("N"));
  aggiungiPersona(QStringLiteral("M77102"), QStringLiteral("BIANCHI"), QStringLiteral("ANNA"),
                  QStringLiteral("N"));
  aggiungiPersona(QStringLiteral("M77103"), QStringLiteral("DONATI"), QStringLiteral("MARIO"), QVariant());
  aggiungiPersona(QStringLiteral("M77104"), QStringLiteral("ESPOSITO"), QStringLiteral("LUCA"),
                  QStringLiteral("N"));
  aggiungiPersona(QStringLiteral("M77105"), QStringLiteral("DAVOLI"), QStringLiteral("ESTER"),
                  QStringLiteral("S"));
  QVSTM770& f = apri2013(reg.lavori());
  f.Cod_In.setText(QStringLiteral("B"));
  f.Cod_Fi.setText(QStringLiteral("D"));
  // Three CUDs need at least three people examined, and this test adds just two who qualify,
  // BIANCHI and DONATI. The rest come from rows already in the database, so the checks look for
  // names and bounds and not for an exact list.
  reg.cud = 3;
  host().answerMessage(mb::Ok);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(reg.esaminati.contains(QStringLiteral("BIANCHI ANNA")));
  EXPECT_TRUE(reg.esaminati.contains(QStringLiteral("DONATI MARIO")));
  EXPECT_FALSE(reg.esaminati.contains(QStringLiteral("DAVOLI ESTER")));  // self-employed
  for (const QString& nome : reg.esaminati) {
    EXPECT_GE(nome.left(1), QStringLiteral("B")) << nome.toStdString();
    // The upper bound works on the beginning of the surname. In a plain comparison "DONATI" is
    // greater than "D" and would be left out.
    EXPECT_LE(nome.left(1), QStringLiteral("D")) << nome.toStdString();
  }
  // In surname order.
  QStringList ordinati = reg.esaminati;
  std::sort(ordinati.begin(), ordinati.end());
  EXPECT_EQ(reg.esaminati, ordinati);
  const auto& m = host().messages().back();
  EXPECT_EQ(m.text, QStringLiteral(
                        "Elaborazione Terminata con Successo. Sono Stati trattati n.  3 CUD dell'anno 2013"));
  EXPECT_EQ(m.style, mb::Information);
  EXPECT_EQ(m.title, f.caption());
  // The control print of job 0 wraps the scan.
  EXPECT_EQ(reg.chiamate,
            (QStringList{QStringLiteral("intestazione errori"), QStringLiteral("init 80 tipo 1"),
                         QStringLiteral("verifica azzera=0"), QStringLiteral("chiudi")}));
  // The count reported in the message does not stay behind. It is back to 0 after the run, or the
  // next one would add to it.
  EXPECT_EQ(f.PrRiga, 0);

  // The self-employed job: the row with no category goes to both jobs; "S" only to this one.
  reg.esaminati.clear();
  reg.chiamate.clear();
  ASSERT_TRUE(f.Tipo_Lav(1).click());
  f.Cod_In.setText(QStringLiteral("D"));
  // An empty end of range takes the value of the start. The check after the run finds "D" written
  // in the field, so the range is D to D.
  f.Cod_Fi.setText(QString());
  reg.cud = 0;
  host().answerMessage(
      mb::Ok, QStringLiteral("Elaborazione Terminata. Non sono stati trovati dei CUD per questa selezione"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("D"));
  EXPECT_TRUE(reg.esaminati.contains(QStringLiteral("DAVOLI ESTER")));
  EXPECT_TRUE(reg.esaminati.contains(QStringLiteral("DONATI MARIO")));
  // Job 1 has its control print switched off, so no heading or device appears among the calls, and
  // the folder check is the one job before the scan.
  EXPECT_EQ(reg.chiamate, QStringList{QStringLiteral("verifica azzera=0")});
}

TEST_F(Esecuzione770, GruppoEFermata) {
  // Three people share a surname, so the group is what tells them apart: UNO is in the chosen
  // group, DUE in another, TRE in none. Among equal surnames the first name gives the order, which
  // puts TRE before UNO.
  aggiungiPersona(QStringLiteral("M77201"), QStringLiteral("ZZPROVA"), QStringLiteral("UNO"),
                  QStringLiteral("N"), QStringLiteral("G77"));
  aggiungiPersona(QStringLiteral("M77202"), QStringLiteral("ZZPROVA"), QStringLiteral("DUE"),
                  QStringLiteral("N"), QStringLiteral("G78"));
  aggiungiPersona(QStringLiteral("M77203"), QStringLiteral("ZZPROVA"), QStringLiteral("TRE"),
                  QStringLiteral("N"));
  ambiente().connessione().execute(
      QStringLiteral("INSERT INTO tb_sti_cod_liq (fs_cod_liq_id, fs_cod_liq_des) VALUES (?, ?)"),
      {QStringLiteral("G77"), QStringLiteral("GRUPPO DI PROVA")});
  // The window is opened after the group has been inserted, because its list must already hold the
  // entry chosen below.
  QVSTM770& f = apri2013(reg.lavori());
  f.Segnala_Err.setValue(0);
  f.Cod_In.setText(QStringLiteral("ZZPROVA"));
  ASSERT_TRUE(f.Gruppo_Sel.choose(QStringLiteral("G77 - GRUPPO DI PROVA")));
  host().answerMessage(mb::Ok);
  ASSERT_TRUE(f.CmdOk.click());
  // The row without a group is not skipped.
  EXPECT_EQ(reg.esaminati, (QStringList{QStringLiteral("ZZPROVA TRE"), QStringLiteral("ZZPROVA UNO")}));
  EXPECT_EQ(f.Mese, QStringLiteral("12"));
  EXPECT_EQ(f.Id_Scuola, f.Scuola_Sel.text().left(4));

  // A stop from the person ends the scan at once; the count is of the CUDs treated so far.
  reg.esaminati.clear();
  // Entry 0 is the blank one and lifts the group filter, so all three people qualify. The stop
  // after the second leaves one unexamined, and with cud at 1 the message counts a single CUD.
  ASSERT_TRUE(f.Gruppo_Sel.choose(0));
  reg.cud = 1;
  reg.stopDopo = 2;
  host().answerMessage(mb::Ok, QStringLiteral("Sono Stati trattati n.  1 CUD"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(reg.esaminati.size(), 2);
}

TEST_F(Esecuzione770, CartellaInutilizzabileFerma) {
  QVSTM770& f = apri2013(reg.lavori());
  reg.stopVerifica = 1;
  f.Azzera.setValue(1);
  host().answerMessage(mb::Yes, QStringLiteral("Azzera Precedente Elaborazione"));
  ASSERT_TRUE(f.CmdOk.click());
  // The device had already been opened when the folder check failed, so "chiudi" must still come.
  // Leaving it out would keep the device open after a run that printed nothing.
  EXPECT_EQ(reg.chiamate,
            (QStringList{QStringLiteral("intestazione errori"), QStringLiteral("init 80 tipo 1"),
                         QStringLiteral("verifica azzera=1"), QStringLiteral("chiudi")}));
  EXPECT_TRUE(reg.esaminati.isEmpty());
  EXPECT_TRUE(f.Altre_Sel4.hasFocus());
  // The run stopped before the scan: the box stays ticked.
  EXPECT_TRUE(f.Azzera.isTicked());
}

TEST_F(Esecuzione770, AnnullaAllOrientamento) {
  QVSTM770& f = apri2013(reg.lavori());
  // An answer of 2 is a cancel. Neither the folder check nor "chiudi" follows, since the device
  // was not opened, and the run ends without a message. The drafts below behave the same way.
  reg.rispostaInit = 2;
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(reg.chiamate,
            (QStringList{QStringLiteral("intestazione errori"), QStringLiteral("init 80 tipo 1")}));
  ASSERT_TRUE(f.Tipo_Lav(3).click());
  reg.chiamate.clear();
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(reg.chiamate,
            (QStringList{QStringLiteral("intestazione brogliaccio 0"), QStringLiteral("init 172 tipo 1")}));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Esecuzione770, FileEBrogliaccio) {
  QVSTM770& f = apri2013(reg.lavori());
  ASSERT_TRUE(f.Tipo_Lav(2).click());
  ASSERT_TRUE(f.CmdOk.click());
  // Job 2 hands everything to the one call. The driver adds no heading, device or closing message
  // of its own.
  EXPECT_EQ(reg.chiamate, QStringList{QStringLiteral("file")});
  EXPECT_TRUE(host().messages().empty());

  ASSERT_TRUE(f.Tipo_Lav(3).click());
  // This choice of device is what turns "tipo 1" into "tipo 2" in the calls expected below.
  ASSERT_TRUE(f.dstampa(1).click());
  struct Caso {
    int scelta;
    bool vuoto;
  };
  for (const Caso& c : {Caso{5, false}, Caso{2, true}}) {
    SCOPED_TRACE(c.scelta);
    reg.chiamate.clear();
    ASSERT_TRUE(f.St_Sce(c.scelta).click());
    // A reply is prepared for the empty draft alone. The draft with rows shows no message, as the
    // count of messages confirms.
    if (c.vuoto)
      host().answerMessage(mb::Ok, QStringLiteral("Non ci sono elementi da stampare per questa selezione."));
    const std::size_t prima = host().messages().size();
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(reg.chiamate,
              (QStringList{QStringLiteral("intestazione brogliaccio %1").arg(c.scelta),
                           QStringLiteral("init 172 tipo 2"), QStringLiteral("brogliaccio %1").arg(c.scelta),
                           QStringLiteral("chiudi")}));
    EXPECT_EQ(host().messages().size(), prima + (c.vuoto ? 1 : 0));
    if (c.vuoto) {
      EXPECT_EQ(host().messages().back().style, mb::Critical);
    }
    // For choice 5 the job had left 2 here, so the 0 shows that the driver clears the count after
    // a successful print too.
    EXPECT_EQ(f.PrRiga, 0);
  }
}

TEST_F(Esecuzione770, SenzaLavoriOkSpento) {
  // Opened without jobs, the window has nothing to run, so OK must stay disabled whichever job is
  // chosen. Clicking a job recalculates the other controls and must not switch it back on.
  QVSTM770& f = apri2013();
  for (const int i : f.Tipo_Lav.indexes()) {
    ASSERT_TRUE(f.Tipo_Lav(i).click());
    EXPECT_FALSE(f.CmdOk.enabled());
  }
  ASSERT_TRUE(f.CmdExit.click());
  // The window is looked up by name through the host, since f may no longer be used once the
  // window has closed.
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVSTM770")), nullptr);
}

}  // namespace prova_770
