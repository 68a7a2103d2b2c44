/*
 * Types, clicks and moves the focus in the QVDISTDI window as a person would, then reads back the
 * texts and the values the window derives from them. Several checks run when a field is left, so a
 * test fills a field, moves on and looks afterwards. A refused date keeps the focus, and the
 * answer to its message must be queued with answerMessage before the move. Dates are held twice,
 * as dd/mm/yyyy in the box and as yyyymmdd strings, whose text order is the date order.
 */
#include "../prova_staff.h"

namespace prova_staff {

namespace {
namespace mb = platform::mb;
const QString kDataFinale = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
}  // namespace

class CampiStaff : public ProvaStaff {
 protected:
  // The person types into a field and leaves it for the description.
  static bool scriviELascia(platform::TextField& campo, const QString& testo) {
    // A field holding a refused value does not give up the focus, and then nothing is typed.
    // Selecting the old text makes the keys replace it.
    if (!campo.focus()) return false;
    campo.selectAll();
    // The result of each key is ignored, so a character the field drops does not fail here; the
    // test of the bar in the description counts on it.
    for (const QChar c : testo) campo.typeKey(c);
    return true;
  }
  // False means that the field being left held the focus back.
  static bool lascia(QVDISTDI& f) { return f.Intesta_Stampa.focus(); }
};

TEST_F(CampiStaff, IlCognomeInizialeDiventaMaiuscoloEUnNumeroHaOttoCifre) {
  QVDISTDI& f = apri();
  struct Caso {
    const char* digitato;
    const char* iniziale;
    const char* finale;
  };
  // The start code is padded, the end code is not: 123 becomes 00000123 in Cod_In and stays 123 in
  // Cod_Fi. Zero is left as it is, and the trailing blank of "rossi " goes from both.
  const Caso casi[] = {{"rossi ", "ROSSI", "ROSSI"},
                       {"123", "00000123", "123"},
                       {"0", "0", "0"},
                       {"de luca", "DE LUCA", "DE LUCA"}};
  for (const Caso& c : casi) {
    ASSERT_TRUE(scriviELascia(f.Cod_In, QString::fromLatin1(c.digitato)));
    ASSERT_TRUE(scriviELascia(f.Cod_Fi, QString::fromLatin1(c.digitato)));
    ASSERT_TRUE(lascia(f));
    EXPECT_EQ(f.Cod_In.text(), QString::fromLatin1(c.iniziale)) << c.digitato;
    EXPECT_EQ(f.Cod_Fi.text(), QString::fromLatin1(c.finale)) << c.digitato;
  }
}

TEST_F(CampiStaff, IlPeriodoVieneControllatoQuandoSiLasciaLaDataFinale) {
  QVDISTDI& f = apri();
  scegliStampa(f, 4);  // services: the period frame is enabled
  ASSERT_TRUE(scriviELascia(f.Da_Data, QStringLiteral("10052023")));
  ASSERT_TRUE(scriviELascia(f.A_Data, QStringLiteral("01052023")));
  host().answerMessage(mb::Ok, kDataFinale);
  EXPECT_FALSE(lascia(f));
  EXPECT_EQ(f.focused(), &f.A_Data);
  // Both strings are updated even though the period is refused: 20230501 lies before 20230510.
  EXPECT_EQ(f.Data_Dal, QStringLiteral("20230510"));
  EXPECT_EQ(f.Data_Al, QStringLiteral("20230501"));
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(host().messages().back().style, mb::Information);

  ASSERT_TRUE(f.A_Data.edit(QStringLiteral("10/05/2023")));
  EXPECT_TRUE(lascia(f));
  EXPECT_EQ(f.Data_Al, QStringLiteral("20230510"));

  // No start: any end.
  ASSERT_TRUE(scriviELascia(f.Da_Data, QStringLiteral("00000000")));
  ASSERT_TRUE(scriviELascia(f.A_Data, QStringLiteral("01011990")));
  EXPECT_TRUE(lascia(f));
  EXPECT_EQ(f.Data_Dal, QStringLiteral("00000000"));
  EXPECT_EQ(f.Data_Al, QStringLiteral("19900101"));

  // A date with blanks is written out in full.
  ASSERT_TRUE(f.Da_Data.focus());
  ASSERT_TRUE(f.Da_Data.edit(QStringLiteral(" 1/ 5/2023")));
  // The end still reads 01/01/1990, before this start, and the move succeeds all the same: the
  // order is checked on leaving the end date, not the start.
  EXPECT_TRUE(lascia(f));
  EXPECT_EQ(f.Da_Data.text(), QStringLiteral("01/05/2023"));
  EXPECT_EQ(f.Data_Dal, QStringLiteral("20230501"));
}

TEST_F(CampiStaff, LeDateDiNascitaAmmettonoGiornoEAnnoVuoti) {
  QVDISTDI& f = apri();
  ASSERT_TRUE(f.Da_Data_N.focus());
  ASSERT_TRUE(f.Da_Data_N.edit(QStringLiteral("  /05/1960")));
  // Moving on to the end date is what completes the start: the blank day becomes 00.
  ASSERT_TRUE(f.A_Data_N.focus());
  EXPECT_EQ(f.Da_Data_N.text(), QStringLiteral("00/05/1960"));
  EXPECT_EQ(f.Data_Nascita_Dal, QStringLiteral("19600500"));

  ASSERT_TRUE(f.A_Data_N.edit(QStringLiteral("31/12/1959")));
  host().answerMessage(mb::Ok, kDataFinale);
  EXPECT_FALSE(lascia(f));
  EXPECT_EQ(f.focused(), &f.A_Data_N);
  // An end left empty lies before any start.
  ASSERT_TRUE(f.A_Data_N.edit(QStringLiteral("  /  /    ")));
  host().answerMessage(mb::Ok, kDataFinale);
  EXPECT_FALSE(lascia(f));
  EXPECT_EQ(f.A_Data_N.text(), QStringLiteral("00/00/0000"));
  EXPECT_EQ(f.Data_Nascita_Al, QStringLiteral("00000000"));
  ASSERT_TRUE(f.A_Data_N.edit(QStringLiteral("00/08/1960")));
  // A month without a day is compared like a full date: 19600800 follows 19600500.
  EXPECT_TRUE(lascia(f));
  EXPECT_EQ(f.Data_Nascita_Al, QStringLiteral("19600800"));
}

TEST_F(CampiStaff, LaLetteraDMetteLaDataDiOggiSoloNelCampoDigitato) {
  QVDISTDI& f = apri();
  ASSERT_TRUE(f.Da_Data_N.focus());
  f.Da_Data_N.typeKey(QLatin1Char('d'));
  EXPECT_EQ(f.Da_Data_N.text(), QStringLiteral("15/01/2025"));
  EXPECT_EQ(f.A_Data_N.text(), QStringLiteral("00/00/0000"));
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  // Any other letter beeps and is dropped.
  const int beep = host().beeps();
  EXPECT_FALSE(f.Da_Data_N.typeKey(QLatin1Char('x')));
  EXPECT_EQ(host().beeps(), beep + 1);
}

TEST_F(CampiStaff, LAnnoScolasticoAbilitaIFiltriDeiServizi) {
  QVDISTDI& f = apri();
  ASSERT_TRUE(scriviELascia(f.Anno_Sc1, QStringLiteral("2023")));
  ASSERT_TRUE(lascia(f));
  EXPECT_EQ(f.Anno_Sc2.text(), QStringLiteral("2024"));
  for (platform::ComboBox* c : {&f.Scuola_Sel, &f.Ord_Sel, &f.Qualifica_Sel, &f.Tipo_Nomina_Sel})
    EXPECT_TRUE(c->enabled());

  // Leaves a real choice behind, so that the -1 below shows it being dropped.
  ASSERT_TRUE(f.Scuola_Sel.choose(2));
  ASSERT_TRUE(scriviELascia(f.Anno_Sc1, QStringLiteral("9999")));
  ASSERT_TRUE(lascia(f));
  EXPECT_TRUE(f.Anno_Sc2.text().isEmpty());
  for (platform::ComboBox* c : {&f.Scuola_Sel, &f.Ord_Sel, &f.Qualifica_Sel, &f.Tipo_Nomina_Sel}) {
    EXPECT_FALSE(c->enabled());
    EXPECT_EQ(c->listIndex(), -1);
    EXPECT_TRUE(c->text().isEmpty());
  }

  // Letters are dropped; a box left without a year takes every year.
  ASSERT_TRUE(f.Anno_Sc1.focus());
  EXPECT_FALSE(f.Anno_Sc1.typeKey(QLatin1Char('a')));
  ASSERT_TRUE(f.Anno_Sc1.edit(QString()));
  ASSERT_TRUE(lascia(f));
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("9999"));
  EXPECT_TRUE(f.Anno_Sc2.text().isEmpty());
}

TEST_F(CampiStaff, GliEstraneiSpengonoIFiltriDeiServizi) {
  QVDISTDI& f = apri();
  ASSERT_TRUE(scriviELascia(f.Anno_Sc1, QStringLiteral("2023")));
  // Scelta_P is the index of the option plus one: Tp_st(3) gives 4.
  ASSERT_TRUE(f.Tp_st(3).click());
  EXPECT_EQ(f.Scelta_P, 4);
  EXPECT_FALSE(f.Scuola_Sel.enabled());
  EXPECT_FALSE(f.Tipo_Nomina_Sel.enabled());
  ASSERT_TRUE(f.Tp_st(0).click());
  EXPECT_EQ(f.Scelta_P, 1);
  EXPECT_TRUE(f.Scuola_Sel.enabled());
  EXPECT_EQ(f.Scuola_Sel.listIndex(), -1);

  // With 9999 as the year, changing the option does not bring the filters back: both conditions
  // must hold.
  ASSERT_TRUE(scriviELascia(f.Anno_Sc1, QStringLiteral("9999")));
  ASSERT_TRUE(f.Tp_st(1).click());
  EXPECT_EQ(f.Scelta_P, 2);
  EXPECT_FALSE(f.Scuola_Sel.enabled());
}

TEST_F(CampiStaff, IlTipoNominaVuotoSpegneEscludi) {
  QVDISTDI& f = apri();
  ASSERT_TRUE(f.Tipo_Nomina_Sel.choose(1));
  ASSERT_TRUE(lascia(f));
  EXPECT_TRUE(f.Escludi_Tp_No.enabled());
  ASSERT_TRUE(f.Escludi_Tp_No.tick());
  // Item 0 is the empty one. With no type chosen there is nothing to exclude, so the box loses its
  // tick too.
  ASSERT_TRUE(f.Tipo_Nomina_Sel.choose(0));
  ASSERT_TRUE(lascia(f));
  EXPECT_FALSE(f.Escludi_Tp_No.enabled());
  EXPECT_FALSE(f.Escludi_Tp_No.isTicked());
}

TEST_F(CampiStaff, LeCaselleAnagraficheFannoLOrdineDiStampa) {
  QVDISTDI& f = apri();
  // The definition loaded on opening has ticked boxes of its own; they are cleared to start from
  // an empty order.
  for (const int i : f.Da_Anagrafico.indexes()) f.Da_Anagrafico(i).tick(false);
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[0].isEmpty());
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  ASSERT_TRUE(f.Da_Anagrafico(4).tick());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("0304"));
  ASSERT_TRUE(f.Da_Anagrafico(5).tick());
  EXPECT_EQ(f.statusText(), QStringLiteral("05 - Selezioni Correnti:03-04-05-"));
  ASSERT_TRUE(f.Da_Anagrafico(5).tick(false));

  // Passing over a ticked box moves its field to the end.
  ASSERT_TRUE(f.Da_Anagrafico(3).focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("03 - selezionare "));
  ASSERT_TRUE(lascia(f));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("0403"));

  // Boxes 27, 28 and 29 go with the free texts LR(0), LR(1) and LR(2); unticking 28 empties its
  // text as well.
  ASSERT_TRUE(f.Da_Anagrafico(28).tick());
  EXPECT_TRUE(f.LR(1).enabled());
  ASSERT_TRUE(f.LR(1).edit(QStringLiteral("Firma")));
  ASSERT_TRUE(f.Da_Anagrafico(28).tick(false));
  EXPECT_FALSE(f.LR(1).enabled());
  EXPECT_TRUE(f.LR(1).text().isEmpty());
}

TEST_F(CampiStaff, LaDescrizioneRifiutaLaBarra) {
  QVDISTDI& f = apri();
  // The bar separates the parts of a definition in the ini file, so one inside the description
  // would shift the parts after it.
  ASSERT_TRUE(scriviELascia(f.Intesta_Stampa, QStringLiteral("Stampa|prova")));
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Stampaprova"));
  EXPECT_EQ(f.statusText(), QStringLiteral("Descrizione della stampa"));
  ASSERT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("Cognome Iniziale del dipendente"));
  ASSERT_TRUE(f.Da_Data_N.focus());
  // The birth dates leave the hint line alone.
  EXPECT_TRUE(f.statusText().isEmpty());
}

}  // namespace prova_staff
