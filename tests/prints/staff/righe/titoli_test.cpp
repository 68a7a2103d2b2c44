#include "prints/staff/titoli.h"

#include "platform/errors/errore.h"
#include "prova_righe.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::staff;

class Titoli : public prova_righe::ProvaRighe {
 protected:
  // Header lines 5, 6 and 8 as the page header starts them: "|" on the printer, empty elsewhere.
  void inizia(bool stampante) {
    const QString inizio = stampante ? QStringLiteral("|") : QString();
    for (int i : {5, 6, 8}) form().Righe_Intestazione[static_cast<size_t>(i)] = inizio;
  }
  // The order of the calls is the order of the areas on the line.
  void tutte() {
    Intesta_Da_Anagrafico(form());
    Intesta_Da_Contabili(form());
    Intesta_Da_Servizi(form());
    Intesta_Da_Assenze(form());
  }
  const QString& riga(int n) { return form().Righe_Intestazione[static_cast<size_t>(n)]; }
};

TEST_F(Titoli, CognomeENomeSullaStampante) {
  inizia(true);
  form().Arrays.Campi_In_Stampa[Area_Anagrafico] = QStringLiteral("0304");
  form().Lunghezze.Lunghezze_Area_1[3] = 20;
  form().Lunghezze.Lunghezze_Area_1[4] = 15;
  tutte();
  EXPECT_EQ(riga(5), QStringLiteral("|") + QString(20, u'-') + QStringLiteral("|") + QString(15, u'-') +
                         QStringLiteral("|"));
  EXPECT_EQ(riga(6), QStringLiteral("|Cognome             |Nome           |"));
  EXPECT_EQ(riga(8), QStringLiteral("|") + QString(20, u' ') + QStringLiteral("|") + QString(15, u' ') +
                         QStringLiteral("|"));

  // Restarting the lines is what allows a second round; otherwise the titles would be appended to
  // the first ones.
  inizia(false);
  tutte();
  EXPECT_EQ(riga(6), QStringLiteral("Cognome             |Nome           |"));
}

TEST_F(Titoli, OrdineDelleAreeLarghezzeETitoliParticolari) {
  inizia(false);
  auto& c = form().Arrays.Campi_In_Stampa;
  auto& w = form().Lunghezze;
  c[Area_Anagrafico] = QStringLiteral("2703");
  c[Area_Contabili] = QStringLiteral("1401");
  c[Area_Servizi] = QStringLiteral("14360534");
  w.Lunghezze_Area_1[27] = 6;
  w.Lunghezze_Area_1[3] = 0;
  // Accounting widths are in area 4, although its titles come second on the line.
  w.Lunghezze_Area_4[14] = 3;
  w.Lunghezze_Area_4[1] = 2;
  w.Lunghezze_Area_2[14] = 10;
  w.Lunghezze_Area_2[5] = 5;
  w.Lunghezze_Area_2[34] = 7;
  // This text becomes the title of personal field 27.
  form().LR(0).setText(QStringLiteral("Firma"));
  tutte();
  // Personal data, accounting data, services; option 36 leaves no trace; the free columns take their
  // typed titles; a width of 0 leaves the separator alone; a long title is cut.
  EXPECT_EQ(riga(6), QStringLiteral("Firma ||   |Es|Classe di |Ore C|Ore C  |"));
  EXPECT_EQ(riga(5), QStringLiteral("------||---|--|----------|-----|-------|"));
  EXPECT_EQ(riga(8).size(), riga(5).size());
}

TEST_F(Titoli, ColonneDeiTotali) {
  inizia(true);
  auto& c = form().Arrays.Campi_In_Stampa;
  auto& w = form().Lunghezze;
  c[Area_Servizi] = QStringLiteral("0327283236");
  c[Area_Assenze] = QStringLiteral("20020305071921");
  for (int codice : {3, 27, 28, 32}) w.Lunghezze_Area_2[static_cast<size_t>(codice)] = 5;
  for (int codice : {2, 3, 5, 7, 19}) w.Lunghezze_Area_3[static_cast<size_t>(codice)] = 4;
  tutte();
  // The initial "|" takes position 0, so the first column starts at 1 and a width of 5 plus
  // separator moves the next to 7. In the absences the step is 4 + 1, from 25 to 30. Option codes
  // 36, 20 and 21 do not move anything.
  EXPECT_EQ(form().Col_GG_Servizio, 1);
  EXPECT_EQ(form().Col_Lordo_Dipendente, 7);
  EXPECT_EQ(form().Col_Oneri_Stato, 13);
  EXPECT_EQ(form().Col_Ore_Classe, 19);
  EXPECT_EQ(form().Col_Tipo_Assenza, 25);
  EXPECT_EQ(form().Col_GP1, 30);
  EXPECT_EQ(form().Col_GP2, 35);
  EXPECT_EQ(form().Col_GP3, 40);
  EXPECT_EQ(form().Col_GG_Lavorativi, 45);
  EXPECT_EQ(riga(6), QStringLiteral("|GG S.|Lordo|Oneri|Ore I|Tipo|GP1 |GP2 |GP3 |GG.L|"));

  // On the video the first column starts the line.
  form().Col_GG_Servizio = -1;
  inizia(false);
  Intesta_Da_Servizi(form());
  EXPECT_EQ(form().Col_GG_Servizio, 0);
}

// The codes are 03, 40 and 04. The first is written, 40 raises error 9, and 04 is never reached,
// so the line keeps the first title alone.
TEST_F(Titoli, CodiceOltreLeLarghezzeInterrompeLArea) {
  inizia(false);
  form().Arrays.Campi_In_Stampa[Area_Anagrafico] = QStringLiteral("034004");
  form().Lunghezze.Lunghezze_Area_1[3] = 3;
  form().Lunghezze.Lunghezze_Area_1[4] = 3;
  try {
    Intesta_Da_Anagrafico(form());
    // Reached only when nothing was thrown.
    FAIL() << "error 9 expected";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), 9);
  }
  EXPECT_EQ(riga(6), QStringLiteral("Cog|"));
}

TEST_F(Titoli, DalleTabelleDeiCampi) {
  EXPECT_EQ(Titolo_Campo(Area_Servizi, 1), QStringLiteral("Data Fine "));
  EXPECT_EQ(Titolo_Campo(Area_Servizi, 29), QString());
  EXPECT_EQ(Titolo_Campo(Area_Servizi, 10), QStringLiteral("Autorità Nomina"));
  EXPECT_EQ(Titolo_Campo(Area_Contabili, 17), QString());
  EXPECT_EQ(Titolo_Campo(Area_Assenze, 19), QStringLiteral("GG.Lavor."));
  EXPECT_EQ(Titolo_Campo(Area_Anagrafico, 21), QStringLiteral("Indirizzo Domicilo"));
  // Option codes have no column of their own, whereas absence code 19 is a real column with a
  // title.
  EXPECT_TRUE(Codice_Opzione(Area_Servizi, 36));
  EXPECT_TRUE(Codice_Opzione(Area_Assenze, 21));
  EXPECT_FALSE(Codice_Opzione(Area_Assenze, 19));
}

}  // namespace
