// The window: its load, the job rules, the year boxes, the separator, the checks of "&OK", the
// removal and the device cancelled.

#include "prova_collegamenti.h"

#include "voved/ambiente_demo.h"

namespace prova_collegamenti {

namespace {

QStringList voci(const platform::ComboBox& lista) {
  QStringList v;
  for (int i = 0; i < lista.listCount(); ++i) v << lista.list(i);
  return v;
}

}  // namespace

using CollegamentiFinestra = ProvaCollegamenti;

TEST_F(CollegamentiFinestra, CaricamentoListeEScelte) {
  QVBISTBI& f = apri();
  EXPECT_EQ(f.caption(), QStringLiteral("FUNZIONI SPECIALI DA AREA NUOVO BILANCIO"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Area, QStringLiteral("CNT"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("302"));
  for (const platform::TextBox* anno : {&f.Anno_Sel, &f.Anno(0), &f.Anno(1)})
    EXPECT_EQ(anno->text(), QStringLiteral("2024"));
  EXPECT_TRUE(f.dstampa(1).value());
  EXPECT_TRUE(f.Scelta_Lavoro(0).value());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  // The device rules wait for a click: the printer button stays enabled.
  EXPECT_TRUE(f.scegli.enabled());
  EXPECT_FALSE(f.Nome_Stampante.caption().isEmpty());
  EXPECT_EQ(f.Crea_Tutti.caption(), QStringLiteral("Crea Tutti i Collegamenti   "));

  // The schools: the work area's preselected, an empty row at the end.
  const QStringList scuole = voci(f.Scuola_Sel);
  ASSERT_GE(scuole.size(), 2);
  EXPECT_TRUE(scuole.back().isEmpty());
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(voved::Scuola_Demo_Selezionata + QStringLiteral(" - ")))
      << f.Scuola_Sel.text().toStdString();
  EXPECT_FALSE(shell::globali(ambiente()).Cod_Fis_Scuola.isEmpty());

  // Settlements by description, appointment types in their own order, each with its empty first row.
  for (const platform::ComboBox* lista :
       {&f.Liquidazione(0), &f.Liquidazione(1), &f.Nomina(0), &f.Nomina(1)}) {
    EXPECT_EQ(lista->listIndex(), 0);
    EXPECT_TRUE(lista->list(0).isEmpty());
  }
  EXPECT_EQ(voci(f.Liquidazione(0)), voci(f.Liquidazione(1)));
  EXPECT_EQ(voci(f.Liquidazione(0)).mid(1, 3),
            (QStringList{QStringLiteral("0003 - CONGUAGLIO FISCALE"), QStringLiteral("0001 - RATA ORDINARIA"),
                         QStringLiteral("0002 - RATA SUPPLEMENTARE")}));
  EXPECT_EQ(f.Nomina(0).list(1), QStringLiteral("N01 - Supplenza annuale fino al 31 agosto"));
  EXPECT_EQ(f.Nomina(1).list(4), QStringLiteral("R01 - Contratto a tempo indeterminato"));
}

TEST_F(CollegamentiFinestra, SenzaTabelleSoloRigheVuote) {
  esegui(QStringLiteral("DELETE FROM tb_sti_liq"));
  esegui(QStringLiteral("DELETE FROM tb_per_tnom"));
  QVBISTBI& f = apri();
  for (const platform::ComboBox* lista :
       {&f.Liquidazione(0), &f.Liquidazione(1), &f.Nomina(0), &f.Nomina(1)}) {
    EXPECT_EQ(lista->listCount(), 1);
    EXPECT_EQ(lista->listIndex(), 0);
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CollegamentiFinestra, RegoleDeiLavoriEDiCreaTutti) {
  QVBISTBI& f = apri();
  struct Caso {
    int lavoro;
    bool tutti;
    const char* didascalia;
    bool origine;       // Pilota, Anno(0) and the origin lists
    bool destinazione;  // the destination lists
  };
  const Caso casi[] = {{0, false, "Crea Tutti i Collegamenti   ", true, true},
                       {1, false, "Elimina Tutti i Collegamenti", false, true},
                       {2, false, "Ribalta Tutti i Collegamenti", false, true},
                       {2, true, "Ribalta Tutti i Collegamenti", false, false},
                       {1, true, "Elimina Tutti i Collegamenti", false, false},
                       // Back to the creation with the box ticked: the origin side opens again.
                       {0, true, "Crea Tutti i Collegamenti   ", true, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.lavoro * 10 + int(c.tutti));
    if (f.Crea_Tutti.isTicked() != c.tutti) {
      ASSERT_TRUE(f.Crea_Tutti.click());
    }
    ASSERT_TRUE(f.Scelta_Lavoro(c.lavoro).click());
    EXPECT_EQ(f.Crea_Tutti.caption(), QString::fromLatin1(c.didascalia));
    EXPECT_EQ(f.Crea_Tutti.caption().size(), 28);
    EXPECT_EQ(f.Pilota.enabled(), c.origine);
    EXPECT_EQ(f.Anno(0).enabled(), c.origine);
    EXPECT_EQ(f.Liquidazione(0).enabled(), c.origine);
    EXPECT_EQ(f.Nomina(0).enabled(), c.origine);
    EXPECT_EQ(f.Liquidazione(1).enabled(), c.destinazione);
    EXPECT_EQ(f.Nomina(1).enabled(), c.destinazione);
    if (!c.origine) {
      EXPECT_EQ(f.Pilota.value(), 0);
      EXPECT_EQ(f.Liquidazione(0).listIndex(), -1);
      EXPECT_TRUE(f.Nomina(0).text().isEmpty());
    }
    if (!c.destinazione) {
      EXPECT_EQ(f.Liquidazione(1).listIndex(), -1);
    }
  }
  // Unticking opens the destination lists, empty until a row is chosen.
  ASSERT_TRUE(f.Pilota.click());
  ASSERT_TRUE(f.Crea_Tutti.click());
  EXPECT_TRUE(f.Liquidazione(1).enabled());
  EXPECT_TRUE(f.Liquidazione(0).enabled());
  EXPECT_TRUE(f.Liquidazione(1).text().isEmpty());
  EXPECT_EQ(f.Pilota.value(), 1);
}

TEST_F(CollegamentiFinestra, AnnoSelCompletaEdAnniDelLavoro) {
  QVBISTBI& f = apri();
  struct Caso {
    QString battuto;
    QString atteso;
  };
  const Caso casi[] = {{QString(), QStringLiteral("2024")},
                       {QStringLiteral("19"), QStringLiteral("1920")},
                       {QStringLiteral("2031"), QStringLiteral("2031")}};
  for (const Caso& c : casi) {
    ASSERT_TRUE(f.Anno_Sel.focus());
    f.Anno(0).setText(QStringLiteral("1111"));
    f.Anno_Sel.setText(c.battuto);
    ASSERT_TRUE(f.Anno(1).focus());
    EXPECT_EQ(f.Anno_Sel.text(), c.atteso);
    EXPECT_EQ(f.Anno(0).text(), c.atteso);
    EXPECT_EQ(f.Anno(1).text(), c.atteso);
  }
  // The key rule of the year boxes: digits, backspace, "+" and ","; "." becomes ",".
  EXPECT_EQ(f.Anno(0).pressKey('7'), '7');
  EXPECT_EQ(f.Anno(0).pressKey('+'), '+');
  EXPECT_EQ(f.Anno(0).pressKey('.'), ',');
  EXPECT_EQ(f.Anno(0).pressKey('a'), 0);
  EXPECT_EQ(f.Anno(0).pressKey(8), 8);
}

TEST_F(CollegamentiFinestra, SeparatoreEDispositivi) {
  QVBISTBI& f = apri();
  ASSERT_TRUE(f.dstampa(2).click());
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  struct Caso {
    QString testo;
    bool ammesso;
    QString br;
  };
  const Caso casi[] = {{QStringLiteral("124"), true, QStringLiteral("|")},
                       {QString(), true, QStringLiteral("|")},
                       {QStringLiteral("9"), true, QStringLiteral("\t")},
                       {QStringLiteral("256"), false, {}},
                       {QStringLiteral("-1"), false, {}},
                       {QStringLiteral("10"), false, {}}};
  for (const Caso& c : casi) {
    ASSERT_TRUE(f.Sep_Campo.focus());
    f.Sep_Campo.setText(c.testo);
    if (!c.ammesso) host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    const QString prima = f.Br;
    f.Anno_Sel.focus();
    if (c.ammesso) {
      EXPECT_EQ(f.Br, c.br) << c.testo.toStdString();
      if (c.testo.isEmpty()) {
        EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
      }
    } else {
      EXPECT_EQ(f.Br, prima);
      EXPECT_EQ(host().messages().back().style, mb::Exclamation);
      EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
      EXPECT_EQ(f.focused(), &f.Sep_Campo);
      f.Sep_Campo.setText(QStringLiteral("124"));
      f.Anno_Sel.focus();
    }
  }
  ASSERT_TRUE(f.dstampa(1).click());
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  ASSERT_TRUE(f.dstampa(0).click());
  EXPECT_TRUE(f.scegli.enabled());
}

// Each row: the job, the tick, the years and codes (origin, destination), the message and the
// control that takes the focus.
TEST_F(CollegamentiFinestra, ControlliDiOk) {
  struct Caso {
    int lavoro;
    bool tutti;
    QString annoOr, liqOr, nomOr, annoDe, liqDe, nomDe;
    QString messaggio;
    QString fuoco;
  };
  const QString a24 = QStringLiteral("2024"), a25 = QStringLiteral("2025");
  const QString l1 = QStringLiteral("0001"), l2 = QStringLiteral("0002"), r01 = QStringLiteral("R01"),
                n01 = QStringLiteral("N01");
  const QString totale = QStringLiteral(
      "La creazione totale dei record è consentita solo se l'anno di origine è diverso dall'anno di "
      "destinazione");
  const QString anni = QStringLiteral("L'anno origine e destinazione devono esistere entrambi");
  const QString campi = QStringLiteral("Occorre compilare i campi origine e destinazione");
  const QString errate = QStringLiteral("Impostazioni errate. Cambiare la Liquidazione o il tipo di nomina");
  const QString almeno = QStringLiteral("Occorre compilare almeno un campo ");
  const QString riferimento = QStringLiteral("L'anno di riferimento è obbligatorio.");
  const QString cifre = QStringLiteral("L'anno deve essere di quattro cifre");
  const Caso casi[] = {
      {0, true, a24, {}, {}, a24, {}, {}, totale, QStringLiteral("Anno(0)")},
      // Both years empty: the equal texts come first.
      {0, true, {}, {}, {}, {}, {}, {}, totale, QStringLiteral("Anno(0)")},
      {0, true, a24, {}, {}, QStringLiteral("0"), {}, {}, anni, QStringLiteral("Anno(0)")},
      {0, false, {}, l1, r01, a25, l1, r01, anni, QStringLiteral("Anno(0)")},
      {0, false, a24, {}, r01, a25, l1, r01, campi, QStringLiteral("Liquidazione(0)")},
      {0, false, a24, l1, r01, a25, {}, {}, campi, QStringLiteral("Liquidazione(1)")},
      {0, false, a24, l1, {}, a25, l1, r01, campi, QStringLiteral("Nomina(0)")},
      {0, false, a24, l1, r01, a25, l1, {}, campi, QStringLiteral("Nomina(1)")},
      {0, false, a24, l1, r01, a24, l1, r01, errate, QStringLiteral("Liquidazione(0)")},
      {0, false, QStringLiteral("20,4"), l1, r01, a25, l1, r01, cifre, QStringLiteral("Anno(0)")},
      {0, true, a24, {}, {}, QStringLiteral("+25"), {}, {}, cifre, QStringLiteral("Anno(1)")},
      {1, false, {}, {}, {}, a24, {}, {}, almeno, QStringLiteral("Liquidazione(1)")},
      {2, false, {}, {}, {}, {}, {}, {}, almeno, QStringLiteral("Liquidazione(1)")},
      {1, false, {}, {}, {}, {}, l2, {}, riferimento, QStringLiteral("Anno(1)")},
      {2, true, {}, {}, {}, QStringLiteral("0"), {}, {}, riferimento, QStringLiteral("Anno(1)")},
      {1, true, {}, {}, {}, QStringLiteral("20,4"), {}, {}, cifre, QStringLiteral("Anno(1)")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio.toStdString() + " " + c.annoOr.toStdString() + "/" + c.annoDe.toStdString());
    QVBISTBI& f = apri();
    ASSERT_TRUE(f.Scelta_Lavoro(c.lavoro).click());
    if (c.tutti) {
      ASSERT_TRUE(f.Crea_Tutti.click());
    }
    imposta(f, c.annoOr, c.liqOr, c.nomOr, c.annoDe, c.liqDe, c.nomDe);
    const int prima = conta();
    const std::size_t base = host().messages().size();
    host().answerMessage(mb::Ok, c.messaggio);
    ASSERT_TRUE(f.CmdOk.click());
    ASSERT_EQ(host().messages().size(), base + 1);
    EXPECT_EQ(host().messages().back().text, c.messaggio);
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, f.caption());
    ASSERT_NE(f.focused(), nullptr);
    EXPECT_EQ(f.focused()->displayName(), c.fuoco);
    EXPECT_EQ(conta(), prima);
    host().closeForm(f);
  }
}

TEST_F(CollegamentiFinestra, RimozioneQuattroVariantiEDomanda) {
  const QString domanda = QStringLiteral("Confermi l'eliminazione dei collegamenti selezionati ?");
  // 2031: R01/0001, R01/0002, N01/0001, N01/0002, each with two withholdings; 2030 stays.
  const auto prepara = [this] {
    esegui(QStringLiteral("DELETE FROM tb_cnt_ritcnt WHERE fs_ritcnt_anno IN ('2030', '2031')"));
    for (const char* anno : {"2030", "2031"})
      for (const char* nomina : {"R01", "N01"})
        for (const char* liq : {"0001", "0002"})
          for (const char* rit : {"0101", "0102"})
            inserisci({.anno = QString::fromLatin1(anno),
                       .nomina = QString::fromLatin1(nomina),
                       .liquidazione = QString::fromLatin1(liq),
                       .ritenuta = QString::fromLatin1(rit)});
  };
  struct Caso {
    bool tutti;
    QString liq, nom;
    QString testo;
    int restano;  // of 2031's eight
  };
  const Caso casi[] = {
      {true, {}, {}, QStringLiteral("Confermi l'eliminazione di tutti i collegamenti dell'anno 2031 ?"), 0},
      {false, {}, QStringLiteral("R01"), domanda, 4},
      {false, QStringLiteral("0002"), {}, domanda, 4},
      {false, QStringLiteral("0002"), QStringLiteral("N01"), domanda, 6},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.liq.toStdString() + "/" + c.nom.toStdString());
    for (const int risposta : {mb::No, mb::Yes}) {
      prepara();
      QVBISTBI& f = apri();
      ASSERT_TRUE(f.Scelta_Lavoro(1).click());
      if (c.tutti) {
        ASSERT_TRUE(f.Crea_Tutti.click());
      }
      imposta(f, {}, {}, {}, QStringLiteral("2031"), c.liq, c.nom);
      const std::size_t base = host().messages().size();
      host().answerMessage(risposta, c.testo);
      if (risposta == mb::Yes)
        host().answerMessage(mb::Ok, QStringLiteral("Sono Stati eliminati i collegamenti selezionati."));
      ASSERT_TRUE(f.CmdOk.click());
      ASSERT_GT(host().messages().size(), base);
      EXPECT_EQ(host().messages()[base].text, c.testo);
      EXPECT_EQ(host().messages()[base].style, mb::YesNo | mb::Question | mb::DefaultButton2);
      EXPECT_EQ(host().messages()[base].title, f.caption());
      EXPECT_EQ(host().messages().size(), base + (risposta == mb::Yes ? 2u : 1u));
      EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2031'")), risposta == mb::Yes ? c.restano : 8);
      EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2030'")), 8);
      host().closeForm(f);
    }
  }
}

TEST_F(CollegamentiFinestra, RimozioneFallitaNonDiceDiAverEliminato) {
  inserisci({.anno = QStringLiteral("2031")});
  trigger(
      QStringLiteral("CREATE TRIGGER no_delete BEFORE DELETE ON tb_cnt_ritcnt BEGIN "
                     "SELECT RAISE(ABORT, 'eliminazione vietata'); END"));
  QVBISTBI& f = apri();
  ASSERT_TRUE(f.Scelta_Lavoro(1).click());
  ASSERT_TRUE(f.Crea_Tutti.click());
  f.Anno(1).setText(QStringLiteral("2031"));
  host().answerMessage(mb::Yes, QStringLiteral("dell'anno 2031 ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub Tasto_CmdOk :"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2031'")), 1);
}

TEST_F(CollegamentiFinestra, DispositivoAnnullatoNienteScritto) {
  QVBISTBI& f = apri();
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Crea_Tutti.click());
  f.Anno(0).setText(QStringLiteral("2023"));
  f.Anno(1).setText(QStringLiteral("2031"));
  host().answerSaveFile(std::nullopt);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2031'")), 0);
  EXPECT_EQ(f.PrRiga, 0);
}

TEST_F(CollegamentiFinestra, FineChiudeLaFinestra) {
  QVBISTBI& f = apri();
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVBISTBI")), nullptr);
}

}  // namespace prova_collegamenti
