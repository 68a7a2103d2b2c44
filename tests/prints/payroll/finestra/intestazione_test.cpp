/*
 * Tests the heading lines that the payroll window builds before printing, for printer, preview and
 * file. Each test puts field codes straight into the section lists, calls PreparaIntestazione
 * without going through "&OK", and reads the lines back from Intestazione. Their layout depends on
 * the output, on the total width of the columns and on the type of register, and the call also
 * leaves width and flags in the window.
 */
#include "../prova_stipendi.h"

#include "output/dispositivo.h"

namespace prova_stipendi {

class IntestazioneStipendi : public ProvaStipendi {
 protected:
  // The window with the sections' code lists as given, on the output `dispositivo` (0 printer,
  // 1 preview, 2 file).
  QVSTSTST& prepara(int dispositivo, const std::array<QString, 6>& campi) {
    QVSTSTST& f = apri();
    EXPECT_TRUE(f.dstampa(dispositivo).click());
    // The shared output state counts from 1 where the buttons count from 0, so the preview is
    // button 1 and value 2. It is set here because the heading is prepared without a run.
    output::dispositivo(ambiente()).Tipo_Dispositivo = dispositivo + 1;
    f.Arrays.Campi_In_Stampa = campi;
    return f;
  }
};

TEST_F(IntestazioneStipendi, OttantaColonneSiENo) {
  for (const int risposta : {mb::Yes, mb::No}) {
    // The 37 characters of the question are an opening bar, 4 for the number plus its bar, and 30
    // for the name plus its bar: 1 + 5 + 31. Yes fills the lines to 80 columns, No to 132.
    QVSTSTST& f = prepara(0, {QStringLiteral("0001"), {}, {}, {}, {}, {}});
    host().answerMessage(risposta, QStringLiteral("La Riga di Stampa è di  37 caratteri . Vuoi stampare con "
                                                  "carattere normale su 80 colonne ?"));
    f.PreparaIntestazione();
    const int w = risposta == mb::Yes ? 80 : 132;
    EXPECT_EQ(f.Larghezza_Riga, w);
    EXPECT_EQ(f.Stampa_80_Colonne, risposta == mb::Yes);
    for (const std::size_t i : {5, 6, 8}) {
      EXPECT_EQ(f.Intestazione[i].size(), w) << i;
      EXPECT_TRUE(f.Intestazione[i].endsWith(QLatin1Char('|'))) << i;
    }
    EXPECT_TRUE(f.Intestazione[6].startsWith(QStringLiteral("|Prog|Cognome e Nome                |")));
    EXPECT_TRUE(f.Intestazione[5].startsWith(QStringLiteral("|----|------------------------------|---")));
    EXPECT_EQ(f.Intestazione[1], QString(w, QLatin1Char('=')));
    EXPECT_EQ(f.Intestazione[2].size(), w);
    EXPECT_TRUE(f.Intestazione[2].endsWith(QStringLiteral("Foglio n. 0000 ===")));
    EXPECT_EQ(output::dispositivo(ambiente()).Tipo_Carattere_Richiesto,
              risposta == mb::Yes ? QStringLiteral("n") : QString());
    EXPECT_EQ(f.Intestazione[4], QStringLiteral("Tabella di liquidazione. Anno: ") + f.Anno_Sel.text() +
                                     QStringLiteral(" Mese di: GENNAIO"));
    ASSERT_TRUE(f.clickCloseBox());
  }
}

// With no codes the column line is a lone bar, and the method ends without a title and without
// asking about the width.
TEST_F(IntestazioneStipendi, SenzaColonneNessunaDomanda) {
  QVSTSTST& f = prepara(0, {});
  f.PreparaIntestazione();
  EXPECT_EQ(f.Intestazione[5], QStringLiteral("|"));
  EXPECT_TRUE(f.Intestazione[4].isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(IntestazioneStipendi, LeRitenuteConICampiOmessi) {
  // Three deductions share one list of five field codes, yet each shows three columns: 01 takes "%
  // Dat." and "Rit.Sta", the other two "% Dip." and "Rit.Dip". A group is 10 + 6 + 7 characters
  // and three bars, 26 in all, so the line of names measures 3 * 26 = 78 and is not filled to 132.
  QVSTSTST& f = prepara(1, {QString(), QStringLiteral("010416"), QStringLiteral("0001020304"), {}, {}, {}});
  f.PreparaIntestazione();
  const QString& h6 = f.Intestazione[6];
  EXPECT_TRUE(
      h6.startsWith(QStringLiteral("Imponibile|% Dat.|Rit.Sta|"
                                   "Imponibile|% Dip.|Rit.Dip|"
                                   "Imponibile|% Dip.|Rit.Dip|")))
      << h6.toStdString();
  const QString& h7 = f.Intestazione[7];
  // Each name over its group, cut to it.
  EXPECT_TRUE(h7.startsWith(QStringLiteral("CONTRIBUTO INPS C/AMMINIS|FONDO CREDITO            |22-Reg.")));
  EXPECT_EQ(f.Intestazione[8].size(), 132);
  EXPECT_EQ(h7.size(), 78);
  EXPECT_EQ(f.Larghezza_Riga, 132);
}

TEST_F(IntestazioneStipendi, IlFileNonHaTitoloNeRiempimento) {
  // Six codes give five headings: 24 in the last section adds no column. Headings keep their
  // padded width but end with a tab instead of a bar, and no opening bar is written.
  QVSTSTST& f =
      prepara(2, {QStringLiteral("0113"), {}, {}, QStringLiteral("0001"), {}, QStringLiteral("1024")});
  f.PreparaIntestazione();
  for (const std::size_t i : {1, 2, 3, 4}) EXPECT_TRUE(f.Intestazione[i].isEmpty()) << i;
  EXPECT_EQ(f.Intestazione[6],
            QStringLiteral("Cognome e Nome                \tLordo     \tVoce Retributiva    \tImporto   \t"
                           "Stipendio \t"));
  EXPECT_EQ(f.Importi_Tfr, 1);
  EXPECT_EQ(f.Solo_Servizi_Utili, 1);
  EXPECT_EQ(f.Solo_Scuole_Dipendenti, 0);
}

TEST_F(IntestazioneStipendi, IlRegistroDivideIlTitoloLungo) {
  QVSTSTST& f = prepara(1, {QStringLiteral("0001"), {}, {}, {}, {}, {}});
  ASSERT_TRUE(f.Tipo_Reg(1).click());
  ASSERT_TRUE(f.Struttura_Sel.choose(1));
  ASSERT_TRUE(f.Struttura_Se2.choose(2));
  ASSERT_TRUE(f.Nomina_Sel.choose(
      f.Nomina_Sel.findItem(QStringLiteral("N02 - Supplenza fino al termine delle attività didattiche"))));
  f.PreparaIntestazione();
  const QString titolo = QStringLiteral(" Registro dei compensi liquidati. Anno: ") + f.Anno_Sel.text() +
                         QStringLiteral(
                             " Da : GENNAIO a : DICEMBRE Struttura Retrib.:0001 - STIPENDIO TEMPO "
                             "INDETERMINATO-0002 - STIPENDIO SUPPLENTI ANNUALI Tipo Nomina:N02 - Supplenza "
                             "fino al termine delle attività didattiche Sig.: ");
  ASSERT_GT(titolo.size(), 112);
  EXPECT_EQ(f.Intestazione[3], titolo.left(112));
  EXPECT_EQ(f.Intestazione[4], titolo.mid(112));
  EXPECT_EQ(f.Pos_Dip, titolo.size() - 112);
  // No paying school: the main school's codes.
  ASSERT_TRUE(f.Scuola_Sel.choose(f.Scuola_Sel.listCount() - 1));
  f.PreparaIntestazione();
  EXPECT_TRUE(f.Intestazione[2].startsWith(QStringLiteral("=== ") + f.Cod_Mec_Scuola +
                                           QStringLiteral(" - Cod.Fisc.") + f.Cod_Fis_Scuola));
}

}  // namespace prova_stipendi
