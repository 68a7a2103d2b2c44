#include "../prova_alunni.h"

#include "platform/text/codec.h"

namespace prova_alunni {

namespace {

// The cells of surname and name as the stand-in builder writes them.
QString celle(const QString& cognome, const QString& nome) {
  // Adding the full width in blanks before cutting both pads short names and trims long ones:
  // "ROSSI" becomes 30 characters, then the bar.
  return (cognome + QString(30, ' ')).left(30) + QStringLiteral("|") + (nome + QString(20, ' ')).left(20) +
         QStringLiteral("|");
}

// A line of the preview: padded to 132 and closed by the separator.
QString pagina(const QString& testo) {
  // Cut at 131 so that the closing bar falls in column 132 whatever the length of the text.
  return (testo + QString(132, ' ')).left(131) + QStringLiteral("|");
}

// One expected data line: 30 + 1 + 20 + 1 = 52 characters of cells, then blanks up to the closing
// bar in column 132.
QString riga(const QString& cognome, const QString& nome) {
  return pagina(celle(cognome, nome));
}

QString regola() {
  // The widths add up to the page: 30 + 1 + 20 + 1 + 79 + 1 = 132. It fits only a list of surname
  // and name; other columns move the inner bars.
  return QString(30, '-') + QStringLiteral("|") + QString(20, '-') + QStringLiteral("|") + QString(79, '-') +
         QStringLiteral("|");
}

}  // namespace

class EsecuzioneAlunni : public ProvaAlunni {
 protected:
  // A list of surnames and names.
  QVALSTAL& apriNominativi(Estensioni_QVALSTAL e) {
    QVALSTAL& f = apri(QStringLiteral("E"), std::move(e));
    // Codes 3 and 4 are the surname and name columns. The order of the ticks is the order of the
    // columns that celle() expects.
    EXPECT_TRUE(f.Da_Anagrafico(3).tick());
    EXPECT_TRUE(f.Da_Anagrafico(4).tick());
    return f;
  }
  QVALSTAL& apriNominativi() { return apriNominativi(sostituti()); }

  // The line of the column titles.
  static qsizetype titoli(const QStringList& righe) {
    for (qsizetype i = 0; i < righe.size(); ++i)
      if (righe.at(i).startsWith(QLatin1String("Cognome Alunno"))) return i;
    // Callers add 2 to this index to reach the data, so -1 has to be ruled out before the result
    // is trusted.
    return -1;
  }

  // The data lines of a preview: those after the header's closing rule, trailing blanks dropped.
  static QStringList corpo(const QStringList& righe) {
    // The header has one rule above the titles and one below, so the data starts after the second.
    // If either is missing the index is -1 and the whole preview is returned, which makes the
    // comparison fail visibly.
    const qsizetype inizio = righe.indexOf(regola(), righe.indexOf(regola()) + 1);
    QStringList dati = righe.mid(inizio + 1);
    // Removes empty lines wherever they stand, so this helper cannot show where blank lines fall
    // in the page.
    dati.removeAll(QString());
    return dati;
  }

  QString leggiFile(const QString& percorso) {
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // The output is decoded as Windows-1252, so accented letters compare correctly with the
    // expected text.
    return platform::text::fromWindows1252(file.readAll());
  }
};

TEST_F(EsecuzioneAlunni, UnElencoAVideoInOrdineDiCognome) {
  QVALSTAL& f = apriNominativi();
  const QStringList righe = stampaVideo(f);
  EXPECT_TRUE(host().messages().empty());
  // Must be an assertion that stops the test, since the fixed positions read below would otherwise
  // run past the end of the list.
  ASSERT_GT(righe.size(), 7);
  EXPECT_EQ(righe.at(0), QString(132, '='));
  EXPECT_TRUE(righe.at(1).endsWith(QLatin1String("Foglio n. 0001 ===")));
  EXPECT_EQ(righe.at(3),
            QStringLiteral("Anno Scolastico: 2024/2025 - Elenco Alunni in Frequenza Classe: 1A + MM01 - "
                           "SECONDARIA I GRADO"));
  EXPECT_EQ(righe.at(4), regola());
  EXPECT_TRUE(righe.at(5).startsWith(QStringLiteral("Cognome Alunno")));
  // A closing rule precedes FINE even with Riga_Sep unticked.
  EXPECT_EQ(corpo(righe),
            QStringList({riga("BIANCHI", "ANNA"), riga("ROSSI", "MARIO"), riga("ROSSINI", "GIULIA"),
                         riga("VERDI", "LUCA"), regola(), QStringLiteral("FINE")}));
  // The line counter is back at zero after the run, while npag keeps the number of pages made.
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_EQ(f.npag, 1);
  EXPECT_TRUE(f.statusText().isEmpty());
  ASSERT_FALSE(host().work().empty());
  EXPECT_EQ(host().workDepth(), 0);
}

TEST_F(EsecuzioneAlunni, RigheDiSeparazioneETotali) {
  QVALSTAL& f = apriNominativi();
  ASSERT_TRUE(f.Riga_Sep.tick());
  ASSERT_TRUE(f.St_Totali.tick());
  // The rule after the last student also serves as the closing one: four students give four rules,
  // with no second rule before TOTALI.
  EXPECT_EQ(corpo(stampaVideo(f)),
            QStringList({riga("BIANCHI", "ANNA"), regola(), riga("ROSSI", "MARIO"), regola(),
                         riga("ROSSINI", "GIULIA"), regola(), riga("VERDI", "LUCA"), regola(),
                         QStringLiteral("TOTALI"), QStringLiteral("FINE")}));
}

TEST_F(EsecuzioneAlunni, LaStampaPilotata) {
  QVALSTAL& f = apriNominativi();
  ASSERT_TRUE(f.Pilota.tick());
  // Answers are queued in the order of the students. Yes prints BIANCHI, No skips ROSSI, and
  // Cancel at ROSSINI ends the reading, so VERDI is never asked about.
  host().answerMessage(mb::Yes, QStringLiteral("L'alunno BIANCHI ANNA soddisfa le selezioni impostate.  Vuoi "
                                               "includerlo nell'elenco ?"));
  host().answerMessage(mb::No, QStringLiteral("L'alunno ROSSI MARIO"));
  host().answerMessage(mb::Cancel, QStringLiteral("L'alunno ROSSINI GIULIA"));
  // Cancelling still writes the closing rule and FINE, unlike a stop by the filter.
  EXPECT_EQ(corpo(stampaVideo(f)), QStringList({riga("BIANCHI", "ANNA"), regola(), QStringLiteral("FINE")}));
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Stampa Pilotata"));
  EXPECT_EQ(host().messages().front().style, mb::YesNoCancel);
}

TEST_F(EsecuzioneAlunni, IlFiltroSceglieEFerma) {
  QVALSTAL& f = apriNominativi();
  // Outcome 1 skips the student and 2 stops the run; a surname not listed is printed. So BIANCHI
  // is left out, ROSSI is written, and VERDI is not reached after ROSSINI.
  esiti = {{QStringLiteral("BIANCHI"), 1}, {QStringLiteral("ROSSINI"), 2}};
  // Stopped by the filter: the lines already written, no closing.
  EXPECT_EQ(corpo(stampaVideo(f)), QStringList({riga("ROSSI", "MARIO")}));
}

TEST_F(EsecuzioneAlunni, IlConsensoSceltoLimitaGliAlunni) {
  QVALSTAL& f = apriNominativi();
  ASSERT_TRUE(f.Autorizzazione_Sel.choose(1));
  const QStringList dati = corpo(stampaVideo(f));
  EXPECT_EQ(dati.mid(0, 2), QStringList({riga("ROSSI", "MARIO"), riga("ROSSINI", "GIULIA")}));
  // Two students plus the closing rule and FINE make 4, so nobody else was printed.
  EXPECT_EQ(dati.size(), 4);
}

TEST_F(EsecuzioneAlunni, NessunAlunnoLoDiceEChiudeIlFile) {
  QVALSTAL& f = apriNominativi();
  // Each of the four students is rejected, which is the only way here to reach the end of the
  // reading with nothing written.
  for (const char* cognome : {"BIANCHI", "ROSSI", "ROSSINI", "VERDI"})
    esiti[QString::fromLatin1(cognome)] = 1;
  ASSERT_TRUE(f.dstampa(2).click());
  // 59 is the character code of the semicolon, the separator seen in the file written by another
  // test.
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("59")));
  // The focus leaves Sep_Campo so that the edited value is taken up before the run.
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  const QString percorso = prova.cartella() + QStringLiteral("/vuoto.txt");
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().style, mb::Information);
  EXPECT_EQ(host().messages().front().title, f.caption());
  // The file exists but is empty: it was created before the students were read, and no titles were
  // left in it.
  EXPECT_TRUE(leggiFile(percorso).isEmpty());
}

TEST_F(EsecuzioneAlunni, LaSostituzioneStampaSoloGliAlunniDaSostituire) {
  QVALSTAL& f = apriNominativi();
  // Outcome 99 marks a student for replacement. The other three have no outcome and would be
  // printed in a normal list, but must not appear here.
  esiti = {{QStringLiteral("ROSSI"), 99}};
  f.Sost_Campi.setEnabled(true);
  ASSERT_TRUE(f.Sost_Campi.tick());
  const QString domanda = QStringLiteral(
      "Con la scelta effettuata il programma sostituisce il valore del <primo "
      "campo> impostato nella sezione <altri filtri> del curricolo su tutti gli "
      "alunni selezionati. Confermi?");
  // Refusing stops before any work begins, so nothing is replaced and no student is read.
  host().answerMessage(mb::No, domanda);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Attenzione!"));
  EXPECT_TRUE(sostituzioni.isEmpty());
  EXPECT_TRUE(host().work().empty());

  host().answerMessage(mb::Yes, domanda);
  // stampaVideo() runs the print again with Yes queued, in the same window and with the box still
  // ticked.
  EXPECT_EQ(corpo(stampaVideo(f)), QStringList({riga("ROSSI", "MARIO"), regola(), QStringLiteral("FINE")}));
  EXPECT_EQ(sostituzioni, QStringList({QStringLiteral("ROSSI:S7")}));
}

TEST_F(EsecuzioneAlunni, TuttiIFamiliariUnaRigaPerFamiliare) {
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  // Code 00 of the second area prints the family member's identifier, in a cell 8 characters wide.
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("00");
  f.Tutti_I_Familiari = 1;
  std::array<QString, 11> rossi{};
  rossi[0] = QStringLiteral("P0000010");
  // Slots 1 and 2 stay empty on purpose: the gap must not end the rows of ROSSI, who goes from
  // slot 0 to slots 3 and 4.
  rossi[3] = QStringLiteral("N0000030");
  rossi[4] = QStringLiteral("N0000033");
  famiglie[QStringLiteral("00000001")] = rossi;
  std::array<QString, 11> verdi{};
  verdi[1] = QStringLiteral("M0000021");
  verdi[5] = QStringLiteral("Z0000050");
  famiglie[QStringLiteral("77")] = verdi;
  // The surname is printed on the first row of a student only; following rows carry 30 blanks in
  // its place.
  const QString vuoto = QString(30, ' ') + QStringLiteral("|");
  const QString rossi30 = QStringLiteral("ROSSI") + QString(25, ' ') + QStringLiteral("|");
  const QString verdi30 = QStringLiteral("VERDI") + QString(25, ' ') + QStringLiteral("|");
  const auto membro = [](const QString& id) { return (id + QString(8, ' ')).left(8) + QStringLiteral("|"); };
  const QStringList righe = stampaVideo(f);
  const qsizetype titolo = titoli(righe);
  ASSERT_GE(titolo, 0);
  // corpo() cannot be used, because its rule assumes the surname and name columns. Two lines past
  // the titles skips the titles and the rule under them.
  QStringList dati = righe.mid(titolo + 2);
  dati.removeAll(QString());
  // ROSSI: father and two grandparents; BIANCHI and ROSSINI have nobody; VERDI's slot 5 comes after
  // an empty slot 4.
  EXPECT_EQ(dati, QStringList({pagina(rossi30 + membro("P0000010")), pagina(vuoto + membro("N0000030")),
                               pagina(vuoto + membro("N0000033")), pagina(verdi30 + membro("M0000021")),
                               righe.at(titolo - 1), QStringLiteral("FINE")}));
}

TEST_F(EsecuzioneAlunni, SenzaTuttiIFamiliariUnaRigaPerAlunno) {
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("00");
  std::array<QString, 11> rossi{};
  rossi[0] = QStringLiteral("P0000010");
  famiglie[QStringLiteral("00000001")] = rossi;
  const QStringList righe = stampaVideo(f);
  const qsizetype titolo = titoli(righe);
  QStringList dati = righe.mid(titolo + 2);
  dati.removeAll(QString());
  // Four students, the closing rule and FINE make 6, so students without relatives still get a
  // line here. With all relatives requested, such students get none.
  EXPECT_EQ(dati.size(), 6);
  // Index 1 because BIANCHI comes first in surname order.
  EXPECT_EQ(dati.at(1), pagina(QStringLiteral("ROSSI") + QString(25, ' ') + QStringLiteral("|P0000010|")));
}

TEST_F(EsecuzioneAlunni, SuFileITitoliUnaVoltaSenzaTotaliNeFine) {
  QVALSTAL& f = apriNominativi();
  ASSERT_TRUE(f.Stampa_Intestazione.tick());
  // Ticked to prove that a file ignores it: the expected text has no TOTALI line.
  ASSERT_TRUE(f.St_Totali.tick());
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("59")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  const QString percorso = prova.cartella() + QStringLiteral("/alunni.txt");
  host().answerSaveFile(percorso);
  // A run to file ends with this message, whereas the tests on the video expect no message at all.
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().saveDialogs().size(), 1u);
  EXPECT_EQ(host().saveDialogs().back().fileName, QStringLiteral("Stampa_Alunni_20250115.txt"));
  // Cells keep the padded widths of the list, 30 and 20, with the semicolon in place of the bar.
  // Lines end in CR LF, and there are no rules, page header or FINE.
  const QString atteso = QStringLiteral(
      "Cognome Alunno                ;Nome Alunno         ;\r\n"
      "BIANCHI                       ;ANNA                ;\r\n"
      "ROSSI                         ;MARIO               ;\r\n"
      "ROSSINI                       ;GIULIA              ;\r\n"
      "VERDI                         ;LUCA                ;\r\n");
  EXPECT_EQ(leggiFile(percorso), atteso);
}

TEST_F(EsecuzioneAlunni, SullaStampanteOgniRigaIniziaColSeparatore) {
  QVALSTAL& f = apriNominativi();
  // Yes chooses the 80-column page, which the widths checked below depend on.
  host().answerMessage(mb::Yes, QStringLiteral("53 caratteri"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().recordingPrinter().documents().size(), 1);
  const QStringList testi = host().recordingPrinter().documents().first().texts(1);
  // The leading bar and the 52 characters of cells make 53; blanks fill up to 79 and the closing
  // bar makes 80.
  const QString bianchi = (QStringLiteral("|") + celle("BIANCHI", "ANNA") + QString(80, ' ')).left(79) + "|";
  ASSERT_EQ(testi.filter(QStringLiteral("BIANCHI")).size(), 1);
  EXPECT_EQ(testi.filter(QStringLiteral("BIANCHI")).first(), bianchi);
  EXPECT_EQ(testi.at(0), QString(80, '='));
  // No font request is left on the shared device after the run, so none carries over to a later
  // print.
  EXPECT_EQ(output::dispositivo(ambiente()).Tipo_Carattere_Richiesto, QString());
}

// One run of the naming test. An empty separatore means that Sep_Campo is left alone, as for the
// printer.
struct CasoNome {
  int dispositivo;
  QString separatore;
  QString atteso;
};

// Each run proposes its own name, in the save dialog of the file or of the PDF printer; a print
// never takes the name of the file run before it.
TEST_F(EsecuzioneAlunni, IlNomeDelFileProposto) {
  QVALSTAL& f = apriNominativi();
  f.Data_Stampa.setText(QStringLiteral("16/12/2026"));
  ASSERT_TRUE(host().recordingPrinter().selectPdf());
  // The order matters: the printer comes after two files, so a name left over from them would show
  // up. Separator 9 proposes an .xlsx and 59 a .txt, both dated from Data_Stampa as 20261216; the
  // PDF name carries no date.
  const CasoNome casi[] = {
      {2, QStringLiteral("9"), QStringLiteral("Stampa_Alunni_20261216.xlsx")},
      {2, QStringLiteral("59"), QStringLiteral("Stampa_Alunni_20261216.txt")},
      {0, QString(), QStringLiteral("Stampa_Alunni.pdf")},
  };
  for (const CasoNome& c : casi) {
    SCOPED_TRACE(c.atteso.toStdString());
    ASSERT_TRUE(f.dstampa(c.dispositivo).click());
    if (!c.separatore.isEmpty()) {
      ASSERT_TRUE(f.Sep_Campo.edit(c.separatore));
      ASSERT_TRUE(f.Intesta_Stampa.focus());
    }
    // Stopped at the save dialog.
    if (c.dispositivo == 0) host().answerMessage(mb::Yes, QStringLiteral("53 caratteri"));
    // Cancelling the dialog still records the proposed name, and spares each case a full run with
    // its closing message.
    host().answerSaveFile(std::nullopt);
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().saveDialogs().back().fileName, c.atteso);
  }
}

TEST_F(EsecuzioneAlunni, AnnullareIlSalvataggioNonLeggeNulla) {
  QVALSTAL& f = apriNominativi();
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerSaveFile(std::nullopt);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty());
  // The file is chosen before any student is read, so cancelling leaves no work recorded.
  EXPECT_TRUE(host().work().empty());
  EXPECT_EQ(f.PrRiga, 0);
}

// A surname range and its result: aDopo is what the final surname must hold after OK, whether or
// not the range was refused.
struct CasoCognomi {
  QString da;
  QString a;
  bool rifiutato;
  QString aDopo;
};

TEST_F(EsecuzioneAlunni, IlControlloDeiCognomi) {
  QVALSTAL& f = apriNominativi();
  // An empty final surname is filled with the initial one, so ROSSI alone becomes ROSSI to ROSSI.
  // BIANCHI sorts before ROSSI and is refused, but with no initial surname it is accepted as the
  // upper end.
  const CasoCognomi casi[] = {
      {QStringLiteral("ROSSI"), QString(), false, QStringLiteral("ROSSI")},
      {QStringLiteral("ROSSI"), QStringLiteral("ROSSINI"), false, QStringLiteral("ROSSINI")},
      {QStringLiteral("ROSSI"), QStringLiteral("BIANCHI"), true, QStringLiteral("BIANCHI")},
      {QString(), QStringLiteral("BIANCHI"), false, QStringLiteral("BIANCHI")},
  };
  for (const CasoCognomi& c : casi) {
    SCOPED_TRACE((c.da + "-" + c.a).toStdString());
    f.Cod_In.setText(c.da);
    f.Cod_Fi.setText(c.a);
    if (c.rifiutato)
      host().answerMessage(mb::Ok,
                           QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
    ASSERT_TRUE(f.dstampa(1).click());
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(f.Cod_Fi.text(), c.aDopo);
    if (c.rifiutato) {
      // A refusal leaves both values as typed and puts the focus on the initial surname.
      EXPECT_EQ(f.focused(), &f.Cod_In);
      EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
    } else {
      EXPECT_NE(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
    }
    // Closed after each case, or a preview left open would satisfy or spoil the check of the next
    // one.
    chiudiVideo();
  }
}

TEST_F(EsecuzioneAlunni, SenzaCampiNonSiApreNulla) {
  QVALSTAL& f = apri();
  host().answerMessage(
      mb::Ok, QStringLiteral("Non è stato selezionato nessun dato da stampare. Impossibile proseguire"));
  ASSERT_TRUE(f.CmdOk.click());
  // The refusal beeps once, then the focus goes to the school year; the printer has started
  // nothing and no work is recorded.
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(f.focused(), &f.Anno_Sc1);
  EXPECT_FALSE(host().recordingPrinter().documentStarted());
  EXPECT_TRUE(host().work().empty());
}

// The run of mode "D": the checks of OK and the run with a stand-in document per student.
class DocumentiAlunni : public EsecuzioneAlunni {
 protected:
  void SetUp() override {
    EsecuzioneAlunni::SetUp();
    // Runs after the base SetUp(), which prepares the environment. The returned folder is kept
    // because the message for a missing template contains it.
    cartella = preparaDocumenti({QStringLiteral("DIPLOMAM.TXT"), QStringLiteral("Pagella.rtf")});
  }
  QVALSTAL& apriDocumenti() {
    Estensioni_QVALSTAL e = sostituti();
    // Counts the preparations: a text template must leave this at 0, and an RTF one must bring it
    // to 1.
    e.Prepara_Documenti = [this](QVALSTAL&) { ++preparazioni; };
    e.Documento_Alunno = [this](QVALSTAL& f) {
      documenti << f.Alu.text(QStringLiteral("fs_alu_cogn"));
      ++f.Documento.Scritti;
    };
    return apri(QStringLiteral("D"), e);
  }
  QString cartella;
  int preparazioni = 0;
  QStringList documenti;
};

// One refused start. scuola and classe say whether the choice stays made, fuoco names the control
// that must end up focused, and a null messaggio stands for the missing-template message, whose
// path is known only at run time.
struct CasoDocumento {
  const char* modello;
  int opzione;
  bool scuola;
  bool classe;
  bool input3A;
  bool debiti;
  const char* messaggio;
  const char* fuoco;
};

TEST_F(DocumentiAlunni, IControlliDelComandoOk) {
  const CasoDocumento casi[] = {
      {"DIPLOMAM.TXT", 0, true, true, true, false,
       "Attenzione, occorre rimuovere la spunta da <Input valutaz. 3^ Area>. Impossibile proseguire",
       "Attiva_Input_3A"},
      {"MIO FILE.TXT", 0, true, true, false, false, "Non sono ammessi spazi nei nomi dei file immagine",
       "Lista_Img"},
      {"ASSENTE.TXT", 0, true, true, false, false, nullptr, "Anno_Sc1"},
      {"Pagella.rtf", 0, false, true, false, false,
       "La Scuola è obbligatoria per la stampa con i moduli di tipo RTF", "Anno_Sc1"},
      {"Pagella.rtf", 1, true, false, false, false,
       "La Classe è obbligatoria per la stampa con i moduli di tipo RTF", "Anno_Sc1"},
      {"DIPLOMAM.TXT", 0, true, true, false, true,
       "E' obbligatorio indicare l'anno scolastico relativo ai debiti formativi", "Anno_Deb1"},
  };
  for (const CasoDocumento& c : casi) {
    SCOPED_TRACE(c.modello);
    QVALSTAL& f = apriDocumenti();
    f.Arrays.Campi_In_Stampa[0] = QString::fromLatin1(c.modello);
    // The loading flag is raised around setValue so that the option changes as it does during a
    // load, not as a user's choice.
    f.Arrays.Caricamento_In_Corso = 1;
    f.Opz_I_F(c.opzione).setValue(true);
    f.Arrays.Caricamento_In_Corso = 0;
    // Index 5 is the entry without a school, and index 3 below the one without a class.
    if (!c.scuola) f.Scuola_Sel.setListIndex(5);
    if (!c.classe) f.Classe_Sel.setListIndex(3);
    if (c.input3A) {
      ASSERT_TRUE(f.Attiva_Input_3A.tick());
    }
    if (c.debiti) {
      f.Solo_Materie_Con_Debito.setValue(1);
      // Enabled by hand because the focus is expected to land on it.
      f.Anno_Deb1.setEnabled(true);
    }
    const QString messaggio = c.messaggio != nullptr
                                  ? QString::fromUtf8(c.messaggio)
                                  : QStringLiteral("Il testo richiamato in stampa nel percorso ") + cartella +
                                        QStringLiteral("ASSENTE.TXT non esiste. Impossibile proseguire");
    host().answerMessage(mb::Ok, messaggio);
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messages().back().text, messaggio);
    EXPECT_EQ(host().messages().back().title, f.caption());
    ASSERT_NE(f.focused(), nullptr);
    EXPECT_EQ(f.focused()->name(), QString::fromLatin1(c.fuoco));
    EXPECT_TRUE(documenti.isEmpty());
    // Still 0, so the refusal came before an output file was opened.
    EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
    // Each case opens its own window, so this one must go first.
    host().closeForm(f);
  }
}

TEST_F(DocumentiAlunni, UnModelloRtfNonApreIlDispositivoEContaIDocumenti) {
  QVALSTAL& f = apriDocumenti();
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("Pagella.rtf");
  // With "Iscritti" no class is needed.
  ASSERT_TRUE(f.Opz_I_F(2).click());
  f.Path_Sc = QStringLiteral("0001/");
  // The folder the documents went into, as this machine writes it.
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati Generati n. 4 documenti nella cartella ") +
                                   QDir::toNativeSeparators(f.Path_File_Rtf + QStringLiteral("/0001/")));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.Rtf, 1);
  EXPECT_EQ(preparazioni, 1);
  EXPECT_EQ(documenti, QStringList({QStringLiteral("BIANCHI"), QStringLiteral("ROSSI"),
                                    QStringLiteral("ROSSINI"), QStringLiteral("VERDI")}));
  EXPECT_EQ(f.Mlt_Ore, 33);
  // The template chosen in Campi_In_Stampa has been carried into Campi_Selezionati, where the next
  // test places it directly.
  EXPECT_EQ(f.Arrays.Campi_Selezionati[0], QStringLiteral("Pagella.rtf"));
  EXPECT_FALSE(host().recordingPrinter().documentStarted());
}

TEST_F(DocumentiAlunni, UnModelloRtfAVideoNonDiceLaFine) {
  QVALSTAL& f = apriDocumenti();
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("Pagella.rtf");
  ASSERT_TRUE(f.Opz_I_F(2).click());
  ASSERT_TRUE(f.dstampa(1).click());
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.Rtf, 1);
  EXPECT_EQ(documenti.size(), 4);
  // The documents were made, but on the video the run ends without a word, and the count is reset.
  EXPECT_TRUE(host().messages().empty());
  // The count reached 4 during the run, yet reads 0 afterwards even though no message reported it.
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_TRUE(f.statusText().isEmpty());
}

TEST_F(DocumentiAlunni, UnModelloDiTestoUsaIlDispositivo) {
  QVALSTAL& f = apriDocumenti();
  // The template of a loaded definition, with the list left alone.
  f.Arrays.Campi_Selezionati[0] = QStringLiteral("diplomam.txt");
  ASSERT_TRUE(f.Pilota.tick());
  // The wording differs from the list's question, ending in "nella stampa". Again the answers
  // follow the students: one document for BIANCHI, ROSSI skipped, and Cancel before VERDI.
  host().answerMessage(mb::Yes, QStringLiteral("L'alunno BIANCHI ANNA soddisfa le selezioni impostate.  Vuoi "
                                               "includerlo nella stampa ?"));
  host().answerMessage(mb::No, QStringLiteral("ROSSI MARIO"));
  host().answerMessage(mb::Cancel, QStringLiteral("ROSSINI GIULIA"));
  ASSERT_TRUE(f.dstampa(1).click());
  // Nothing was written: no preview, and no end message on the video.
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.Rtf, 0);
  EXPECT_EQ(preparazioni, 0);
  EXPECT_EQ(documenti, QStringList({QStringLiteral("BIANCHI")}));
  // The three pilot questions are the only messages.
  EXPECT_EQ(host().messages().size(), 3u);
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
}

}  // namespace prova_alunni
