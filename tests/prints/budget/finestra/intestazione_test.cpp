/*
 * Checks the heading lines that PreparaIntestazione builds for a budget print. Each test opens a
 * window through the fixture, which picks the columns and the output device, then runs the
 * preparation and reads the results back from the window's Intestazione, Larghezza and
 * Pos_Campi_Area_1. The device type lives in the environment's shared output state, not in the
 * window, so it has to be set before the preparation runs.
 */
#include "../prova_bilancio.h"

#include "output/dispositivo.h"
#include "prints/budget/intestazione_bilancio.h"

namespace prova_bilancio {

namespace {

using prints::budget::PreparaIntestazione;

}  // namespace

class IntestazioneBilancio : public ProvaBilancio {
 protected:
  QVBISTMA& finestra(int dispositivo, std::initializer_list<int> codici) {
    QVBISTMA& f = apri(QStringLiteral("U"));
    scegliColonne(f, codici);
    // The width of column 0 is set both as text and as a number, so the two agree on 6, the length
    // of the "N.Im. " heading cell.
    f.Lc_A(0).setText(QStringLiteral("06"));
    f.Arrays.Lunghezze.Lunghezze_Area_1[0] = 6;
    output::dispositivo(ambiente()).Tipo_Dispositivo = dispositivo;
    return f;
  }
};

TEST_F(IntestazioneBilancio, SullaStampanteUnaRigaCortaChiedeLeOttantaColonne) {
  QVBISTMA& f = finestra(output::Dispositivo_Stampante, {0, 1});
  // The answer is queued first because the question comes up during the preparation. The 19 is the
  // opening bar plus 6 + 1 and 10 + 1 for the two columns.
  host().answerMessage(mb::Yes, QStringLiteral("La Riga di Stampa è di  19 caratteri "));
  PreparaIntestazione(f);
  EXPECT_EQ(f.Larghezza, 80);
  EXPECT_EQ(output::dispositivo(ambiente()).Tipo_Carattere_Richiesto, QStringLiteral("n"));
  EXPECT_EQ(f.Pos_Campi_Area_1[0], 2);
  // The first field starts at 2, after the opening bar; 2 + 6 + 1 gives 9.
  EXPECT_EQ(f.Pos_Campi_Area_1[1], 9);
  // 19 characters of columns, 60 of filler and the closing bar make 80.
  EXPECT_EQ(f.Intestazione[5],
            QStringLiteral("|------|----------|") + QString(60, QLatin1Char('-')) + QStringLiteral("|"));
  EXPECT_EQ(f.Intestazione[6],
            QStringLiteral("|N.Im. |DT Impegno|") + QString(60, QLatin1Char(' ')) + QStringLiteral("|"));
  for (const int i : {1, 2, 3, 5, 6, 8}) EXPECT_EQ(f.Intestazione[std::size_t(i)].size(), 80) << i;
  EXPECT_TRUE(f.Intestazione[2].endsWith(QLatin1String("Foglio n. 0000 ===")));
  EXPECT_EQ(f.Intestazione[4], QStringLiteral("Stampa Impegni/Pagamenti. Anno: ") + f.Anno_Sel.text() +
                                   QStringLiteral(" Competenza"));
}

TEST_F(IntestazioneBilancio, SulVideoNessunaDomandaECentotrentadueColonne) {
  QVBISTMA& f = finestra(output::Dispositivo_Video, {0, 1});
  PreparaIntestazione(f);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.Larghezza, 132);
  EXPECT_EQ(f.Pos_Campi_Area_1[0], 1);
  EXPECT_TRUE(f.Intestazione[5].startsWith(QLatin1String("------|----------|-")));
  EXPECT_EQ(f.Intestazione[5].size(), 132);
}

TEST_F(IntestazioneBilancio, SuFileSoloLeRigheDelleColonne) {
  QVBISTMA& f = finestra(output::Dispositivo_File, {0, 1});
  // The separator follows every column, the last included.
  f.Br = QStringLiteral("\t");
  PreparaIntestazione(f);
  EXPECT_EQ(f.Intestazione[6], QStringLiteral("N.Im. \tDT Impegno\t"));
  EXPECT_TRUE(f.Intestazione[1].isEmpty());
  EXPECT_TRUE(f.Intestazione[4].isEmpty());
}

TEST_F(IntestazioneBilancio, IlTitoloNominaIFiltri) {
  esegui(QStringLiteral("DELETE FROM tb_mag_fornit"));
  esegui(
      QStringLiteral("INSERT INTO tb_mag_fornit (fs_fornit_id, fs_fornit_tipo, fs_fornit_ragsoc) VALUES "
                     "('   123', 'C', 'DITTA CON BLANCHI')"));
  struct Caso {
    int tipo;
    QString testo;
    QString coda;
  };
  // Kind 1 adds the name found in the table, kind 3 shows "nn" as Null, and kind 4 adds nothing to
  // the title.
  const std::vector<Caso> casi = {
      {0, QStringLiteral("toner"), QStringLiteral(" con ricorrenza della parola <toner> sulla descrizione")},
      {1, QStringLiteral("123"), QStringLiteral(" - Debitore/Creditore = <123> DITTA CON BLANCHI")},
      {3, QStringLiteral("nn"), QStringLiteral(" - Finanziato Da = <nn> Null")},
      {4, QStringLiteral("0001"), QString()},
      {5, QStringLiteral("bonifico"), QStringLiteral(" - Nota = <bonifico> ")},
  };
  for (const Caso& c : casi) {
    QVBISTMA& f = finestra(output::Dispositivo_Video, {0, 1});
    // This choice turns " Competenza" into " Comp.&Res." in the title.
    f.C_R(2).setValue(true);
    f.Filtro_su.setListIndex(c.tipo);
    f.Filtro_Su_Descr.setText(c.testo);
    PreparaIntestazione(f);
    EXPECT_EQ(f.Intestazione[4], QStringLiteral("Stampa Impegni/Pagamenti. Anno: ") + f.Anno_Sel.text() +
                                     QStringLiteral(" Comp.&Res.") + c.coda)
        << c.tipo;
    host().closeForm(f);
  }
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace prova_bilancio
