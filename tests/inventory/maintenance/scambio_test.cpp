// The exchange file, the export and the checks of the file before the export and the import.

#include "inventory/maintenance/importa.h"
#include "inventory/maintenance/scambio.h"
#include "prova_manutenzione.h"
#include "support/disco_pieno.h"
#include "support/oro_prova.h"

#include <QDir>
#include <QFile>

namespace {

using namespace prova_manutenzione;

// The positions of the 24 separators of a line, counted from 1.
const int posizioniSeparatori[] = {11,  14,  115, 117, 123, 134, 141, 146, 147, 158, 169, 270,
                                   279, 281, 292, 393, 396, 397, 408, 419, 430, 435, 440, 471};

// Opened without text mode, so "\r\n" and single-byte accents reach the test as they are on disk.
// A function that returns a value cannot use ASSERT: a file that does not open fails the test and
// reads as empty.
QByteArray leggi(const QString& file) {
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
  return f.readAll();
}

const QString cartellaOro = QStringLiteral(BRONDAL_TEST_DATA "/inventory/manutenzione");

// Replaces what the file held; an empty `dati` leaves a file of zero bytes, which the import check
// tells apart from a missing one.
void scrivi(const QString& file, const QByteArray& dati) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(dati);
}

// Indexes of `valori` start at 0. Field 2 begins at offset 14, right after the separator in
// position 14, and field 13 is the single character at offset 279, between the separators in
// positions 279 and 281.
TEST(RigaScambio, LarghezzeSeparatoriEValoriPuliti) {
  std::array<QString, Campi_Scambio> valori;
  valori[0] = QStringLiteral("12");
  valori[2] = QStringLiteral("Banco|doppio\r\nda aula");
  valori[13] = QStringLiteral("12");  // the category has room for one character
  int sostituiti = 0, troncati = 0;
  const QString riga = Riga_Scambio(valori, sostituiti, troncati);
  ASSERT_EQ(riga.size(), Lunghezza_Riga_Scambio);
  for (const int p : posizioniSeparatori) EXPECT_EQ(riga.at(p - 1), QLatin1Char('|')) << p;
  // Exactly the separators of the layout: a "|" left inside a value would shift the fields of
  // whoever splits the line.
  EXPECT_EQ(riga.count(QLatin1Char('|')), 24);
  // The "|" becomes "/", and "\r" and "\n" become one space each, so the text keeps its length of
  // 21 and three blanks of padding complete the 24 read here.
  EXPECT_EQ(riga.mid(14, 24), QStringLiteral("Banco/doppio  da aula   "));
  EXPECT_EQ(riga.mid(279, 1), QStringLiteral("1"));
  // Counts values, not characters: three characters were replaced in the description, yet it adds
  // 1.
  EXPECT_EQ(sostituiti, 1);
  EXPECT_EQ(troncati, 1);

  // A character beyond the first plane counts as one: each field keeps its width in characters.
  valori[13] = QStringLiteral("\U0001F600");
  // Riga_Scambio adds to the counters it is given, so the one checked below has to start again
  // from 0.
  troncati = 0;
  const QString coppia = Riga_Scambio(valori, sostituiti, troncati);
  // The emoji takes two UTF-16 units, which is what QString::size() counts; the field is still one
  // character wide, so the line grows by one unit and nothing is cut.
  EXPECT_EQ(coppia.size(), Lunghezza_Riga_Scambio + 1);
  EXPECT_EQ(coppia.mid(279, 3), QStringLiteral("\U0001F600|"));
  EXPECT_EQ(coppia.count(QLatin1Char('|')), 24);
  EXPECT_EQ(troncati, 0);

  // A line made again in the room of another is the same line; a "|" past the width still counts
  // the value as changed.
  QString stanza = coppia;
  // One character fits, so "5" stays and the "|" falls outside the field. It is counted both as a
  // replaced value and as a cut one.
  valori[13] = QStringLiteral("5|");
  sostituiti = troncati = 0;
  // `stanza` still holds the emoji line, one unit longer than the new one: leftovers of the old
  // content would show in the size or in the comparison below.
  Riga_Scambio(valori, sostituiti, troncati, stanza);
  EXPECT_EQ(stanza, Riga_Scambio(valori, sostituiti, troncati));
  EXPECT_EQ(stanza.size(), Lunghezza_Riga_Scambio);
  // The "|" read here is the separator in position 281, not the one in the value.
  EXPECT_EQ(stanza.mid(279, 2), QStringLiteral("5|"));
  EXPECT_EQ(stanza.mid(14, 24), QStringLiteral("Banco/doppio  da aula   "));
  // Two calls since the reset, the one into `stanza` and the one inside the comparison, each with
  // two changed values: the description and the category.
  EXPECT_EQ(sostituiti, 4);
  // One cut category for each of the same two calls.
  EXPECT_EQ(troncati, 2);
}

TEST(RigaScambio, Importi) {
  // At most two decimals, no trailing zeros, no exponent even for 1e15, and Null as an empty text.
  // The delicate cases are 1.005, whose double lies slightly below the decimal value and must
  // still give "1.01", and -0.001, which must give "0" and not "-0".
  const std::pair<QVariant, QString> casi[] = {{1234.5, QStringLiteral("1234.5")},
                                               {1000.0, QStringLiteral("1000")},
                                               {1234.567, QStringLiteral("1234.57")},
                                               {0.5, QStringLiteral("0.5")},
                                               {QVariant(), QString()},
                                               {-3.1, QStringLiteral("-3.1")},
                                               {12345678901.25, QStringLiteral("12345678901.25")},
                                               {0.05, QStringLiteral("0.05")},
                                               {1.005, QStringLiteral("1.01")},
                                               {-0.001, QStringLiteral("0")},
                                               {-1234.5, QStringLiteral("-1234.5")},
                                               {99.999, QStringLiteral("100")},
                                               {0.0, QStringLiteral("0")},
                                               {1e15, QStringLiteral("1000000000000000")}};
  for (const auto& [valore, atteso] : casi) EXPECT_EQ(Importo_Scambio(valore), atteso) << atteso.toStdString();
}

// Adds to the base fixture the choices for an export and an import and a small inventory to run
// them on. The tests take the default choices and change single fields, such as s.inventario or
// s.pilota.
class Scambio : public ProvaManutenzione {
 protected:
  QString cartella() { return prova.cartella(); }
  Selezioni_Esporta esportazione(const QString& scuola = Sc1) {
    return {scuola, QStringLiteral("01"), false, QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO"), {}};
  }
  Selezioni_Importa importazione(const QString& scuola, const QString& inventario,
                                 const QString& tracciato = QStringLiteral("2")) {
    Selezioni_Importa s;
    s.scuola = scuola;
    s.inventario = inventario;
    s.tracciato = tracciato;
    s.testoScuola = scuola + QStringLiteral(" - SM - Scuola - MEC");
    s.titolo = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
    return s;
  }
  // A small inventory: a chair with an article and a location, a bench without either, an item
  // passed to another inventory and an unload row, which are never exported.
  void inventario() {
    // The category is "3" and not the default "12" because its field holds one character: with
    // "12" the export would return a warning, and FileDiUnInventario expects none.
    articolo(9001, Sc1, QStringLiteral("A1"), QStringLiteral("Sedia imbottita"), QStringLiteral("I"), QStringLiteral("3"));
    // articolo() does not write the unit of measure, so it is added afterwards.
    esegui(QStringLiteral("UPDATE tb_mag_art SET fs_art_um = 'PZ' WHERE fn_art_id = 9001"));
    ubicazione(7, Sc1, QStringLiteral("Aula 3"));
    bene({.numero = 1, .articolo = 9001, .quantita = 3, .importo = 1234.5, .valatt = 1000.0, .iva = 20,
          .desc = QStringLiteral("Sedia con braccioli è comoda"), .ubicazione = 7});
    // Number 4 because the chair has quantity 3 and covers numbers 1 to 3.
    bene({.numero = 4, .articolo = QVariant(), .importo = 10.0, .valatt = 10.0, .desc = QStringLiteral("Banco")});
    bene({.numero = 5, .sn = QStringLiteral("S")});
    bene({.numero = 6, .carScar = QStringLiteral("U")});
    // Two columns that bene() leaves out. They come back in the golden line as "2015" and "77".
    esegui(QStringLiteral("UPDATE tb_mag_inv SET fs_inv_car_anno = '2015', fs_inv_nprec = '77' WHERE fs_inv_sc = ?"), {Sc1});
  }
};

TEST_F(Scambio, FileDiUnInventario) {
  inventario();
  const QString file = cartella() + QStringLiteral("/Inv_01.TXT");
  int prRiga = 0;
  QString avviso;
  Esporta_Inventario(ambiente(), esportazione(), file, prRiga, avviso);
  EXPECT_EQ(prRiga, 2);
  // An empty text means that no value had to be cut.
  EXPECT_EQ(avviso, QString());
  const QByteArray dati = leggi(file);
  const QList<QByteArray> righe = dati.split('\n');
  // Two lines give three pieces, because the last line also ends with "\r\n" and leaves an empty
  // piece after it.
  ASSERT_EQ(righe.size(), 3);
  EXPECT_TRUE(righe.last().isEmpty());
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(righe[i].endsWith('\r'));
    // Splitting at "\n" leaves the "\r" on the line, hence one byte more than its length.
    ASSERT_EQ(righe[i].size(), Lunghezza_Riga_Scambio + 1);
    for (const int p : posizioniSeparatori) EXPECT_EQ(righe[i].at(p - 1), '|') << i << " " << p;
  }
  // One byte for "è", as in Latin-1. In UTF-8 it would take two and push the following fields off
  // their positions.
  EXPECT_TRUE(dati.contains("Sedia con braccioli \xE8 comoda"));
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
  // The golden line, field by field.
  EXPECT_EQ(QString::fromLatin1(righe[0].left(Lunghezza_Riga_Scambio)).split(QLatin1Char('|')).mid(0, 24),
            (QStringList{QStringLiteral("1         "), QStringLiteral("01"),
                         QStringLiteral("Sedia con braccioli \u00e8 comoda").leftJustified(100), QStringLiteral("B"),
                         QStringLiteral("3    "), QStringLiteral("1234.5    "), QStringLiteral("77    "),
                         QStringLiteral("7   "), QString(), QStringLiteral("10/03/2015"), QStringLiteral("9001      "),
                         QString(100, QLatin1Char(' ')), QStringLiteral("PZ      "), QStringLiteral("3"),
                         QStringLiteral("A1        "), QStringLiteral("Sedia imbottita").leftJustified(100),
                         QStringLiteral("  "), QString(), QStringLiteral("3         "), QStringLiteral("20        "),
                         QStringLiteral("1000      "), QStringLiteral("2015"), QStringLiteral("7   "),
                         QStringLiteral("Aula 3").leftJustified(30)}));
  // The bench has no location: its id at offsets 141 to 144 and its description at 440 to 469 must
  // be blanks, not a 0 or a shorter line.
  EXPECT_EQ(QString::fromLatin1(righe[1].mid(141, 4)), QStringLiteral("    "));
  EXPECT_EQ(QString::fromLatin1(righe[1].mid(440, 30)), QString(30, QLatin1Char(' ')));
}

TEST_F(Scambio, UnaBarraNellaDescrizioneEUnaCategoriaTagliata) {
  articolo(9001, Sc1, QStringLiteral("A1"), QStringLiteral("Sedia"), QStringLiteral("I"), QStringLiteral("12"));
  bene({.numero = 3, .articolo = 9001, .desc = QStringLiteral("Sedia|rossa")});
  bene({.numero = 8, .articolo = 9001, .desc = QStringLiteral("Sedia blu")});
  const QString file = cartella() + QStringLiteral("/barra.txt");
  int prRiga = 0;
  QString avviso;
  Esporta_Inventario(ambiente(), esportazione(), file, prRiga, avviso);
  EXPECT_EQ(prRiga, 2);
  // Both items carry the article with category "12", so both count, and the first is the one with
  // the lower number. The "|" turned into "/" in item 3 is not part of the warning.
  EXPECT_EQ(avviso, QStringLiteral("Attenzione: in 2 beni alcuni valori sono stati troncati alla larghezza del "
                                   "tracciato (primo bene n. 3)."));
  const QByteArray dati = leggi(file);
  EXPECT_EQ(dati.mid(14, 11), QByteArray("Sedia/rossa"));
  // Category "12" cut to "1", followed by its separator.
  EXPECT_EQ(dati.mid(279, 2), QByteArray("1|"));
  support::confrontaOroRighe(cartellaOro, QStringLiteral("scambio_barra.txt"), dati);
}

TEST_F(Scambio, InventarioVuotoLasciaUnFileVuoto) {
  const QString file = cartella() + QStringLiteral("/vuoto.txt");
  // Starts from 5 to show that the export sets the count itself even when there is nothing to
  // write.
  int prRiga = 5;
  QString avviso;
  Esporta_Inventario(ambiente(), esportazione(), file, prRiga, avviso);
  EXPECT_EQ(prRiga, 0);
  // Checked apart from the size, since leggi gives no bytes for a missing file too. An export of
  // nothing still creates the file, and Verifica_Esistenza_file refuses such a file for an import.
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(leggi(file).size(), 0);
}

TEST_F(Scambio, EsportazioneAnnullataLasciaLaDestinazioneComEra) {
  inventario();
  // A folder where the file should be: the file cannot take its place.
  const QString file = cartella() + QStringLiteral("/occupato");
  QDir().mkpath(file);
  // The answer is queued before the call because the message comes up while Esporta_Inventario is
  // running.
  host().answerMessage(mb::Cancel, QStringLiteral("protetto"));
  int prRiga = 0;
  QString avviso;
  Esporta_Inventario(ambiente(), esportazione(), file, prRiga, avviso);
  // After a cancel the count is 0, although the inventory has two items to export.
  EXPECT_EQ(prRiga, 0);
  EXPECT_TRUE(QFileInfo(file).isDir());
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
}

// The lines go to the disk a block at a time while the inventory is read: a disk that fills in
// the middle is told once; "Riprova" gives every item once and in order, "Annulla" leaves the file
// that was there and no temporary.
TEST_F(Scambio, DiscoPienoAMetaDellEsportazione) {
  constexpr int kBeni = 600;
  for (int n = 1; n <= kBeni; ++n)
    bene({.numero = n, .articolo = QVariant(), .desc = QStringLiteral("Bene %1").arg(n)});
  const QString file = cartella() + QStringLiteral("/Inv_01.TXT");
  // What one item takes on disk: the line and its "\r\n".
  constexpr qsizetype kRiga = Lunghezza_Riga_Scambio + 2;
  {
    // Room for 400 whole lines and 100 bytes of the next, so the space ends inside a line and the
    // retry has to resume without a broken or repeated piece. The inner block ends the life of
    // `disco` before the checks on the result.
    support::DiscoPieno disco(rlim_t(kRiga * 400 + 100));
    // The callback makes room while the message is being answered, so that the retry finds space.
    // Without it the disk would still be full.
    host().answerMessage(mb::Retry, QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A"),
                         [&] { disco.libera(); });
    int prRiga = 0;
    QString avviso;
    Esporta_Inventario(ambiente(), esportazione(), file, prRiga, avviso);
    // Each item counts once, also those whose lines were written again after the retry.
    EXPECT_EQ(prRiga, kBeni);
  }
  ASSERT_EQ(host().messages().size(), 1u);
  const QByteArray dati = leggi(file);
  ASSERT_EQ(dati.size(), kRiga * kBeni);
  // Line n must begin with number n: a block lost or written twice would shift the lines after it,
  // even if the total size happened to match.
  for (int n = 1; n <= kBeni; ++n)
    ASSERT_EQ(dati.mid((n - 1) * kRiga, 10).trimmed(), QByteArray::number(n)) << n;
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));

  // Changes the data so that a second export would write different bytes. With the same
  // descriptions, a destination partly overwritten could not be told from one left alone.
  esegui(QStringLiteral("UPDATE tb_mag_inv SET fs_inv_desc = 'Cambiato'"));
  {
    // This time nothing frees the space, and the answer is to give up.
    support::DiscoPieno disco(rlim_t(kRiga * 300));
    host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
    int prRiga = 0;
    QString avviso;
    Esporta_Inventario(ambiente(), esportazione(), file, prRiga, avviso);
    EXPECT_EQ(prRiga, 0);
  }
  // The host keeps the messages of the whole test: one from the first export and one from this.
  EXPECT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(leggi(file), dati);
  // The wildcard finds a temporary left beside the file whatever is added to its name.
  EXPECT_EQ(QDir(cartella()).entryList({QStringLiteral("Inv_01*")}, QDir::Files), QStringList{QStringLiteral("Inv_01.TXT")});
}

TEST_F(Scambio, EsportazioneGuidata) {
  inventario();
  const QString file = cartella() + QStringLiteral("/guidata.txt");
  Selezioni_Esporta s = esportazione();
  s.pilota = true;
  // The question shows the description and category of the article, not those of the item, which
  // here is "Sedia con braccioli è comoda". Item 4 has no article, so both stay empty in the next
  // question.
  host().answerMessage(
      mb::No, QStringLiteral("Esporti il bene seguente:<Inv.n. ( 1) - Sedia imbottita - Categ. (3)> ?:\n\r"));
  host().answerMessage(mb::Yes, QStringLiteral("<Inv.n. ( 4) -  - Categ. ()>"));
  int prRiga = 0;
  QString avviso;
  Esporta_Inventario(ambiente(), s, file, prRiga, avviso);
  // Just the item answered with Yes is counted and written.
  EXPECT_EQ(prRiga, 1);
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Generazione Pilotata"));
  EXPECT_TRUE(leggi(file).startsWith("4         |"));
}

TEST_F(Scambio, ControlliDelFile) {
  const QString titolo = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  const QString esistente = cartella() + QStringLiteral("/due.txt");
  scrivi(esistente, "riga\r\n");
  const QString nuovo = cartella() + QStringLiteral("/nuovo.txt");
  // `fine` is the outcome: 1 tells the caller to stop, 0 to go on.
  int fine = 0;
  Verifica_Esistenza_file(ambiente(), true, nuovo, titolo, fine);
  EXPECT_EQ(fine, 0);
  // The check does not create the file; that is left to the export.
  EXPECT_FALSE(QFile::exists(nuovo));
  host().answerMessage(mb::No, QStringLiteral("Il file <") + esistente + QStringLiteral("> già esiste.\r\nVuoi Sovrascriverlo ?"));
  Verifica_Esistenza_file(ambiente(), true, esistente, titolo, fine);
  EXPECT_EQ(fine, 1);
  // Back to 0 after the refusal above, so that the value read next belongs to this call.
  fine = 0;
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Sovrascriverlo"));
  Verifica_Esistenza_file(ambiente(), true, esistente, titolo, fine);
  EXPECT_EQ(fine, 0);
  // Agreeing to overwrite changes nothing yet: the old content is still there after the check.
  EXPECT_EQ(leggi(esistente), QByteArray("riga\r\n"));
  // The question about overwriting has a title of its own, not the `titolo` passed in, which the
  // refusals below use.
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Esportazione Inventario"));
  // The import: one line is enough; a missing or empty file is refused.
  Verifica_Esistenza_file(ambiente(), false, esistente, titolo, fine);
  EXPECT_EQ(fine, 0);
  struct Caso {
    QString file;
    QString testo;
  };
  const QString vuoto = cartella() + QStringLiteral("/vuoto.txt");
  scrivi(vuoto, QByteArray());
  const QString senzaCartella = cartella() + QStringLiteral("/manca/f.txt");
  // The texts for a missing and for an empty file differ just in the capital of "Archivio", so
  // each case proves which of the two checks answered.
  const Caso casi[] = {
      {cartella() + QStringLiteral("/manca.txt"),
       QStringLiteral("Non esiste l'Archivio Inventario ") + cartella() + QStringLiteral("/manca.txt. Impossibile proseguire")},
      {vuoto, QStringLiteral("Non esiste l'archivio Inventario ") + vuoto + QStringLiteral(". Impossibile proseguire")},
      {senzaCartella, QStringLiteral("Il percorso del file <") + senzaCartella + QStringLiteral("> non esiste. Impossibile proseguire")},
  };
  for (const Caso& c : casi) {
    fine = 0;
    host().answerMessage(mb::Ok, c.testo);
    Verifica_Esistenza_file(ambiente(), false, c.file, titolo, fine);
    EXPECT_EQ(fine, 1) << c.file.toStdString();
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, titolo);
  }
  // A folder that does not exist stops the export too, although a file that does not exist yet is
  // fine for it.
  fine = 0;
  host().answerMessage(mb::Ok, QStringLiteral("Il percorso del file"));
  Verifica_Esistenza_file(ambiente(), true, senzaCartella, titolo, fine);
  EXPECT_EQ(fine, 1);
}

// Export, import into an empty inventory, export again.
TEST_F(Scambio, AndataERitorno) {
  inventario();
  const QString primo = cartella() + QStringLiteral("/primo.txt");
  int prRiga = 0;
  QString avviso;
  Esporta_Inventario(ambiente(), esportazione(), primo, prRiga, avviso);
  // `uguali` lists the fields, counted from 1, that must survive the round trip. In the same
  // school the comparison skips 2, which holds the inventory code and goes from "01" to "03", and
  // also 7, 20 and 21. In another school it covers the texts of article and location (13 to 16 and
  // 24), not their ids in 8, 11 and 23.
  const struct {
    QString scuola;
    QList<int> uguali;
  } casi[] = {{Sc1, {1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24}},
              {Sc2, {13, 14, 15, 16, 24}}};
  for (const auto& caso : casi) {
    long ultimo = 0;
    ASSERT_TRUE(Importa_Inventario(ambiente(), importazione(caso.scuola, QStringLiteral("03")), primo, ultimo, prRiga));
    EXPECT_EQ(prRiga, 2) << caso.scuola.toStdString();
    // The highest number loaded, not the count of items: the file holds numbers 1 and 4. The
    // counter of the new inventory must agree with it.
    EXPECT_EQ(ultimo, 4);
    EXPECT_EQ(contatoreDi(caso.scuola, QStringLiteral("tb_mag_inv_03")).toLongLong(), 4);
    const QString secondo = cartella() + QStringLiteral("/secondo") + caso.scuola + QStringLiteral(".txt");
    Selezioni_Esporta s = esportazione(caso.scuola);
    s.inventario = QStringLiteral("03");
    Esporta_Inventario(ambiente(), s, secondo, prRiga, avviso);
    EXPECT_EQ(prRiga, 2);
    const QList<QByteArray> a = leggi(primo).split('\n'), b = leggi(secondo).split('\n');
    ASSERT_EQ(a.size(), b.size());
    // Stops before the last piece, the empty one after the final line end.
    for (qsizetype i = 0; i + 1 < a.size(); ++i) {
      const QList<QByteArray> fa = a[i].split('|'), fb = b[i].split('|');
      for (const int n : caso.uguali) EXPECT_EQ(fa[n - 1], fb[n - 1]) << caso.scuola.toStdString() << " riga " << i << " campo " << n;
    }
  }
  EXPECT_TRUE(host().messageTexts().isEmpty());
}

// The exchange file of an inventory of the demo, byte for byte: a "|" inside a description, a
// category of two characters and an amount wider than its field cut, an item without date or
// amount, one of 130 characters, an "è" as one byte.
using ScambioDemo = ProvaDemoManutenzione;

TEST_F(ScambioDemo, FileDellInventarioDellaSecondaScuola) {
  const QString file = prova.cartella() + QStringLiteral("/Inv_01.TXT");
  int prRiga = 0;
  QString avviso;
  Esporta_Inventario(ambiente(),
                     {QStringLiteral("0002"), QStringLiteral("02"), false, QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO"), {}},
                     file, prRiga, avviso);
  // The expected count comes from the table, so cases added to the demo do not change this check,
  // though they do change the golden file.
  const int beni = inGiacenza(QStringLiteral("0002"), QStringLiteral("02"));
  EXPECT_EQ(prRiga, beni);
  const QByteArray dati = leggi(file);
  const QList<QByteArray> righe = dati.split('\n');
  ASSERT_EQ(righe.size(), beni + 1);
  for (qsizetype i = 0; i + 1 < righe.size(); ++i) {
    ASSERT_EQ(righe[i].size(), Lunghezza_Riga_Scambio + 1) << i;
    EXPECT_TRUE(righe[i].endsWith('\r')) << i;
    for (const int p : posizioniSeparatori) EXPECT_EQ(righe[i].at(p - 1), '|') << i << " " << p;
  }
  EXPECT_TRUE(dati.contains("Toner senza importo (\xE8 in prova)"));
  EXPECT_TRUE(dati.contains("Pianoforte/digitale dell'aula di musica"));
  // Just the opening of the warning, because the number of items in it depends on the demo.
  EXPECT_TRUE(avviso.startsWith(QStringLiteral("Attenzione: in"))) << avviso.toStdString();
  support::confrontaOroRighe(cartellaOro, QStringLiteral("scambio_demo.txt"), dati);
}

// The exchange file of the demo read back into the empty inventory 02 of the third school: every
// item loaded with its number, and exported again the articles and locations are those of the file,
// matched or created in that school.
TEST_F(ScambioDemo, IlFileDellaDemoInUnAltraScuola) {
  // Reads the golden file and not one exported on the spot, so this test does not depend on the
  // export test having run.
  const QString oro = cartellaOro + QStringLiteral("/scambio_demo.txt");
  Selezioni_Importa s;
  s.scuola = QStringLiteral("0003");
  s.inventario = QStringLiteral("02");
  s.tracciato = QStringLiteral("2");
  s.testoScuola = QStringLiteral("0003 - EE - Scuola Tre - MEC3");
  s.titolo = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  long ultimo = 0;
  int prRiga = 0;
  ASSERT_TRUE(Importa_Inventario(ambiente(), s, oro, ultimo, prRiga));
  EXPECT_EQ(host().messageTexts(), QStringList());
  const QList<QByteArray> attese = leggi(oro).split('\n');
  // One less than the pieces, because of the empty one after the last line end.
  EXPECT_EQ(prRiga, attese.size() - 1);
  // The highest number is looked up in the source, inventory 02 of school "0002", and not in the
  // rows just loaded, which would only confirm themselves.
  EXPECT_EQ(ultimo, valore(QStringLiteral("SELECT MAX(fn_inv_num) FROM tb_mag_inv WHERE fs_inv_sc = '0002' AND "
                                          "fs_inv_quale = '02' AND fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N'"))
                        .toLongLong());
  const QString file = prova.cartella() + QStringLiteral("/ritorno.txt");
  QString avviso;
  Esporta_Inventario(ambiente(), {s.scuola, s.inventario, false, s.titolo, {}}, file, prRiga, avviso);
  const QList<QByteArray> lette = leggi(file).split('\n');
  ASSERT_EQ(lette.size(), attese.size());
  for (qsizetype i = 0; i + 1 < attese.size(); ++i) {
    const QList<QByteArray> fa = attese[i].split('|'), fb = lette[i].split('|');
    // Number and description of the item, then the texts of article and location. Ids are not
    // compared, since the third school may have its own.
    for (const int n : {1, 3, 13, 14, 15, 16, 24}) EXPECT_EQ(fa[n - 1], fb[n - 1]) << "riga " << i + 1 << " campo " << n;
  }
}

}  // namespace
