/*
 * Checks how the payroll print window lays out its lines on the preview and in a text file: page
 * breaks, page numbers, repeated headings, totals-only mode and padding. A test picks an output,
 * fills the heading, opens the device, sends rows through Stampa_Riga and closes the device.
 * Preview tests then read the pages back from the open form, while the file test reads the file
 * from disk. The heading must be filled before the device is opened, because its column rule gives
 * the width.
 */
#include "../prova_stipendi.h"

#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "platform/text/codec.h"

#include <QFile>

namespace prova_stipendi {

class PaginaStipendi : public ProvaStipendi {
 protected:
  // A heading of seven lines over two columns of 10 and 5 characters.
  static void intestazione(QVSTSTST& f) {
    auto& h = f.Intestazione;
    // The break string goes in front of the column lines only for the printer; preview and file
    // get them bare.
    const QString b = f.Su_Stampante() ? f.Br : QString();
    h = {};
    output::Righe_Scuola(h, 132, QStringLiteral("SCUOLA"));
    h[4] = QStringLiteral("TITOLO");
    h[5] = b + QStringLiteral("----------|-----|");
    h[6] = b + QStringLiteral("Colonna A |Col B|");
    h[7] = b + QStringLiteral("          |     |");
    h[8] = h[7];
  }

  // Opens the device of the window's output choice as the run does.
  void apriDispositivo(QVSTSTST& f) {
    output::Stato_Dispositivo& d = output::dispositivo(ambiente());
    // 1 is the printer, 2 the preview and 3, when neither of the first two is chosen, the file.
    d.Tipo_Dispositivo = f.dstampa(0).value() ? 1 : f.dstampa(1).value() ? 2 : 3;
    d.Separatore = f.Br;
    int risposta = 0;
    // The width comes from the column rule: 10 + 1 + 5 + 1 = 17 characters without a prefix.
    ASSERT_EQ(output::Init_Dispositivo(ambiente(), int(f.Intestazione[5].size()), risposta,
                                       {QStringLiteral("Stampa_Stipendi_20250115.txt"), f.caption()}),
              0);
    f.npag = 0;
    f.Cr = 0;
    f.Primst = 0;
  }

  // The preview's records, page by page, trailing blanks dropped; the preview is closed.
  QList<QStringList> pagineVideo() {
    QList<QStringList> pagine;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    // Without a preview form the list is empty, so a caller's check on the page count fails before
    // any page is indexed.
    if (video == nullptr) return pagine;
    // Preview pages count from 1, the returned list from 0: page 2 is pagine.at(1).
    for (int p = 1; p <= video->Numero_Pagine(); ++p) {
      QStringList righe;
      for (QString r : video->Righe_Pagina(p)) {
        while (r.endsWith(QLatin1Char(' '))) r.chop(1);
        righe << r;
      }
      pagine << righe;
    }
    host().closeForm(*video);
    return pagine;
  }

  // Fills the first column exactly: riga(1) is "R000000001|", ten characters and the separator.
  static QString riga(int n) { return QStringLiteral("R%1|").arg(n, 9, 10, QLatin1Char('0')); }
};

TEST_F(PaginaStipendi, CinquantacinqueRigheSuUnaPaginaDiSessantasei) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.dstampa(1).click());
  intestazione(f);
  apriDispositivo(f);
  // One row more than a page holds, so that row 56 has to open page 2.
  for (int n = 1; n <= 56; ++n) {
    QString r = riga(n);
    f.Stampa_Riga(r);
    // Stampa_Riga changes its argument, padding it to 132 characters with a closing bar, so each
    // turn builds a new string.
    EXPECT_EQ(r.size(), 132);
    EXPECT_TRUE(r.endsWith(QLatin1Char('|')));
  }
  f.Chiudi_dispositivo();
  const QList<QStringList> pagine = pagineVideo();
  ASSERT_EQ(pagine.size(), 2);
  const QStringList& p1 = pagine.at(0);
  // 8 heading lines, 55 rows at indexes 8 to 62, and 3 lines left over make 66.
  ASSERT_EQ(p1.size(), 66);
  EXPECT_EQ(p1.at(0), QString(132, QLatin1Char('=')));
  EXPECT_TRUE(p1.at(1).endsWith(QStringLiteral("Foglio n. 0001 ===")));
  EXPECT_EQ(p1.at(3), QStringLiteral("TITOLO"));
  EXPECT_EQ(p1.at(4), QStringLiteral("----------|-----|"));
  // The rule printed under the captions again closes the heading, so rows start at index 8.
  EXPECT_EQ(p1.at(7), QStringLiteral("----------|-----|"));
  EXPECT_TRUE(p1.at(8).startsWith(riga(1)));
  EXPECT_TRUE(p1.at(62).startsWith(riga(55)));
  EXPECT_TRUE(p1.at(63).isEmpty());
  EXPECT_TRUE(pagine.at(1).at(1).endsWith(QStringLiteral("Foglio n. 0002 ===")));
  EXPECT_TRUE(pagine.at(1).at(8).startsWith(riga(56)));
  EXPECT_EQ(f.npag, 2);
}

TEST_F(PaginaStipendi, SoloTotaliInTabellaLaPaginaDeiTotaliHaIlSuoNumeroVero) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.dstampa(1).click());
  ASSERT_TRUE(f.Solo_Totali.click());
  intestazione(f);
  apriDispositivo(f);
  // If printed, 120 rows would need three pages of 55; held back, they must leave the page number
  // at 1.
  for (int n = 1; n <= 120; ++n) {
    QString r = riga(n);
    f.Stampa_Riga(r);
  }
  EXPECT_EQ(f.npag, 1);
  f.Totali_In_Corso = true;
  QString totale = QStringLiteral("TOTALE    |");
  f.Stampa_Riga(totale);
  f.Totali_In_Corso = false;
  // The closing line does not pass in this mode.
  f.Stampa_Fine_Pagina();
  f.Chiudi_dispositivo();
  const QList<QStringList> pagine = pagineVideo();
  ASSERT_EQ(pagine.size(), 2);
  // Page 1 carries its heading and nothing below it.
  EXPECT_EQ(pagine.at(0).mid(8).join(QString()).trimmed(), QString());
  EXPECT_TRUE(pagine.at(1).at(1).endsWith(QStringLiteral("Foglio n. 0002 ===")));
  EXPECT_TRUE(pagine.at(1).at(8).startsWith(QStringLiteral("TOTALE    |")));
  EXPECT_EQ(pagine.at(1).mid(9).join(QString()).trimmed(), QString());
}

TEST_F(PaginaStipendi, SoloTotaliNelRegistroOgniDipendenteRiapreColTitolo) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.dstampa(1).click());
  ASSERT_TRUE(f.Tipo_Reg(1).click());
  ASSERT_TRUE(f.Solo_Totali.click());
  intestazione(f);
  apriDispositivo(f);
  for (const char* nome : {"ROSSI", "BIANCHI"}) {
    f.Intestazione[4] = QStringLiteral("REGISTRO Sig.: ") + QString::fromLatin1(nome);
    // Zeroing the line counter makes the next row bring out the heading again, even though the row
    // itself is held back.
    f.Cr = 0;
    QString r = riga(1);
    f.Stampa_Riga(r);
  }
  f.Chiudi_dispositivo();
  const QList<QStringList> pagine = pagineVideo();
  ASSERT_EQ(pagine.size(), 1);
  EXPECT_EQ(pagine.at(0).at(3), QStringLiteral("REGISTRO Sig.: ROSSI"));
  // The second heading follows the first on the same page, starting from its title without the
  // school lines.
  EXPECT_EQ(pagine.at(0).at(8), QStringLiteral("REGISTRO Sig.: BIANCHI"));
  EXPECT_EQ(f.Cr, output::dispositivo(ambiente()).Righe_Pagina - 2);
}

TEST_F(PaginaStipendi, IlFileHaLaRigaDelleDidascalieUnaVoltaESenzaRiempimento) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("124")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  intestazione(f);
  const QString percorso = prova.cartella() + QStringLiteral("/stipendi.txt");
  // The path is scripted before the device opens, as the closing message is before it closes.
  host().answerSaveFile(percorso);
  apriDispositivo(f);
  for (int n = 1; n <= 70; ++n) {
    QString r = riga(n);
    f.Stampa_Riga(r);
  }
  f.PrRiga = 70;
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  f.Chiudi_dispositivo();
  QFile file(percorso);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList righe = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
  // One caption line, 70 rows and the empty piece after the last line break: 72. More than 55 rows
  // are sent to show that no heading returns.
  ASSERT_EQ(righe.size(), 72);
  EXPECT_EQ(righe.at(0), QStringLiteral("Colonna A |Col B|"));
  // Compared whole, unlike the preview rows, so any padding would fail here.
  EXPECT_EQ(righe.at(1), riga(1));
  EXPECT_EQ(righe.at(70), riga(70));
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_EQ(host().beeps(), 1);
}

}  // namespace prova_stipendi
