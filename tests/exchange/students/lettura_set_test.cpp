// The check pass over the own file set: good sets read whole, a bad line refuses the set naming the
// file, the line and the field, damaged copies never pass unnoticed.

#include "exchange/students/lettura_set.h"
#include "exchange/riga_delimitata.h"
#include "exchange/students/testata.h"
#include "exchange/students/tracciati.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace exchange::students;

const QString Cartella_Buona = QStringLiteral(BRONDAL_TEST_DATA "/scambio_alunni/buono");

QByteArray datiFixture(const QString& nome) {
  QFile f(QDir(Cartella_Buona).filePath(nome));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A copy of the good set in a folder of the test, with `cambia` applied to one file's bytes.
class CopiaSet {
 public:
  CopiaSet() {
    for (int i = File_Alunni; i <= File_Testata; ++i)
      metti(Nome_File_Scambio(i), datiFixture(Nome_File_Scambio(i)));
  }
  void metti(const QString& nome, const QByteArray& dati) {
    QFile f(dir_.filePath(nome));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(dati);
  }
  void togli(const QString& nome) { QFile::remove(dir_.filePath(nome)); }
  Set_Letto leggi() const { return Leggi_Set_Scambio(Esamina_Cartella(dir_.path())); }
  // The file `nome` of the copy as a refusal names it: its full native path.
  QString nativo(const QString& nome) const { return QDir::toNativeSeparators(dir_.filePath(nome)); }
  // A refusal of a line as the table writes it ("Errore nel file <Cur_Alu.txt> ..."), the file
  // named by its native path in the copy.
  QString nelPercorso(const QString& rifiuto) const {
    const QString testa = QStringLiteral("Errore nel file <");
    if (!rifiuto.startsWith(testa)) return rifiuto;
    const qsizetype fine = rifiuto.indexOf(QLatin1Char('>'));
    return testa + nativo(rifiuto.mid(testa.size(), fine - testa.size())) + rifiuto.mid(fine);
  }

 private:
  QTemporaryDir dir_;
};

TEST(LetturaSet, IlSetBuono) {
  const Set_Letto set = CopiaSet().leggi();
  ASSERT_TRUE(set.rifiuto.isEmpty()) << set.rifiuto.toStdString();
  ASSERT_EQ(set.alunni.size(), 3);
  EXPECT_EQ(set.tutori.size(), 5);
  EXPECT_EQ(set.curricoli.size(), 6);
  EXPECT_EQ(set.alunni.at(1).campo(14), QStringLiteral("CITTÀ NUOVA")) << "Windows-1252 read";
  EXPECT_EQ(set.alunni.at(1).tuttiCampi().size(), 35);
  EXPECT_EQ(set.tutoriPerStudente.value(QStringLiteral("00000103")).righe, (QList<int>{3, 4}));
  EXPECT_EQ(set.curricoliPerStudente.value(QStringLiteral("00000103")).righe, (QList<int>{3, 4, 5}));
  EXPECT_EQ(set.tutori.at(4).campo(2), QStringLiteral("D'ANGELO"));
}

struct CasoSet {
  const char* descrizione;
  std::function<void(CopiaSet&)> cambia;
  QString rifiuto;  // empty: read
};

QByteArray conRiga(const QByteArray& dati, int riga, const QByteArray& nuova) {
  QList<QByteArray> righe = dati.split('\n');
  righe[riga - 1] = nuova + '\r';
  return righe.join('\n');
}

TEST(LetturaSet, RifiutiEFileMancanti) {
  const QString coda =
      QStringLiteral(".\n\rL'importazione non è stata eseguita: nessun dato è stato caricato.");
  const QByteArray cur = datiFixture(QStringLiteral("Cur_Alu.txt"));
  const QList<QByteArray> righeCur = cur.split('\n');
  QByteArray curSette = cur;
  curSette.replace("15/09/2024", "31/09/2024");  // every 2024 line: the first is line 2
  const CasoSet casi[] = {
      {"bad date in Cur_Alu.txt at line 7",
       [&](CopiaSet& c) {
         c.metti(QStringLiteral("Cur_Alu.txt"),
                 cur + righeCur.at(1).chopped(1).replace("15/09/2024", "31/02/2024") + "\r\n");
       },
       QStringLiteral("Errore nel file <Cur_Alu.txt> alla riga 7, campo 5: data non valida <31/02/2024>") +
           coda},
      {"short line of Ana_Alu.txt",
       [&](CopiaSet& c) {
         c.metti(QStringLiteral("Ana_Alu.txt"),
                 conRiga(datiFixture(QStringLiteral("Ana_Alu.txt")), 2, "FRNGPP13D10G478T|x|"));
       },
       QStringLiteral(
           "Errore nel file <Ana_Alu.txt> alla riga 2, campo 3: mancano dei campi (trovati 2 su 35)") +
           coda},
      {"a | inside a name of Ana_Gen.txt",
       [&](CopiaSet& c) {
         QByteArray g = datiFixture(QStringLiteral("Ana_Gen.txt"));
         g.replace("|ROSSI|ANNA|", "|ROSSI|AN|NA|");
         c.metti(QStringLiteral("Ana_Gen.txt"), g);
       },
       QStringLiteral("Errore nel file <Ana_Gen.txt> alla riga 2, campo 4: testo più lungo di 1 caratteri") +
           coda},
      {"no Ana_Alu.txt", [](CopiaSet& c) { c.togli(QStringLiteral("Ana_Alu.txt")); },
       QStringLiteral("Non è presente il file <Ana_Alu.txt> necessario per gestire l'importazione. "
                      "Impossibile proseguire")},
      {"blank Ana_Alu.txt", [](CopiaSet& c) { c.metti(QStringLiteral("Ana_Alu.txt"), "   \r\n\r\n"); },
       QStringLiteral("Non è presente il file <Ana_Alu.txt> necessario per gestire l'importazione. "
                      "Impossibile proseguire")},
      {"no Ana_Gen.txt", [](CopiaSet& c) { c.togli(QStringLiteral("Ana_Gen.txt")); }, QString()},
      {"zero-length Cur_Alu.txt", [](CopiaSet& c) { c.metti(QStringLiteral("Cur_Alu.txt"), ""); }, QString()},
      {"LF and CR line ends, blank lines",
       [](CopiaSet& c) {
         QByteArray g = datiFixture(QStringLiteral("Ana_Gen.txt"));
         g.replace("\r\n", "\n   \r");
         c.metti(QStringLiteral("Ana_Gen.txt"), g);
       },
       QString()},
  };
  for (const CasoSet& c : casi) {
    CopiaSet copia;
    c.cambia(copia);
    const Set_Letto set = copia.leggi();
    EXPECT_EQ(set.rifiuto.toStdString(), copia.nelPercorso(c.rifiuto).toStdString()) << c.descrizione;
    // Only the students' file missing is told as a missing file (information icon).
    EXPECT_EQ(set.fileMancante, c.rifiuto.startsWith(QStringLiteral("Non è presente il file")))
        << c.descrizione;
    if (c.rifiuto.isEmpty()) {
      EXPECT_EQ(set.alunni.size(), 3) << c.descrizione;
    } else {
      EXPECT_TRUE(set.alunni.isEmpty() && set.tutori.isEmpty() && set.curricoli.isEmpty()) << c.descrizione;
    }
  }
  CopiaSet senza;
  senza.togli(QStringLiteral("Ana_Gen.txt"));
  senza.metti(QStringLiteral("Cur_Alu.txt"), "");
  const Set_Letto set = senza.leggi();
  EXPECT_TRUE(set.tutori.isEmpty());
  EXPECT_TRUE(set.curricoli.isEmpty());
}

TEST(LetturaSet, SoloIlPrimoGruppoDiUnoStudente) {
  auto riga = [](long n, const char* id) { return Riga_Letta{n, {QString::fromLatin1(id)}}; };
  const QList<Riga_Letta> righe{riga(1, "A"), riga(2, "A"), riga(3, "B"), riga(4, "A"),
                                riga(5, "A"), riga(6, "B"), riga(8, "A")};
  const QHash<QString, Gruppo_Righe> g = Raggruppa_Per_Studente(righe);
  EXPECT_EQ(g.value(QStringLiteral("A")).righe, (QList<int>{0, 1}));
  EXPECT_EQ(g.value(QStringLiteral("A")).altreRighe, (QList<long>{4, 8}));
  EXPECT_EQ(g.value(QStringLiteral("B")).righe, (QList<int>{2}));
  EXPECT_EQ(g.value(QStringLiteral("B")).altreRighe, (QList<long>{6}));
  EXPECT_EQ(Testo_Altre_Righe(QStringLiteral("Cur_Alu.txt"), QStringLiteral("VERDI SOFIA"), 12),
            QStringLiteral(
                "Il file <Cur_Alu.txt> contiene altre righe dello Studente <VERDI SOFIA> alla riga 12: non "
                "sono state importate."));
}

// A line read from a file keeps the file's Windows-1252 bytes: its fields are those of the text the
// file holds, a character beyond Latin-1 ("€", 0x80) and a letter ("À") included, as the line
// divided gives them.
TEST(LetturaSet, ICampiDaiByteDelFileComeDalTesto) {
  Riga_Letta r;
  r.byte = QByteArray("A01| DELL'\xC0 \x80 ||x");
  const QString testo = QStringLiteral("A01| DELL'À € ||x");
  EXPECT_EQ(r.campo(1), QStringLiteral("DELL'À €"));
  EXPECT_EQ(r.scritto(1, QStringLiteral("-")), QStringLiteral(" DELL'À € "));
  EXPECT_TRUE(r.campo(3).isNull());
  EXPECT_EQ(r.scritto(3, QStringLiteral("-")), QStringLiteral("-"));
  EXPECT_FALSE(r.campo(2).isNull());
  EXPECT_TRUE(r.campo(2).isEmpty());
  EXPECT_EQ(r.tuttiCampi(), (QStringList{"A01", "DELL'À €", ""}));
  EXPECT_EQ(r.tuttiScritti(), (QStringList{"A01", " DELL'À € ", ""}));
  QStringList campi, scritti;
  r.tuttiCampiEScritti(campi, scritti);
  EXPECT_EQ(campi, r.tuttiCampi());
  EXPECT_EQ(scritti, r.tuttiScritti());
  for (int pos = 0; pos < 4; ++pos) {
    EXPECT_EQ(r.campo(pos), exchange::Riga_Delimitata::campo(testo, Br, pos)) << pos;
    EXPECT_EQ(r.campo(pos).isNull(), exchange::Riga_Delimitata::campo(testo, Br, pos).isNull()) << pos;
  }
}

// Each record file damaged a few hundred ways: the set is read, or refused naming the file (and,
// for a bad line, the line and the field); a refused set gives no line.
TEST(LetturaSet, FileDanneggiati) {
  for (int indice : {File_Alunni, File_Tutori, File_Curricoli}) {
    const QString nome = Nome_File_Scambio(indice);
    const support::Mutatore mutatore(datiFixture(nome));
    support::Per_Ogni_Danno(mutatore, 300, [&](const support::Mutazione& m) {
      CopiaSet copia;
      copia.metti(nome, m.dati);
      const Set_Letto set = copia.leggi();
      if (set.rifiuto.isEmpty()) {
        EXPECT_FALSE(set.alunni.isEmpty());
        for (const QList<Riga_Letta>* file : {&set.alunni, &set.tutori, &set.curricoli})
          for (const Riga_Letta& r : *file) EXPECT_GT(r.numero, 0);
        return;
      }
      EXPECT_TRUE(set.alunni.isEmpty() && set.tutori.isEmpty() && set.curricoli.isEmpty());
      const bool rigaErrata = set.rifiuto.startsWith(QStringLiteral("Errore nel file <") +
                                                     copia.nativo(nome) + QStringLiteral("> alla riga ")) &&
                              set.rifiuto.contains(QStringLiteral(", campo "));
      const bool manca = indice == File_Alunni && set.rifiuto == Testo_File_Necessario(nome);
      EXPECT_TRUE(rigaErrata || manca) << set.rifiuto.toStdString();
    });
  }
}

}  // namespace
