#include "../prova_alunni.h"

namespace prova_alunni {

class IntestazioneAlunni : public ProvaAlunni {
 protected:
  // The header stand-ins: a school text naming its code and kind, one active selection.
  QVALSTAL& apriConScuola() {
    Estensioni_QVALSTAL e = sostituti();
    // Writing the code and kind into the text shows which arguments the window passed, as in
    // "SCUOLA 0001 TIPO 99".
    e.Leggi_Id_Scuola_Istituto = [](QVALSTAL&, const QString& scuola, QString& testo, int tipo) {
      testo = QStringLiteral("SCUOLA %1 TIPO %2").arg(scuola).arg(tipo);
    };
    e.Vis_Lista_Selezioni = [](QVALSTAL&, int dialogo, const QString& aCapo, QString& testo) {
      // Only dialog 0 adds text; for other numbers the caller's text is left alone, so the
      // selection appears once in the title line.
      if (dialogo == 0) testo = QStringLiteral(" Sesso = M") + aCapo;
    };
    return apri(QStringLiteral("E"), e);
  }
  // Sets the shared device directly, so the heading can be built for a device without starting a
  // run on it.
  void dispositivo(int tipo) { output::dispositivo(ambiente()).Tipo_Dispositivo = tipo; }
};

// One page layout. inizio is the bar that opens each column line on the printer and is empty on
// the video.
struct CasoLarghezza {
  int dispositivo;
  int risposta;  // 0: no question
  int larghezza;
  QString inizio;
};

TEST_F(IntestazioneAlunni, LaLarghezzaDellaPaginaPerDispositivo) {
  QVALSTAL& f = apriConScuola();
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("0304");
  const QString colonne = QString(30, '-') + QStringLiteral("|") + QString(20, '-') + QStringLiteral("|");
  const CasoLarghezza casi[] = {
      {output::Dispositivo_Stampante, mb::Yes, 80, QStringLiteral("|")},
      {output::Dispositivo_Stampante, mb::No, 132, QStringLiteral("|")},
      {output::Dispositivo_Video, 0, 132, QString()},
  };
  for (const CasoLarghezza& c : casi) {
    SCOPED_TRACE(c.larghezza);
    dispositivo(c.dispositivo);
    // The character size is asked about only for the printer; Yes gives 80 columns and No 132.
    if (c.risposta != 0) host().answerMessage(c.risposta, QStringLiteral("53 caratteri"));
    f.PreparaIntestazione();
    const auto& r = f.Righe_Intestazione;
    EXPECT_EQ(f.Stampa_80_Colonne, c.larghezza == 80);
    // At 80 columns the bar and the 52 characters of columns make 53, dashes fill up to 79 and a
    // bar closes. The rule continues past the last column to the edge of the page.
    EXPECT_EQ(r[5], (c.inizio + colonne + QString(200, '-')).left(c.larghezza - 1) + QStringLiteral("|"));
    EXPECT_EQ(r[6],
              (c.inizio + QStringLiteral("Cognome Alunno") + QString(16, ' ') + QStringLiteral("|") +
               QStringLiteral("Nome Alunno") + QString(9, ' ') + QStringLiteral("|") + QString(200, ' '))
                      .left(c.larghezza - 1) +
                  QStringLiteral("|"));
    EXPECT_EQ(r[8].size(), c.larghezza);
    EXPECT_EQ(r[1], QString(c.larghezza, '='));
    EXPECT_EQ(r[3], QString(c.larghezza, '='));
    // The fixed parts take 4 characters on the left and 18 on the right, hence the 22: at 80
    // columns 58 remain for the school. The sheet number is still 0000 at this stage.
    EXPECT_EQ(r[2], QStringLiteral("=== ") +
                        (QStringLiteral("SCUOLA 0001 TIPO 99") + QString(200, ' ')).left(c.larghezza - 22) +
                        QStringLiteral("Foglio n. 0000 ==="));
    EXPECT_EQ(r[2].size(), c.larghezza);
  }
  EXPECT_EQ(output::dispositivo(ambiente()).Tipo_Carattere_Richiesto, QString());
}

TEST_F(IntestazioneAlunni, SuFileSoloLeRigheDelleColonne) {
  QVALSTAL& f = apriConScuola();
  // On a file the separator comes from Br, here a tab, instead of the bar.
  f.Br = QStringLiteral("\t");
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("0304");
  dispositivo(output::Dispositivo_File);
  f.PreparaIntestazione();
  const auto& r = f.Righe_Intestazione;
  EXPECT_EQ(r[5], QString(30, '-') + QStringLiteral("\t") + QString(20, '-') + QStringLiteral("\t"));
  // 30 + 1 + 20 + 1 = 52: on a file the titles are not padded to a page, and the school and
  // summary lines stay empty.
  EXPECT_EQ(r[6].size(), 52);
  EXPECT_TRUE(r[1].isEmpty());
  EXPECT_TRUE(r[4].isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(IntestazioneAlunni, SenzaCampiLaRegolaELaSolaBarraSullaStampante) {
  QVALSTAL& f = apriConScuola();
  dispositivo(output::Dispositivo_Stampante);
  f.PreparaIntestazione();
  // Without columns the rule is not stretched to the page; just the printer's opening bar is left,
  // and on the video nothing at all.
  EXPECT_EQ(f.Righe_Intestazione[5], QStringLiteral("|"));
  dispositivo(output::Dispositivo_Video);
  f.PreparaIntestazione();
  EXPECT_TRUE(f.Righe_Intestazione[5].isEmpty());
}

TEST_F(IntestazioneAlunni, LaRigaDelTitoloRiassumeLeScelte) {
  QVALSTAL& f = apriConScuola();
  dispositivo(output::Dispositivo_Video);
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("03");
  ASSERT_TRUE(f.Cod_In.edit(QStringLiteral("ROSSI")));
  ASSERT_TRUE(f.Cod_Fi.edit(QStringLiteral("VERDI")));
  // Entry 1 of the consent list adds "Utilizzo Compreto Dati Personali" to the title.
  ASSERT_TRUE(f.Autorizzazione_Sel.choose(1));
  f.PreparaIntestazione();
  EXPECT_EQ(f.Righe_Intestazione[4],
            QStringLiteral(
                "Anno Scolastico: 2024/2025 - Elenco Alunni Da: ROSSI  A: VERDI - Utilizzo Compreto Dati "
                "Personali, in Frequenza Classe: 1A + MM01 - SECONDARIA I GRADO Sesso = M"));

  // No class: the year of course and the section, and the course.
  f.Classe_Sel.setListIndex(3);
  f.Anno.setText(QStringLiteral("2"));
  f.Sez.setText(QStringLiteral("B"));
  // The courses are loaded before one is selected, so that index 1 has an entry to point to.
  f.Leggi_Corsi_Scuola(QStringLiteral("-1"));
  f.Corso_Sel.setListIndex(1);
  f.Cod_In.setText(QString());
  f.Cod_Fi.setText(QString());
  f.Autorizzazione_Sel.setListIndex(-1);
  // As during a load, the option is changed with the loading flag raised. Option 2 turns "in
  // Frequenza Classe:" into "Iscritti al:".
  f.Arrays.Caricamento_In_Corso = 1;
  f.Opz_I_F(2).setValue(true);
  f.Arrays.Caricamento_In_Corso = 0;
  f.PreparaIntestazione();
  EXPECT_EQ(
      f.Righe_Intestazione[4],
      QStringLiteral("Anno Scolastico: 2024/2025 - Elenco Alunni Iscritti al: 2° anno Sez.: B Corso: MM01 - "
                     "SECONDARIA I GRADO - LICENZA MEDIA Sesso = M"));
}

TEST_F(IntestazioneAlunni, SenzaScuolaLaRigaDueNominaLaScuolaPrincipale) {
  QVALSTAL& f = apriConScuola();
  dispositivo(output::Dispositivo_Video);
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("03");
  f.Scuola_Sel.setListIndex(5);
  f.PreparaIntestazione();
  EXPECT_TRUE(f.Righe_Intestazione[2].startsWith(
      QStringLiteral("=== PGIC81200X - ISTITUTO COMPRENSIVO - Cod.Fisc.94152430547 ")));
}

// area is the index in Campi_In_Stampa where codici goes, two digits for each column.
struct CasoTitolo {
  int area;
  QString codici;
  QString colonne;  // line 6 on the video, before the padding to the page
};

TEST_F(IntestazioneAlunni, ITitoliELeLarghezzeDelleColonne) {
  QVALSTAL& f = apriConScuola();
  dispositivo(output::Dispositivo_Video);
  // A width of 16 keeps "Comune Nascita A" and cuts the rest; in the third area, 5 gives code 48
  // one blank more than the 4 characters of "Voto".
  f.Lunghezze.Lunghezze_Area_1[8] = 16;
  f.Lunghezze.Lunghezze_Area_3[48] = 5;
  f.LR(1).setText(QStringLiteral("Bus"));
  const CasoTitolo casi[] = {
      // A title longer than its width is cut.
      {0, QStringLiteral("08"), QStringLiteral("Comune Nascita A|")},
      // Code 30 takes the width of code 2; a free column its heading box.
      {0, QStringLiteral("3025"), QStringLiteral("Matr.SIDI       |Bus       |")},
      // The mother's fields take the width of the father's.
      {1, QStringLiteral("1640"),
       QStringLiteral("Telefono Padre                |Telefono Madre                |")},
      // A code outside the table keeps the title before it.
      {2, QStringLiteral("0948"), QStringLiteral("Voto|Voto |")},
      // Miscellaneous fields, the free ones titled as the picker's boxes.
      {4, QStringLiteral("0613"), QStringLiteral("C.AS|Libero 4  |")},
  };
  for (const CasoTitolo& c : casi) {
    SCOPED_TRACE(c.codici.toStdString());
    // Emptied first, or the columns of the previous case would remain in the other areas and shift
    // the titles.
    f.Arrays.Campi_In_Stampa.fill(QString());
    f.Arrays.Campi_In_Stampa[std::size_t(c.area)] = c.codici;
    f.PreparaIntestazione();
    EXPECT_EQ(f.Righe_Intestazione[6].left(c.colonne.size()), c.colonne);
    EXPECT_EQ(f.Righe_Intestazione[6].size(), 132);
  }
}

TEST_F(IntestazioneAlunni, TuttiIFamiliariSenzaLeColonneDellaMadre) {
  QVALSTAL& f = apriConScuola();
  dispositivo(output::Dispositivo_Video);
  f.Tutti_I_Familiari = 1;
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("1640");
  f.PreparaIntestazione();
  EXPECT_EQ(f.Righe_Intestazione[5].left(31), QString(30, '-') + QStringLiteral("|"));
  // One bar closes the only column and one the page: of codes 16 and 40, the mother's 40 has been
  // dropped, and the title speaks of the family member instead of the father.
  EXPECT_EQ(f.Righe_Intestazione[5].count(QLatin1Char('|')), 2);
  EXPECT_TRUE(f.Righe_Intestazione[6].startsWith(QStringLiteral("Telefono Famil") + QString(16, ' ') + "|"));
}

TEST_F(IntestazioneAlunni, UnaStampaLargaTieneLaSuaLarghezza) {
  QVALSTAL& f = apriConScuola();
  dispositivo(output::Dispositivo_Video);
  f.Arrays.Campi_In_Stampa[4] = QStringLiteral("0102");
  f.PreparaIntestazione();
  const auto& r = f.Righe_Intestazione;
  // Two columns of 99 and 40 with their bars make 141, more than the 132 of the video, so the page
  // widens and its other lines follow.
  EXPECT_EQ(r[5].size(), 99 + 1 + 40 + 1);
  EXPECT_EQ(r[1], QString(141, '='));
  EXPECT_EQ(r[2].size(), 141);
  EXPECT_EQ(r[6].size(), 141);
}

TEST_F(IntestazioneAlunni, LeRigheDelCorpoSiCompletanoAllaPagina) {
  QVALSTAL& f = apriConScuola();
  dispositivo(output::Dispositivo_Video);
  QString riga = QStringLiteral("ROSSI|");
  // The line is changed in place: padded to 131 characters and closed with a bar.
  f.Controlla_Lunghezza_Riga(riga);
  EXPECT_EQ(riga, (QStringLiteral("ROSSI|") + QString(200, ' ')).left(131) + QStringLiteral("|"));
  // The 80 columns chosen at the heading are the width of the run.
  f.Stampa_80_Colonne = true;
  // Set together with the 80-column flag, as a run would have them after the heading.
  output::dispositivo(ambiente()).Larghezza_Stampa = 80;
  riga = QStringLiteral("ROSSI|");
  f.Controlla_Lunghezza_Riga(riga);
  EXPECT_EQ(riga.size(), 80);
  dispositivo(output::Dispositivo_File);
  riga = QStringLiteral("ROSSI|");
  f.Controlla_Lunghezza_Riga(riga);
  // Lines for a file have no page to fill and come back unchanged.
  EXPECT_EQ(riga, QStringLiteral("ROSSI|"));
}

}  // namespace prova_alunni
