#include "prova_dialoghi.h"

#include "prints/staff/servizi_dlg.h"

namespace prova_dialoghi {

using prints::staff::Dialogo_Servizi;

namespace {

const QString kAlmenoUnCampoServizi =
    QStringLiteral("Occorre selezionare almeno un campo dalla sezione <dati in stampa>");
const QString kMaterie = QStringLiteral(
    "Le materie/classi di insegnamento devono essere sequenziali alle informazioni della sezione "
    "<Nomine/Sit.Scolastica> e non possono essere richiamate in stampa contemporaneamente ai servizi "
    "complementari presso altra sede");
const QString kCompletamento = QStringLiteral(
    "I Servizi di completamento devono essere sequenziali alle informazioni della sezione "
    "<Nomine/Sit.Scolastica>");

}  // namespace

class ServiziDialogo : public ProvaDialoghi {
 protected:
  // Confirms a choice already made by the arrays (the window loaded a definition).
  void conferma(const QString& campi, const QString& selezione) {
    arrays.Campi_Selezionati[1] = campi;
    arrays.Campi_In_Stampa[1] = campi;
    arrays.Selezioni_Stampa[1] = selezione;
  }
};

TEST_F(ServiziDialogo, OkSenzaCampiChiudeConPeriodoVuoto) {
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [](Dialogo_Servizi& s) {
    EXPECT_EQ(s.caption(), QStringLiteral("Dati in Stampa da Servizi"));
    EXPECT_EQ(s.Da_Data.text(), QStringLiteral("00/00/0000"));
    EXPECT_EQ(s.A_Data.text(), QStringLiteral("00/00/0000"));
    EXPECT_TRUE(s.CmdOk.click());
  });
  EXPECT_FALSE(d.isLoaded());
  EXPECT_TRUE(arrays.Campi_Selezionati[1].isEmpty());
  EXPECT_EQ(arrays.Selezioni_Stampa[1], QStringLiteral("00000000000000000"));
  EXPECT_TRUE(host().messages().empty());
}

// The list follows the order of the ticks; the panel shows the code clicked and the whole list.
TEST_F(ServiziDialogo, OrdineDiSpuntaEPannello) {
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [this](Dialogo_Servizi& s) {
    EXPECT_EQ(s.statusText(), QStringLiteral("00 - "));
    spunta(s.Servizi, {5, 1, 3});
    EXPECT_EQ(arrays.Campi_In_Stampa[1], QStringLiteral("050103"));
    EXPECT_EQ(s.statusText(), QStringLiteral("03 - Selezioni Correnti:05-01-03-"));
    // Unticking takes the code out wherever it stands; ticking again puts it at the end.
    ASSERT_TRUE(s.Servizi(5).tick(false));
    EXPECT_EQ(arrays.Campi_In_Stampa[1], QStringLiteral("0103"));
    EXPECT_EQ(s.statusText(), QStringLiteral("05 - Selezioni Correnti:01-03-"));
    ASSERT_TRUE(s.Servizi(5).tick());
    EXPECT_EQ(arrays.Campi_In_Stampa[1], QStringLiteral("010305"));
    ASSERT_TRUE(s.Servizi(7).focus());
    EXPECT_EQ(s.statusText(), QStringLiteral("07 - "));
    EXPECT_TRUE(s.CmdOk.click());
  });
  EXPECT_EQ(arrays.Campi_Selezionati[1], QStringLiteral("010305"));
  EXPECT_EQ(arrays.Selezioni_Stampa[1], QStringLiteral("00000000000000000"));
}

// After one click, a ticked box that loses the focus moves its code to the end; before any click
// the focus moves nothing.
TEST_F(ServiziDialogo, LasciareUnaCasellaSpostaInCodaDopoUnClic) {
  conferma(QStringLiteral("050103"), QStringLiteral("00000000000000000"));
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [this](Dialogo_Servizi& s) {
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(s.tab());
    EXPECT_EQ(arrays.Campi_In_Stampa[1], QStringLiteral("050103"));
    ASSERT_TRUE(s.Servizi(0).focus());
    ASSERT_TRUE(s.Servizi(0).click());
    ASSERT_TRUE(s.Servizi(0).click());
    EXPECT_EQ(s.scelta().Scelta_Modificata, 1);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(s.tab());
    EXPECT_EQ(arrays.Campi_In_Stampa[1], QStringLiteral("010305"));
    EXPECT_TRUE(s.CmdOk.click());
  });
  EXPECT_EQ(arrays.Campi_Selezionati[1], QStringLiteral("010305"));
}

struct CasoControlloServizi {
  std::vector<int> spunte;
  const char* elenco;
  // Empty when the choice passes.
  QString messaggio;
  int fuoco;
};

class ServiziControlli : public ServiziDialogo, public ::testing::WithParamInterface<CasoControlloServizi> {};

TEST_P(ServiziControlli, OrdineDelleSezioni) {
  const CasoControlloServizi& c = GetParam();
  if (!c.messaggio.isEmpty()) host().answerMessage(mb::Ok, c.messaggio);
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [&](Dialogo_Servizi& s) {
    for (const int n : c.spunte) ASSERT_TRUE(s.Servizi(n).tick());
    ASSERT_TRUE(s.CmdOk.click());
    if (c.messaggio.isEmpty()) return;
    ASSERT_TRUE(s.isLoaded());
    EXPECT_EQ(s.focused(), &s.Servizi(c.fuoco));
    EXPECT_TRUE(s.clickCloseBox());
  });
  if (c.messaggio.isEmpty()) {
    EXPECT_EQ(arrays.Campi_Selezionati[1], QString::fromLatin1(c.elenco));
    EXPECT_TRUE(host().messages().empty());
    EXPECT_EQ(arrays.Selezioni_Stampa[1].size(), 17);
    return;
  }
  ASSERT_EQ(host().messages().size(), 1U);
  EXPECT_EQ(ultimoMessaggio().text, c.messaggio);
  EXPECT_EQ(ultimoMessaggio().style, mb::Information);
  EXPECT_EQ(ultimoMessaggio().title, QStringLiteral("Dati in Stampa da Servizi"));
  // A refused OK writes nothing, and closing the window afterwards leaves the print as it was.
  EXPECT_TRUE(arrays.Campi_Selezionati[1].isEmpty());
  EXPECT_TRUE(arrays.Campi_In_Stampa[1].isEmpty());
  EXPECT_EQ(arrays.Selezioni_Stampa[1], QString(33, QLatin1Char('0')));
}

INSTANTIATE_TEST_SUITE_P(Casi, ServiziControlli,
                         ::testing::Values(CasoControlloServizi{{36}, "36", kAlmenoUnCampoServizi, 0},
                                           CasoControlloServizi{{36, 0}, "3600", {}, 0},
                                           CasoControlloServizi{{30, 1}, "3001", kMaterie, 30},
                                           CasoControlloServizi{{1, 30, 31, 36}, "01303136", {}, 0},
                                           CasoControlloServizi{{1, 30, 36, 32}, "01303632", {}, 0},
                                           CasoControlloServizi{{1, 30, 33}, "013033", kMaterie, 30},
                                           CasoControlloServizi{{33, 30}, "3330", kCompletamento, 33},
                                           CasoControlloServizi{{2, 33, 35, 34}, "02333534", {}, 0},
                                           CasoControlloServizi{{2, 33, 4}, "023304", kCompletamento, 33},
                                           CasoControlloServizi{{}, "", {}, 0}));

// After a refusal the person puts the subject after the appointment fields: ticking it again
// moves its code to the end, and OK then confirms the new order.
TEST_F(ServiziDialogo, RifiutoPoiCorrezione) {
  conferma(QStringLiteral("02"), QStringLiteral("00000000000000000"));
  host().answerMessage(mb::Ok, kMaterie);
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [this](Dialogo_Servizi& s) {
    spunta(s.Servizi, {30, 1});
    ASSERT_TRUE(s.CmdOk.click());
    ASSERT_TRUE(s.isLoaded());
    EXPECT_EQ(arrays.Campi_Selezionati[1], QStringLiteral("02"));
    ASSERT_TRUE(s.Servizi(30).tick(false));
    ASSERT_TRUE(s.Servizi(30).tick());
    EXPECT_TRUE(s.CmdOk.click());
  });
  EXPECT_EQ(arrays.Campi_Selezionati[1], QStringLiteral("020130"));
  EXPECT_EQ(arrays.Campi_In_Stampa[1], QStringLiteral("020130"));
}

TEST_F(ServiziDialogo, PeriodoEPaginaPerDipendente) {
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [this](Dialogo_Servizi& s) {
    spunta(s.Servizi, {0, 36});
    // The end first: with no start yet, nothing is compared; OK does not compare either.
    ASSERT_TRUE(s.A_Data.focus());
    ASSERT_TRUE(s.A_Data.edit(QStringLiteral("01/05/2020")));
    ASSERT_TRUE(s.Da_Data.focus());
    EXPECT_EQ(s.periodo().Data_Finale, QStringLiteral("20200501"));
    ASSERT_TRUE(s.Da_Data.edit(QStringLiteral("10/05/2020")));
    EXPECT_TRUE(s.CmdOk.click());
  });
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(arrays.Campi_Selezionati[1], QStringLiteral("0036"));
  EXPECT_EQ(arrays.Selezioni_Stampa[1], QStringLiteral("20200510202005011"));
}

TEST_F(ServiziDialogo, FineInferioreAllInizioRifiutataAllUscita) {
  host().answerMessage(mb::Ok, QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"));
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [](Dialogo_Servizi& s) {
    ASSERT_TRUE(s.Da_Data.focus());
    ASSERT_TRUE(s.Da_Data.edit(QStringLiteral("10/05/2020")));
    ASSERT_TRUE(s.A_Data.focus());
    ASSERT_TRUE(s.A_Data.edit(QStringLiteral("01/05/2020")));
    EXPECT_FALSE(s.Servizi(0).focus());
    EXPECT_EQ(s.focused(), &s.A_Data);
    // An equal date passes; an end left at "00/00/0000" is never compared.
    ASSERT_TRUE(s.A_Data.edit(QStringLiteral("10/05/2020")));
    ASSERT_TRUE(s.Servizi(0).focus());
    ASSERT_TRUE(s.A_Data.focus());
    ASSERT_TRUE(s.A_Data.edit(QStringLiteral("00/00/0000")));
    ASSERT_TRUE(s.Servizi(0).focus());
    EXPECT_EQ(s.periodo().Data_Finale, QStringLiteral("00000000"));
    EXPECT_TRUE(s.CmdOk.click());
  });
  ASSERT_EQ(host().messages().size(), 1U);
  EXPECT_EQ(ultimoMessaggio().style, mb::Information);
  EXPECT_EQ(ultimoMessaggio().title, QStringLiteral("Dati in Stampa da Servizi"));
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(arrays.Selezioni_Stampa[1], QStringLiteral("20200510000000000"));
}

TEST_F(ServiziDialogo, TastiDelleDate) {
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [this](Dialogo_Servizi& s) {
    for (platform::DateBox* casella : {&s.Da_Data, &s.A_Data}) {
      ASSERT_TRUE(casella->focus());
      EXPECT_TRUE(casella->isAllSelected());
      casella->typeKey(QLatin1Char('d'));
      EXPECT_EQ(casella->text(), QStringLiteral("15/01/2025"));
      const int beep = host().beeps();
      EXPECT_EQ(casella->pressKey('x'), 0);
      EXPECT_EQ(host().beeps(), beep + 1);
    }
    // A date typed with a two-digit year or a blank box is put in its full form on leaving.
    ASSERT_TRUE(s.Da_Data.edit(QStringLiteral("1 /09/23  ")));
    ASSERT_TRUE(s.A_Data.focus());
    EXPECT_EQ(s.Da_Data.text(), QStringLiteral("01/09/2023"));
    ASSERT_TRUE(s.A_Data.edit(QString()));
    ASSERT_TRUE(s.Servizi(0).focus());
    EXPECT_EQ(s.A_Data.text(), QStringLiteral("00/00/0000"));
    EXPECT_TRUE(s.CmdOk.click());
  });
  EXPECT_EQ(arrays.Selezioni_Stampa[1], QStringLiteral("20230901000000000"));
}

TEST_F(ServiziDialogo, RiaperturaRipristinaSpunteEPeriodo) {
  conferma(QStringLiteral("0100"), QStringLiteral("20200901202108311"));
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [](Dialogo_Servizi& s) {
    for (const int i : s.Servizi.indexes()) EXPECT_EQ(s.Servizi(i).isTicked(), i == 0 || i == 1) << i;
    EXPECT_EQ(s.Da_Data.text(), QStringLiteral("01/09/2020"));
    EXPECT_EQ(s.A_Data.text(), QStringLiteral("31/08/2021"));
    EXPECT_TRUE(s.CmdOk.click());
  });
  EXPECT_EQ(arrays.Campi_Selezionati[1], QStringLiteral("0100"));
  // Box 36 is not in the list, whatever the old selection said.
  EXPECT_EQ(arrays.Selezioni_Stampa[1], QStringLiteral("20200901202108310"));
}

TEST_F(ServiziDialogo, SoloUnPeriodoNonVieneRipristinato) {
  conferma(QString(), QStringLiteral("20200901202108311"));
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [](Dialogo_Servizi& s) {
    EXPECT_EQ(s.Da_Data.text(), QStringLiteral("00/00/0000"));
    EXPECT_EQ(s.A_Data.text(), QStringLiteral("00/00/0000"));
    EXPECT_TRUE(s.CmdOk.click());
  });
  EXPECT_EQ(arrays.Selezioni_Stampa[1], QStringLiteral("00000000000000000"));
}

// "&Annulla" empties the three strings and every box, and leaves the dialog open.
TEST_F(ServiziDialogo, AnnullaSvuotaERestaAperto) {
  conferma(QStringLiteral("0301"), QStringLiteral("20200901202108310"));
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [this](Dialogo_Servizi& s) {
    ASSERT_TRUE(s.Servizi(36).tick());
    ASSERT_TRUE(s.CmdExit.click());
    EXPECT_TRUE(s.isLoaded());
    for (const int i : s.Servizi.indexes()) EXPECT_FALSE(s.Servizi(i).isTicked()) << i;
    EXPECT_TRUE(arrays.Campi_Selezionati[1].isEmpty());
    EXPECT_TRUE(arrays.Campi_In_Stampa[1].isEmpty());
    EXPECT_TRUE(arrays.Selezioni_Stampa[1].isEmpty());
    EXPECT_EQ(s.Da_Data.text(), QStringLiteral("00/00/0000"));
    EXPECT_TRUE(s.periodo().Data_Iniziale.isEmpty());
    EXPECT_TRUE(s.clickCloseBox());
  });
  EXPECT_TRUE(arrays.Campi_Selezionati[1].isEmpty());
  EXPECT_TRUE(arrays.Campi_In_Stampa[1].isEmpty());
  EXPECT_TRUE(arrays.Selezioni_Stampa[1].isEmpty());
}

// Closing the window without OK keeps the confirmed list, and the working list goes back to it:
// the print reads the one and shows the other as its "Si"/"No".
TEST_F(ServiziDialogo, ChiusuraSenzaOkTieneLaSceltaConfermata) {
  conferma(QStringLiteral("01"), QStringLiteral("20200901202108310"));
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [this](Dialogo_Servizi& s) {
    spunta(s.Servizi, {5, 7});
    ASSERT_TRUE(s.Da_Data.focus());
    ASSERT_TRUE(s.Da_Data.edit(QStringLiteral("01/01/2019")));
    EXPECT_EQ(arrays.Campi_In_Stampa[1], QStringLiteral("010507"));
    EXPECT_TRUE(s.clickCloseBox());
  });
  EXPECT_EQ(arrays.Campi_Selezionati[1], QStringLiteral("01"));
  EXPECT_EQ(arrays.Campi_In_Stampa[1], QStringLiteral("01"));
  EXPECT_EQ(arrays.Selezioni_Stampa[1], QStringLiteral("20200901202108310"));
}

// A code that names no box (a definition edited by hand) is neither ticked nor kept.
TEST_F(ServiziDialogo, CodiceSenzaCasellaScartatoAlCaricamento) {
  conferma(QStringLiteral("0199xx04"), QStringLiteral("00000000000000000"));
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [this](Dialogo_Servizi& s) {
    EXPECT_EQ(arrays.Campi_In_Stampa[1], QStringLiteral("0104"));
    EXPECT_TRUE(s.Servizi(1).isTicked());
    EXPECT_TRUE(s.Servizi(4).isTicked());
    EXPECT_TRUE(s.CmdOk.click());
  });
  EXPECT_EQ(arrays.Campi_Selezionati[1], QStringLiteral("0104"));
}

// While code fills the window, the dialog's load does nothing.
TEST_F(ServiziDialogo, CaricamentoInCorsoNonCaricaNulla) {
  conferma(QStringLiteral("01"), QStringLiteral("20200901202108310"));
  arrays.Caricamento_In_Corso = 1;
  Dialogo_Servizi d(ambiente(), arrays);
  mostra<Dialogo_Servizi>(d, [](Dialogo_Servizi& s) {
    EXPECT_FALSE(s.Servizi(1).isTicked());
    EXPECT_TRUE(s.clickCloseBox());
  });
}

TEST_F(ServiziDialogo, DidascalieEFrame) {
  Dialogo_Servizi d(ambiente(), arrays);
  EXPECT_EQ(d.Servizi.size(), 37);
  EXPECT_EQ(d.Servizi(0).caption(), QStringLiteral("Data Inizio serv."));
  EXPECT_EQ(d.Servizi(10).caption(), QStringLiteral("Autorità nomina"));
  EXPECT_EQ(d.Servizi(32).caption(), QStringLiteral("Ore nella Classe (*)"));
  EXPECT_EQ(d.Servizi(36).caption(), QStringLiteral("Stampa x Dipendente"));
  EXPECT_EQ(d.Servizi(36).hint(), QStringLiteral("Se attivo cambia pagina al cambio del dipendente"));
  EXPECT_EQ(d.Servizi(29).frame(), &d.Frm_Nomine);
  EXPECT_EQ(d.Servizi(30).frame(), &d.Frm_Materie);
  EXPECT_EQ(d.Servizi(35).frame(), &d.Frm_Sedi);
  EXPECT_EQ(d.Servizi(36).frame(), &d.Frm_Periodo);
  EXPECT_EQ(d.Frm_Sedi.caption(), QStringLiteral("Dati in stampa da Sedi Complet."));
  EXPECT_EQ(d.CmdExit.caption(), QStringLiteral("&Annulla"));
}

}  // namespace prova_dialoghi
