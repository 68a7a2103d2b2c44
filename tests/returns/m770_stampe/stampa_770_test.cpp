/*
 * Runs the 770 control print through Stampa_770 and checks what reaches its three devices, chosen
 * by number at opening: 0 the printer, 1 the preview, 2 a delimited file. The fixture sets the
 * school codes and prepares the heading; dipendenti then makes one record per employee with
 * identita and hands it to controlli, which sends the lines one by one to Stampa_Riga. A run is
 * always opening, lines, closing. Answers to dialogs and messages have to be queued on the host
 * before the call that raises them. Results are read back as preview pages, file bytes or a
 * recorded printer document.
 */
#include "prova_stampe.h"

#include "returns/m770/stampa_770.h"
#include "shell/globali.h"
#include "support/recording_printer.h"

namespace {

using namespace prova_m770;
using returns::m770::Stampa_770;

// The first three fields of a record G: fiscal code, surname, first name.
QString identita(const QString& cf, const QString& cognome, const QString& nome) {
  // Each field takes 24 characters, an 8-character code and a value cut or filled to 16, so the
  // three values start at 8, 32 and 56. The offsets used in controlli depend on these widths.
  auto campo = [](const QString& codice, const QString& valore) {
    return codice + (valore + QString(16, QLatin1Char(' '))).left(16);
  };
  return campo(QStringLiteral("DA001001"), cf) + campo(QStringLiteral("DA001002"), cognome) +
         campo(QStringLiteral("DA001003"), nome);
}

class Stampa : public ProvaStampe {
 protected:
  // Built with the fixture, before SetUp runs, so the school codes and the title reach it only
  // afterwards.
  Stampa_770 s{ambiente()};

  void SetUp() override {
    ProvaStampe::SetUp();
    shell::Globali& g = shell::globali(ambiente());
    g.Cod_Mec_Scuola = QStringLiteral("RMIC81500X - IC");
    g.Cod_Fis_Scuola = QStringLiteral("97123450588");
    s.Titolo = kTitolo;
    // With both texts empty, Testo_Scuola_Stampa falls back on the school codes in Globali, which
    // is why they are assigned first.
    s.Prepara_Intestazione_Per_Errori(returns::m770::Testo_Scuola_Stampa(ambiente(), QString(), QString()),
                                      QStringLiteral("2013"), QStringLiteral("18/03/2014"));
  }

  // The block of one employee's section on the control print, as the record builders print it.
  void controlli(const QString& record, const QStringList& messaggi) {
    // Takes the values out of the record by position, skipping the three field codes. The blanks
    // that fill each value stay in the line and keep the columns aligned.
    QString riga = s.Br + QStringLiteral("QUADRO <DATI PREV.LI E ASS.LI INPDAP>: DIPENDENTE ") +
                   record.mid(8, 16) + QLatin1Char(' ') + record.mid(32, 16) + QLatin1Char(' ') +
                   record.mid(56, 16);
    s.Stampa_Riga(riga);
    for (const QString& m : messaggi) {
      riga = s.Br + m;
      s.Stampa_Riga(riga);
    }
    riga = s.Righe_Intestazione[5];
    s.Stampa_Riga(riga);
  }

  // `n` employees, each with an INPDAP section of two control lines.
  void dipendenti(int n) {
    for (int i = 1; i <= n; ++i) {
      // Stampa_Riga is called directly here, so the count of employees handled is raised by hand.
      // The runs that expect the end message pass through here; the run that expects none leaves
      // PrRiga alone.
      ++s.PrRiga;
      controlli(identita(QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("ROSSI %1").arg(i),
                         QStringLiteral("MARIO")),
                {returns::m770::Riga_Controllo(
                     QStringLiteral("Sez. 1. Il campo 19A (Cassa Prev.le) è stato impostato a <7>.")),
                 returns::m770::Riga_Controllo(QStringLiteral(
                     "Sez. 1. Il campo 19B (Inquadr./SottoComparto) è stato impostato a <1>."))});
    }
  }
};

TEST_F(Stampa, IntestazioneDiControllo) {
  const auto& r = s.Righe_Intestazione;
  EXPECT_EQ(r[1], QString(132, QLatin1Char('=')));
  // The width must hold although the sheet number changes: the prepared line carries 0000 in the
  // four places that each sheet fills with its own number.
  EXPECT_EQ(r[2].size(), 132);
  EXPECT_TRUE(r[2].startsWith(QStringLiteral("=== RMIC81500X - IC - Cod.Fisc.97123450588 ")));
  EXPECT_TRUE(r[2].endsWith(QStringLiteral("Foglio n. 0000 ===")));
  EXPECT_EQ(r[3], QString(132, QLatin1Char('=')));
  EXPECT_EQ(r[4],
            QStringLiteral("CAMPI OBBLIGATORI IMPOSTATI SUL MOD. 770 DALLA PROCEDURA Anno: 2013 Data di "
                           "Stampa:18/03/2014"));
  EXPECT_EQ(r[5], QLatin1Char('|') + QString(130, QLatin1Char('-')) + QLatin1Char('|'));
  EXPECT_EQ(r[6].size(), 132);
  EXPECT_TRUE(r[6].startsWith(QStringLiteral("|STAMPA DI CONTROLLO. ")));
  EXPECT_TRUE(r[6].endsWith(QStringLiteral(" |")));
  EXPECT_TRUE(r[7].isEmpty());
  // A chosen school is named by its description.
  EXPECT_EQ(returns::m770::Testo_Scuola_Stampa(ambiente(), QStringLiteral("0002 - PLESSO"),
                                               QStringLiteral("SCUOLA PRIMARIA VIA ROMA")),
            QStringLiteral("SCUOLA PRIMARIA VIA ROMA"));
}

TEST_F(Stampa, RigheDiControlloDiOttantaCaratteri) {
  struct Caso {
    QString testo;
    QString attesa;
  };
  const QString lunga =
      QStringLiteral("Sez. 1. Il campo 19B (Inquadr./Comparto) rimosso per imponibile su 27 uguale a Zero.");
  // The result is 80 characters whatever comes in: an empty text gives 80 blanks, 16 characters
  // gain 64 blanks, and the 84 of the long text lose the final "ero.".
  const Caso casi[] = {
      {QString(), QString(80, QLatin1Char(' '))},
      {QStringLiteral("Sez. 2. Campo 16"),
       QStringLiteral("Sez. 2. Campo 16") + QString(64, QLatin1Char(' '))},
      {lunga,
       QStringLiteral("Sez. 1. Il campo 19B (Inquadr./Comparto) rimosso per imponibile su 27 uguale a Z")},
  };
  for (const Caso& c : casi) EXPECT_EQ(returns::m770::Riga_Controllo(c.testo), c.attesa);
}

TEST_F(Stampa, AnteprimaConIntestazioneAOgniFoglio) {
  ASSERT_TRUE(s.Apri_Dispositivo(1));
  // 15 x 4 = 60 lines: the first 14 employees fill the 56 body lines of sheet one exactly, and the
  // fifteenth goes whole to sheet two.
  dipendenti(15);
  s.Chiudi_dispositivo();
  const QList<QStringList> pagine = chiudiVideo();
  confrontaOro(QStringLiteral("controllo_video.txt"), unisci(pagine));
  // 66 lines a page, 56 of them for the body: 15 employees of four lines make two sheets.
  ASSERT_EQ(pagine.size(), 2);
  EXPECT_EQ(pagine[0].value(1).right(18), QStringLiteral("Foglio n. 0001 ==="));
  EXPECT_EQ(pagine[1].value(1).right(18), QStringLiteral("Foglio n. 0002 ==="));
  EXPECT_EQ(pagine[0].value(6), s.Righe_Intestazione[5]);
  int corpo = 0;
  // The heading takes rows 0 to 6, so the body starts at row 7. Empty rows at the foot of the
  // sheet are not counted. The preview fills each body line to 132 and closes it with a bar, which
  // the file output does not do.
  for (const QString& r : pagine[0].mid(7)) {
    if (r.isEmpty()) continue;
    ++corpo;
    EXPECT_EQ(r.size(), 132) << r.toStdString();
    EXPECT_TRUE(r.startsWith(QLatin1Char('|')) && r.endsWith(QLatin1Char('|'))) << r.toStdString();
  }
  EXPECT_EQ(corpo, 56);
  EXPECT_TRUE(pagine[0].value(7).startsWith(QStringLiteral(
      "|QUADRO <DATI PREV.LI E ASS.LI INPDAP>: DIPENDENTE RSSMRA80A01H501U ROSSI 1          MARIO")));
  // No end message for the preview.
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Stampa, FileDelimitatoSoloConLaRigaDeiTitoli) {
  const QString percorso = prova.cartella() + QStringLiteral("/controllo.txt");
  // The path is asked for while the device is being opened, so the answer has to be waiting
  // already.
  host().answerSaveFile(percorso);
  ASSERT_TRUE(s.Apri_Dispositivo(2));
  dipendenti(20);
  // The end message is raised by the closing call, hence the answer is queued just before it.
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  s.Chiudi_dispositivo();
  const QByteArray byte = leggiByte(percorso);
  confrontaOro(QStringLiteral("controllo_file.txt"), byte);
  const QList<QByteArray> righe = byte.split('\n');
  EXPECT_TRUE(righe.first().startsWith("|STAMPA DI CONTROLLO. "));
  EXPECT_FALSE(byte.contains("Foglio n."));
  // Lines go as built: the message lines keep their 80 characters after the separator.
  const QString messaggio = QStringLiteral("Sez. 1. Il campo 19A (Cassa Prev.le) è stato impostato a <7>.");
  // Row 0 holds the titles, row 1 the first employee, row 2 the first message: a bar, 61
  // characters and 19 blanks. Splitting at the line feed leaves the carriage return on the row.
  // Latin-1 keeps the accented letter to one byte.
  EXPECT_EQ(
      righe.value(2),
      (QLatin1Char('|') + messaggio + QString(80 - messaggio.size(), QLatin1Char(' '))).toLatin1() + "\r");
  const auto& fine = host().messages().back();
  EXPECT_EQ(fine.style, mb::Information);
  EXPECT_EQ(fine.title, kTitolo);
}

TEST_F(Stampa, NienteMessaggioFinaleSenzaDipendentiTrattati) {
  const QString percorso = prova.cartella() + QStringLiteral("/vuoto.txt");
  host().answerSaveFile(percorso);
  ASSERT_TRUE(s.Apri_Dispositivo(2));
  s.Chiudi_dispositivo();
  EXPECT_TRUE(host().messages().empty());
  // Opening and closing alone must leave no title row behind.
  EXPECT_EQ(leggiByte(percorso), QByteArray());
  // An empty preview opens no window.
  ASSERT_TRUE(s.Apri_Dispositivo(1));
  s.Chiudi_dispositivo();
  EXPECT_EQ(host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo")), nullptr);
}

// A cancelled file dialog makes the opening return false, and the caller must not go on to print.
TEST_F(Stampa, DialogoDelFileAnnullato) {
  host().answerSaveFile(std::nullopt);
  EXPECT_FALSE(s.Apri_Dispositivo(2));
}

TEST_F(Stampa, NumeroDelFoglio) {
  struct Caso {
    int prima;
    QString numero;
  };
  // The sheet number is npag + 1 in four digits: 11 gives 0012, while 9999 becomes 10000 and only
  // its last four digits, 0000, are shown.
  const Caso casi[] = {
      {0, QStringLiteral("0001")}, {11, QStringLiteral("0012")}, {9999, QStringLiteral("0000")}};
  for (const Caso& c : casi) {
    ASSERT_TRUE(s.Apri_Dispositivo(1));
    // Set after the opening and before the first line, because the heading of the sheet takes its
    // number from npag when it is written.
    s.npag = c.prima;
    QString riga = QStringLiteral("|riga");
    s.Stampa_Riga(riga);
    s.Chiudi_dispositivo();
    const QList<QStringList> pagine = chiudiVideo();
    ASSERT_EQ(pagine.size(), 1);
    EXPECT_EQ(pagine[0].value(1).right(18), QStringLiteral("Foglio n. ") + c.numero + QStringLiteral(" ==="));
  }
}

TEST_F(Stampa, RigaLungaIntera) {
  ASSERT_TRUE(s.Apri_Dispositivo(1));
  // 142 characters, ten more than the sheet's 132: the line must arrive neither cut nor wrapped,
  // and the caller's string must come back unchanged.
  QString riga = QLatin1Char('|') + QString(140, QLatin1Char('x')) + QLatin1Char('|');
  const QString attesa = riga;
  s.Stampa_Riga(riga);
  EXPECT_EQ(riga, attesa);
  s.Chiudi_dispositivo();
  const QList<QStringList> pagine = chiudiVideo();
  ASSERT_EQ(pagine.size(), 1);
  EXPECT_TRUE(pagine[0].contains(attesa));
}

TEST_F(Stampa, StampanteConSaltoPagina) {
  ASSERT_TRUE(s.Apri_Dispositivo(0));
  dipendenti(30);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  s.Chiudi_dispositivo();
  // The cast is unchecked, so it holds only as long as the test host supplies a RecordingPrinter.
  auto& stampante = static_cast<support::RecordingPrinter&>(host().printer());
  ASSERT_FALSE(stampante.documents().isEmpty());
  const auto& doc = stampante.documents().last();
  ASSERT_GE(doc.pages.size(), 2);
  // Each sheet begins with its heading; the first line of the run is the first rule.
  EXPECT_EQ(doc.texts(1).value(0), s.Righe_Intestazione[1]);
  EXPECT_TRUE(doc.texts(1).value(1).endsWith(QStringLiteral("Foglio n. 0001 ===")));
  EXPECT_TRUE(doc.texts(2).value(1).endsWith(QStringLiteral("Foglio n. 0002 ===")));
  // Pages are counted from 1 here, and npag is left at the number of the last sheet printed.
  EXPECT_EQ(s.npag, int(doc.pages.size()));
}

}  // namespace
