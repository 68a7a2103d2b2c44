#include "../prova_staff.h"

#include "support/cartella_openpyxl.h"

#include <QFileInfo>

namespace prova_staff {

namespace {

namespace mb = platform::mb;

voved::OpzioniDemo conNomiOltreWindows1252() {
  voved::OpzioniDemo o;
  o.nomiOltreWindows1252 = true;
  return o;
}

// The columns of the print below, in their order: Prog, Cognome, Nome, Codice Fiscale, Data di
// Nascita, Cap R, Telefono Residenza, ABI, CAB.
const QString kDefinizione = QStringLiteral("|Cartella|00030406091316|||0506||0|0|");

}  // namespace

// The staff print to "File Excel" on the demo, as the office opens it.
class CartellaStaff : public ProvaStaff {
 protected:
  CartellaStaff() : ProvaStaff(conNomiOltreWindows1252()) {}

  // Runs the print of kDefinizione on every employee with the separator `codice` to `file`.
  void stampa(const QString& file, const QString& codice = {}) {
    platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Selezioni_Dipendenti,
                               QStringLiteral("Selezione000"), kDefinizione);
    QVDISTDI& f = apri();
    imposta(f, QStringLiteral("9999"));
    ASSERT_TRUE(f.dstampa(2).click());
    if (!codice.isEmpty()) {
      ASSERT_TRUE(f.Sep_Campo.focus());
      ASSERT_TRUE(f.Sep_Campo.edit(codice));
      ASSERT_TRUE(f.Intesta_Stampa.focus());
    }
    host().answerSaveFile(file);
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    ASSERT_TRUE(f.CmdOk.click());
  }
};

TEST_F(CartellaStaff, EveryDateTheWholeTaxCodeEveryLetterAndCodesAsText) {
  const QString xlsx = prova.cartella() + QStringLiteral("/personale.xlsx");
  stampa(xlsx);
  QString errore;
  const std::optional<support::Foglio_Openpyxl> f = support::leggiConOpenpyxl(xlsx, &errore);
  ASSERT_TRUE(f) << "python3-openpyxl: " << errore.toStdString();

  // One row of titles, then one row per employee.
  EXPECT_EQ(f->cella(1, 1)->valore, QStringLiteral("Prog"));
  EXPECT_EQ(f->cella(1, 2)->valore, QStringLiteral("Cognome"));
  EXPECT_EQ(f->cella(1, 4)->valore, QStringLiteral("Codice Fiscale"));
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(f->cella(1, c)->tipo, QLatin1Char('s')) << c;
  const int dipendenti = int(f->righe.size()) - 1;
  ASSERT_GT(dipendenti, 40);
  EXPECT_EQ(f->righe.lastKey(), dipendenti + 1);

  // The demo's name as stored.
  int stefanescu = 0;
  for (int r = 2; r <= dipendenti + 1; ++r)
    if (f->cella(r, 2) && f->cella(r, 2)->valore == QStringLiteral("ȘTEFĂNESCU")) stefanescu = r;
  ASSERT_GT(stefanescu, 0);
  EXPECT_EQ(f->cella(stefanescu, 3)->valore, QStringLiteral("ȘTEFANIA"));

  // Each column of one kind in every row: the count a number, the birth date a date, the rest text.
  const QList<QChar> tipi = {QLatin1Char('n'), QLatin1Char('s'), QLatin1Char('s'),
                             QLatin1Char('s'), QLatin1Char('d'), QLatin1Char('s'),
                             QLatin1Char('s'), QLatin1Char('s'), QLatin1Char('s')};
  for (int c = 1; c <= tipi.size(); ++c)
    EXPECT_EQ(f->tipi(c), QSet<QChar>{tipi.at(c - 1)}) << "colonna " << c;
  int conZero = 0;
  for (int r = 2; r <= dipendenti + 1; ++r) {
    ASSERT_NE(f->cella(r, 4), nullptr) << r;
    EXPECT_EQ(f->cella(r, 4)->valore.size(), 16) << r;
    EXPECT_EQ(f->cella(r, 5)->formato, QStringLiteral("dd/mm/yyyy")) << r;
    for (const int c : {6, 8, 9})
      if (const support::Cella_Openpyxl* codice = f->cella(r, c)) {
        EXPECT_EQ(codice->valore.size(), 5) << r << " " << c;
        conZero += codice->valore.startsWith(QLatin1Char('0'));
      }
  }
  EXPECT_GT(conZero, 0);

  // Wide enough for a date and for the whole tax code, as the print lays them out.
  for (int c = 1; c <= 9; ++c) ASSERT_TRUE(f->larghezze.contains(c)) << c;
  EXPECT_GE(f->larghezze.value(4), 17);
  EXPECT_GE(f->larghezze.value(5), 10);
  EXPECT_GE(f->larghezze.value(2), 30);
}

// The delimited text file of the same print stays in Windows-1252: what it cannot hold is "?".
TEST_F(CartellaStaff, TheDelimitedFileStaysWindows1252) {
  const QString txt = prova.cartella() + QStringLiteral("/personale.txt");
  stampa(txt, QStringLiteral("59"));
  QFile in(txt);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray byte = in.readAll();
  EXPECT_TRUE(byte.contains(";?TEF?NESCU ")) << byte.left(400).constData();
  EXPECT_FALSE(byte.contains(QString(QChar(0x0218)).toUtf8()));
}

// The same print on the screen keeps every letter as stored, as its PDF does.
TEST_F(CartellaStaff, ThePreviewShowsEveryLetterAsStored) {
  platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Selezioni_Dipendenti,
                             QStringLiteral("Selezione000"), kDefinizione);
  QVDISTDI& f = apri();
  imposta(f, QStringLiteral("9999"));
  const QStringList video = stampaVideo(f);
  ASSERT_FALSE(video.isEmpty());
  const QStringList stefanescu = video.filter(QStringLiteral("ȘTEFĂNESCU"));
  ASSERT_EQ(stefanescu.size(), 1) << video.join(QLatin1Char('\n')).left(2000).toStdString();
  EXPECT_TRUE(stefanescu.first().contains(QStringLiteral("ȘTEFANIA")));
  EXPECT_TRUE(video.filter(QStringLiteral("?TEF")).isEmpty());
}

}  // namespace prova_staff
