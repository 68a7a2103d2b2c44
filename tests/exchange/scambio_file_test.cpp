// The delimited lines, the line reader, the exchange files written whole and the run log.

#include "exchange/file_scambio.h"
#include "exchange/lettore_righe.h"
#include "exchange/registro_segnalazioni.h"
#include "exchange/riga_delimitata.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "support/disco_pieno.h"
#include "support/mutazioni.h"
#include "support/scripted_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using exchange::Campi_Riga;
using exchange::File_Scambio;
using exchange::Lettore_Righe;
using exchange::Registro_Segnalazioni;
using exchange::Rifiuto_Riga;
namespace Riga = exchange::Riga_Delimitata;

// Takes exchange text from a single delimited line in memory up to a finished file on disk. A line
// is split and joined first; a reader then turns a file's bytes into numbered lines, whose fields
// are checked one by one and refused by a throw. The writer gathers its lines in a .tmp beside the
// target, which takes the target's place only at chiudi(). The disk tests queue their answers on a
// scripted host before the call that will ask, then compare raw bytes, so encoding and line ends
// count too.
const QChar Br_Prova = QLatin1Char('|');

// Gives a marker for a file that does not open, so a missing file never passes for an empty one: a
// comparison with QByteArray() holds only when the file is there with no bytes. It opens without
// the text flag, so CR LF comes back as two bytes.
QByteArray contenutoFile(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<assente>");
  return f.readAll();
}

// Replaces the whole content, and the bytes are on disk on return because the QFile closes as it
// goes out of scope. A failed ASSERT here leaves only this helper: the calling test goes on.
void scriviFile(const QString& percorso, const QByteArray& dati) {
  QFile f(percorso);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(dati);
}

// The tests below meet the second text when the target's folder cannot be made and the third when
// the disk is full; their queued answers are written with the same words, so a change here must be
// made there as well.
const output::Testi_Disco Testi_Prova{QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione"),
                                      QStringLiteral("Inserire il disco nell' unità A"),
                                      QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")};

struct CasoDividi {
  QString riga;
  QStringList campi;
};

TEST(RigaDelimitata, DivideTraSeparatoriSenzaIlTestoDopoLUltimo) {
  // A field exists only if a separator ends it: "a|b|coda" gives two fields and drops "coda", a
  // line with no separator gives none, and "||" gives two empty ones.
  const CasoDividi casi[] = {
      {QString(), {}},
      {QStringLiteral("senza separatori"), {}},
      {QStringLiteral("a|b|c|"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
      {QStringLiteral("a|b|coda"), {QStringLiteral("a"), QStringLiteral("b")}},
      {QStringLiteral("||"), {QString(), QString()}},
      {QStringLiteral("  ROSSI  | MARIO|"), {QStringLiteral("ROSSI"), QStringLiteral("MARIO")}},
      // Only blanks go: a tab belongs to the value.
      {QStringLiteral("\tx |"), {QStringLiteral("\tx")}},
      {QStringLiteral("D'ANGELO|città|"), {QStringLiteral("D'ANGELO"), QStringLiteral("città")}},
  };
  for (const CasoDividi& c : casi) {
    EXPECT_EQ(Riga::dividi(c.riga, Br_Prova), c.campi) << c.riga.toStdString();
    // The same fields from those as written, the line divided once.
    EXPECT_EQ(Riga::senzaBlanchi(Riga::dividiComeScritti(c.riga, Br_Prova)), c.campi) << c.riga.toStdString();
  }
  EXPECT_EQ(Riga::dividi(QStringLiteral("1;2;"), QLatin1Char(';')), (QStringList{"1", "2"}));
}

TEST(RigaDelimitata, OgniCampoSeguitoDalSeparatore) {
  // No fields and one empty field must stay distinct: the first gives an empty text, the second a
  // lone separator, so splitting gives back the same count.
  EXPECT_EQ(Riga::unisci({}, Br_Prova), QString());
  EXPECT_EQ(Riga::unisci({QString()}, Br_Prova), QStringLiteral("|"));
  // Joining keeps the outer blanks that dividi() takes off, so " a " would come back as "a".
  EXPECT_EQ(Riga::unisci({QStringLiteral(" a "), QString(), QStringLiteral("c")}, Br_Prova), QStringLiteral(" a ||c|"));
  // Without cleaning a value goes as it is; with cleaning it stays one field and is counted.
  EXPECT_EQ(Riga::unisci({QStringLiteral("x|y")}, Br_Prova), QStringLiteral("x|y|"));
  int sostituiti = 0;
  // The separator turns into a slash, and CR and LF into one blank each, hence two blanks between
  // a and b. The counter counts values, not characters: "x|y" and "a\r\nb" make 2 although three
  // characters changed.
  EXPECT_EQ(Riga::unisciPuliti({QStringLiteral("x|y"), QStringLiteral("ok"), QStringLiteral("a\r\nb")}, Br_Prova, sostituiti),
            QStringLiteral("x/y|ok|a  b|"));
  EXPECT_EQ(sostituiti, 2);
  const QStringList campi{QStringLiteral("RSSMRA"), QString(), QStringLiteral("è")};
  // Values with no separator, line break or outer blanks survive the round trip, the empty one in
  // the middle included: the line is "RSSMRA||è|".
  EXPECT_EQ(Riga::dividi(Riga::unisciPuliti(campi, Br_Prova, sostituiti), Br_Prova), campi);
  // Added to a text that has lines before it, which stay as they were.
  QString blocco = QStringLiteral("a|b|\r\n");
  // Back to zero, so that the 2 expected below belongs to this call alone.
  sostituiti = 0;
  Riga::accodaPuliti(blocco, {QStringLiteral("\n"), QString(), QStringLiteral("z|")}, Br_Prova, sostituiti);
  // The line feed becomes a blank, the empty value leaves just its separator and "z|" becomes
  // "z/", which makes " ||z/|". No line end is added after it: that is left to the caller.
  EXPECT_EQ(blocco, QStringLiteral("a|b|\r\n ||z/|"));
  EXPECT_EQ(sostituiti, 2);
}

TEST(LettoreRighe, OgniFineRigaENumeriDalFile) {
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("Ana_Alu.txt"));
  // CR LF, a lone CR, a lone LF, a line of blanks, an empty line, the last line without an end;
  // 0xE8 is "è" in Windows-1252.
  scriviFile(percorso, QByteArray("uno|\r\ndue|\rtre|\n   \r\n\r\nPER\xE8|"));
  Lettore_Righe l(percorso, QStringLiteral("Ana_Alu.txt"));
  QStringList righe;
  QList<long> numeri;
  while (l.prossima()) {
    righe << l.riga();
    numeri << l.numero();
  }
  EXPECT_EQ(righe, (QStringList{"uno|", "due|", "tre|", QStringLiteral("PERè|")}));
  EXPECT_EQ(numeri, (QList<long>{1, 2, 3, 6}));
  // Still false with every line consumed: vuoto() tells whether the file had any line to give, not
  // whether some are left.
  EXPECT_FALSE(l.vuoto());
  // Asking again past the end is allowed and gives false again.
  EXPECT_FALSE(l.prossima());

  scriviFile(percorso, QByteArray("  \r\n\r\n"));
  // A file of blanks and line ends alone counts as empty, though it has bytes.
  EXPECT_TRUE(Lettore_Righe(percorso, QStringLiteral("x")).vuoto());
  // A missing file is an error raised by the constructor, distinct from an empty file and from a
  // refused line.
  EXPECT_THROW(Lettore_Righe(dir.filePath(QStringLiteral("manca.txt")), QStringLiteral("manca.txt")), platform::Errore);
}

// The refusal holds just the field number and the reason; the test puts the common head and tail
// around it.
struct CasoCampo {
  QString riga;
  QString rifiuto;  // empty: the line passes
};

// A layout of five fields: a fiscal code of 16, a text of 4, a date, a number, a free text.
void leggiCinque(const Lettore_Righe& l) {
  // Positions start at 1, and the fields are asked for in their order, so a line with several
  // faults is refused for the leftmost one that is checked.
  const Campi_Riga c(l, Br_Prova, 5);
  c.codiceFiscale(1, 16);
  c.testo(2, 4);
  c.data(3);
  c.numero(4);
  c.testo(5);
}

TEST(LettoreRighe, RifiutiConFileRigaECampo) {
  const QString coda = QStringLiteral(".\n\rL'importazione non è stata eseguita: nessun dato è stato caricato.");
  const QString testa = QStringLiteral("Errore nel file <Cur_Alu.txt> alla riga 2, campo");
  // With too few fields the number named is that of the first one missing: three found gives 4,
  // none found gives 1. Fields past the fifth are ignored. Of the first four only the fiscal code
  // is mandatory, as an empty text, date or number passes. A date needs two-digit day and month
  // and must exist: 29/02/2008 passes, 31/02/2009 does not.
  const CasoCampo casi[] = {
      {QStringLiteral("RSSMRA80A01G478Z|ABCD|01/02/2009|12|x|"), QString()},
      {QStringLiteral("RSSMRA80A01G478Z||||x|oltre|"), QString()},
      {QStringLiteral("RSSMRA80A01G478Z|è|29/02/2008|0||"), QString()},
      {QStringLiteral("RSSMRA80A01G478Z|ABCD|01/02/2009|"), QStringLiteral(" 4: mancano dei campi (trovati 3 su 5)")},
      {QStringLiteral("sola"), QStringLiteral(" 1: mancano dei campi (trovati 0 su 5)")},
      {QStringLiteral(" |ABCD|01/02/2009|1|x|"), QStringLiteral(" 1: codice fiscale mancante")},
      {QStringLiteral("RSSMRA80A01G478ZZ|A|||x|"), QStringLiteral(" 1: testo più lungo di 16 caratteri")},
      {QStringLiteral("RSSMRA80A01G478Z|ABCDE|||x|"), QStringLiteral(" 2: testo più lungo di 4 caratteri")},
      {QStringLiteral("RSSMRA80A01G478Z|A|31/02/2009||x|"), QStringLiteral(" 3: data non valida <31/02/2009>")},
      {QStringLiteral("RSSMRA80A01G478Z|A|1/2/2009||x|"), QStringLiteral(" 3: data non valida <1/2/2009>")},
      {QStringLiteral("RSSMRA80A01G478Z|A||1,5|x|"), QStringLiteral(" 4: numero non valido <1,5>")},
      {QStringLiteral("RSSMRA80A01G478Z|A||-3|x|"), QStringLiteral(" 4: numero non valido <-3>")},
  };
  for (const CasoCampo& c : casi) {
    // The reader also takes lines already in memory. The case comes second in the list so that the
    // "riga 2" of the message has to come from the reader's count.
    Lettore_Righe l({QStringLiteral("prima riga"), c.riga}, QStringLiteral("Cur_Alu.txt"));
    ASSERT_TRUE(l.prossima());
    ASSERT_TRUE(l.prossima());
    try {
      leggiCinque(l);
      // Reached only when nothing was thrown, so a line that should have been refused fails here.
      EXPECT_TRUE(c.rifiuto.isEmpty()) << c.riga.toStdString();
    } catch (const Rifiuto_Riga& r) {
      // Covers the opposite slip too: for a line meant to pass the expected text has no field
      // number, so no real refusal can equal it.
      EXPECT_EQ(r.testo(), testa + c.rifiuto + coda) << c.riga.toStdString();
    }
  }
}

// Damaged copies of a small file: every line is read or refused naming the file, the line and the
// field; nothing else escapes.
TEST(LettoreRighe, FileDanneggiati) {
  QByteArray sano;
  // Each line is sound before the damage: 15 fixed characters and a letter make the code of 16,
  // and the day is always 01 to 09. For i = 9 it reads "RSSMRA80A01G478J|AB9|01/05/2010|63|città
  // è|".
  for (int i = 1; i <= 12; ++i)
    sano += QStringLiteral("RSSMRA80A01G478%1|AB%2|0%3/05/2010|%4|città \xE8|\r\n")
                .arg(QChar('A' + i))
                .arg(i % 10)
                .arg(i % 9 + 1)
                .arg(i * 7)
                .toLatin1();
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("Ana_Gen.txt"));
  const support::Mutatore mutatore(sano);
  support::Per_Ogni_Danno(mutatore, 300, [&](const support::Mutazione& m) {
    scriviFile(percorso, m.dati);
    // Declared outside the try because the handler asks it for the line number after the throw.
    Lettore_Righe l(percorso, QStringLiteral("Ana_Gen.txt"));
    int lette = 0;
    try {
      while (l.prossima()) {
        leggiCinque(l);
        ++lette;
      }
    } catch (const Rifiuto_Riga& r) {
      EXPECT_TRUE(r.testo().startsWith(QStringLiteral("Errore nel file <Ana_Gen.txt> alla riga")))
          << r.testo().toStdString();
      // After a refusal numero() is still the line last taken by prossima(), so the message and
      // the reader must agree on it.
      EXPECT_TRUE(r.testo().contains(QStringLiteral(" alla riga ") + QString::number(l.numero()) + QStringLiteral(", campo ")))
          << r.testo().toStdString();
    }
    // The sound file has 12 lines. Damage may add some, but a count past twice that fails.
    EXPECT_LE(lette, 24);
  });
}

TEST(FileScambio, NienteAlPostoPrimaDellaChiusura) {
  QTemporaryDir dir;
  support::ScriptedHost host;
  // The folder "nuova" does not exist yet: the writer has to make it.
  const QString finale = dir.filePath(QStringLiteral("nuova/Ana_Alu.txt"));
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, finale);
    ASSERT_TRUE(f.scrivi(QStringLiteral("PERè|")));
    ASSERT_TRUE(f.scrivi(QStringLiteral("riga con\n\rdentro|")));
    // Both lines have been accepted, yet nothing shows under the final name; whoever looks there
    // never finds half a file.
    EXPECT_FALSE(QFile::exists(finale));
    EXPECT_TRUE(QFile::exists(finale + QStringLiteral(".tmp")));
    ASSERT_TRUE(f.chiudi());
  }
  // Only the CR LF after each line is the writer's. The LF CR inside the second line goes out
  // untouched.
  EXPECT_EQ(contenutoFile(finale), QByteArray("PER\xE8|\r\nriga con\n\rdentro|\r\n"));
  EXPECT_FALSE(QFile::exists(finale + QStringLiteral(".tmp")));

  // A file with no line is put in place empty, in place of the one there.
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, finale);
    ASSERT_TRUE(f.chiudi());
  }
  EXPECT_EQ(contenutoFile(finale), QByteArray());
}

// A log for the person: UTF-8, the mark before its first line, every letter as written; with no
// line it stays an empty file. The exchange files themselves stay Windows-1252 (above).
TEST(FileScambio, UnRegistroPerLaPersonaInUtf8ConIlMarcatore) {
  QTemporaryDir dir;
  support::ScriptedHost host;
  const QString finale = dir.filePath(QStringLiteral("Segnalazioni.Log"));
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, finale);
    // Called before the first line, since the mark must come ahead of it and the encoding holds
    // for the whole file.
    f.perLaPersona();
    ASSERT_TRUE(f.scrivi(QStringLiteral("- Il servizio è già presente: ȘTEFĂNESCU")));
    // A list gives one line per element, each with its own CR LF.
    ASSERT_TRUE(f.scrivi(QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_TRUE(f.chiudi());
  }
  EXPECT_EQ(contenutoFile(finale),
            QByteArray("\xEF\xBB\xBF") +
                QStringLiteral("- Il servizio è già presente: ȘTEFĂNESCU\r\na\r\nb\r\n").toUtf8());
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, finale);
    f.perLaPersona();
    ASSERT_TRUE(f.chiudi());
  }
  EXPECT_EQ(contenutoFile(finale), QByteArray());
}

TEST(FileScambio, AnnullatoOAbbandonatoLasciaIlFileDiPrima) {
  QTemporaryDir dir;
  support::ScriptedHost host;
  const QString finale = dir.filePath(QStringLiteral("Cur_Alu.txt"));
  scriviFile(finale, "vecchio\r\n");
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, finale);
    ASSERT_TRUE(f.scrivi(QStringLiteral("nuovo")));
    f.annulla();
    // A cancelled file stays cancelled: later lines are refused and chiudi() reports failure
    // instead of putting the earlier ones in place.
    EXPECT_FALSE(f.scrivi(QStringLiteral("dopo")));
    EXPECT_FALSE(f.chiudi());
  }
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, finale);
    ASSERT_TRUE(f.scrivi(QStringLiteral("nuovo")));
  }  // neither closed nor cancelled
  EXPECT_EQ(contenutoFile(finale), QByteArray("vecchio\r\n"));
  // Both ways of giving up must also take the .tmp away, or a second name would be listed here.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Cur_Alu.txt")});
}

TEST(FileScambio, AccodaPartendoDalFileAlPosto) {
  QTemporaryDir dir;
  support::ScriptedHost host;
  const QString finale = dir.filePath(QStringLiteral("TESTATA.TXT"));
  // A last line without its end stays as it is: the bytes are copied, not read as lines.
  scriviFile(finale, "vecchio|\r\nsenza fine");
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, finale);
    // Asked for before the first line, so the old bytes come ahead of the new ones.
    f.accoda();
    ASSERT_TRUE(f.scrivi(QStringLiteral("nuovo|")));
    // The addition grows apart from the target, which keeps its old content until chiudi().
    EXPECT_EQ(contenutoFile(finale), QByteArray("vecchio|\r\nsenza fine"));
    ASSERT_TRUE(f.chiudi());
  }
  // The old last line had no end, so the new one follows on it directly: "senza finenuovo|". No
  // line end is put in to part them.
  EXPECT_EQ(contenutoFile(finale), QByteArray("vecchio|\r\nsenza finenuovo|\r\n"));
  // No line: the file stays whole; cancelled: the file stays as it was.
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, finale);
    f.accoda();
    // Unlike a plain file closed with no line, which replaces the target with an empty one, here
    // the copied content is kept.
    ASSERT_TRUE(f.chiudi());
  }
  EXPECT_EQ(contenutoFile(finale), QByteArray("vecchio|\r\nsenza finenuovo|\r\n"));
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, finale);
    f.accoda();
    ASSERT_TRUE(f.scrivi(QStringLiteral("perso|")));
    f.annulla();
  }
  EXPECT_EQ(contenutoFile(finale), QByteArray("vecchio|\r\nsenza finenuovo|\r\n"));
  // A file not there yet starts empty.
  const QString nuovo = dir.filePath(QStringLiteral("ANAGSEDE.TXT"));
  {
    File_Scambio f(host, QStringLiteral("Titolo"), Testi_Prova, nuovo);
    f.accoda();
    ASSERT_TRUE(f.scrivi(QStringLiteral("1|")));
    ASSERT_TRUE(f.chiudi());
  }
  EXPECT_EQ(contenutoFile(nuovo), QByteArray("1|\r\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(FileScambio, DiscoPienoRiprovaOAnnulla) {
  QTemporaryDir dir;
  const QString finale = dir.filePath(QStringLiteral("Ana_Gen.txt"));
  const QString riga(40, QLatin1Char('x'));
  QByteArray atteso;
  for (int i = 0; i < 5; ++i) atteso += riga.toLatin1() + "\r\n";
  {
    // The third line does not fit; the person frees the disk and tries again: every line once.
    support::ScriptedHost host;
    // Each line takes 42 bytes, 40 characters and CR LF: two make 84, and the third would reach
    // 126, past the 100 allowed.
    support::DiscoPieno disco(100);
    host.answerMessage(mb::Retry, QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A"),
                       [&] { disco.libera(); });
    File_Scambio f(host, QStringLiteral("Esportazione"), Testi_Prova, finale);
    // The retry happens inside scrivi(), so the caller just sees success for the third line too
    // and must not send it again.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(f.scrivi(riga));
    ASSERT_TRUE(f.chiudi());
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages().at(0).title, QStringLiteral("Esportazione"));
    EXPECT_EQ(host.messages().at(0).style, mb::RetryCancel | mb::Information);
  }
  EXPECT_EQ(contenutoFile(finale), atteso);
  {
    support::ScriptedHost host;
    support::DiscoPieno disco(100);
    host.answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
    File_Scambio f(host, QStringLiteral("Esportazione"), Testi_Prova, finale);
    bool fatto = true;
    for (int i = 0; i < 5 && fatto; ++i) fatto = f.scrivi(riga + QStringLiteral("nuova"));
    EXPECT_FALSE(fatto);
    EXPECT_FALSE(f.chiudi());
  }
  EXPECT_EQ(contenutoFile(finale), atteso);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Ana_Gen.txt")});
}

// Lines given together go in one write: a full disk is met at the line it falls in, wherever that
// is; "Riprova" goes on from that line, so every line is there once; "Annulla" leaves nothing.
TEST(FileScambio, RigheInsiemeDiscoPienoAllaRigaCheNonCiSta) {
  const QString riga(40, QLatin1Char('x'));
  const QStringList righe(5, riga);
  QByteArray atteso;
  for (int i = 0; i < 5; ++i) atteso += riga.toLatin1() + "\r\n";
  // In the first line, at the end of the second, inside the third.
  for (const rlim_t limite : {rlim_t(10), rlim_t(84), rlim_t(100)}) {
    // A new folder for each limit, so the file checked after the retry cannot be the one of the
    // round before.
    QTemporaryDir dir;
    const QString finale = dir.filePath(QStringLiteral("Cur_Alu.txt"));
    {
      support::ScriptedHost host;
      support::DiscoPieno disco(limite);
      host.answerMessage(mb::Retry, QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A"),
                         [&] { disco.libera(); });
      File_Scambio f(host, QStringLiteral("Esportazione"), Testi_Prova, finale);
      ASSERT_TRUE(f.scrivi(righe)) << limite;
      ASSERT_TRUE(f.chiudi()) << limite;
      EXPECT_EQ(host.messages().size(), 1u) << limite;
    }
    EXPECT_EQ(contenutoFile(finale), atteso) << limite;
    {
      support::ScriptedHost host;
      support::DiscoPieno disco(limite);
      host.answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
      File_Scambio f(host, QStringLiteral("Esportazione"), Testi_Prova, finale);
      EXPECT_FALSE(f.scrivi(righe)) << limite;
      // After "Annulla" a further line is refused without asking again: the count of messages
      // below stays at one.
      EXPECT_FALSE(f.scrivi(riga)) << limite;
      EXPECT_FALSE(f.chiudi()) << limite;
      EXPECT_EQ(host.messages().size(), 1u) << limite;
    }
    EXPECT_EQ(contenutoFile(finale), atteso) << limite;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Cur_Alu.txt")}) << limite;
  }
  // No line begins no file.
  QTemporaryDir dir;
  support::ScriptedHost host;
  File_Scambio f(host, QStringLiteral("Esportazione"), Testi_Prova,
                 dir.filePath(QStringLiteral("Ana_Gen.txt")));
  EXPECT_TRUE(f.scrivi(QStringList()));
  // An empty list succeeds without opening anything, so a caller with nothing to write leaves the
  // disk untouched.
  EXPECT_FALSE(f.aperto());
}

TEST(FileScambio, CartellaNonCreabile) {
  QTemporaryDir dir;
  // A plain file holds the name that the path needs as a folder, so the folder cannot be made
  // however often it is tried.
  scriviFile(dir.filePath(QStringLiteral("occupato")), "un file, non una cartella");
  support::ScriptedHost host;
  // Nothing changes between the two attempts, so "Riprova" leads to the same message again and
  // only the second answer ends it.
  host.answerMessage(mb::Retry, QStringLiteral("Inserire il disco nell' unità A"));
  host.answerMessage(mb::Cancel, QStringLiteral("Inserire il disco nell' unità A"));
  File_Scambio f(host, QStringLiteral("T"), Testi_Prova, dir.filePath(QStringLiteral("occupato/Testata.txt")));
  EXPECT_FALSE(f.scrivi(QStringLiteral("x")));
  EXPECT_FALSE(f.chiudi());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("occupato")});
}

TEST(RegistroSegnalazioni, VociContateEScritteIntere) {
  support::ScriptedHost host;
  Registro_Segnalazioni log;
  log.intestazione(QStringLiteral("* Da 0001 - ISTITUTO - As.2024/2025 Cl."));
  // With true the warning goes to the log alone, so no answer is queued for it; the next call
  // passes false and does show its message.
  log.avvisa(host, QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED"), true, QStringLiteral("Luogo creato"));
  host.answerMessage(mb::Ok, QStringLiteral("Classe creata"));
  log.avvisa(host, QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED"), false,
             QStringLiteral("Classe creata") + QStringLiteral("\n\r") + QStringLiteral("seconda riga"));
  log.risposta(QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?"));
  // The two warnings and the answered question count, the heading does not.
  EXPECT_EQ(log.okErrori(), 3);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages().at(0).style, mb::Information);
  EXPECT_EQ(host.messages().at(0).title, QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED"));

  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("Segnalazioni.Log"));
  EXPECT_EQ(Registro_Segnalazioni::Percorso(dir.path()), percorso);
  // Longer than the new log on purpose: writing over it without replacing it would leave its tail
  // at the end.
  scriviFile(percorso, "log di prima, molto piu' lungo di quello nuovo ................................\r\n");
  ASSERT_TRUE(log.scrivi(host, QStringLiteral("T"), Testi_Prova, dir.path()));
  // A log the suite opens for the person: UTF-8 with a byte-order mark.
  EXPECT_EQ(contenutoFile(percorso),
            QByteArray("\xEF\xBB\xBF* Da 0001 - ISTITUTO - As.2024/2025 Cl.\r\n- Luogo creato\r\n- Classe "
                       "creata\n\rseconda riga\r\n"
                       "- Vuoi Sovrascrivere la ANAGRAFICA ? Si\r\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Segnalazioni.Log")});

  // Given up at a full disk: the log of before stays whole.
  const QByteArray prima = contenutoFile(percorso);
  Registro_Segnalazioni lungo;
  // avviso() takes no host, so fifty calls raise no message. Their text alone is over 750 bytes,
  // well past the limit of 300 set next.
  for (int i = 0; i < 50; ++i) lungo.avviso(QStringLiteral("avviso numero %1").arg(i));
  support::DiscoPieno disco(300);
  host.answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
  EXPECT_FALSE(lungo.scrivi(host, QStringLiteral("T"), Testi_Prova, dir.path()));
  // The limit is lifted before the checks, so that it weighs on the attempt to write and on
  // nothing after it.
  disco.libera();
  EXPECT_EQ(contenutoFile(percorso), prima);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Segnalazioni.Log")});
}

}  // namespace
