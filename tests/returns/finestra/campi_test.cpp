// The selection fields, the parameters button and the past-period check.

#include "prova_finestra.h"

#include "shell/messaggi.h"

namespace prova_finestra {

using returns::monthly::Periodo_Cf_Dicastero_Errato;
using returns::monthly::Periodo_Mese_Non_Precedente;
using returns::monthly::Periodo_Non_Confermato;
using returns::monthly::Periodo_Valido;

// The checks under test run when the focus leaves a field. Each test therefore sets the text,
// queues the answer to the message it expects, and only then moves the focus elsewhere.
class CampiSelezione : public ProvaFinestra {};

TEST_F(CampiSelezione, AnnoDelPeriodoPregresso) {
  struct Caso {
    QString anno;
    QString messaggio;
  };
  // The accepted range is 2001 to 2024, both ends included, although the test's day falls in
  // January 2025. An empty field is treated like a year that is too early.
  const Caso casi[] = {
      {QStringLiteral("2025"), QStringLiteral("L'anno scelto non può essere superiore all'anno corrente")},
      {QStringLiteral("2000"), QStringLiteral("L'anno scelto non può essere precedente al 2001")},
      {QString(), QStringLiteral("L'anno scelto non può essere precedente al 2001")},
      {QStringLiteral("2024"), {}},
      {QStringLiteral("2001"), {}},
  };
  QVSTDM10& f = apriConParametri();
  ASSERT_TRUE(f.Tp_st(2).click());
  ASSERT_TRUE(f.Dma_Pregresse.click());
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.anno.toStdString());
    ASSERT_TRUE(f.Anno_Pre.focus());
    // Holds after a refusal too, when the field already had the focus from the round before.
    EXPECT_TRUE(f.Anno_Pre.isAllSelected());
    EXPECT_EQ(f.statusText(),
              QStringLiteral("Anno di riferimento per le retribuzioni da rilevare dei mesi pregressi"));
    f.Anno_Pre.setText(c.anno);
    // The host keeps the messages of earlier rounds, so each round counts from here.
    const std::size_t prima = host().messages().size();
    if (!c.messaggio.isEmpty()) host().answerMessage(mb::Ok, c.messaggio);
    // The result is not asserted because it differs by case: an accepted year lets the focus go to
    // Cod_In, a refused one brings it back to Anno_Pre.
    f.Cod_In.focus();
    if (c.messaggio.isEmpty()) {
      EXPECT_EQ(host().messages().size(), prima);
      EXPECT_TRUE(f.Cod_In.hasFocus());
    } else {
      ASSERT_EQ(host().messages().size(), prima + 1);
      EXPECT_EQ(host().messages().back().style, mb::Information);
      EXPECT_EQ(host().messages().back().title, f.caption());
      EXPECT_TRUE(f.Anno_Pre.hasFocus());
    }
  }
  // Keys other than digits are refused.
  EXPECT_EQ(f.Anno_Pre.pressKey('a'), 0);
  EXPECT_EQ(f.Anno_Pre.pressKey('7'), '7');
}

TEST_F(CampiSelezione, CognomiInMaiuscoloEDataDiStampa) {
  QVSTDM10& f = apriConParametri();
  // Both surname fields are changed on leaving them: "d'angelo  " loses its trailing blanks and
  // goes to upper case.
  for (platform::TextBox* campo : {&f.Cod_In, &f.Cod_Fi}) {
    ASSERT_TRUE(campo->focus());
    campo->setText(QStringLiteral("d'angelo  "));
    ASSERT_TRUE(f.Data_Stampa.focus());
    EXPECT_EQ(campo->text(), QStringLiteral("D'ANGELO"));
  }
  ASSERT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("Cognome Iniziale del dipendente"));
  ASSERT_TRUE(f.Cod_Fi.focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("Cognome Finale del Dipendente"));

  ASSERT_TRUE(f.Data_Stampa.focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("Data di Stampa o di Esecutività"));
  f.Data_Stampa.setText(QStringLiteral("01/01/2020"));
  // The letter d replaces whatever date is there with the current day, which the fixture holds at
  // 15 January 2025.
  f.Data_Stampa.typeKey(QLatin1Char('d'));
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));

  // An impossible date typed is refused and the field keeps the focus.
  ASSERT_TRUE(f.Data_Stampa.edit(QStringLiteral("31/02/2025")));
  host().answerMessage(mb::Ok, platform::DateBox::kInvalidMessage);
  EXPECT_FALSE(f.Cod_In.focus());
  EXPECT_TRUE(f.Data_Stampa.hasFocus());
}

TEST_F(CampiSelezione, NuovoAnnoLeggeISuoiParametri) {
  QVSTDM10& f = apriConParametri(2024);
  // Written after the window has opened on 2024, so the new codes can only come from the reading
  // made on leaving Anno_Sel. Fields are ten characters wide, which puts "000999" at index 1.
  scriviParametri(2023, QStringLiteral("0002      000999    0002      000456"));
  ASSERT_TRUE(f.Anno_Sel.focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("Anno di riferimento per le retribuzioni da rilevare"));
  f.Anno_Sel.setText(QStringLiteral("2023"));
  f.Cod_In.focus();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.Par_Dialogo, 2023);
  EXPECT_EQ(f.Variabili.Codici_Generali[1], QStringLiteral("000999"));
  // A year that has its parameters is read without showing the dialog.
  EXPECT_TRUE(anniDialogo.isEmpty());
}

TEST_F(CampiSelezione, AnnoSenzaParametriRiprendeLAnnoPrecedente) {
  QVSTDM10& f = apriConParametri(2024);
  // A copy, to show that the failed change of year leaves the codes in memory as they were.
  const std::array<QString, 5> prima = f.Variabili.Codici_Generali;
  ASSERT_TRUE(f.Anno_Sel.focus());
  f.Anno_Sel.setText(QStringLiteral("2019"));
  host().answerMessage(mb::Ok, QStringLiteral("I parametri dell'anno 2019 non sono stati impostati. "
                                              "Impossibile continuare."));
  f.Cod_In.focus();
  // The dialog is offered once for the new year. As it closes without writing, the message follows
  // and the field goes back to 2024. The window stays open, unlike at load, where the same lack of
  // parameters ends the program.
  EXPECT_EQ(anniDialogo, QList<int>{2019});
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Par_Dialogo, 2024);
  EXPECT_EQ(f.Variabili.Codici_Generali, prima);
  EXPECT_TRUE(f.isLoaded());

  // A text that is not a year is told and taken back the same way.
  ASSERT_TRUE(f.Anno_Sel.focus());
  f.Anno_Sel.setText(QStringLiteral("24"));
  host().answerMessage(mb::Ok, QStringLiteral("non è valido"));
  f.Cod_In.focus();
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("2024"));
}

TEST_F(CampiSelezione, PulsanteParametri) {
  QVSTDM10& f = apriConParametri(2024);
  // The dialog closed without writing: nothing changes.
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(anniDialogo, QList<int>{2024});
  EXPECT_EQ(modiDialogo, QList<int>{0});
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.Variabili.Codici_Generali[1], QStringLiteral("000123"));

  // Confirmed: the window reads the year again.
  scriveDialogo = QStringLiteral("0001      000777    0002      000456");
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(f.Variabili.Codici_Generali[1], QStringLiteral("000777"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CampiSelezione, ConfermaConIlDispositivoInCaricamento) {
  QVSTDM10& f = apriConParametri(2024);
  // While this flag is set, the controls' handlers do nothing: choosing another device leaves
  // scegli and Sep_Campo as the load set them, and leaving Anno_Sel with 2019 opens no dialog.
  f.Arrays.Caricamento_In_Corso = 1;
  f.dstampa(2).setValue(true);
  EXPECT_TRUE(f.scegli.enabled());
  EXPECT_FALSE(f.Sep_Campo.enabled());
  // Nor is the year read while the form fills its controls.
  f.Anno_Sel.setText(QStringLiteral("2019"));
  ASSERT_TRUE(f.Anno_Sel.focus());
  f.Cod_In.focus();
  EXPECT_TRUE(anniDialogo.isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

class PeriodoV1 : public ProvaFinestra {
 protected:
  // Opens the window on the given job with all that Controlla_Periodo_V1 needs to succeed, June
  // 2024 being the month of payment; each test then spoils or adds one thing. It uses EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  QVSTDM10& dma(int lavoro) {
    QVSTDM10& f = apriConParametri();
    EXPECT_TRUE(f.Tp_st(lavoro).click());
    f.Variabili.Cf_Dicast = QStringLiteral("80185250588");
    f.Anno_Sel.setText(QStringLiteral("2024"));
    f.Mese_Sel.setListIndex(5);  // GIUGNO
    return f;
  }
};

TEST_F(PeriodoV1, CodiceFiscaleDelDicastero) {
  QVSTDM10& f = dma(2);
  // Ten digits, eleven letters, nothing, eleven zeros, and ten digits with blanks among them:
  // eleven digits that are not all zero are required.
  for (const QString& cf : {QStringLiteral("8018525058"), QStringLiteral("ABCDEFGHIJK"), QString(),
                           QStringLiteral("00000000000"), QStringLiteral("8018 525058 ")}) {
    SCOPED_TRACE(cf.toStdString());
    f.Variabili.Cf_Dicast = cf;
    host().answerMessage(mb::Ok,
                         QStringLiteral("Il codice fiscale del Dicastero di appartenenza è mancante o è "
                                        "errato. Impossibile proseguire"));
    EXPECT_EQ(f.Controlla_Periodo_V1(), Periodo_Cf_Dicastero_Errato);
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, f.caption());
  }
  f.Variabili.Cf_Dicast = QStringLiteral("80185250588");
  const std::size_t prima = host().messages().size();
  EXPECT_EQ(f.Controlla_Periodo_V1(), Periodo_Valido);
  // Without Dma_Pregresse the period is an ordinary one, marked "E0", and no confirmation is
  // asked.
  EXPECT_EQ(f.Tq, QStringLiteral("E0"));
  EXPECT_EQ(host().messages().size(), prima);
}

TEST_F(PeriodoV1, MeseNonPrecedenteEConferma) {
  QVSTDM10& f = dma(2);
  ASSERT_TRUE(f.Dma_Pregresse.click());
  f.Anno_Ril = QStringLiteral("2024");
  // The list counts from 0, so these are June, July and December against a payment month of June:
  // the same month is refused as well as later ones. Tq is already "V1" when the check refuses.
  for (const int mese : {5, 6, 11}) {
    f.Mese_Pre.setListIndex(mese);
    host().answerMessage(mb::Ok, QStringLiteral("Attenzione! Il <Mese Precedente da Rilevare> non può essere "
                                                "maggiore o uguale al <Mese di Liquidazione>."));
    EXPECT_EQ(f.Controlla_Periodo_V1(), Periodo_Mese_Non_Precedente) << mese;
    EXPECT_EQ(f.Tq, QStringLiteral("V1"));
  }

  f.Mese_Pre.setListIndex(2);
  host().answerMessage(mb::Yes);
  EXPECT_EQ(f.Controlla_Periodo_V1(), Periodo_Valido);
  EXPECT_EQ(f.Mese_Ril, QStringLiteral("03"));
  // No option of Tp_Var has been clicked, yet the value is the one that option 1 gives.
  EXPECT_EQ(f.TpV, 2);
  EXPECT_EQ(
      host().messages().back().text,
      QStringLiteral("Attenzione,") + shell::ACapo +
          QStringLiteral("con le impostazioni attuali verranno rilevate le retribuzioni del mese di <MARZO "
                         "2024> sulla DMA del mese di <GIUGNO 2024>.(Quadri V1)") +
          shell::ACapo + QStringLiteral("Confermi ?"));
  EXPECT_EQ(host().messages().back().style, mb::YesNo);
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Attenzione"));

  // An earlier year whatever its month; the reversal adds its sentence; No stops.
  f.Anno_Ril = QStringLiteral("2023");
  // December comes after June, but the months are compared only within the same year, so 2023 gets
  // as far as the question.
  f.Mese_Pre.setListIndex(11);
  ASSERT_TRUE(f.Tp_Var(0).click());
  ASSERT_TRUE(f.Cambia_Segno.click());
  host().answerMessage(mb::No);
  // Answering No stops the run after Mese_Ril and TpV have been set, so both hold the new values
  // even though the period was not confirmed.
  EXPECT_EQ(f.Controlla_Periodo_V1(), Periodo_Non_Confermato);
  EXPECT_EQ(f.Mese_Ril, QStringLiteral("12"));
  EXPECT_EQ(f.TpV, 1);
  EXPECT_TRUE(host().messages().back().text.contains(
      QStringLiteral("<DICEMBRE 2023> sulla DMA del mese di <GIUGNO 2024>.(Quadri V1)") + shell::ACapo +
      QStringLiteral(
          "Le retribuzioni verranno salvate con segno opposto a quello indicato sul registro degli "
          "stipendi.") +
      shell::ACapo + QStringLiteral("Confermi ?")));
}

TEST_F(PeriodoV1, CausaleDellaVariazione) {
  struct Caso {
    int lavoro;
    int opzione;
    int tpv;
  };
  // The option's index is not the code. Job 2 gives 1, 2, 3 for options 0 to 2, while job 3 gives
  // 1, 2 and then jumps to 5, 6, 7 for options 2 to 4.
  const Caso casi[] = {{2, 0, 1}, {2, 1, 2}, {2, 2, 3}, {3, 0, 1},
                       {3, 1, 2}, {3, 2, 5}, {3, 3, 6}, {3, 4, 7}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.lavoro * 10 + c.opzione);
    QVSTDM10& f = dma(c.lavoro);
    ASSERT_TRUE(f.Dma_Pregresse.click());
    ASSERT_TRUE(f.Tp_Var(c.opzione).click());
    // An earlier year keeps the month comparison out of the way, leaving only the confirmation to
    // answer.
    f.Anno_Ril = QStringLiteral("2023");
    host().answerMessage(mb::Yes);
    EXPECT_EQ(f.Controlla_Periodo_V1(), Periodo_Valido);
    EXPECT_EQ(f.TpV, c.tpv);
    // Closes the window so that the next case starts from a fresh load, with no option left over
    // from this one.
    host().closeForm(f);
  }
}

}  // namespace prova_finestra
