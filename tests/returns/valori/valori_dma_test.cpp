// The value services of the returns' writers: a value made fit for XML or a numeric field, a
// municipality by its id, and the check of a file to be read.

#include "returns/valori_dma.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;

// Elimina_Car trims the ends, raises to capitals and turns an accented vowel into the plain vowel
// and an apostrophe. The markup characters the value already holds and the apostrophes added on
// the way are each escaped once: "perché" becomes PERCHE&apos; and never PERCHE&amp;apos;.
TEST(EliminaCar, CasiDiValori) {
  struct Caso {
    const char* valore;
    int tipo;
    const char* atteso;
  };
  // Dropped characters leave their surrounding blanks alone, so "A € 5" keeps two blanks between A
  // and 5. The caret of "5^2" goes too, although it is printable ASCII.
  const Caso casi[] = {
      {"  l'anno  ", returns::Testo_Xml, "L&apos;ANNO"},
      {"Tom & Jerry > 3", returns::Testo_Xml, "TOM &amp; JERRY &gt; 3"},
      {"perché", returns::Testo_Xml, "PERCHE&apos;"},
      {"città più però", returns::Testo_Xml, "CITTA&apos; PIU&apos; PERO&apos;"},
      {"è", returns::Testo_Xml, "E&apos;"},
      // Every accented vowel of Italian, grave or acute, in either case.
      {"ì", returns::Testo_Xml, "I&apos;"},
      {"ÌSOLA", returns::Testo_Xml, "I&apos;SOLA"},
      {"àáèéìíòóùú", returns::Testo_Xml, "A&apos;A&apos;E&apos;E&apos;I&apos;I&apos;O&apos;O&apos;U&apos;U&apos;"},
      {"ÀÁÈÉÌÍÒÓÙÚ", returns::Testo_Xml, "A&apos;A&apos;E&apos;E&apos;I&apos;I&apos;O&apos;O&apos;U&apos;U&apos;"},
      {"Scuola & Liceo Ì", returns::Testo_Xml, "SCUOLA &amp; LICEO I&apos;"},
      // Any other letter with a diacritic: its plain letter.
      {"MÜLLER FRANÇOIS NIÑO", returns::Testo_Xml, "MULLER FRANCOIS NINO"},
      {"Øster Łukasz Đurić Ħal Ŧ", returns::Testo_Xml, "OSTER LUKASZ DURIC HAL T"},
      {"ângelo êrica ôsti ÿves ǹ", returns::Testo_Xml, "ANGELO ERICA OSTI YVES N"},
      {"Straße", returns::Testo_Xml, "STRASSE"},
      // Anything else outside printable ASCII goes.
      {"A € 5 © Œ\tB\a" "C", returns::Testo_Xml, "A  5  BC"},
      {"X\u4E2D文Y", returns::Testo_Xml, "XY"},
      {"<a \"b\">", returns::Testo_Xml, "&lt;A &quot;B&quot;&gt;"},
      {"D`Amico D\u2019Angelo D\u2018Oro D\u00B4Ieri", returns::Testo_Xml,
       "D&apos;AMICO D&apos;ANGELO D&apos;ORO D&apos;IERI"},
      {"n\u00B0 5^2", returns::Testo_Xml, "N 52"},
      {"No. 7/B-9", returns::Solo_Cifre, "79"},
      {"075 / 5011.22", returns::Solo_Cifre, "075501122"},
      {"senza cifre", returns::Solo_Cifre, ""},
      {"", returns::Solo_Cifre, ""},
      {"   ", returns::Testo_Xml, ""},
      // Plain capitals stay as they are; a blank at either end or a small letter does not.
      {"ROSSI MARIO", returns::Testo_Xml, "ROSSI MARIO"},
      {" ROSSI", returns::Testo_Xml, "ROSSI"},
      {"ROSSI ", returns::Testo_Xml, "ROSSI"},
      {"ROSSi", returns::Testo_Xml, "ROSSI"},
      {"CF00000000000001", returns::Solo_Cifre, "00000000000001"},
      {"via 1", 7, "VIA 1"},  // any kind but 0 escapes
  };
  for (const Caso& c : casi) {
    // Both sides are read as UTF-8, since the table holds accented letters as raw bytes.
    // Elimina_Car then changes x in place.
    QString x = QString::fromUtf8(c.valore);
    returns::Elimina_Car(x, c.tipo);
    EXPECT_EQ(x, QString::fromUtf8(c.atteso)) << c.valore << " " << c.tipo;
  }
}

class Comuni : public support::TestConAmbiente {
 protected:
  QString leggi(const QString& id, int tipo) {
    // The filler word shows that the call writes its result in every case: had it left descr
    // alone, "resto" would come back and fail the comparison.
    QString descr = QStringLiteral("resto");
    returns::Leggi_Id_Comune(ambiente(), id, tipo, descr);
    return descr;
  }
};

TEST_F(Comuni, OgniSelettore) {
  // Row 9001 has a Null province, postcode and cadastral code, for the cases where a column exists
  // but holds nothing. Row 0001 is not inserted here, so the test environment has to supply it.
  ambiente().connessione().execute(
      QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_cap, "
                     "fs_comuni_codcat) "
                     "VALUES ('9001', 'SENZA PROVINCIA', NULL, NULL, NULL)"));
  struct Caso {
    const char* id;
    int tipo;
    const char* atteso;
  };
  const Caso casi[] = {
      {"0001", returns::Comune_Nome, "PERUGIA"},
      {"0001", returns::Comune_Provincia, "PG"},
      {"0001", returns::Comune_Cap, "06121"},
      {"0001", returns::Comune_Nome_E_Provincia, "PERUGIA (PG)"},
      {"0001", returns::Comune_Codice_Catastale, "G478"},
      {"0001", 9, "0001"},  // a selector outside 1-5: the id itself
      {"9001", returns::Comune_Nome_E_Provincia, "SENZA PROVINCIA ()"},
      {"9001", returns::Comune_Provincia, ""},  // a Null column: empty, never the id
      {"9001", returns::Comune_Codice_Catastale, ""},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(leggi(QString::fromLatin1(c.id), c.tipo), QString::fromUtf8(c.atteso)) << c.id << " " << c.tipo;
  // Neither a selector out of range nor a Null column counts as an error for the user.
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Comuni, IdVuotoOMancante) {
  // A blank id means no municipality was given: the text is emptied without a message. An id that
  // is filled in but not found also gives an empty text, but with a warning. QString() equals an
  // empty string in Qt, so null or empty both pass.
  EXPECT_EQ(leggi(QStringLiteral("   "), returns::Comune_Nome), QString());
  EXPECT_TRUE(host().messages().empty());
  host().answerMessage(mb::Ok, QStringLiteral("non esiste nella tabella dei Comuni"));
  EXPECT_EQ(leggi(QStringLiteral("X99"), returns::Comune_Codice_Catastale), QString());
  ASSERT_EQ(host().messageTexts().size(), 1);
  EXPECT_EQ(host().messageTexts().first(),
            QStringLiteral("Attenzione il codice <X99> non esiste nella tabella dei Comuni"));
  // The id is a value of the query, never part of its text.
  host().answerMessage(mb::Ok, QStringLiteral("non esiste nella tabella dei Comuni"));
  // Pasted into the SQL text, this id would make the condition true for every row and bring back a
  // name. Bound as a value it matches no row, so the result is empty and the usual warning
  // appears.
  EXPECT_EQ(leggi(QStringLiteral("0001' OR '1'='1"), returns::Comune_Nome), QString());
  // The host keeps the earlier message, so the count is two: one for X99 and one for this id.
  EXPECT_EQ(host().messageTexts().size(), 2);
}

class EsistenzaFile : public support::TestConAmbiente {
 protected:
  // Writes the bytes without text mode, so "\r\n" reaches the disk unchanged on every platform.
  // The QFile closes as the function returns, so the content is complete before the check reads
  // it. EXPECT_TRUE is used because ASSERT_TRUE does not compile in a function that returns a
  // value.
  QString file(const QString& nome, const QByteArray& contenuto) {
    const QString percorso = prova.cartella() + QLatin1Char('/') + nome;
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
    return percorso;
  }
  int verifica(int tipo, const QString& nome, bool riepilogo = false) {
    // The outcome is 0 to go on and 1 to stop; starting from -1 exposes a path that never sets it.
    int fine = -1;
    returns::Verifica_Esistenza_file(ambiente(), QStringLiteral("DM10"), riepilogo, tipo, nome, fine);
    return fine;
  }
};

TEST_F(EsistenzaFile, MancanteVuotoOPresente) {
  const QString mancante = prova.cartella() + QStringLiteral("/DMA_01_2025.LOG");
  const QString vuoto = file(QStringLiteral("vuoto.log"), {});
  // A single empty line counts as an empty file, while an empty first line followed by data, as in
  // the next file, is accepted. Looking at the first line alone would not tell the two apart.
  const QString rigaVuota = file(QStringLiteral("riga_vuota.log"), "\r\n");
  const QString primaVuota = file(QStringLiteral("prima_vuota.log"), "\r\nA0001\r\n");
  const QString pieno = file(QStringLiteral("pieno.log"), "A0001");
  // A folder with a file's name: the path exists, yet it must be treated as a missing file.
  const QString cartella = prova.cartella() + QStringLiteral("/cartella.log");
  QDir().mkpath(cartella);
  const QString retribuzioni =
      QStringLiteral("Non esiste il file delle retribuzioni <%1>. Impossibile proseguire");
  struct Caso {
    int tipo;
    QString nome;
    bool riepilogo;
    int fine;
    QString messaggio;  // empty: none
  };
  // The summary flag silences only the missing pay file; an empty one is still reported. For the
  // UniEmens items the wording differs between missing ("voci UniEmens") and empty ("voci Emens"),
  // so the two texts can't be merged.
  const Caso casi[] = {
      {returns::File_Retribuzioni, mancante, false, 1, retribuzioni.arg(mancante)},
      {returns::File_Retribuzioni, mancante, true, 1, {}},  // the summary skips the month silently
      {returns::File_Retribuzioni, vuoto, true, 1, retribuzioni.arg(vuoto)},
      {returns::File_Retribuzioni, rigaVuota, false, 1, retribuzioni.arg(rigaVuota)},
      {returns::File_Retribuzioni, cartella, false, 1, retribuzioni.arg(cartella)},  // not a file
      {returns::File_Retribuzioni, primaVuota, false, 0, {}},
      {returns::File_Retribuzioni, pieno, false, 0, {}},
      {returns::File_Retribuzioni_Muto, mancante, false, 1, {}},
      {returns::File_Retribuzioni_Muto, vuoto, false, 1, {}},
      {returns::File_Retribuzioni_Muto, pieno, false, 0, {}},
      {returns::File_Voci_UniEmens, mancante, false, 1,
       QStringLiteral("Non esiste il file delle voci UniEmens <%1>. Impossibile proseguire").arg(mancante)},
      {returns::File_Voci_UniEmens, vuoto, false, 1,
       QStringLiteral("Non esiste il file delle voci Emens <%1>. Impossibile proseguire").arg(vuoto)},
      {returns::File_Voci_UniEmens, pieno, true, 0, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome.toStdString() + " " + std::to_string(c.tipo));
    // Messages pile up over the whole table, so each case is measured against the count before it.
    const qsizetype prima = host().messages().size();
    if (!c.messaggio.isEmpty()) host().answerMessage(mb::Ok, c.messaggio);
    EXPECT_EQ(verifica(c.tipo, c.nome, c.riepilogo), c.fine);
    // Stops the test on a wrong count, so that back() below is not called on an empty list.
    ASSERT_EQ(host().messages().size(), prima + (c.messaggio.isEmpty() ? 0 : 1));
    if (!c.messaggio.isEmpty()) {
      EXPECT_EQ(host().messages().back().text, c.messaggio);
      EXPECT_EQ(host().messages().back().title, QStringLiteral("DM10"));
    }
  }
}

}  // namespace
