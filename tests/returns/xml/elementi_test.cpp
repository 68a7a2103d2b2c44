// The element vocabulary and the XML line builder of the monthly returns.

#include "returns/monthly/elementi_xml.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace returns::monthly;

// BRONDAL_TEST_DATA has to be a string literal, because it is joined to the rest of the path at
// compile time. The tests that use this path read the delivered file in place, never a copy in the
// trial folder.
QString fileConsegnato() {
  return QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt");
}

// The texts are plain char literals that the test decodes as Latin-1, one character per byte. An
// accented letter typed here in UTF-8 would become two characters.
struct CasoRiga {
  int tabella;
  const char* codice;
  int tipo;
  int livello;
  const char* valore;
  const char* attesa;
};

class CreaRigaEmens : public ::testing::TestWithParam<CasoRiga> {};

TEST_P(CreaRigaEmens, Riga) {
  Vocabolario_Emens v;
  // Code 022 has a different name in each section, so a lookup in the wrong section shows up as
  // Beta in place of Alfa.
  v.Imposta(Tabella_Emens, QStringLiteral("022"), QStringLiteral("Alfa"));
  v.Imposta(Tabella_Emens, QStringLiteral("148"), QStringLiteral("Pos"));
  // A code set with an empty name must behave like one never set: the 099 row expects the same
  // empty line as the 055 rows.
  v.Imposta(Tabella_Emens, QStringLiteral("099"), QString());
  v.Imposta(Tabella_Dma, QStringLiteral("022"), QStringLiteral("Beta"));
  const CasoRiga& c = GetParam();
  // The line starts with text in it, so a builder that appended, or returned early without
  // clearing, would fail even the rows that expect an empty line.
  QString riga = QStringLiteral("resto di prima");
  // FP is handed to every row but may appear only in the Composizione one; the other kinds must
  // ignore it.
  Crea_Riga_Emens(v, c.tabella, QString::fromLatin1(c.codice), c.tipo, c.livello,
                  QString::fromLatin1(c.valore), riga, QStringLiteral("FP"));
  EXPECT_EQ(riga, QString::fromLatin1(c.attesa));
}

// The fourth field is the number of leading tabs, so level 4 with ABC gives four tabs and then
// <Alfa>ABC</Alfa>. Some rows pass a value their kind must not use: the opening tag drops ABC, and
// the Tipo row writes 1 although it is given x.
INSTANTIATE_TEST_SUITE_P(
    Tipi, CreaRigaEmens,
    ::testing::Values(
        CasoRiga{Tabella_Emens, "022", Tag_Valore, 4, "ABC", "\t\t\t\t<Alfa>ABC</Alfa>"},
        CasoRiga{Tabella_Emens, "022", Tag_Apertura, 0, "ABC", "<Alfa>"},
        CasoRiga{Tabella_Emens, "022", Tag_Chiusura, 1, "", "\t</Alfa>"},
        CasoRiga{Tabella_Emens, "022", Tag_Elimina, 2, "", "\t\t<Alfa Elimina=\"S\">"},
        CasoRiga{Tabella_Emens, "022", Tag_Tipo, 1, "x", "\t<Alfa Tipo=\"1\">"},
        CasoRiga{Tabella_Emens, "148", Tag_Composizione, 2, "", "\t\t<Pos Composizione=\"FP\">"},
        CasoRiga{Tabella_Emens, "022", Tag_Giorno, 3, "7", "\t\t\t<Alfa GG=\"7\">"},
        CasoRiga{Tabella_Dma, "022", Tag_Causale, 3, "6", "\t\t\t<Beta CausaleVariazione=\"6\">"},
        // Values reach the line as handed in.
        CasoRiga{Tabella_Emens, "022", Tag_Valore, 0, "A<B&C", "<Alfa>A<B&C</Alfa>"},
        // Any other section number is the DMA's.
        CasoRiga{7, "022", Tag_Apertura, 0, "", "<Beta>"},
        // No name: an empty line, indentation included, opening and closing alike.
        CasoRiga{Tabella_Emens, "055", Tag_Apertura, 3, "", ""},
        CasoRiga{Tabella_Emens, "055", Tag_Chiusura, 3, "", ""},
        CasoRiga{Tabella_Emens, "099", Tag_Valore, 2, "V", ""},
        CasoRiga{Tabella_Dma, "148", Tag_Apertura, 0, "", ""},
        // A kind that builds no element: the indentation alone.
        CasoRiga{Tabella_Emens, "022", 9, 2, "V", "\t\t"}, CasoRiga{Tabella_Emens, "022", -1, 0, "V", ""}));

class VocabolarioFile : public support::TestConAmbiente {
 protected:
  // Opening for writing only empties the file first, so a second call replaces the content. The
  // file is closed when f goes out of scope, which puts the bytes on disk before the caller reads
  // them. A failed ASSERT leaves only this helper, and the calling test goes on.
  void scrivi(const QString& nome, const QByteArray& byte) {
    QFile f(QDir(prova.cartella()).filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
  }
};

TEST_F(VocabolarioFile, LettoDallaCartellaDelProgrammaInQualsiasiMaiuscola) {
  // Leggi_Installazione takes no path: it looks in the folder held here, so this must be set
  // before the read.
  shell::globali(ambiente()).Path_Programma = prova.cartella();
  scrivi(QStringLiteral("ELEMENTI.TXT"),
         QByteArray("[Tabella Elementi Emens]\r\n; commento\r\n022=CFLavoratore\r\n021=\r\n"
                    "[TABELLA ELEMENTI DMA]\r\n001=ListaPosPA\r\n022=Qualifica\r\nA37=Importo\xe0\r\n"));
  const Vocabolario_Emens v = Vocabolario_Emens::Leggi_Installazione(ambiente());
  EXPECT_EQ(v.Nome(Tabella_Emens, QStringLiteral("022")), QStringLiteral("CFLavoratore"));
  EXPECT_EQ(v.Nome(Tabella_Emens, QStringLiteral("021")), QString());
  // Code 001 stands only in the DMA section, and a lookup in the EMENS one must not fall through
  // to it.
  EXPECT_EQ(v.Nome(Tabella_Emens, QStringLiteral("001")), QString());
  EXPECT_EQ(v.Nome(Tabella_Dma, QStringLiteral("022")), QStringLiteral("Qualifica"));
  // The single byte E0 comes back as one à, so the file is read with one byte per character and
  // not as UTF-8.
  EXPECT_EQ(v.Nome(Tabella_Dma, QStringLiteral("A37")), QStringLiteral("Importoà"));
  // A comment line, a code with nothing after the equals sign and a byte above 127 are not damage,
  // so no message may appear.
  EXPECT_TRUE(host().messages().empty());
}

// A vocabulary damaged in one line is not read at all: the message names the file and the line.
TEST_F(VocabolarioFile, UnaRigaDanneggiataSiDiceConIlFileELaRiga) {
  shell::globali(ambiente()).Path_Programma = prova.cartella();
  const QString file =
      QDir::toNativeSeparators(QDir(prova.cartella()).filePath(QStringLiteral("Elementi.txt")));
  const struct {
    const char* caso;
    QByteArray byte;
    int riga;
  } casi[] = {
      {"un nome che XML non accetta", "[TABELLA ELEMENTI EMENS]\r\n022=CF Lavoratore\r\n", 2},
      {"una sezione senza chiusura", "; nomi\r\n[TABELLA ELEMENTI DMA\r\n001=ListaPosPA\r\n", 2},
      {"una riga che non è una chiave", "[TABELLA ELEMENTI DMA]\r\n001=ListaPosPA\r\nListaPosPA\r\n", 3},
      {"un nome in UTF-8", "[TABELLA ELEMENTI DMA]\r\n001=Attivit\xc3\xa8\r\n", 2},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    scrivi(QStringLiteral("Elementi.txt"), c.byte);
    // The answer is prepared before the read because the message is shown during it, once for each
    // case.
    host().answerMessage(platform::mb::Ok);
    const Vocabolario_Emens v = Vocabolario_Emens::Leggi_Installazione(ambiente());
    // Messages pile up over the cases, so only the last one belongs to this read. The call to arg
    // applies to the last literal alone, so a percent sign in the folder's path is not taken for a
    // place marker.
    EXPECT_EQ(
        host().messages().back().text,
        QStringLiteral("Si è verificato l'errore 321Prepara_File\n\rIl file <") + file +
            QStringLiteral("> è danneggiato: la riga <%1> non è un elemento del vocabolario.").arg(c.riga));
    // In the third case 001 is a good line above the damaged one. Its name must be missing too,
    // which shows that the names read before the damage are dropped.
    EXPECT_EQ(v.Nome(Tabella_Dma, QStringLiteral("001")), QString());
  }
}

TEST_F(VocabolarioFile, SenzaFileOgniRigaVuota) {
  shell::globali(ambiente()).Path_Programma = prova.cartella();
  const Vocabolario_Emens v = Vocabolario_Emens::Leggi_Installazione(ambiente());
  // Without a file the result must be wholly empty: neither the old x nor the two tabs of level 2
  // may remain.
  QString riga = QStringLiteral("x");
  Crea_Riga_Emens(v, Tabella_Emens, QStringLiteral("022"), Tag_Valore, 2, QStringLiteral("A"), riga);
  EXPECT_EQ(riga, QString());
}

TEST_F(VocabolarioFile, UnaModificaValeDallaLetturaSuccessiva) {
  const QString file = QDir(prova.cartella()).filePath(QStringLiteral("Elementi.txt"));
  scrivi(QStringLiteral("Elementi.txt"), QByteArray("[TABELLA ELEMENTI EMENS]\r\n022=Vecchio\r\n"));
  const Vocabolario_Emens prima = Vocabolario_Emens::Leggi(file);
  platform::ini::writeString(file, QStringLiteral("TABELLA ELEMENTI EMENS"), QStringLiteral("022"),
                             QStringLiteral("Nuovo"));
  // A vocabulary keeps the names it had when it was read; rewriting the file changes only what a
  // later Leggi returns.
  EXPECT_EQ(prima.Nome(Tabella_Emens, QStringLiteral("022")), QStringLiteral("Vecchio"));
  EXPECT_EQ(Vocabolario_Emens::Leggi(file).Nome(Tabella_Emens, QStringLiteral("022")),
            QStringLiteral("Nuovo"));
}

// A name asked without a copy is the section's name of that code, for codes of three digits and
// of any other form, in every section, from the file and after a name is set.
TEST_F(VocabolarioFile, IlNomeSenzaCopiaEIlNomeDelCodice) {
  const QString file = QDir(prova.cartella()).filePath(QStringLiteral("Elementi.txt"));
  // Code 022 appears twice in the EMENS section, and the first one wins: CFLavoratore is expected
  // below, not Secondo. The spaces around 023 are not part of the code.
  scrivi(QStringLiteral("Elementi.txt"),
         QByteArray("[TABELLA ELEMENTI EMENS]\r\n022=CFLavoratore\r\n 023 =Cognome\r\n21=Corto\r\n"
                    "0022=Lungo\r\n000=Zero\r\n999=Ultimo\r\n098=\r\nA37=Lettera\r\n022=Secondo\r\n"
                    "[TABELLA ELEMENTI DMA]\r\n001=ListaPosPA\r\n022=Qualifica\r\n"));
  Vocabolario_Emens v = Vocabolario_Emens::Leggi(file);
  // These include codes that are absent, empty, spaced, in the other case or written in
  // Arabic-Indic digits, which a Unicode digit test would accept. The two lookups must agree on
  // each of them, whatever the answer is.
  const char* codici[] = {"022", "023", " 023", "21", "021", "0022", "000", "999", "098", "A37",
                          "a37", "001", "02", "", "12a", "٠٢٢"};
  const auto uguali = [&](const char* quando) {
    for (int tabella : {Tabella_Emens, Tabella_Dma, 7, Tabella_Liquidazioni, Tabella_Cu_Stipendi})
      for (const char* c : codici) {
        // Decoding as UTF-8 matters for the last code, whose digits take two bytes each.
        const QString codice = QString::fromUtf8(c);
        const QString nome = v.Nome(tabella, codice);
        const QString* trovato = v.Nome_Trovato(tabella, codice);
        // A null pointer stands both for a code that is absent and for one whose name is empty,
        // just as Nome gives an empty string for both.
        EXPECT_EQ(trovato == nullptr, nome.isEmpty()) << quando << " " << tabella << " '" << c << "'";
        if (trovato) {
          EXPECT_EQ(*trovato, nome) << quando << " " << tabella << " '" << c << "'";
        }
      }
  };
  uguali("dal file");
  EXPECT_EQ(*v.Nome_Trovato(Tabella_Emens, QStringLiteral("022")), QStringLiteral("CFLavoratore"));
  EXPECT_EQ(*v.Nome_Trovato(Tabella_Emens, QStringLiteral("023")), QStringLiteral("Cognome"));
  // The lambda holds v by reference, so its second run sees these changes. It asks for each
  // pointer again and keeps none across Imposta.
  v.Imposta(Tabella_Emens, QStringLiteral("022"), QStringLiteral("Nuovo"));
  v.Imposta(Tabella_Emens, QStringLiteral("999"), QString());
  v.Imposta(Tabella_Liquidazioni, QStringLiteral("012"), QStringLiteral("CF"));
  v.Imposta(Tabella_Dma, QStringLiteral("0022"), QStringLiteral("Altro"));
  uguali("dopo Imposta");
  EXPECT_EQ(*v.Nome_Trovato(Tabella_Emens, QStringLiteral("022")), QStringLiteral("Nuovo"));
  // The file names 999 Ultimo; setting an empty name over it makes the code count as not found.
  EXPECT_EQ(v.Nome_Trovato(Tabella_Emens, QStringLiteral("999")), nullptr);
}

// Read again, the vocabulary is the file's as it stands now: a change of the same length made at
// once, a damage and the first bytes back are each seen by the next read.
TEST_F(VocabolarioFile, OgniLetturaVedeIlFileComE) {
  const QString file = QDir(prova.cartella()).filePath(QStringLiteral("Elementi.txt"));
  // The order of the rows matters, since each is read over what the previous one left. Alfa1 and
  // Beta1 have the same length and are written one right after the other, so file size and
  // modification time might not tell them apart.
  const struct {
    const char* caso;
    QByteArray byte;
    const char* nome;  // nullptr: the file is damaged
  } casi[] = {
      {"il primo", "[TABELLA ELEMENTI EMENS]\r\n022=Alfa1\r\n", "Alfa1"},
      {"lo stesso", "[TABELLA ELEMENTI EMENS]\r\n022=Alfa1\r\n", "Alfa1"},
      {"della stessa lunghezza", "[TABELLA ELEMENTI EMENS]\r\n022=Beta1\r\n", "Beta1"},
      {"danneggiato", "[TABELLA ELEMENTI EMENS]\r\n022=Beta 1\r\n", nullptr},
      {"di nuovo il primo", "[TABELLA ELEMENTI EMENS]\r\n022=Alfa1\r\n", "Alfa1"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    scrivi(QStringLiteral("Elementi.txt"), c.byte);
    if (c.nome == nullptr) {
      // Leggi lets the damage out as an exception, whereas Leggi_Installazione turns it into a
      // message and an empty vocabulary.
      EXPECT_THROW(Vocabolario_Emens::Leggi(file), platform::Errore);
      continue;
    }
    EXPECT_EQ(Vocabolario_Emens::Leggi(file).Nome(Tabella_Emens, QStringLiteral("022")),
              QString::fromLatin1(c.nome));
  }
}

// The number of a vocabulary's names: the same for the reads of the same bytes and for a copy,
// another for other bytes, for a name changed and for another vocabulary.
TEST_F(VocabolarioFile, LaSerieSegueINomi) {
  const QString file = QDir(prova.cartella()).filePath(QStringLiteral("Elementi.txt"));
  scrivi(QStringLiteral("Elementi.txt"), "[TABELLA ELEMENTI EMENS]\r\n022=Alfa1\r\n");
  const Vocabolario_Emens primo = Vocabolario_Emens::Leggi(file);
  EXPECT_EQ(Vocabolario_Emens::Leggi(file).Serie(), primo.Serie());
  Vocabolario_Emens copia = primo;
  EXPECT_EQ(copia.Serie(), primo.Serie());
  // Changing the copy gives it a new number and must leave the names of primo alone.
  copia.Imposta(Tabella_Emens, QStringLiteral("022"), QStringLiteral("Beta1"));
  EXPECT_NE(copia.Serie(), primo.Serie());
  EXPECT_EQ(primo.Nome(Tabella_Emens, QStringLiteral("022")), QStringLiteral("Alfa1"));
  scrivi(QStringLiteral("Elementi.txt"), "[TABELLA ELEMENTI EMENS]\r\n022=Beta1\r\n");
  const Vocabolario_Emens altro = Vocabolario_Emens::Leggi(file);
  EXPECT_NE(altro.Serie(), primo.Serie());
  // Both name 022 Beta1, yet their numbers differ, because one was changed in memory and the other
  // read from the file. Different numbers therefore do not prove that the names differ.
  EXPECT_NE(altro.Serie(), copia.Serie());
  EXPECT_NE(Vocabolario_Emens().Serie(), Vocabolario_Emens().Serie());
}

// The vocabulary delivered with the program names every code the monthly returns and the
// accessory-pay DMA write, with names that XML accepts.
TEST(VocabolarioConsegnato, NominaOgniCodice) {
  const Vocabolario_Emens v = Vocabolario_Emens::Leggi(fileConsegnato());
  // Each piece but the last ends with a space. Without it the codes on either side of the join,
  // such as 036 and 021, would merge into one.
  const QStringList emens = QStringLiteral(
                                "053 147 047 024 112 023 025 121 013 008 020 111 090 017 085 091 148 093 036 "
                                "021 035 098 031 139 030 "
                                "081 003 004 045 002 054 022 107 108 109 133 166 149 032 167 143 144 165 145 "
                                "049 150 146 123 078 135 "
                                "163 164 072 151 152 153 154 156 157 158 159 160 161 162")
                                .split(QLatin1Char(' '));
  QStringList dma;
  // Both ends are included and numbers are padded to three digits, so 1 becomes 001. The calls
  // below leave out 026, 036, 057, 065 and 067, which are not checked.
  const auto intervallo = [&dma](int da, int a) {
    for (int n = da; n <= a; ++n) dma << QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
  };
  intervallo(1, 25);
  intervallo(27, 35);
  intervallo(37, 56);
  intervallo(58, 64);
  dma << QStringLiteral("066") << QStringLiteral("068") << QStringLiteral("069");
  // An empty name does not match, so a code missing from the file fails here as well as one with a
  // bad name.
  const QRegularExpression nomeXml(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
  for (const QString& c : emens) {
    EXPECT_TRUE(nomeXml.match(v.Nome(Tabella_Emens, c)).hasMatch()) << "EMENS " << c.toStdString();
  }
  for (const QString& c : dma) {
    EXPECT_TRUE(nomeXml.match(v.Nome(Tabella_Dma, c)).hasMatch()) << "DMA " << c.toStdString();
  }
  EXPECT_EQ(v.Nome(Tabella_Dma, QStringLiteral("001")), QStringLiteral("ListaPosPA"));
}

TEST(VocabolarioConsegnato, RigheChiuseDaCrLfSoloAscii) {
  QFile f(fileConsegnato());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray byte = f.readAll();
  // This also stops the test on an empty file, which the loop below would pass without checking
  // anything.
  ASSERT_TRUE(byte.endsWith("\r\n"));
  for (qsizetype i = 0; i < byte.size(); ++i) {
    const char c = byte[i];
    if (c == '\n') {
      // A line feed as the very first byte has nothing before it, so the test stops before reading
      // index -1.
      ASSERT_GT(i, 0);
      EXPECT_EQ(byte[i - 1], '\r') << "byte " << i;
    } else if (c != '\r') {
      // Tabs fail here, and so do bytes above 127 whether char is signed or not: as negative
      // values they miss the lower bound, otherwise the upper one.
      EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << i;
    }
  }
}

TEST(AccodaRigaEmens, UnTestoCheCresceRigaPerRigaTieneLeRigheUnaDopoLAltra) {
  Vocabolario_Emens v;
  v.Imposta(Tabella_Emens, QStringLiteral("022"), QStringLiteral("Alfa"));
  v.Imposta(Tabella_Emens, QStringLiteral("148"), QStringLiteral("PosizioneContributivaLunga"));
  v.Imposta(Tabella_Dma, QStringLiteral("007"), QStringLiteral("D\u00e8"));
  // The values range from nothing to 300 characters and include the euro sign, which Latin-1 does
  // not have, so an append that handled only narrow text would be caught.
  const QStringList valori{QString(), QStringLiteral("7"), QStringLiteral("Caff\u00e8 & \u20ac"),
                           QString(300, QLatin1Char('x'))};
  const QStringList codici{QStringLiteral("022"), QStringLiteral("148"), QStringLiteral("007"),
                           QStringLiteral("055")};
  // Every kind, indentation, value and name in turn onto a text that already holds something and
  // grows past its room many times: the same characters as the lines made one by one.
  QString testo = QStringLiteral("prima\r\n");
  QString atteso = testo;
  int n = 0;
  // Forty rounds of ten kinds and four codes make 1600 appends. The kinds start at -1, which
  // builds no element.
  for (int giro = 0; giro < 40; ++giro)
    for (int tipo = -1; tipo <= 8; ++tipo)
      for (const QString& codice : codici) {
        const int tabella = codice == QLatin1String("007") ? Tabella_Dma : Tabella_Emens;
        const QString& valore = valori[n % valori.size()];
        // The level runs from -1 to 5, so a negative indentation is tried too.
        const int livello = n % 7 - 1;
        QString riga;
        // The expected text comes from the one-line builder, which CreaRigaEmens checks against
        // literal lines; here the appending one only has to agree with it.
        Crea_Riga_Emens(v, tabella, codice, tipo, livello, valore, riga, QStringLiteral("CP"));
        // Every other line with its end put in with it, an element without a name giving the end
        // alone.
        const QLatin1StringView fine = n % 2 == 0 ? QLatin1StringView("\r\n") : QLatin1StringView();
        atteso += riga + fine;
        Accoda_Riga_Emens(v, tabella, codice, tipo, livello, valore, testo, QStringLiteral("CP"), fine);
        ++n;
      }
  EXPECT_EQ(testo, atteso);
  // Code 007 comes third, when n % 4 is 2, and so takes the third value; the two tabs come from a
  // level of 2, when n % 7 is 3. The ampersand stays as it was given.
  EXPECT_TRUE(testo.contains(QStringLiteral("\t\t<D\u00e8 CausaleVariazione=\"Caff\u00e8 & \u20ac\">")));
}

}  // namespace
