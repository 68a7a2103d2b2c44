// The warehouse window as it loads: its lists, the saved definitions and widths, the date boxes.

#include "prova_magazzino.h"

#include "output/definizioni.h"
#include "output/lunghezze.h"

namespace prova_magazzino {

// Adds nothing to the base; it only gives these tests a suite name of their own.
class FinestraMagazzino : public ProvaMagazzino {};

TEST_F(FinestraMagazzino, CaricaStampePredefiniteELarghezze) {
  QVMASTMA& f = apri();
  EXPECT_EQ(voci(f.Stampa_Sel),
            (QStringList{QStringLiteral("001 - STAMPA ANAGRAFICA ARTICOLI"),
                         QStringLiteral("002 - STAMPA ESISTENZA ARTICOLI CON PROGRESSIVI CARICHI E SCARICHI"),
                         QStringLiteral("003 - STAMPA ESISTENZA ARTICOLI")}));
  EXPECT_EQ(f.Stampa_Sel.listIndex(), 0);
  // The string is a run of two-digit indexes of the Stampa1 boxes. Here 04 is missing between 03
  // and 05, so box 4 is unticked, while the closing 14 ticks box 14.
  EXPECT_EQ(f.Campi_In_Stampa[0], QStringLiteral("0001020305060708091011121314"));
  EXPECT_TRUE(f.Stampa1(14).isTicked());
  EXPECT_FALSE(f.Stampa1(4).isTicked());
  // Keys count from 000 and the list from 001, so Selezione002 is the entry shown as 003.
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), QStringLiteral("SELEZIONI SU STAMPE MAGAZZINO"),
                                      QStringLiteral("Selezione002")),
            QStringLiteral("|STAMPA ESISTENZA ARTICOLI|000102030506080910181920|||||0|0|"));
  // The box texts are joined without separators, so the comparison holds only if each width keeps
  // its leading zero: a 7 in place of 07 would shift all that follows.
  QString larghezze;
  for (const int i : f.Lc_A.indexes()) larghezze += f.Lc_A(i).text();
  EXPECT_EQ(larghezze, prints::warehouse::Lunghezze_Predefinite_Articoli);
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Da_Data.text(), QStringLiteral("00/00/0000"));
  // The separator is shown as a character code, and 124 is the vertical bar.
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_TRUE(f.St_Totali.isTicked());
}

TEST_F(FinestraMagazzino, ListeDellaScuolaInOrdineDiCodice) {
  QVMASTMA& f = apri();
  // The school of the work area (0005) is chosen; the list ends with an empty entry.
  EXPECT_TRUE(f.Scuola_Sel.text().startsWith(QLatin1String("0005 - ")));
  EXPECT_EQ(f.Scuola_Sel.list(f.Scuola_Sel.listCount() - 1), QString());
  EXPECT_EQ(f.Scuola_Sel.list(0),
            QStringLiteral("0001 - ISTITUTO COMPRENSIVO - I.C. PERUGIA 12 \"G. PASCOLI\" - PGIC81200X"));
  scegliScuola(f, QStringLiteral("0001"));
  EXPECT_EQ(voci(f.Cat_Sel), (QStringList{QString(), QStringLiteral("CAN-Cancelleria"),
                                          QStringLiteral("PUL-Materiale di pulizia")}));
  EXPECT_EQ(voci(f.Macro_Sel), (QStringList{QString(), QStringLiteral("1-Materiale di consumo"),
                                            QStringLiteral("2-Beni durevoli")}));
  EXPECT_EQ(voci(f.Settori_Sel).size(), 4);
  // The code follows the last dash, since a description may hold dashes itself, as Magazzino-A
  // with code 5 does. The order is numeric: 12 comes after 7, where a text order would put it
  // right after 1.
  EXPECT_EQ(voci(f.Ubicazione_Sel),
            (QStringList{QString(), QStringLiteral("Magazzino centrale-1"),
                         QStringLiteral("Armadio segreteria-2"), QStringLiteral("Magazzino-A-5"),
                         QStringLiteral("Laboratorio informatica-7"), QStringLiteral("Archivio-12")}));
  // An inventory option reloads only the categories, with their empty entry chosen.
  f.Macro_Sel.choose(2);
  EXPECT_TRUE(f.N_I(1).click());
  EXPECT_EQ(voci(f.Cat_Sel), (QStringList{QString(), QStringLiteral("ARR-Arredi"),
                                          QStringLiteral("INF-Attrezzature informatiche")}));
  // Entry 2 was chosen before the click; a reload of this list would have brought it back to 0.
  EXPECT_EQ(f.Macro_Sel.listIndex(), 2);
  EXPECT_TRUE(f.N_I(2).click());
  // Five entries are the empty one, the two consumable categories and the two inventory ones.
  EXPECT_EQ(voci(f.Cat_Sel).size(), 5);
  // Another school brings every list back to its empty entry.
  scegliScuola(f, QStringLiteral("0005"));
  EXPECT_EQ(f.Macro_Sel.listIndex(), 0);
  EXPECT_EQ(voci(f.Ubicazione_Sel), (QStringList{QString(), QStringLiteral("Aula docenti-1")}));
}

TEST_F(FinestraMagazzino, UbicazioniSenzaIlLuogoDelFiltro) {
  // The filter is written before the window opens because the locations are read while it loads
  // and when the school is chosen. Of the institute's five locations, 1, 2 and 12 drop out and 5
  // and 7 stay.
  platform::ini::writeString(fileIniCondiviso(), prints::warehouse::Sezione_Lunghezze_Inventario,
                             prints::warehouse::Chiave_Filtro_Ubicazione, QStringLiteral("sede"));
  QVMASTMA& f = apriIstituto();
  EXPECT_EQ(voci(f.Ubicazione_Sel), (QStringList{QString(), QStringLiteral("Magazzino-A-5"),
                                                 QStringLiteral("Laboratorio informatica-7")}));
}

TEST_F(FinestraMagazzino, OrdineDelleSpunteEPannello) {
  QVMASTMA& f = apri();
  scegliStampa(f, 0);
  // The boxes are clicked, as a user would, so that each click also takes its pair out of
  // Campi_In_Stampa; the string must end up empty before the order of ticking can be tested.
  for (const int i : f.Stampa1.indexes())
    if (f.Stampa1(i).isTicked()) {
      EXPECT_TRUE(f.Stampa1(i).click());
    }
  EXPECT_EQ(f.Campi_In_Stampa[0], QString());
  // Columns follow the order of ticking, not their index: box 2 and then box 0 give "0200".
  // Unticking box 2 later removes just its own pair and leaves "00".
  EXPECT_TRUE(f.Stampa1(2).click());
  EXPECT_TRUE(f.Stampa1(0).click());
  EXPECT_EQ(f.Campi_In_Stampa[0], QStringLiteral("0200"));
  EXPECT_EQ(f.statusText(), QStringLiteral("00 - Selezioni Correnti:02-00-"));
  EXPECT_TRUE(f.Stampa1(2).click());
  EXPECT_EQ(f.Campi_In_Stampa[0], QStringLiteral("00"));
}

TEST_F(FinestraMagazzino, SalvaSovrascriveETutti) {
  QVMASTMA& f = apri();
  const QString sezione = QStringLiteral("SELEZIONI SU STAMPE MAGAZZINO");
  // A new description: a new definition in the first free key, "Tutti" stored as "2".
  f.Intesta_Stampa.setText(QStringLiteral("STAMPA"));
  EXPECT_TRUE(f.N_I(2).click());
  f.Riga_Sep.setValue(1);
  // The answer is queued before the click because the question is asked while the click is being
  // handled.
  host().answerMessage(mb::Yes, QStringLiteral("E' stata impostata una nuova struttura"));
  EXPECT_TRUE(f.Salva_Stampa.click());
  // The last two values are the separator line and the inventory option, here 1 and 2. The
  // definition lands in key 003, the first after the three built-in ones, and is listed as 004.
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), sezione, QStringLiteral("Selezione003")),
            QStringLiteral("|STAMPA|0001020305060708091011121314|||||1|2|"));
  EXPECT_EQ(f.Stampa_Sel.list(3), QStringLiteral("004 - STAMPA"));
  // Print 001 was the selected one when its description was changed, yet its stored definition
  // must stay as it was.
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), sezione, QStringLiteral("Selezione000")),
            prints::warehouse::Stampe_Predefinite_Magazzino()[0]);
  // Applied again it selects "Tutti" and ticks the separator line.
  scegliStampa(f, 0);
  // Print 001 is applied first to move the option away from "Tutti"; otherwise the checks after
  // choosing print 004 would pass on leftover state.
  EXPECT_TRUE(f.N_I(0).value());
  scegliStampa(f, 3);
  EXPECT_TRUE(f.N_I(2).value());
  EXPECT_TRUE(f.Riga_Sep.isTicked());
  // The same description with other columns: overwritten on Yes.
  EXPECT_TRUE(f.Stampa1(23).click());
  host().answerMessage(mb::Yes,
                       QStringLiteral("La stampa (004 - STAMPA) è stata modificata. Vuoi Sovrascriverla ?"));
  EXPECT_TRUE(f.Salva_Stampa.click());
  // The newly ticked column 23 is appended, so the list now ends in 1423 and the key stays the
  // same.
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), sezione, QStringLiteral("Selezione003")),
            QStringLiteral("|STAMPA|000102030506070809101112131423|||||1|2|"));
  // The same again asks nothing.
  const qsizetype prima = host().messageTexts().size();
  // No answer is queued here, and an unchanged message count shows that saving an identical
  // definition raises no question.
  EXPECT_TRUE(f.Salva_Stampa.click());
  EXPECT_EQ(host().messageTexts().size(), prima);
}

TEST_F(FinestraMagazzino, AnnullaAllaChiusuraTieneAperta) {
  QVMASTMA& f = apri();
  EXPECT_TRUE(f.Stampa1(23).click());
  f.Intesta_Stampa.setText(QStringLiteral("NUOVA"));
  host().answerMessage(mb::Cancel, QStringLiteral("E' stata impostata una nuova struttura"));
  EXPECT_TRUE(f.CmdExit.click());
  // Cancel stops the closing and puts the focus on the description, the text that made the
  // definition a new one.
  EXPECT_NE(host().findOpenForm(QStringLiteral("QVMASTMA")), nullptr);
  EXPECT_TRUE(f.Intesta_Stampa.hasFocus());
  // No closes the window and drops the definition, so the first free key, Selezione003, stays
  // empty.
  host().answerMessage(mb::No, QStringLiteral("E' stata impostata una nuova struttura"));
  EXPECT_TRUE(f.CmdExit.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVMASTMA")), nullptr);
  EXPECT_TRUE(platform::ini::readString(fileIniCondiviso(), QStringLiteral("SELEZIONI SU STAMPE MAGAZZINO"),
                                        QStringLiteral("Selezione003"))
                  .isEmpty());
}

TEST_F(FinestraMagazzino, LarghezzeDueCifreESalvateAllaStampa) {
  QVMASTMA& f = apriIstituto();
  EXPECT_TRUE(f.Lc_A(3).focus());
  f.Lc_A(3).selectAll();
  EXPECT_TRUE(f.Lc_A(3).type(QStringLiteral("7")));
  // Moving the focus away is what completes the width: 7 becomes 07, and in the next box an empty
  // text becomes 00.
  EXPECT_TRUE(f.Lc_A(4).focus());
  EXPECT_EQ(f.Lc_A(3).text(), QStringLiteral("07"));
  f.Lc_A(4).setText(QString());
  EXPECT_TRUE(f.Lc_A(5).focus());
  EXPECT_EQ(f.Lc_A(4).text(), QStringLiteral("00"));
  // OkVrCam is 1 while changed widths wait to be saved; the print stores them and brings it back
  // to 0.
  EXPECT_EQ(f.OkVrCam, 1);
  stampaVideo(f);
  // Two digits per box: 04, 05, 13, then the 07 and 00 entered above at positions 3 and 4.
  EXPECT_EQ(
      platform::ini::readString(fileIniCondiviso(), QStringLiteral("LUNGHEZZA CAMPI SU STAMPE MAGAZZINO"),
                                QStringLiteral("Articoli__")),
      QStringLiteral("040513070030050303040506101010101010101010160313"));
  EXPECT_EQ(f.Lunghezze_Area_1[3], 7);
  EXPECT_EQ(f.OkVrCam, 0);
}

TEST_F(FinestraMagazzino, DateVuoteEImpossibili) {
  QVMASTMA& f = apriIstituto();
  EXPECT_TRUE(f.Da_Data.focus());
  f.Da_Data.selectAll();
  EXPECT_TRUE(f.Da_Data.type(QStringLiteral("01032024")));
  EXPECT_TRUE(f.A_Data.focus());
  // The date is typed as day, month, year and DtIn gives year, month, day, so 01032024 becomes
  // 20240301. The box is read after it loses the focus.
  EXPECT_EQ(f.DtIn(), QStringLiteral("20240301"));
  // Emptied through its mask it counts as no date.
  EXPECT_TRUE(f.Da_Data.focus());
  f.Da_Data.setText(platform::DateBox::kEmptyText);
  EXPECT_TRUE(f.Anno_Sel.focus());
  EXPECT_EQ(f.Da_Data.text(), QStringLiteral("00/00/0000"));
  EXPECT_EQ(f.DtIn(), QString());
  // An end before the start is refused.
  EXPECT_TRUE(f.Da_Data.focus());
  f.Da_Data.selectAll();
  EXPECT_TRUE(f.Da_Data.type(QStringLiteral("01032024")));
  EXPECT_TRUE(f.A_Data.focus());
  f.A_Data.selectAll();
  EXPECT_TRUE(f.A_Data.type(QStringLiteral("01022024")));
  host().answerMessage(mb::Ok, QStringLiteral("La Data Finale"));
  // The result of focus() is not checked because the refusal sends the focus back to A_Data. The
  // end date, 1 February, comes before the start, 1 March.
  f.Anno_Sel.focus();
  EXPECT_EQ(host().messageTexts().last(),
            QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"));
  EXPECT_TRUE(f.A_Data.hasFocus());
}

}  // namespace prova_magazzino
